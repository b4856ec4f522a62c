#pragma once

// The value of an expression of two or three numbers in the bases 2, 8 and
// 16 added or subtracted, in decimal.

#include "exercises/tasks/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TSumTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Sum;
    std::vector<TNumeral> Numbers; // the terms
    // The sign before each term after the first: Add or Subtract.
    std::vector<TOperation> Operations;

    bool operator==(const TSumTask&) const = default;
};

// The task on its terms and the signs between them (one fewer); throws
// std::invalid_argument for terms it does not take (tasks::LevelOfNumerals),
// a sign other than + and −, or a value not above zero.
TSumTask SumTask(const std::vector<TNumeral>& terms, const std::vector<TOperation>& operations);
// The sum of the terms.
TSumTask SumTask(const std::vector<TNumeral>& terms);
// Whole terms are added and subtracted mixed, terms with a fraction added.
TSumTask DrawSumTask(TDraw& draw, TExerciseLevel level);

// "Вычислите значение арифметического выражения: 10111101₂ + 1101₈ − 111₁₆.
// В ответе запишите десятичное число, основание системы счисления указывать
// не нужно.", as a page sets it above its answer line.
std::string TaskQuestion(const TSumTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer "Ответ: 493".
std::string TaskText(const TSumTask& task, std::string_view separator, bool withAnswer);
// Each term's place values, then the expression of their values.
std::string TaskSolutionText(const TSumTask& task, std::string_view separator);

} // namespace radix
