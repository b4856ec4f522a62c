#pragma once

// The typed number's exact expansion in a base, ended or periodic, and what
// the stored double is in those terms.

#include "exact/exactnumber.h"
#include "numbers/bignum.h"
#include "numbers/positional.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace radix {

// No more rows of the fraction loop and no more period digits are listed.
inline constexpr std::size_t MaxListedRows = 60;
inline constexpr std::size_t MaxListedPeriodDigits = 60;

// The exact digits of a number's magnitude in a base: the whole digits, then
// the fraction's preperiod and period.
struct TExpansion
{
    int Base = 10;
    bool Negative = false;
    std::string WholeDigits;     // all of them, no leading zeros ("" for 0)
    std::string PreperiodDigits; // all of them
    std::string PeriodDigits;    // the first MaxListedPeriodDigits at most
    TNatural PeriodLength;       // 0 when the expansion ends
    TNatural Denominator;        // q, the typed number's, below every value of Rows
    // The first MaxListedRows of the fraction loop, each value a numerator
    // over Denominator (not over a power of two as the stored double's):
    // Fraction/q * base = Product/q, whose whole part is Digit, and
    // Left/q = Product/q - Digit is the fraction that goes on.
    std::vector<TMultiplication> Rows;
    // When the rows reach the repeat: the index of the row (the first of the
    // period) whose Fraction the last row's Left is again.
    std::optional<std::size_t> RepeatedRow;

    bool Ends() const { return PeriodLength.IsZero(); }
    TNatural PreperiodLength() const { return TNatural(PreperiodDigits.size()); }
    // More period digits than PeriodDigits holds.
    bool PeriodCut() const;
    // The fraction loop goes on past the rows listed, before it ends or repeats.
    bool RowsCut() const;
    // The fraction digit at a position from 0 (right after the point).
    char FractionDigit(std::size_t position) const;
};

// The exact expansion of the number's magnitude in a base from 2 to 16.
// Throws std::out_of_range for another base.
TExpansion ExpandExactly(const TExactNumber& number, int base);

// The expansion in the results' format: sign, whole digits, ".", preperiod,
// period in parentheses: ".0(0011)", "101.(1)", "30.", "-.(3)". A period
// longer than MaxListedPeriodDigits shows its first digits, then "…)" and its
// length: ".(<60 digits>…) — период из 5·10¹⁵ цифр".
std::string ExactResultText(const TExpansion& expansion);

// A result in the results' format as our own lines write it: the results
// show zero as ".", our lines as "0"; any other result stays as it is.
std::string ResultInOurLines(std::string result);

// How the typed number is stored as a double.
enum class TStoring
{
    Exactly,     // the double is the typed number
    Periodic,    // its binary expansion never ends
    TooManyBits, // it ends, with more significant binary digits than the double holds
    TooSmall,    // it ends, but its last binary digit is below the double's smallest
};

struct TStoredNearness
{
    TStoring Storing = TStoring::Exactly;
    TExpansion Binary; // the typed number in base 2
    // The binary digits from the highest 1 to the last one, when the binary
    // expansion ends (0 for zero).
    std::int64_t SignificantBits = 0;
    int Sign = 0;                // of stored - typed: -1 the stored number is smaller, 1 larger
    TDecimalFraction Difference; // stored - typed, exact
};

// The double the number is stored as, compared with the number exactly.
TStoredNearness StoredNearness(const TExactNumber& number);

// Where the converter's result (the stored double, ten fraction digits, cut)
// first differs from the exact expansion in the same base.
enum class TDifferencePlace
{
    None,         // they agree in all the digits shown
    Sign,         // the result has no sign (the stored number is 0), the number is negative
    WholePart,    // in a whole digit
    FractionPart, // in one of the ten digits after the point
};

struct TResultAgreement
{
    std::string Result; // as the converter shows it
    TDifferencePlace Place = TDifferencePlace::None;
    // The first digit that differs, from 1: of the whole digits counted from
    // the left (of the longer of the two), or of the fraction after the point.
    std::size_t DigitNumber = 0;

    bool Differs() const { return Place != TDifferencePlace::None; }
};

// The number's result in the exact expansion's base against that expansion.
TResultAgreement CompareWithResult(const TExactNumber& number, const TExpansion& exact);

// The digits of a whole number in base (2..16), most significant first;
// empty for zero.
std::string WholeDigitsOf(TNatural whole, int base);

} // namespace radix
