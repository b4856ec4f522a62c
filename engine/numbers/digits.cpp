/*
 * Turns digit values and signed numbers into text; raised and lowered numbers share one loop and
 * differ only in the symbols passed to it.
 */
#include "numbers/digits.h"

namespace radix {

std::string DigitSymbolText(int value)
{
    return std::string(1, DigitSymbol(value));
}

namespace {

std::string ScriptDigits(long long value, const char* const (&digits)[10], const char* minus)
{
    std::string text;
    // The sign is replaced as a character, with no negation that could overflow for the lowest
    // value: -12 gives minus, digits[1], digits[2].
    for (char c : std::to_string(value))
        text += c == '-' ? minus : digits[c - '0'];
    return text;
}

} // namespace

std::string SuperscriptNumber(long long value)
{
    static constexpr const char* Digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    return ScriptDigits(value, Digits, "⁻");
}

std::string SubscriptNumber(long long value)
{
    static constexpr const char* Digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    return ScriptDigits(value, Digits, "₋");
}

} // namespace radix
