#include "exact_reference.h"

#include <cmath>
#include <cstddef>
#include <gmpxx.h>
#include <optional>
#include <string>

// All arithmetic here is GMP's: a double becomes a rational exactly
// (mpq_class), digit texts are read by mpz_set_str, and values are compared
// as canonical rationals. The code below only splits and validates texts.

namespace reference {
namespace {

// The value of a digit character of the bases up to 16, or -1.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The first character of digits that is not a digit of base, or npos.
std::size_t FirstNonDigit(std::string_view digits, int base)
{
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int value = DigitValue(digits[i]);
        if (value < 0 || value >= base)
            return i;
    }
    return std::string_view::npos;
}

// digits, already checked to be digits of base, read as one whole number.
mpz_class WholeNumberOf(std::string_view digits, int base)
{
    if (digits.empty())
        return 0;
    return mpz_class(std::string(digits), base);
}

mpz_class Power(int base, std::size_t exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), static_cast<unsigned long>(base),
                  static_cast<unsigned long>(exponent));
    return power;
}

// |number| exactly; a double is a dyadic rational, and mpq_set_d does not round.
mpq_class MagnitudeOf(double number)
{
    return mpq_class(std::fabs(number));
}

// The value of a result's digits read in base, without its sign: "-", the
// whole digits, "." and the fraction digits. None when it is not such a text.
std::optional<mpq_class> DigitsOf(std::string_view result, int base)
{
    if (result.starts_with('-'))
        result.remove_prefix(1);
    const auto point = result.find('.');
    const std::string_view whole = result.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : result.substr(point + 1);
    const std::string digits = std::string(whole) + std::string(fraction);
    if (FirstNonDigit(digits, base) != std::string_view::npos)
        return std::nullopt;
    mpq_class value(WholeNumberOf(digits, base), Power(base, fraction.size()));
    value.canonicalize();
    return value;
}

// A non-empty run of decimal digits, read as a whole number.
std::optional<mpz_class> ReadInteger(std::string_view text)
{
    if (text.empty() || FirstNonDigit(text, 10) != std::string_view::npos)
        return std::nullopt;
    return WholeNumberOf(text, 10);
}

// Reads "12", "12.5", ".5", "3/7" or "12 + 3/7"; a zero denominator is no value.
std::optional<mpq_class> ReadExact(std::string_view text)
{
    mpz_class whole;
    if (const auto plus = text.find(" + "); plus != std::string_view::npos) {
        const auto integer = ReadInteger(text.substr(0, plus));
        if (!integer)
            return std::nullopt;
        whole = *integer;
        text.remove_prefix(plus + 3);
    }
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto numerator = ReadInteger(text.substr(0, slash));
        const auto denominator = ReadInteger(text.substr(slash + 1));
        if (!numerator || !denominator || *denominator == 0)
            return std::nullopt;
        mpq_class fraction(*numerator, *denominator);
        fraction.canonicalize();
        return mpq_class(mpq_class(whole) + fraction);
    }
    const auto point = text.find('.');
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = ReadInteger(std::string(text.substr(0, point)) + std::string(decimals));
    if (!digits)
        return std::nullopt;
    mpq_class value(*digits, Power(10, decimals.size()));
    value.canonicalize();
    return mpq_class(mpq_class(whole) + value);
}

std::string Compared(std::string_view text, const mpq_class& expected)
{
    const auto value = ReadExact(text);
    if (!value)
        return "not an exact value: " + std::string(text);
    return *value == expected ? "" : "wrong value: " + std::string(text);
}

} // namespace

std::string CheckConversion(double number, int base, std::string_view result)
{
    if (!std::isfinite(number))
        return "not a finite number";
    std::string_view rest = result;
    const bool minus = rest.starts_with('-');
    if (minus)
        rest.remove_prefix(1);
    if (minus != (number < 0))
        return "wrong sign";
    const auto point = rest.find('.');
    if (point == std::string_view::npos || rest.find('.', point + 1) != std::string_view::npos)
        return "not exactly one point";
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = rest.substr(point + 1);
    if (whole.starts_with('0'))
        return "leading zero";
    if (fraction.size() > 10)
        return "more than ten fraction digits";
    const std::string allDigits = std::string(whole) + std::string(fraction);
    if (const auto wrong = FirstNonDigit(allDigits, base); wrong != std::string_view::npos)
        return std::string("digit '") + allDigits[wrong] + "' not of the base";

    // The digits are the leading ones when digits <= |number| * base^n < digits + 1,
    // n being the number of fraction digits; they end exactly when the two are equal.
    const mpz_class digits = WholeNumberOf(allDigits, base);
    const mpq_class scaled = MagnitudeOf(number) * Power(base, fraction.size());
    if (scaled < digits || scaled >= digits + 1)
        return "digits are not the leading digits of the number";
    if (scaled == digits) {
        if (fraction.ends_with('0'))
            return "trailing zero after an exact end";
        return {};
    }
    if (fraction.size() < 10)
        return "fraction cut before the tenth digit";
    return {};
}

std::string CheckStoredValue(double number, std::string_view text)
{
    if (!std::isfinite(number))
        return "not a finite number";
    const bool minus = text.starts_with('-');
    if (minus != (number < 0))
        return "wrong sign";
    return Compared(text.substr(minus ? 1 : 0), MagnitudeOf(number));
}

std::string CheckDigitsValue(std::string_view result, int base, std::string_view text)
{
    const auto digits = DigitsOf(result, base);
    if (!digits)
        return "not a result in base " + std::to_string(base) + ": " + std::string(result);
    return Compared(text, *digits);
}

std::string CheckShortfall(double number, std::string_view result, int base, std::string_view text)
{
    if (!std::isfinite(number))
        return "not a finite number";
    const auto digits = DigitsOf(result, base);
    if (!digits)
        return "not a result in base " + std::to_string(base) + ": " + std::string(result);
    const auto shortfall = ReadExact(text);
    if (!shortfall)
        return "not an exact value: " + std::string(text);
    return *digits + *shortfall == MagnitudeOf(number) ? ""
                                                       : "wrong shortfall: " + std::string(text);
}

} // namespace reference
