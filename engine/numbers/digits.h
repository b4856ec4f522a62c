#pragma once

// The one mapping between digit values and digit characters of the bases 2 to 36,
// and the raised and lowered decimal digits of exponents and bases.

#include <stdexcept>
#include <string>

namespace radix {

// The highest base the digit characters reach: ten decimal digits, then the
// letters A to Z.
inline constexpr int MaxDigitBase = 36;

// "0".."9", "A".."Z" for the digit values 0..35; throws std::out_of_range otherwise.
constexpr char DigitSymbol(int value)
{
    if (value < 0 || value >= MaxDigitBase)
        throw std::out_of_range("digit value out of range");
    return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[value];
}
// DigitSymbol as a text of one character.
std::string DigitSymbolText(int value);

// "⁻²" for -2.
std::string SuperscriptNumber(long long value);
// "₁₆" for 16.
std::string SubscriptNumber(long long value);

// The value of a digit character of any base up to 36, "a".."z" read as
// "A".."Z"; -1 for any other character. A reader of one base checks the
// value against it (IsDigitOf).
constexpr int DigitValue(char symbol)
{
    if (symbol >= '0' && symbol <= '9')
        return symbol - '0';
    if (symbol >= 'A' && symbol <= 'Z')
        return symbol - 'A' + 10;
    if (symbol >= 'a' && symbol <= 'z')
        return symbol - 'a' + 10;
    return -1;
}

// Whether the character is a digit of the base: "F" and "f" are of 16, "G" is not.
constexpr bool IsDigitOf(char symbol, int base)
{
    const int value = DigitValue(symbol);
    return value >= 0 && value < base;
}

} // namespace radix
