#pragma once

// The unknown digits of an expression's operands: the least (or the
// greatest) digit x that makes a sum of two or three records, in one base
// or two, a multiple of a divisor, or the digits x and y that make it the
// least (or the greatest) such multiple; the answer is the sum's quotient by
// the divisor, in decimal.

#include "exercises/tasks/task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TUnknownDigitTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::UnknownDigit;
    // Two or three operands of the sum, each holding 'x'; with two unknowns,
    // 'y' in some of them.
    std::vector<TNumeral> Numbers;
    std::uint64_t Divisor = 2;
    bool Greatest = false; // the greatest x (or sum) is asked, not the least
    int Digit = 0;         // the x found
    int SecondDigit = -1;  // the y found; -1 with x alone

    bool operator==(const TUnknownDigitTask&) const = default;
};

// An unknown is a digit of every base it is written in: below the least of
// them.
int UnknownDigitBound(const std::vector<TNumeral>& numbers, char unknown);

// With x alone: the least or the greatest x that makes the sum a multiple of
// the divisor; with x and y: the pair that makes it the least or the
// greatest multiple. Refused where every value of the unknowns or none makes
// it a multiple, or where two pairs give the sum asked for.
TUnknownDigitTask UnknownDigitTask(const std::vector<TNumeral>& numbers, std::uint64_t divisor,
                                   bool greatest = false);
TUnknownDigitTask DrawUnknownDigitTask(TDraw& draw, TExerciseLevel level);

// The question in the exam's words, as a page sets it above its answer line.
std::string TaskQuestion(const TUnknownDigitTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer.
std::string TaskText(const TUnknownDigitTask& task, std::string_view separator, bool withAnswer);
// Each operand's place values with the unknowns, the sum as c + a·x (+ b·y),
// each x tried with its remainder, the digits found and the quotient.
std::string TaskSolutionText(const TUnknownDigitTask& task, std::string_view separator);

} // namespace radix
