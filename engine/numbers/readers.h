#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace radix {

// The decimal separator as written: an empty one stands for ".".
inline std::string_view SeparatorOrPoint(std::string_view separator)
{
    return separator.empty() ? std::string_view(".") : separator;
}

// The separator as named after "до" or "после" in the texts: "точки", or
// "запятой" for a comma ("Цифры после запятой", "цифр до точки нет").
inline std::string_view SeparatorName(std::string_view separator)
{
    return separator == "," ? "запятой" : "точки";
}

// The messages of the reading errors, without a final point.
std::string InvalidNumberMessage(std::string_view numberText);
std::string InvalidIntegerMessage(std::string_view baseText);
inline constexpr std::string_view OverflowMessage = "Floating point overflow";

// The parts of a number text that follows the number grammar (below); the
// digit views point into the text read.
struct TNumberParts
{
    bool Negative = false;
    std::string_view WholeDigits;
    std::string_view FractionDigits;
    int Exponent = 0;
};

// The parts of a number text, read with the grammar of ReadNumberText, range
// unchecked. Throws TConversionError with InvalidNumberMessage when the text
// does not follow the grammar.
TNumberParts ParseNumberText(std::string_view text, std::string_view decimalSeparator);

// The significant digits of a number, without leading zeros, and where the
// point goes: value == 0.Digits * 10^PointPosition.
struct TSignificand
{
    std::string Digits;
    long long PointPosition = 0;
};
TSignificand SignificandOf(const TNumberParts& parts);

// Reads a decimal number, the separator given as UTF-8 text (an empty one
// stands for "."): blanks around it, an optional sign, digits with at
// most one decimal separator (a lone separator reads as 0), an optional
// exponent ("e" with no digits means 0). Returns the nearest double; a value
// too small for an 80-bit extended value reads as zero.
// Throws TConversionError with InvalidNumberMessage for malformed text or a
// value beyond the 80-bit extended range, and with OverflowMessage for a value
// beyond the range of a double.
double ReadNumberText(std::string_view text, std::string_view decimalSeparator);

// The magnitude of a number text's decimal value, exactly as typed, in the
// plain form "123.45" (no sign, no exponent, no leading or trailing zeros;
// "0" for zero). Throws TConversionError when the text is not a number.
std::string TypedMagnitudeText(std::string_view text, std::string_view decimalSeparator);

// Reads a base text: decimal digits (0..2147483647), or up to eight significant
// hexadecimal digits after "x", "X", "0x" or "0X", taken as a 32-bit two's
// complement pattern. Throws TConversionError with InvalidIntegerMessage.
std::int32_t ReadBaseText(std::string_view text);

} // namespace radix
