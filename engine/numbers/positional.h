#pragma once

#include "numbers/bignum.h"
#include "numbers/digits.h"

#include <string>
#include <vector>

namespace radix {

inline constexpr int MinBase = 2;
inline constexpr int MaxBase = 16;
// No result carries more than this many digits after the point.
inline constexpr int MaxFractionDigits = 10;

// The one conversion record, shared by both commands for the whole run.
// The digit strings keep the most recent conversion's digits until the next.
struct TConversionState
{
    std::string WholeDigits;    // most significant first, no leading zeros
    std::string FractionDigits; // at most MaxFractionDigits, cut, never rounded
    double WholePart = 0.0;     // Number truncated toward zero; integral, any magnitude
    double Number = 0.0;        // the number last read
    double FractionPart = 0.0;  // Number minus WholePart (exact); negative for negative numbers
};

// One division of the whole part: Dividend = base * Quotient + Remainder.
struct TDivision
{
    TNatural Dividend;
    TNatural Quotient;
    int Remainder = 0; // the digit's value
};

// One multiplication of the fraction, each value a numerator over
// 2^FractionScale: Fraction * base = Product, whose whole part is Digit, and
// Left = Product - Digit is the fraction that goes on.
struct TMultiplication
{
    TNatural Fraction;
    TNatural Product;
    int Digit = 0;
    TNatural Left;
};

// The steps of one conversion, as the digit loops take them.
struct TDigitSteps
{
    std::vector<TDivision> Divisions;
    std::vector<TMultiplication> Multiplications;
    int FractionScale = 0;
    bool FractionCut = false; // something was left after the tenth digit
};

// The magnitude of an integral double, and of a fraction as a numerator over
// 2^Scale; both exact.
struct TDyadic
{
    TNatural Numerator;
    int Scale = 0;
};
TNatural WholeMagnitude(double whole);
TDyadic FractionMagnitude(double fraction);

// Fills WholeDigits and FractionDigits with the exact digits of the magnitude
// of WholePart and FractionPart in the given base (2..16): the whole part by
// repeated division, the fraction by repeated multiplication, cut after the
// tenth digit. Returns whether the cut left something over. When steps is
// given, each division and multiplication is recorded there as well.
// Numbers whose whole part is below 2^64 and whose fraction ends within 2^-60
// take a fast path in machine words when no steps are asked for.
bool ConvertToBase(TConversionState& state, int base, TDigitSteps* steps = nullptr);

// ConvertToBase by the plain loops over big integers whatever the number: the
// reference the fast path must agree with.
bool ConvertToBaseByLoops(TConversionState& state, int base);

// Sign (only for a number below zero), whole digits, ".", fraction digits.
std::string ComposeResult(const TConversionState& state);
// ComposeResult into result, which keeps its storage from one number to the next.
void ComposeResultInto(const TConversionState& state, std::string& result);

} // namespace radix
