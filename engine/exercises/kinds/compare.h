#pragma once

// The greatest or the least of three numbers in the bases 2, 8 and 16, in
// decimal.

#include "exercises/tasks/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

// Which of the numbers a comparison asks for.
enum class TSought
{
    Greatest,
    Least,
};

struct TCompareTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Compare;
    std::vector<TNumeral> Numbers; // three, of different values
    TSought Sought = TSought::Greatest;

    bool operator==(const TCompareTask&) const = default;
};

TCompareTask CompareTask(const std::vector<TNumeral>& numbers, TSought sought = TSought::Greatest);
// The greatest and the least drawn alike, at both levels.
TCompareTask DrawCompareTask(TDraw& draw, TExerciseLevel level);

// "Среди приведённых ниже трёх чисел, записанных в различных системах
// счисления, найдите максимальное … 23₁₆, 32₈, 11110₂", as a page sets it
// above its answer line.
std::string TaskQuestion(const TCompareTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer "Ответ: 35".
std::string TaskText(const TCompareTask& task, std::string_view separator, bool withAnswer);
// Each number's place values, then the one sought among their values.
std::string TaskSolutionText(const TCompareTask& task, std::string_view separator);

} // namespace radix
