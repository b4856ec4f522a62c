#pragma once

// The tasks that school lessons and exams set beside the conversions: sums
// and comparisons of numbers in several bases, arithmetic in columns, the
// whole numbers between two, a conversion between any two bases, the digits
// of a huge expression's record, the bases of a given ending, and the unknown
// digit. Each task is a question with one exact answer; a variant gives the
// same tasks on every machine, drawn as the conversions are.

#include "exercises/exercises.h"

#include <cstdint>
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

// One task. Which fields a kind uses:
//   Sum, Compare  Numbers (two or three, bases 2, 8, 16);
//   Arithmetic    Numbers (the two operands), Operation, Base;
//   Between       Numbers (the two bounds, the lower first);
//   AnyBase       Numbers (the number), Base (the base it goes into),
//                 CutDigits (the answer's fraction digits where it does not end);
//   CountDigits   Terms (the expression, its powers those of Base), Base (of
//                 the record), Digit (counted);
//   Endings       Number, Ending (decimal digits, one or two);
//   UnknownDigit  Numbers (two, each with one 'x'), Base (11..19), Number (the
//                 divisor), Digit (the least x that makes the sum divisible).
// Answer is a digit text of AnswerBase; for Endings, the bases in increasing
// order joined by ", ".
struct TTask
{
    TExerciseKind Kind = TExerciseKind::Sum;
    TExerciseLevel Level = TExerciseLevel::Whole;
    std::vector<TNumeral> Numbers;
    TOperation Operation = TOperation::Add;
    std::vector<TPowerTerm> Terms;
    int Base = 10;
    int Digit = 0;
    std::uint64_t Number = 0;
    std::string Ending;
    std::string Answer;
    int AnswerBase = 10;
    int CutDigits = 0; // digits after the point the answer is cut to; 0 when it ends

    bool operator==(const TTask&) const = default;
};

// Whether the kind is one of the tasks here, not a conversion of TExercise.
bool IsTaskKind(TExerciseKind kind);
// Whether the kind has a level with fractions beside the whole numbers.
bool TaskHasFractions(TExerciseKind kind);

// The tasks made from their data, each answer worked out exactly. Each
// throws std::invalid_argument for data its kind does not take, among them a
// number whose solution cannot write it in decimal (a base of 10, or more
// than MaxExerciseDigits decimal digits).
TTask SumTask(const std::vector<TNumeral>& terms);
TTask CompareTask(const std::vector<TNumeral>& numbers);
TTask ArithmeticTask(const TNumeral& first, TOperation operation, const TNumeral& second);
TTask BetweenTask(const TNumeral& lower, const TNumeral& upper);
// A number with a fraction whose answer does not end needs cutDigits > 0,
// and its answer is cut after that many digits, never rounded.
TTask AnyBaseTask(const TNumeral& number, int toBase, int cutDigits = 0);
TTask CountDigitsTask(const std::vector<TPowerTerm>& terms, int recordBase, int digit);
TTask EndingsTask(std::uint64_t number, const std::string& ending);
TTask UnknownDigitTask(const TNumeral& first, const TNumeral& second, std::uint64_t divisor);

// The conversion into decimal that a task's solution writes for a number of
// a base other than 10, cut after DecimalCutDigits digits where it does not
// end. Throws std::invalid_argument for a base of 10 or a number too long.
inline constexpr int DecimalCutDigits = 6;
TExercise DecimalExercise(const TNumeral& numeral);

// The digits of bases up to 19 in a task: "0".."9", then "A".."J". The
// value of a symbol, -1 for another character.
char TaskDigitSymbol(int value);
int TaskDigitValue(char symbol);
// The value of a whole numeral (bases 2..19), its 'x' read as digit x.
std::uint64_t NumeralValue(const TNumeral& numeral, int x = 0);
// k·e for a power (r^k)^e of the record's base r, 0 for a plain number: the
// places the power moves its coefficient up in the record. Throws
// std::invalid_argument for a power of another base.
int RecordPlaces(const TPowerTerm& term, int recordBase);
// The record in base r (2..16) of an expression whose value is positive and
// whose powers are powers of r (r^k)^e. Throws std::invalid_argument for others.
std::string ExpressionRecord(const std::vector<TPowerTerm>& terms, int base);

// The tasks of a variant (MinVariant..MaxVariant) of a task kind and level,
// count of them; a longer list begins with a shorter one's tasks. Throws
// std::out_of_range for a variant outside that range and
// std::invalid_argument for a kind or level there is no such task of.
std::vector<TTask> VariantTasks(int variant, TExerciseKind kind, TExerciseLevel level,
                                int count = ExercisesPerVariant);

} // namespace radix
