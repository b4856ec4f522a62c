#pragma once

// The texts of the tasks, shared by the practice window and the worksheet:
// the task as a line, its answer, and its solution as a notebook writes it.
// In Russian, UTF-8; a separator parameter is the decimal separator the
// fractions are written with, an empty one standing for ".".

#include "exercises/tasks/task.h"

#include <string>
#include <string_view>

namespace radix {

// "10111101₂ + 1101₈ + 111₁₆ = ?₁₀", or with the answer "… = 1039₁₀".
std::string TaskText(const TTask& task, std::string_view separator, bool withAnswer);
// "1. " and the task text.
std::string TaskLine(int number, const TTask& task, std::string_view separator, bool withAnswer);
// The answer as the task line writes it: "1039", "4, 68", "13,5".
std::string TaskAnswerText(const TTask& task, std::string_view separator);

// "Вариант 17: сумма, целые числа"; a kind of one level is named alone:
// "Вариант 17: подсчёт цифр".
std::string TaskWorksheetHeading(int variant, TExerciseKind kind, TExerciseLevel level);

// The solution, each line ending in "\n": the numbers in decimal, the
// column of the arithmetic with its carries or borrows, the record of the
// expression, the bases tried, the digits tried.
std::string TaskSolutionText(const TTask& task, std::string_view separator);

// The column of an arithmetic task, each line ending in "\n": the carries
// (the digit carried, over the column it goes into) or the borrows ("·" over
// each digit lent from) above the two operands, the sign, a rule and the
// result; a product of a multi-digit multiplier has its partial products
// between two rules. A product's carries stand over the row they go into:
// each partial product's over it, those of the partial products' addition
// (or of a one-digit multiplier) over the result; a row without carries has
// no line of them.
std::string ColumnText(const TTask& task);

} // namespace radix
