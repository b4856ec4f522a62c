#pragma once

// The answer reader's verdicts on a task: a table of cases, each a task, a
// learner's text and the verdict said. The test that walks the table is
// tst_tasks.cpp's; each file of tasks instantiates it with its own table.

#include "exercises/item.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace tasktesting {

struct TAnswerCase
{
    const char* Name;
    std::function<radix::TTask()> Make;
    const char* Text;
    const char* Verdict;
};

// Test names and messages show the case's name.
inline void PrintTo(const TAnswerCase& value, std::ostream* out)
{
    *out << value.Name;
}

class TaskAnswer : public testing::TestWithParam<TAnswerCase>
{
};

} // namespace tasktesting
