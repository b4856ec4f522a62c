/*
 * Maps a digit value from 0 to 15 to its uppercase symbol, else throws.
 */
#include "digits.h"

#include <stdexcept>

namespace radix {

char DigitSymbol(int value)
{
    constexpr char Symbols[] = "0123456789ABCDEF";
    if (value < 0 || value >= 16)
        throw std::out_of_range("digit value out of range");
    return Symbols[value];
}

} // namespace radix
