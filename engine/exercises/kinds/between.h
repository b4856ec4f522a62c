#pragma once

// How many whole numbers lie between two numbers written in other bases.

#include "exercises/tasks/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TBetweenTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Between;
    std::vector<TNumeral> Numbers; // the two bounds, the lower first

    bool operator==(const TBetweenTask&) const = default;
};

TBetweenTask BetweenTask(const TNumeral& lower, const TNumeral& upper);
TBetweenTask DrawBetweenTask(TDraw& draw, TExerciseLevel level);

// "Сколько целых чисел x удовлетворяют условию 73₁₆ < x < 175₈?", as a page
// sets it above its answer line.
std::string TaskQuestion(const TBetweenTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer "Ответ: 9".
std::string TaskText(const TBetweenTask& task, std::string_view separator, bool withAnswer);
std::string TaskSolutionText(const TBetweenTask& task, std::string_view separator);

} // namespace radix
