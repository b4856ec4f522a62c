#pragma once

// An exact check of conversion results, independent of how the engine works:
// it reads a result text back as a rational number and compares it with the
// double, all in GMP's arithmetic, none of the engine's.

#include <gmpxx.h>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

// Empty when result is the conversion of number into base (2..16): "-" only
// for a number below zero, whole digits without leading zeros, ".", then the
// fraction digits, which are the exact expansion when it ends within ten
// digits and otherwise its first ten digits, cut. Else what is wrong.
std::string CheckConversion(double number, int base, std::string_view result);

// The exact values of the working, each read back as a rational number: a
// plain decimal ("12.5"), a fraction ("3/7") or a whole part and a fraction
// ("12 + 3/7"). Each returns empty when the text is right, else what is wrong.

// text is the double number exactly, with a "-" only for a number below zero.
std::string CheckStoredValue(double number, std::string_view text);
// text is the value of result's digits read in base, without the sign.
std::string CheckDigitsValue(std::string_view result, int base, std::string_view text);
// text is how far the value of result's digits lies below the magnitude of number.
std::string CheckShortfall(double number, std::string_view result, int base, std::string_view text);

// text approximates the exact value exactText (read as above) from below,
// closer than its last digit: "≈ " and the value cut to ten places
// ("≈ 10,4999915324"), or to ten significant digits ("≈ 8,467543904·10⁻⁶"),
// with the decimal separator given; after it " = 2ⁿ" only when the value is 2^n.
std::string CheckApproximation(std::string_view exactText, std::string_view separator,
                               std::string_view text);

// The readers behind the checks, for tests that compare values themselves.

// The value of a result's digits read in base (2..16, upper-case letters),
// without its sign: "-", the whole digits, "." and the fraction digits; an
// empty part reads as zero. None when it is not such a text.
std::optional<mpq_class> DigitsOf(std::string_view result, int base);
// Reads "12", "12.5", ".5", "3/7" or "12 + 3/7"; a zero denominator is no value.
std::optional<mpq_class> ReadExact(std::string_view text);

} // namespace reference
