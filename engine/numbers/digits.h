#pragma once

// The one mapping between digit values and digit characters of the bases 2 to 16,
// and the raised and lowered decimal digits of exponents and bases.

#include <stdexcept>
#include <string>

namespace radix {

// "0".."9", "A".."F" for the digit values 0..15; throws std::out_of_range otherwise.
constexpr char DigitSymbol(int value)
{
    if (value < 0 || value >= 16)
        throw std::out_of_range("digit value out of range");
    return "0123456789ABCDEF"[value];
}
// DigitSymbol as a text of one character.
std::string DigitSymbolText(int value);

// "⁻²" for -2.
std::string SuperscriptNumber(long long value);
// "₁₆" for 16.
std::string SubscriptNumber(long long value);

// The value of a digit character, "a".."f" read as "A".."F"; -1 for any other character.
constexpr int DigitValue(char symbol)
{
    if (symbol >= '0' && symbol <= '9')
        return symbol - '0';
    if (symbol >= 'A' && symbol <= 'F')
        return symbol - 'A' + 10;
    if (symbol >= 'a' && symbol <= 'f')
        return symbol - 'a' + 10;
    return -1;
}

} // namespace radix
