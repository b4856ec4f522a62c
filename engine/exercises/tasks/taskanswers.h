#pragma once

// The learner's answer to a task, read and compared with the exact answer:
// a number in the answer's base, as the conversions' answers are read, or a
// list of whole numbers whose first wrong one the verdict names.

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <string_view>

namespace radix {

// The numbers of a list are parted by commas, semicolons or blanks; empty
// places between two separators are left out. A list that differs from the
// answer's gets WrongItem at its first wrong number, or ExtraItems or
// MissingItems; a number of it that is not one gets NotANumber, its place
// counted in the whole text.
TVerdict CompareListAnswer(std::string_view text, std::string_view answer);

// The learner's text against the task's answer. An arithmetic answer is
// worked in columns from the right, so the first wrong digit is counted
// from there: WrongColumn names the lowest column whose digit is wrong, and
// MissingDigits or ExtraDigits say that all the columns are right but the
// answer is shorter or longer.
TVerdict CheckTaskAnswer(std::string_view text, const TTask& task);

} // namespace radix
