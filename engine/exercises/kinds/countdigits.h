#pragma once

// How many of a digit the record of an expression of huge powers has, in a
// base whose powers the expression's are.

#include "exercises/tasks/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TCountDigitsTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::CountDigits;
    std::vector<TPowerTerm> Terms; // the expression, its powers those of Base
    int Base = 2;                  // of the record
    int Digit = 0;                 // the digit counted

    bool operator==(const TCountDigitsTask&) const = default;
};

TCountDigitsTask CountDigitsTask(const std::vector<TPowerTerm>& terms, int recordBase, int digit);
TCountDigitsTask DrawCountDigitsTask(TDraw& draw, TExerciseLevel level);

// k·e for a power (r^k)^e of the record's base r, 0 for a plain number: the
// places the power moves its coefficient up in the record. Throws
// std::invalid_argument for a power of another base.
int RecordPlaces(const TPowerTerm& term, int recordBase);
// The record in base r (2..16) of an expression whose value is positive and
// whose powers are powers of r (r^k)^e. Throws std::invalid_argument for others.
std::string ExpressionRecord(const std::vector<TPowerTerm>& terms, int base);

// "Сколько единиц в двоичной записи числа 4²⁰¹⁴ + 2²⁰¹⁵ − 8?", as a page
// sets it above its answer line.
std::string TaskQuestion(const TCountDigitsTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer "Ответ: 2013".
std::string TaskText(const TCountDigitsTask& task, std::string_view separator, bool withAnswer);
// The expression in powers of the record's base, the record in runs of one
// digit, and the count.
std::string TaskSolutionText(const TCountDigitsTask& task, std::string_view separator);

} // namespace radix
