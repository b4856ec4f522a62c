#pragma once

// What the tasks beside the conversions share: the numbers and powers they
// are written with, the key every task has, and the checks and draws that
// several kinds make. Each kind of task is a room of its own in
// exercises/kinds/, with its type, its making, drawing, texts and answer
// check; TTask holds any of them.

#include "exercises/draw.h"
#include "exercises/exercises.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace radix {

// A number as a task writes it: digits of its base, most significant first,
// "." before any fraction digits; in an unknown-digit task, 'x' for the digit
// looked for.
struct TNumeral
{
    std::string Digits;
    int Base = 10;

    bool operator==(const TNumeral&) const = default;
};

// ±Coefficient·Base^Exponent; with Exponent 0 the plain number Coefficient.
struct TPowerTerm
{
    bool Negative = false;
    std::uint32_t Coefficient = 1;
    int Base = 2;
    int Exponent = 0;

    bool operator==(const TPowerTerm&) const = default;
};

enum class TOperation
{
    Add,
    Subtract, // never below zero
    Multiply,
};

// What every task has: its level and its exact answer, a digit text of
// AnswerBase (for a list, the numbers joined by ", ").
struct TTaskKey
{
    TExerciseLevel Level = TExerciseLevel::Whole;
    std::string Answer;
    int AnswerBase = 10;

    bool operator==(const TTaskKey&) const = default;
};

namespace tasks {

inline void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::invalid_argument(what);
}

bool IsBinaryOctalOrHex(int base);
bool IsWholeNumeral(const TNumeral& numeral);
bool AllDifferent(std::vector<std::uint64_t> values);
// The numeral's value; its digits in their plain form (no leading zero, no
// trailing zero after the point), as a task shows them, or it throws
// std::invalid_argument.
TSmallFraction PlainValue(const TNumeral& numeral);
// A number whose solution writes it in decimal: in a base other than 10,
// its decimal value of at most MaxExerciseDigits digits.
void RequireDecimalSolution(const TNumeral& numeral);

// Whole + Numerator / Denominator over one denominator, a power of two here.
struct TFraction
{
    std::uint64_t Numerator = 0;
    std::uint64_t Denominator = 1;
};
TFraction AsFraction(const TSmallFraction& value);
// A fraction with a denominator that is a power of two, in decimal digits.
std::string DecimalText(TFraction value);
std::string WholeDigits(std::uint64_t value, int base);
TNumeral NumeralOf(TFraction value, int base);

// The terms of a sum or the numbers of a comparison: two or three, in
// different bases among 2, 8 and 16, all whole or all with a fraction; their
// level.
TExerciseLevel LevelOfNumerals(const std::vector<TNumeral>& numbers);

// The bases 2, 8 and 16 in a drawn order, the first `count` of them.
std::vector<int> DrawBinaryOctalHex(TDraw& draw, std::size_t count);
// A base from 2 to 16 other than 10.
int DrawBaseNotTen(TDraw& draw);

// The random stream of a task kind's variant and level, apart from every
// other kind's and from the conversions'.
std::uint32_t TaskSeed(std::uint32_t stream, int variant, TExerciseLevel level);

// The tasks of a variant, count of them, drawn by drawTask from the kind's
// stream; a task whose data have no answer worth setting (drawTask throws
// std::invalid_argument) or that is already set is drawn again: the same
// task, or where the kind has SameTask for its tasks, one of the same data.
template <typename TKindTask, typename TDrawTask>
std::vector<TKindTask> DrawTasks(std::uint32_t stream, int variant, TExerciseLevel level, int count,
                                 TDrawTask drawTask)
{
    TDraw draw(TaskSeed(stream, variant, level));
    std::vector<TKindTask> tasks;
    while (static_cast<int>(tasks.size()) < count) {
        TKindTask task;
        try {
            task = drawTask(draw, level);
        } catch (const std::invalid_argument&) {
            continue;
        }
        const auto same = [&task](const TKindTask& other) {
            if constexpr (requires { SameTask(task, other); })
                return SameTask(task, other);
            else
                return task == other;
        };
        if (std::ranges::none_of(tasks, same))
            tasks.push_back(std::move(task));
    }
    return tasks;
}

} // namespace tasks

// The conversion into decimal that a task's solution writes for a number of
// a base other than 10, cut after DecimalCutDigits digits where it does not
// end. Throws std::invalid_argument for a base of 10 or a number too long.
inline constexpr int DecimalCutDigits = 6;
TExercise DecimalExercise(const TNumeral& numeral);

// The value of a whole numeral (bases 2..36, its digits in capitals), its 'x' read as digit x.
std::uint64_t NumeralValue(const TNumeral& numeral, int x = 0);

} // namespace radix
