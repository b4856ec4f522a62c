#pragma once

// The greatest of three numbers in the bases 2, 8 and 16, in decimal.

#include "exercises/tasks/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TCompareTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Compare;
    std::vector<TNumeral> Numbers; // three, of different values

    bool operator==(const TCompareTask&) const = default;
};

TCompareTask CompareTask(const std::vector<TNumeral>& numbers);
TCompareTask DrawCompareTask(TDraw& draw, TExerciseLevel level);

// "Наибольшее из 23₁₆, 32₈, 11110₂ = ?₁₀".
std::string TaskText(const TCompareTask& task, std::string_view separator, bool withAnswer);
std::string TaskSolutionText(const TCompareTask& task, std::string_view separator);

} // namespace radix
