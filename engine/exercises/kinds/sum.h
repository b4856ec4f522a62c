#pragma once

// The sum of two or three numbers in the bases 2, 8 and 16, in decimal.

#include "exercises/tasks/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TSumTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Sum;
    std::vector<TNumeral> Numbers; // the terms

    bool operator==(const TSumTask&) const = default;
};

// The task on its terms; throws std::invalid_argument for terms it does not
// take (tasks::LevelOfNumerals).
TSumTask SumTask(const std::vector<TNumeral>& terms);
TSumTask DrawSumTask(TDraw& draw, TExerciseLevel level);

// "10111101₂ + 1101₈ + 111₁₆ = ?₁₀", or with the answer "… = 1039₁₀".
std::string TaskText(const TSumTask& task, std::string_view separator, bool withAnswer);
// Each term's place values, then their sum.
std::string TaskSolutionText(const TSumTask& task, std::string_view separator);

} // namespace radix
