#pragma once

// A whole number in a cell of 8, 16, 32 or 64 bits: прямой, обратный and
// дополнительный код and the unsigned cell, with the steps a textbook writes.

#include "numbers/bignum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace radix {

inline constexpr std::array<int, 4> CellWidths = {8, 16, 32, 64};

// A whole number of any size, read with the number grammar (an exponent too:
// "1e3"). "-0" is zero without a sign.
struct TWholeNumber
{
    bool Negative = false; // never for zero
    TNatural Magnitude;
};

// The message of a number that is not whole, without a final point.
std::string NotWholeMessage(std::string_view numberText);

// Reads a whole number; a magnitude of 2^64 and more is kept only as 2^64, as
// no cell holds it. Throws TConversionError with InvalidNumberMessage for text
// that is not a number, with NotWholeMessage for one with a fraction.
TWholeNumber ReadWholeNumber(std::string_view text, std::string_view decimalSeparator);

enum class TCode
{
    Direct,   // прямой код: the sign bit, then the magnitude
    Ones,     // обратный код: a negative number's magnitude with every bit inverted
    Twos,     // дополнительный код: the ones' complement plus one
    Unsigned, // без знака: the magnitude alone, for a number from 0 up
};
inline constexpr std::array<TCode, 4> AllCodes = {TCode::Direct, TCode::Ones, TCode::Twos,
                                                  TCode::Unsigned};

// "прямой код", "обратный код", "дополнительный код", "без знака".
std::string_view CodeName(TCode code);

// The smallest and largest number a code holds in a width, in decimal with
// the minus sign "−": {"−128", "127"}.
struct TCodeRange
{
    std::string Lowest;
    std::string Highest;
};
TCodeRange CodeRange(TCode code, int width);

// "не представимо (от −128 до 127)".
std::string NotRepresentableText(TCode code, int width);

// The codes of a number in a width, each bit a character '0' or '1' from the
// highest, or nothing where the code does not hold the number.
struct TIntegerCodes
{
    int Width = 8;
    bool Negative = false;
    bool BeyondCells = false;  // |n| >= 2^64: no code holds it, nothing else is set
    std::string MagnitudeText; // |n| in decimal
    std::string MagnitudeBits; // |n| in binary without leading zeros ("0" for zero)
    // |n| filled to the width, its bits inverted, and where "+1" carries: a
    // '1' over each bit that a carry enters. Empty when |n| needs more bits.
    std::string Filled;
    std::string Inverted;
    std::string Carries;
    std::array<std::optional<std::string>, 4> Codes; // by TCode

    const std::optional<std::string>& Code(TCode code) const
    {
        return Codes[static_cast<std::size_t>(code)];
    }
    // The codes the number's lines show: the unsigned cell only from 0 up.
    bool Shows(TCode code) const { return code != TCode::Unsigned || !Negative; }
};

// The codes of a number in a width of CellWidths.
TIntegerCodes IntegerCodes(const TWholeNumber& number, int width);

// The smallest width of CellWidths whose дополнительный код holds the number;
// 64 when none does.
int SmallestCell(const TWholeNumber& number);

// The low `width` bits of a value, from the highest: "00000101".
std::string BitsOf(std::uint64_t value, int width);

// "в 7 битах", "в 31 бите".
std::string InBits(int count);

// Bits in groups of four from the right, one blank between: "011 1111 1011".
std::string GroupedBits(std::string_view bits);

// The text of the codes, as the command line prints it and the window copies
// it: the heading "-5 в 8 битах", a line per code and, with steps, the steps.
std::string IntegerCodesText(const TIntegerCodes& codes, std::string_view numberText, bool steps);

} // namespace radix
