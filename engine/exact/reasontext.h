#pragma once

// "Почему так": why the result is what it is, in a learner's words. The texts
// are UTF-8; decimal values use the separator the number was typed with.

#include "exact/exactnumber.h"
#include "exact/expansion.h"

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

// The expansion as Russian school textbooks write it, the period in
// parentheses and the base below (none for 10): "0,0(1001)₂", "101,(1)₃",
// "0,3", "−10₇". Parts longer than MaxListedPeriodDigits digits show their
// first digits and "…".
std::string SchoolFormText(const TExpansion& expansion, std::string_view decimalSeparator);

// The lengths of the parts SchoolFormText shortens, in words, or "":
// "период из 5·10¹⁵ цифр", "целая часть из 997 цифр",
// "предпериод из 300 цифр, период из ≈3,9·10²⁰⁹ цифр", "дробная часть из 400 цифр".
std::string ShortenedPartsText(const TExpansion& expansion);

} // namespace radix
