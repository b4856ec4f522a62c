#pragma once

#include <string>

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

struct TDigitSteps;

// "0".."9", "A".."F" for the digit values 0..15.
char DigitSymbol(int value);

// Fills WholeDigits and FractionDigits with the exact digits of the magnitude
// of WholePart and FractionPart in the given base (2..16): the whole part by
// repeated division, the fraction by repeated multiplication, cut after the
// tenth digit. When steps is given, each division and multiplication is
// recorded there as well.
void ConvertToBase(TConversionState& state, int base, TDigitSteps* steps = nullptr);

// Sign (only for a number below zero), whole digits, ".", fraction digits.
std::string ComposeResult(const TConversionState& state);

} // namespace radix
