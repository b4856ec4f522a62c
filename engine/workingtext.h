#pragma once

// The working as Russian UTF-8 text: the lines its window shows and the whole
// text that the command line prints and the window copies.

#include "working.h"

#include <cstddef>
#include <string>

namespace radix {

// The positional expansion of the digits shown, digit times base to the
// power of its position, the digit written in decimal: "1·2³ + 0·2² + 1·2¹ +
// 0·2⁰ + 1·2⁻¹", "15·16¹ + 15·16⁰"; "0" for none.
std::string ExpansionText(const TWorking& working);

// One row of a table as text: dividend, quotient, remainder, digit; and
// fraction, product, digit, fraction left.
struct TDivisionTexts
{
    std::string Dividend, Quotient, Remainder, Digit;
};
struct TMultiplicationTexts
{
    std::string Fraction, Product, Digit, Left;
};
TDivisionTexts DivisionTexts(const TWorking& working, std::size_t row);
TMultiplicationTexts MultiplicationTexts(const TWorking& working, std::size_t row);

// Short lines of the working, shared by its window and its text.
std::string StoredLine(const TWorking& working);
std::string SignLine(const TWorking& working); // empty for a number not below zero
std::string WholeDigitsLine(const TWorking& working);
std::string FractionEndLine(const TWorking& working);
std::string ResultLine(const TWorking& working);
std::string CheckLine(const TWorking& working);
std::string ShortfallLine(const TWorking& working);

// The whole working as plain UTF-8 text, ready to paste.
std::string WorkingText(const TWorking& working);

} // namespace radix
