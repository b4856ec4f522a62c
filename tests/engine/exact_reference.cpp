/*
 * Checks the texts a number conversion produces against exact rational arithmetic. The readers
 * turn a digit text or a written value into a rational, or give nothing when its form is wrong.
 * The checks compare that rational with the double or with another text, and return an empty
 * string when the result holds and a message naming the first failure otherwise. No state is kept
 * between calls, so the checks may run in any order.
 */
#include "exact_reference.h"

#include "gmp_testing.h"

#include <cmath>
#include <cstddef>
#include <gmpxx.h>
#include <optional>
#include <string>

// All arithmetic here is GMP's: a double becomes a rational exactly
// (mpq_class), digit texts are read by mpz_set_str, and values are compared
// as canonical rationals. The code below only splits and validates texts.

namespace reference {

using gmptesting::Power;

namespace {

// The value of a digit character of the bases up to 16, or -1.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Only capitals count, so "ff" is refused in base 16, though mpz_set_str would read it.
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
    // An empty text must not reach the mpz_class constructor, which throws on it; it stands for
    // zero, as in the result ".".
    if (digits.empty())
        return 0;
    return mpz_class(std::string(digits), base);
}

// A non-empty run of decimal digits, read as a whole number.
std::optional<mpz_class> ReadInteger(std::string_view text)
{
    // Checking each character first also keeps out a minus sign and white space, which mpz_set_str
    // accepts.
    if (text.empty() || FirstNonDigit(text, 10) != std::string_view::npos)
        return std::nullopt;
    return WholeNumberOf(text, 10);
}

// |number| exactly; a double is a dyadic rational, and mpq_set_d does not round.
mpq_class MagnitudeOf(double number)
{
    return mpq_class(std::fabs(number));
}

} // namespace

// Gives the magnitude only, since a leading minus is dropped. The point is optional and a second
// one is refused as a non-digit. In base 16, "-1.8" joins to 18, which is 24, and 24 / 16 gives
// 3/2.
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
    // Building an mpq_class from two integers does not reduce it, and GMP's comparisons and
    // arithmetic need the reduced form.
    value.canonicalize();
    return value;
}

// Reads an unsigned value as an integer, a decimal or a fraction, the last two optionally after an
// integer and " + ". "2 + 1/4" gives 9/4 and "12.25" gives 1225/100, reduced to 49/4. A sign is
// refused, so callers must strip it.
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
        // A zero denominator has to be refused before canonicalize, which would divide by it.
        if (!numerator || !denominator || *denominator == 0)
            return std::nullopt;
        mpq_class fraction(*numerator, *denominator);
        fraction.canonicalize();
        return mpq_class(mpq_class(whole) + fraction);
    }
    const auto point = text.find('.');
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Without a point, substr(0, npos) takes the whole text and decimals is empty, so an integer
    // is divided by 1. One side of the point may be empty, but not both.
    const auto digits = ReadInteger(std::string(text.substr(0, point)) + std::string(decimals));
    if (!digits)
        return std::nullopt;
    mpq_class value(*digits, Power(10, decimals.size()));
    value.canonicalize();
    return mpq_class(mpq_class(whole) + value);
}

namespace {

std::string Compared(std::string_view text, const mpq_class& expected)
{
    const auto value = ReadExact(text);
    if (!value)
        return "not an exact value: " + std::string(text);
    return *value == expected ? "" : "wrong value: " + std::string(text);
}

} // namespace

// Checks form first, then value. The point is required even for a whole number, and the part
// before it is empty below one: in base 2, 2.5 is "10.1", 0.5 is ".1" and zero is ".".
std::string CheckConversion(double number, int base, std::string_view result)
{
    if (!std::isfinite(number))
        return "not a finite number";
    std::string_view rest = result;
    const bool minus = rest.starts_with('-');
    if (minus)
        rest.remove_prefix(1);
    // Negative zero is not less than 0, so it must be written without a minus.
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
    // For 0.1 in base 2, ".0001100110" reads as 102 and the scaled number is about 102.4, so it
    // passes; a last digit rounded up would give 103 and fail.
    if (scaled < digits || scaled >= digits + 1)
        return "digits are not the leading digits of the number";
    if (scaled == digits) {
        if (fraction.ends_with('0'))
            return "trailing zero after an exact end";
        return {};
    }
    // A fraction may be shorter than ten digits only when it ends exactly, which has returned
    // above.
    if (fraction.size() < 10)
        return "fraction cut before the tenth digit";
    return {};
}

// The text must give the double's own value, not the decimal it was typed as: for 0.1, "1/10" is
// refused because the stored value differs from it.
std::string CheckStoredValue(double number, std::string_view text)
{
    if (!std::isfinite(number))
        return "not a finite number";
    const bool minus = text.starts_with('-');
    if (minus != (number < 0))
        return "wrong sign";
    return Compared(text.substr(minus ? 1 : 0), MagnitudeOf(number));
}

