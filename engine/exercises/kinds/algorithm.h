#pragma once

// An algorithm that builds a number R from the binary or ternary record of a
// natural number N, and the least R above a bound that it can give, or the
// least N whose R is above it.

#include "exercises/tasks/task.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace radix {

enum class TAlgorithmFamily
{
    ParityDigits, // the remainder of the record's digit sum by 2 added on the right
    EvenOdd,      // digits added on the left and the right, as N is even or odd
    Thirds,       // a multiple of 3 repeats its last digits, any other N gets its remainder's
};

// How R's record is made from N's. Every rule adds at least one digit on the
// right, so R ≥ Base·N.
struct TAlgorithmRule
{
    TAlgorithmFamily Family = TAlgorithmFamily::ParityDigits;
    int Base = 2; // of the records: 3 only for Thirds
    // ParityDigits: how many times the digit is added, 1 or 2.
    int Times = 2;
    // EvenOdd: the digits added on the left (none, or beginning with 1) and
    // on the right (one or two) of an even N's record and of an odd one's.
    std::string EvenLeft;
    std::string EvenRight;
    std::string OddLeft;
    std::string OddRight;
    // Thirds: a multiple of 3 has its last LastDigits digits (1 or 2) added
    // again; any other N the record of its remainder by 3 times Factor (2..9),
    // or where DigitSum (Factor 0) the record of its record's digit sum.
    int LastDigits = 2;
    int Factor = 5;
    bool DigitSum = false;

    bool operator==(const TAlgorithmRule&) const = default;
};

TAlgorithmRule ParityDigitsRule(int times);
TAlgorithmRule EvenOddRule(const std::string& evenLeft, const std::string& evenRight,
                           const std::string& oddLeft, const std::string& oddRight);
// factor 0 for the digit sum.
TAlgorithmRule ThirdsRule(int base, int lastDigits, int factor);

// R of N by the rule. Throws std::invalid_argument for a rule it does not take.
std::uint64_t AlgorithmResult(const TAlgorithmRule& rule, std::uint64_t number);

enum class TAlgorithmQuestion
{
    LeastResult, // the least R above the bound that the algorithm can give
    LeastNumber, // the least N whose R is above the bound
};

struct TAlgorithmTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Algorithm;
    TAlgorithmRule Rule;
    TAlgorithmQuestion Question = TAlgorithmQuestion::LeastResult;
    std::uint64_t Bound = 0;  // K, 1..10000
    std::uint64_t Number = 0; // the least N whose R is the answer, or that is it

    bool operator==(const TAlgorithmTask&) const = default;
};

// The answer is a decimal number; every N tried is at most 10000.
TAlgorithmTask AlgorithmTask(const TAlgorithmRule& rule, TAlgorithmQuestion question,
                             std::uint64_t bound);
TAlgorithmTask DrawAlgorithmTask(TDraw& draw, TExerciseLevel level);

// The rule and the question, as a page sets it above its answer line.
std::string TaskQuestion(const TAlgorithmTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer.
std::string TaskText(const TAlgorithmTask& task, std::string_view separator, bool withAnswer);
// The N tried with their records and R: from 1 up to the one found, or
// the values of R about the bound.
std::string TaskSolutionText(const TAlgorithmTask& task, std::string_view separator);

} // namespace radix
