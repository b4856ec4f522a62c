#pragma once

// The kinds of exercise and their levels, and how many of them a variant has.
// The kind table (exercises/kindtable.h) says what each kind is called, the
// levels it is set at and where its room draws it.

namespace radix {

// The values are part of the conversions' random streams: never renumber one.
enum class TExerciseKind
{
    FromDecimal, // a decimal number into base 2..16
    ToDecimal,   // a number in base 2..16 into decimal
    Groups,      // base 2 into 8 or 16 and back, by groups of three or four digits
    // The tasks of exercises/tasks/, each a question with one exact answer.
    Sum,          // a sum of numbers in 2, 8 and 16, in decimal
    Compare,      // the greatest of numbers in 2, 8 and 16, in decimal
    Arithmetic,   // +, − or · in base 2, 8 or 16, in columns
    Between,      // how many whole numbers lie between two in other bases
    AnyBase,      // a number from one base (not 10) into another
    CountDigits,  // how many of a digit the record of a huge expression has
    Endings,      // the bases in which a number's record ends in given digits
    UnknownDigit, // the digit x (or x and y) that makes a sum of operands a multiple
    // The integer codes of exercises/codeexercises.h, at the levels Bits8 and Bits16.
    Codes, // a decimal number into its прямой, обратный or дополнительный код
    FromCodes, // a code into the decimal number
    // A task of exercises/kinds/roman.h, the non-positional record.
    Roman, // Roman numerals into decimal and back, and their sums
    // A task of exercises/tasks/.
    Algorithm, // the least R above a bound, or N, of an algorithm on N's binary or ternary record
    Ip,        // network addresses, mask bytes and addresses counted (a task)
    // Tasks of the ВПР of the eighth grade.
    Choice, // which of four numbers lies between two bounds, by its number
    Order,  // numbers in different bases in increasing order, by their places
};

// The values are part of the random streams: never renumber one.
enum class TExerciseLevel
{
    Whole,    // whole numbers
    Fraction, // numbers with a fractional part
    // The cells of the code exercises.
    Bits8,
    Bits16,
};

inline constexpr int MinVariant = 1;
inline constexpr int MaxVariant = 9999;
inline constexpr int ExercisesPerVariant = 10;
// How many exercises a variant may be asked for.
inline constexpr int MinExercisesPerVariant = 5;
inline constexpr int MaxExercisesPerVariant = 30;
// No answer, and no number set, has more digits than this, "0" before the
// point counted.
inline constexpr int MaxExerciseDigits = 12;

} // namespace radix