// The sign of result plays no part, so text must be the unsigned magnitude: "-.1" in base 2
// matches "1/2".
std::string CheckDigitsValue(std::string_view result, int base, std::string_view text)
{
    const auto digits = DigitsOf(result, base);
    if (!digits)
        return "not a result in base " + std::to_string(base) + ": " + std::string(result);
    return Compared(text, *digits);
}

// The digits and the shortfall must add up to the magnitude exactly. For 0.5 in base 3,
// ".1111111111" is 29524/59049, so the shortfall is 1/118098.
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

namespace {

// Reads superscript digits with an optional leading minus ("⁻³²⁴").
bool ReadSuperscript(std::string_view text, int& value)
{
    static constexpr std::string_view Digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    constexpr std::string_view Minus = "⁻";
    const bool negative = text.starts_with(Minus);
    if (negative)
        text.remove_prefix(Minus.size());
    if (text.empty())
        return false;
    value = 0;
    while (!text.empty()) {
        int digit = 0;
        while (digit < 10 && !text.starts_with(Digits[digit]))
            ++digit;
        // The limit is tested before multiplying, so value stays at or below 1000009 and cannot
        // overflow an int. The test for 10 also guards the index into Digits below.
        if (digit == 10 || value > 100000)
            return false;
        value = value * 10 + digit;
        // The superscripts differ in length in UTF-8, two bytes for "¹" and three for "⁴", so the
        // matched one's own size is removed.
        text.remove_prefix(Digits[digit].size());
    }
    if (negative)
        value = -value;
    return true;
}

} // namespace

// Accepts ten decimals, or one digit, nine more and a power of ten, either with an optional power
// of two at the end. With "." as separator, 1/2 may be "≈ 0.5000000000 = 2⁻¹".
std::string CheckApproximation(std::string_view exactText, std::string_view separator,
                               std::string_view text)
{
    const std::optional<mpq_class> exact = ReadExact(exactText);
    if (!exact)
        return "not an exact value: " + std::string(exactText);
    constexpr std::string_view Sign = "≈ ";
    if (!text.starts_with(Sign))
        return "no approximation sign: " + std::string(text);
    text.remove_prefix(Sign.size());

    // " = 2ⁿ": exactly a power of two.
    if (const auto equals = text.find(" = 2"); equals != std::string_view::npos) {
        int power = 0;
        if (!ReadSuperscript(text.substr(equals + 4), power))
            return "no power of two: " + std::string(text);
        mpq_class two(1);
        if (power >= 0)
            mpq_mul_2exp(two.get_mpq_t(), two.get_mpq_t(), static_cast<mp_bitcnt_t>(power));
        else
            mpq_div_2exp(two.get_mpq_t(), two.get_mpq_t(), static_cast<mp_bitcnt_t>(-power));
        if (two != *exact)
            return "not that power of two: " + std::string(text);
        // The suffix must go, because the digit counts below run to the end of the text.
        text = text.substr(0, equals);
    }

    // The digits, read as one integer, and the power of ten of the last of them.
    std::string_view significand = text;
    int lastPlace = -10;
    constexpr std::string_view Times = "·10";
    const auto times = text.find(Times);
    const bool scientific = times != std::string_view::npos;
    if (scientific) {
        int exponent = 0;
        if (!ReadSuperscript(text.substr(times + Times.size()), exponent))
            return "no power of ten: " + std::string(text);
        significand = text.substr(0, times);
        if (significand.empty() || significand.front() < '1' || significand.front() > '9' ||
            significand.substr(1, separator.size()) != separator ||
            significand.size() != 1 + separator.size() + 9)
            return "not ten significant digits: " + std::string(text);
        // In "1.234567890·10⁵" the first digit stands at 10⁵ and the ninth after it at 10⁻⁴.
        lastPlace = exponent - 9;
    }
    const auto at = significand.find(separator);
    if (at == std::string_view::npos ||
        significand.size() - at - separator.size() != (scientific ? 9u : 10u))
        return "not the digits it should be: " + std::string(text);
    const std::optional<mpz_class> digits =
        ReadInteger(std::string(significand.substr(0, at)) +
                    std::string(significand.substr(at + separator.size())));
    if (!digits)
        return "not digits: " + std::string(text);

    // digits * 10^lastPlace <= exact < (digits + 1) * 10^lastPlace
    mpq_class place(1);
    // The exponent goes to Power as an unsigned size, so a negative place is built as a
    // reciprocal, already in lowest terms.
    if (lastPlace >= 0)
        place = mpq_class(Power(10, static_cast<std::size_t>(lastPlace)));
    else
        place = mpq_class(mpz_class(1), Power(10, static_cast<std::size_t>(-lastPlace)));
    const mpq_class low = mpq_class(*digits) * place;
    const mpq_class high = mpq_class(*digits + 1) * place;
    // The digits must be cut, not rounded: for 2/3, "≈ 0.6666666666" passes and a final 7 makes
    // low exceed the value.
    if (low > *exact || *exact >= high)
        return "not the value cut: " + std::string(text);
    return {};
}

} // namespace reference
