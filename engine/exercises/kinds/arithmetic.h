#pragma once

// +, − or · of two whole numbers in base 2, 8 or 16, worked in columns.

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TArithmeticTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Arithmetic;
    std::vector<TNumeral> Numbers; // the two operands
    TOperation Operation = TOperation::Add;
    int Base = 2; // of the operands and the answer

    bool operator==(const TArithmeticTask&) const = default;
};

TArithmeticTask ArithmeticTask(const TNumeral& first, TOperation operation, const TNumeral& second);
TArithmeticTask DrawArithmeticTask(TDraw& draw, TExerciseLevel level);

// "641₈ − 257₈ = ?₈".
std::string TaskText(const TArithmeticTask& task, std::string_view separator, bool withAnswer);
// The column (ColumnText).
std::string TaskSolutionText(const TArithmeticTask& task, std::string_view separator);
// The column of the task, each line ending in "\n": the carries (the digit
// carried, over the column it goes into) or the borrows ("·" over each digit
// lent from) above the two operands, the sign, a rule and the result; a
// product of a multi-digit multiplier has its partial products between two
// rules. A product's carries stand over the row they go into: each partial
// product's over it, those of the partial products' addition (or of a
// one-digit multiplier) over the result; a row without carries has no line
// of them.
std::string ColumnText(const TArithmeticTask& task);

// The answer is worked in columns from the right, so the first wrong digit
// is counted from there: WrongColumn names the lowest column whose digit is
// wrong, and MissingDigits or ExtraDigits say that all the columns are right
// but the answer is shorter or longer.
TVerdict CheckTaskAnswer(std::string_view text, const TArithmeticTask& task);

// The slip a wrong answer (verdict, a number) shows: one carry of the column
// left out (ForgottenCarry, the column it goes into), or in a difference one
// column lent from and not lowered (ForgottenBorrow, that column), each
// column counted from the right from 1.
std::optional<TNamedMistake> TaskMistake(const TArithmeticTask& task, const TVerdict& verdict);

} // namespace radix
