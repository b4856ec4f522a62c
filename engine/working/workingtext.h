#pragma once

// The working as Russian UTF-8 text: the lines its window shows, in pieces
// that tell the window where it may break or shorten them, and the whole text
// that the command line prints and the window copies.

#include "working/working.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// A piece of a line. A window without room for a whole line breaks it only
// between pieces; it may shorten a number in its middle and leave out whole
// terms of an expansion, never a part of one. Words stay whole.
enum class TPieceKind
{
    Word,
    Number,
    Term,
};
struct TLinePiece
{
    std::string Text;
    TPieceKind Kind = TPieceKind::Word;

    bool operator==(const TLinePiece&) const = default;
};
using TLine = std::vector<TLinePiece>;

// The words of a sentence, each a piece of its own, split at every blank.
TLine Words(std::string_view sentence);

// The pieces joined by one blank each.
std::string LineText(const TLine& line);

// The positional expansion of the digits shown, digit times base to the
// power of its position, the digit written in decimal: "1·2³ + 0·2² + 1·2¹ +
// 0·2⁰ + 1·2⁻¹", "15·16¹ + 15·16⁰"; "0" for none.
std::string ExpansionText(const TWorking& working);

// An exact value again, for the eye, where its exact form is hard to compare
// with others: a fraction that does not end in decimal gets ten places
// ("≈ 0,0999847584"), or ten significant digits below 0.001
// ("≈ 1,524157902·10⁻⁵"); a plain decimal with more than ten significant
// digits below 0.001 or from 10¹⁶ up gets ten significant digits, and the
// power where it is a power of two ("≈ 4,940656458·10⁻³²⁴ = 2⁻¹⁰⁷⁴"). Digits
// are cut, never rounded. Empty where the exact form reads well.
std::string ApproximationText(const TExactValue& value, std::string_view separator);

// The headings of the two tables, as the window and the text show them.
const std::array<std::string, 4>& DivisionHeadings();
const std::array<std::string, 4>& MultiplicationHeadings();

// A table in columns two blanks apart, the headings above, each line ending
// in "\n": the values of a column line up at their decimal separator (a whole
// number ends where the separator would stand), every value whole.
std::string TableText(const std::array<std::string, 4>& headings,
                      const std::vector<std::array<std::string, 4>>& rows,
                      std::string_view separator);

// One row of a table as text: dividend, quotient, remainder, digit; and
// fraction, product, digit, fraction left, with the number's separator.
struct TDivisionTexts
{
    std::string Dividend, Quotient, Remainder, Digit;
};
struct TMultiplicationTexts
{
    std::string Fraction, Product, Digit, Left;
};
TDivisionTexts DivisionRowTexts(const TDivision& step);
TDivisionTexts DivisionTexts(const TWorking& working, std::size_t row);
TMultiplicationTexts MultiplicationTexts(const TWorking& working, std::size_t row);

// The lines of the working, shared by its window and its text.
TLine StoredLine(const TWorking& working);
std::string SignLine(bool negative); // empty for a number not below zero
std::string SignLine(const TWorking& working);
TLine WholeDigitsLine(const TWorking& working);
TLine FractionDigitsLine(const TWorking& working); // empty without a fraction
std::string FractionEndLine(const TWorking& working);
TLine ResultLine(const TWorking& working);
TLine CheckLine(const TWorking& working);
TLine ShortfallLine(const TWorking& working);

// The divisions of the whole part under their heading and the digits they
// give, each line ending in "\n".
std::string WholePartText(const TWorking& working);

// The whole working as plain UTF-8 text, ready to paste: "Почему так"
// (ReasonText) before the tables, the tables in columns under their
// headings, every value whole.
std::string WorkingText(const TWorking& working);

} // namespace radix
