#pragma once

// What the record of an expression of huge powers holds, in a base whose
// powers the expression's are: how many of a digit, of significant zeros, of
// digits above 9, or the sum of its digits. A record base past 36 has no
// digit characters: its digits are their values, 0 to the base less one.

#include "exercises/tasks/task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// What a task asks of the record.
enum class TCountQuestion
{
    Digit,     // how many of Digit
    Zeros,     // how many significant zeros
    AboveNine, // how many digits of a value above 9, in a base above 10
    DigitSum,  // the sum of the digits' values
};

struct TCountDigitsTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::CountDigits;
    std::vector<TPowerTerm> Terms; // the expression, its powers those of Base's root
    int Base = 2;                  // of the record, 2 to MaxRecordBase
    TCountQuestion Question = TCountQuestion::Digit;
    int Digit = 0; // the digit counted; 0 for the other questions

    bool operator==(const TCountDigitsTask&) const = default;
};

inline constexpr int MaxRecordBase = 1000;

// How many of the digit the record has.
TCountDigitsTask CountDigitsTask(const std::vector<TPowerTerm>& terms, int recordBase, int digit);
TCountDigitsTask CountDigitsTask(const std::vector<TPowerTerm>& terms, int recordBase,
                                 TCountQuestion question, int digit = 0);
TCountDigitsTask DrawCountDigitsTask(TDraw& draw, TExerciseLevel level);

// A term as the record writes it: Value moved up Places places. For a term
// c·t^e whose base t and the record's r are powers of one root g, t = g^a and
// r = g^b: Places = a·e div b and Value = c·g^(a·e mod b); a plain number is
// itself at place 0. Throws std::invalid_argument for a base of another root.
struct TTermRecord
{
    std::uint64_t Value = 0;
    int Places = 0;
};
TTermRecord TermRecord(const TPowerTerm& term, int recordBase);
// The digits' values, most significant first, of the record in base r of an
// expression whose value is positive and whose powers share a root with r.
// Throws std::invalid_argument for others.
std::vector<int> ExpressionRecord(const std::vector<TPowerTerm>& terms, int base);

// "Значение арифметического выражения 6·7⁸⁰ + 5·7⁴⁰ − 3 записали в системе
// счисления с основанием 7. Сколько цифр 6 содержится в этой записи?", as a
// page sets it above its answer line.
std::string TaskQuestion(const TCountDigitsTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer "Ответ: 40".
std::string TaskText(const TCountDigitsTask& task, std::string_view separator, bool withAnswer);
// The expression in powers of the record's base, each term's record, how the
// sum and the difference change the columns, the record in runs of one
// digit, and the count or the sum.
std::string TaskSolutionText(const TCountDigitsTask& task, std::string_view separator);

} // namespace radix
