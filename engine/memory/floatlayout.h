#pragma once

// A number as float (binary32) or double (binary64) holds it: the sign, the
// biased exponent, the mantissa with its hidden one, and how the typed
// number's exact value was rounded to these bits.

#include "exact/exactnumber.h"
#include "exact/expansion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

enum class TFloatFormat
{
    Float,
    Double,
};

struct TFloatTraits
{
    std::string_view Name; // "float", "double"
    int Width;             // 32, 64
    int ExponentBits;      // 8, 11
    int FractionBits;      // 23, 52: the mantissa bits after the hidden one
    int Bias;              // 127, 1023

    int Precision() const { return FractionBits + 1; }
    int MinExponent() const { return 1 - Bias; }
};
const TFloatTraits& FloatTraits(TFloatFormat format);

enum class TRounding
{
    Exact, // nothing was dropped
    Down,  // the dropped bits were below half of the last kept bit, or half and it was even
    Up,    // one was added to the kept bits
};

// A cell of a format: its bits and its fields.
struct TFloatCell
{
    TFloatFormat Format = TFloatFormat::Double;
    std::uint64_t Pattern = 0; // the sign bit highest

    bool Negative() const;
    std::uint32_t BiasedExponent() const;
    std::uint64_t Fraction() const; // the mantissa bits after the hidden one
    bool IsZero() const;
    bool IsSubnormal() const { return BiasedExponent() == 0 && !IsZero(); }
    // e in 1,f·2^e; for zero and subnormals the smallest normal exponent.
    int Exponent() const;
    // The significand with the hidden one where the cell has it.
    std::uint64_t Significand() const;

    std::string SignBits() const;
    std::string ExponentBits() const;
    std::string FractionBits() const;
};

// The bits of a number in a format and how they came to be.
struct TFloatLayout
{
    TFloatCell Cell;
    TExpansion Binary; // the typed number in base 2, exactly
    TDecimalFraction Typed;
    // The magnitude's significand cut to the precision (the hidden one
    // included, for a subnormal below it): what plain cutting keeps.
    std::uint64_t CutSignificand = 0;
    int QuantumExponent = 0;  // the cut significand's last bit is worth 2^QuantumExponent
    std::string DroppedBits;  // the first bits after the cut, at most MaxShownDroppedBits
    bool MoreDropped = false; // some bit after those is 1
    bool Tie = false;         // exactly half of the last kept bit was dropped
    TRounding Rounding = TRounding::Exact;
    TFloatCell CutCell; // the cell plain cutting would give
};

inline constexpr std::size_t MaxShownDroppedBits = 8;

// A field of a cell as the text and the window show it: its name ("знак",
// "порядок", "мантисса"), its bits from the highest and what they mean
// ("1019 = −4 + 1023").
enum class TFieldKind
{
    Sign,
    Exponent,
    Mantissa,
};
struct TBitField
{
    TFieldKind Kind = TFieldKind::Sign;
    std::string Name;
    std::string Bits;
    std::string Meaning;
};
std::vector<TBitField> CellFields(const TFloatCell& cell);

// The exact value of a finite cell.
TDecimalFraction CellValue(const TFloatCell& cell);

// The cells next to a cell, below and above in value; nothing above the
// largest finite value or below the lowest.
std::optional<TFloatCell> CellBelow(const TFloatCell& cell);
std::optional<TFloatCell> CellAbove(const TFloatCell& cell);

// The largest finite cell of a format.
TFloatCell LargestCell(TFloatFormat format);

// "«1e39» не представимо в формате float (от −3,4028235·10³⁸ до 3,4028235·10³⁸)".
std::string FloatRangeMessage(std::string_view numberText, TFloatFormat format,
                              std::string_view decimalSeparator);

// The typed number rounded once from its exact value, to nearest with ties
// to even, as strtof and strtod round. Throws TConversionError with
// FloatRangeMessage where it rounds beyond the largest finite value.
TFloatLayout FloatLayout(const TExactNumber& number, TFloatFormat format,
                         std::string_view numberText, std::string_view decimalSeparator);

// Reads the number text (as ReadExactNumber does) and lays it out; a number
// beyond the range of a double is the format's range error too.
TFloatLayout ReadFloatLayout(std::string_view numberText, std::string_view decimalSeparator,
                             TFloatFormat format);

// The text of the layout, as the command line prints it and the window copies
// it: "0.1 в формате double (64 бита)", the sign, exponent and mantissa lines,
// the stored value and, with steps, how the bits were found, the neighbours,
// the gap and the difference from the typed number. Values use the separator.
std::string FloatLayoutText(const TFloatLayout& layout, std::string_view numberText,
                            std::string_view decimalSeparator, bool steps);

} // namespace radix
