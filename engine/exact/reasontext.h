#pragma once

// "Почему так": why the result is what it is, in a learner's words. The texts
// are UTF-8; decimal values use the separator the number was typed with.

#include "exact/exactnumber.h"
#include "exact/expansion.h"
#include "working/workingtext.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

// Everything the lines tell of a number text converted to a base.
struct TExplanation
{
    std::string Separator; // the decimal separator the number was typed with
    TExactNumber Number;
    TStoredNearness Nearness;
    TExpansion Exact; // in the target base
    TResultAgreement Agreement;
};

// The explanation of a number text, read as LoadNumber reads it (an empty
// separator stands for "."), in a base from 2 to 16. Throws TConversionError
// as LoadNumber does, std::out_of_range for another base.
TExplanation ExplainNumber(std::string_view numberText, std::string_view decimalSeparator,
                           int base);

// Three lines: the number as a fraction and how it is stored; its exact
// expansion in the base; how the result compares with that expansion.
std::vector<std::string> ReasonLines(const TExplanation& explanation);

// The heading of the lines in the working.
inline constexpr std::string_view ReasonHeading = "Почему так";

// The heading and the three lines, each on a line of its own, as the
// working's text writes them.
std::string ReasonText(const TExplanation& explanation);

// One row of the exact fraction loop as text, every value over the typed
// number's denominator as the table writes it: "3/10", "9/10", "0", "9/10";
// a zero value is "0". Throws std::out_of_range past the rows listed.
using TExactRowTexts = TMultiplicationTexts;
TExactRowTexts ExactRowTexts(const TExpansion& expansion, std::size_t row);

// Where the rows come back, rows counted from 1: "3/10 уже было в строке 1:
// дальше цифры повторяются"; "" when the rows do not reach the repeat.
std::string RepeatText(const TExpansion& expansion);

// The expansion as Russian school textbooks write it, the period in
// parentheses and the base below (none for 10): "0,0(1001)₂", "101,(1)₃",
// "0,3", "−10₇". Parts longer than MaxListedPeriodDigits digits show their
// first digits and "…".
std::string SchoolFormText(const TExpansion& expansion, std::string_view decimalSeparator);

// The lengths of the parts SchoolFormText shortens, in words, or "":
// "период из 5000000000000000 цифр", "целая часть из 997 цифр",
// "предпериод из 300 цифр, период из 4·5²⁹⁹ цифр", "дробная часть из 400 цифр".
std::string ShortenedPartsText(const TExpansion& expansion);

// A count of digits and the word after it, as "из" wants it: "4 цифр",
// "61 цифры", "5000000000000000 цифр", "4·5²⁹⁹ цифр" (a long power of 2 and 5
// written as powers).
std::string DigitCountText(const TNatural& count);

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

} // namespace radix
