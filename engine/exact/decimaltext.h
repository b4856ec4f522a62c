#pragma once

// Exact values written for a reader, in Russian UTF-8: decimal values with
// the separator the number was typed with, fractions, approximations, powers
// and counts of digits.

#include "exact/exactnumber.h"
#include "exact/exactvalue.h"
#include "numbers/bignum.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace radix {

// The minus sign of the texts written for a reader ("−10,5"), not the hyphen
// of the results.
inline constexpr std::string_view MinusSign = "−";

// The value in decimal with the separator: plain ("0,3", "−10,5",
// "100000000000000000000") unless a power of ten writes it shorter
// ("1·10⁻³⁰⁰", "1,25·10³⁰⁰").
std::string DecimalValueText(const TDecimalFraction& value, std::string_view decimalSeparator);

// The fraction as "3/10", "−21/2", "1/10³⁰⁰", "1/2¹⁰⁷⁴", or the whole number
// alone: a denominator too long to read is written as powers.
std::string CompactFractionText(const TDecimalFraction& value);

// The magnitude to two significant digits, rounded half up: "1,1·10⁻¹⁷",
// "2,5", "0" for zero.
std::string ApproximateMagnitudeText(const TDecimalFraction& value,
                                     std::string_view decimalSeparator);

// An exact value again, for the eye, where its exact form is hard to compare
// with others: a fraction that does not end in decimal gets ten places
// ("≈ 0,0999847584"), or ten significant digits below 0.001
// ("≈ 1,524157902·10⁻⁵"); a plain decimal with more than ten significant
// digits below 0.001 or from 10¹⁶ up gets ten significant digits, and the
// power where it is a power of two ("≈ 4,940656458·10⁻³²⁴ = 2⁻¹⁰⁷⁴"). Digits
// are cut, never rounded. Empty where the exact form reads well.
std::string ApproximationText(const TExactValue& value, std::string_view separator);

// 2^twos * 5^fives as "1024", "10³⁰⁰", "4·10³²³", "4·5³²²", "2¹⁰⁷⁴": a short
// factor in decimal, the rest as powers.
std::string PowersText(std::int64_t twos, std::int64_t fives);

// The word after a count of digits, as "из" wants it: " цифры" after 1, 21
// or 101, " цифр" after 4, 11 or 5000.
const char* DigitsWord(const TNatural& count);

// A count of digits and the word after it, as "из" wants it: "4 цифр",
// "61 цифры", "100000000000000 цифр"; a count of more than 15 digits as a
// power of ten with its leading digits, exact when it has at most three
// significant digits ("5·10¹⁵ цифр", "1,25·10²⁰ цифр"), else its first two,
// cut, and "≈" ("≈3,9·10²⁰⁹ цифр" for 4·5²⁹⁹).
std::string DigitCountText(const TNatural& count);

// "период из 4 цифр", "период из 61 цифры", "период из 5·10³²⁷⁶⁵ цифр": the
// period's length in words.
std::string PeriodLengthText(const TNatural& length);

// The number of a digit from 1 as "после" and "с" want it: "первой",
// "второй", …, "десятой", then "11-й".
std::string DigitOrdinal(std::size_t number);

} // namespace radix
