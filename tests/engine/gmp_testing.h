#pragma once

// Small GMP helpers shared by the exact checks of the tests. All their
// arithmetic is GMP's; an engine's big integer comes in through its decimal
// text only.

#include "numbers/bignum.h"

#include <cctype>
#include <gmpxx.h>
#include <string>

namespace gmptesting {

// base^exponent.
inline mpz_class Power(unsigned long base, unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
    return power;
}

// The digits of value in base, with the letters upper-cased as the program
// writes them ("1F").
inline std::string UpperDigits(const mpz_class& value, int base)
{
    std::string digits = value.get_str(base);
    for (char& c : digits)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return digits;
}

// The value of a decimal number text [+|-]digits[.digits][e|E[-]digits],
// the point as separator and no blanks; empty digits read as zero.
inline mpq_class DecimalTextValue(std::string text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.erase(0, 1);
    long exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
        exponent = std::stol(text.substr(e + 1));
        text.erase(e);
    }
    if (const auto point = text.find('.'); point != std::string::npos) {
        exponent -= static_cast<long>(text.size() - point - 1);
        text.erase(point, 1);
    }
    const mpz_class digits(text.empty() ? std::string("0") : text, 10);
    const mpz_class scale =
        Power(10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    mpq_class value = exponent >= 0 ? mpq_class(digits * scale) : mpq_class(digits, scale);
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

// A big integer of the engine, read by GMP from its decimal digits.
inline mpz_class Gmp(const radix::TNatural& value)
{
    return mpz_class(value.DecimalText());
}

} // namespace gmptesting
