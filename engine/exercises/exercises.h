#pragma once

// The conversions that Radix sets a learner (a decimal number into a base,
// a number into decimal, base 2 into 8 or 16 and back), each with one exact
// answer, the small exact arithmetic they are made with, and the draw of a
// variant that their three rooms (exercises/kinds/) share. A variant gives
// the same exercises on every machine and build, so a teacher can name it
// to a whole class.

#include "exercises/draw.h"
#include "exercises/kind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace radix {

// One exercise. Number and Answer are digit texts: the digits of their base,
// most significant first, "." before any fraction digits, "0" for a whole
// part below one ("45", "0.375", "1A.8"). An answer that ends has no trailing
// zero after the point; one that does not end is cut, never rounded.
struct TExercise
{
    TExerciseKind Kind = TExerciseKind::FromDecimal;
    TExerciseLevel Level = TExerciseLevel::Whole;
    int FromBase = 10;
    int ToBase = 2;
    std::string Number;
    std::string Answer;
    int CutDigits = 0; // digits after the point the answer is cut to; 0 when it ends

    bool IsCut() const { return CutDigits > 0; }
    bool operator==(const TExercise&) const = default;
};

// The exercise that converts number (a digit text of fromBase) into toBase,
// its answer worked out exactly. The level follows from the number. An answer
// that ends needs cutDigits 0; one that never ends needs cutDigits > 0 and is
// cut after that many digits. Throws std::invalid_argument for bases the kind
// does not use, a malformed number, an answer longer than MaxExerciseDigits,
// or a cut that does not fit the answer.
TExercise MakeExercise(TExerciseKind kind, int fromBase, int toBase, std::string_view number,
                       int cutDigits = 0);

// The small exact arithmetic the exercises are built with: a non-negative
// number Whole + Numerator / Denominator, the fraction below one.
struct TSmallFraction
{
    std::uint64_t Whole = 0;
    std::uint64_t Numerator = 0;
    std::uint64_t Denominator = 1;
};

// Reads a digit text of base (2..16), at most MaxExerciseDigits digits.
// Throws std::invalid_argument when it is not one.
TSmallFraction ReadDigitText(std::string_view digits, int base);

// Whether the value's expansion in base ends after finitely many digits.
bool ExpansionEnds(const TSmallFraction& value, int base);

// The digits of the value in base: the whole part ("0" for none) and at most
// maxFractionDigits digits after the point, cut; Ends when nothing is left.
struct TBaseDigits
{
    std::string Whole;
    std::string Fraction;
    bool Ends = true;
};
TBaseDigits ExpandInBase(const TSmallFraction& value, int base, int maxFractionDigits);
// "101.01": the digits with a point before the fraction, none without one.
std::string DigitText(const TBaseDigits& digits);

// base^exponent for the small numbers of the exercises (no overflow check).
constexpr std::uint64_t SmallPower(std::uint64_t base, int exponent)
{
    std::uint64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= base;
    return value;
}

namespace conversions {

// A range of counts drawn from, both ends taken.
struct TRange
{
    int Low;
    int High;
};

// The base an exercise converts from and the one it converts into.
using TDirection = std::pair<int, int>;

// What a conversion's room draws: the directions of ten exercises at a
// level, and one exercise in a direction, or nothing to draw it again.
struct TConversionDraw
{
    std::vector<TDirection> (*Directions)(TDraw& draw, TExerciseLevel level);
    std::optional<TExercise> (*Exercise)(TDraw& draw, TExerciseLevel level, TDirection direction);
};

// The exercises of a variant, count of them, from the stream of the kind:
// ten directions at a time, each round drawn where the last one left it, so
// that the first ten stay those of the usual set; an exercise drawn trivial,
// with an answer of zeros only or already set is drawn again.
std::vector<TExercise> DrawConversions(std::uint32_t stream, int variant, TExerciseLevel level,
                                       int count, const TConversionDraw& room);

// The exercise with its answer, or nothing when the answer is too long or the
// cut does not fit it. The bases and the number are well formed.
std::optional<TExercise> TryExercise(TExerciseKind kind, int fromBase, int toBase,
                                     std::string_view number, int cutDigits);
// Ten different bases: those always set, and the rest drawn from the others.
std::vector<int> DrawBases(TDraw& draw, std::vector<int> bases, std::vector<int> others);
// A whole number of `base` digits, drawn; nothing when it is trivial.
std::optional<std::uint64_t> DrawWholeValue(TDraw& draw, int base);
// The whole digits of a value in base, "0" for zero.
std::string WholeDigitsOf(std::uint64_t value, int base);

} // namespace conversions

} // namespace radix
