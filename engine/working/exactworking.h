#pragma once

// The working of the typed number itself, exactly, beside the stored
// double's: the divisions of its whole part, and the multiplications of its
// fraction as fractions over its denominator until the fraction ends or comes
// back; its lines in pieces for a window, and its Russian UTF-8 text.

#include "numbers/positional.h"
#include "exact/reasontext.h"
#include "working/workingtext.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TExactWorking
{
    std::string NumberText; // as typed
    // The number exactly, how it is stored, and its expansion in the base,
    // whose rows are the multiplications.
    TExplanation Explanation;
    std::vector<TDivision> Divisions; // of the typed number's whole part

    int Base() const { return Explanation.Exact.Base; }
    bool Negative() const { return Explanation.Number.Value.Negative; }
    const TExpansion& Exact() const { return Explanation.Exact; }
};

// The exact working of a number text, read as LoadNumber reads it, in a base
// from 2 to 16. Throws TConversionError as LoadNumber does, std::out_of_range
// for another base.
TExactWorking WorkOutExactly(std::string_view numberText, std::string_view decimalSeparator,
                             int base);

// The "Почему так" lines (ReasonLines) in pieces: each run of digits, with
// the signs and parentheses written with it, a number; the rest words.
std::vector<TLine> ReasonPieces(const TExplanation& explanation);

// "Число: 0.1 = 1/10": the number as typed and as a fraction.
TLine ExactNumberLine(const TExactWorking& working);
std::string ExactSignLine(const TExactWorking& working); // empty for a number not below zero
TDivisionTexts ExactDivisionTexts(const TExactWorking& working, std::size_t row);
TLine ExactWholeDigitsLine(const TExactWorking& working);
TLine ExactFractionDigitsLine(const TExactWorking& working); // empty without a fraction
// How the multiplications end: the fraction became 0, or came back (the
// repeat named, RepeatText, and the period), or the rows listed stop before.
std::string ExactFractionEndLine(const TExactWorking& working);
// "Результат: .0(0011) (основание 2)", the period in parentheses; a period
// cut after its first digits is followed by its length.
TLine ExactResultLine(const TExactWorking& working);
// "Это в точности введённое число 1/10."
TLine ExactValueLine(const TExactWorking& working);

// The whole exact working as plain UTF-8 text, laid out as WorkingText: the
// multiplications numbered from 1, the last row marked where it leaves a
// fraction already seen ("← уже было в строке 1").
std::string ExactWorkingText(const TExactWorking& working);

} // namespace radix
