#pragma once

// The unknown digit x of two records in one base that makes their sum
// divisible, and the quotient the task asks for.

#include "exercises/tasks/task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TUnknownDigitTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::UnknownDigit;
    std::vector<TNumeral> Numbers; // two, each with one 'x'
    int Base = 11;                 // of both, 11..19
    std::uint64_t Divisor = 2;
    int Digit = 0; // the least x that makes the sum divisible

    bool operator==(const TUnknownDigitTask&) const = default;
};

// The answer is the sum's quotient by the divisor at the least such x.
TUnknownDigitTask UnknownDigitTask(const TNumeral& first, const TNumeral& second,
                                   std::uint64_t divisor);
TUnknownDigitTask DrawUnknownDigitTask(TDraw& draw, TExerciseLevel level);

// The question, as a page sets it above its answer line.
std::string TaskQuestion(const TUnknownDigitTask& task, std::string_view separator);
// The question and "Ответ: частное ?₁₀", or with the answer.
std::string TaskText(const TUnknownDigitTask& task, std::string_view separator, bool withAnswer);
// Each record's place values with x, their sum, and each x tried.
std::string TaskSolutionText(const TUnknownDigitTask& task, std::string_view separator);

} // namespace radix
