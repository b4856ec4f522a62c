/*
 * Works out a typed number's conversion to a base with exact values and renders it both as lines
 * of pieces and as one UTF-8 text. WorkOutExactly comes first: it takes the explanation, which
 * already holds the fraction's rows, from ExplainNumber and adds the divisions of the whole part.
 * The line and table functions only read that finished working, so they can be called in any
 * order. ExactWorkingText joins the lines with the two tables and decides which sections a number
 * without a whole part or a fraction leaves out.
 */
#include "working/exactworking.h"

namespace radix {
namespace {

// Whether a word of a line is a value: it has a digit (ASCII, superscript or
// subscript) and no Cyrillic letter.
bool IsValueWord(std::string_view word)
{
    bool digit = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        // One such letter settles the answer even after a digit, so "2-й" stays a word. In UTF-8
        // these two values are never continuation bytes, so a byte-by-byte scan cannot mistake the
        // middle of another character for them.
        if (byte == 0xD0 || byte == 0xD1) // the lead bytes of U+0400 to U+047F
            return false;
        if (byte >= '0' && byte <= '9')
            digit = true;
        // U+2070 to U+2089: the superscript and subscript digits.
        if (byte == 0xE2 && i + 1 < word.size() &&
            (static_cast<unsigned char>(word[i + 1]) == 0x81 ||
             static_cast<unsigned char>(word[i + 1]) == 0x82))
            digit = true;
    }
    return digit;
}

// The words of a sentence, each a piece: values numbers, the rest words.
TLine Pieces(std::string_view sentence)
{
    TLine line;
    while (!sentence.empty()) {
        const auto blank = sentence.find(' ');
        const std::string_view word = sentence.substr(0, blank);
        // Two blanks in a row give an empty word, which is dropped, so LineText later puts a
        // single blank there.
        if (!word.empty())
            line.push_back(
                {std::string(word), IsValueWord(word) ? TPieceKind::Number : TPieceKind::Word});
        // The last word has no blank after it: npos makes the substr above take the whole rest,
        // and here everything is removed, which ends the loop.
        sentence.remove_prefix(blank == std::string_view::npos ? sentence.size() : blank + 1);
    }
    return line;
}

// The fraction digits the rows listed give, top down.
std::string RowDigits(const TExpansion& expansion)
{
    // The digit strings may be longer than the list of rows, hence the cut. For 0.1 in base 2 the
    // preperiod "0" and the period "0011" give "00011", one digit for each of five rows.
    return (expansion.PreperiodDigits + expansion.PeriodDigits).substr(0, expansion.Rows.size());
}

std::string DivisionTableText(const TExactWorking& working)
{
    std::vector<std::array<std::string, 4>> rows;
    rows.reserve(working.Divisions.size());
    for (std::size_t row = 0; row < working.Divisions.size(); ++row) {
        TDivisionTexts step = ExactDivisionTexts(working, row);
        rows.push_back({std::move(step.Dividend), std::move(step.Quotient),
                        std::move(step.Remainder), std::move(step.Digit)});
    }
    return TableText(DivisionHeadings(), rows, working.Explanation.Separator);
}

// The multiplications' table with each row numbered from 1 before it, as the
// repeat names them, and the last row marked where it leaves a fraction
// already seen.
std::string MultiplicationTableText(const TExactWorking& working)
{
    const TExpansion& exact = working.Exact();
    std::vector<std::array<std::string, 4>> rows;
    rows.reserve(exact.Rows.size());
    for (std::size_t row = 0; row < exact.Rows.size(); ++row) {
        TExactRowTexts step = ExactRowTexts(exact, row);
        rows.push_back({std::move(step.Fraction), std::move(step.Product), std::move(step.Digit),
                        std::move(step.Left)});
    }
    const std::string table =
        TableText(MultiplicationHeadings(), rows, working.Explanation.Separator);
    // The width of the largest row number, so that shorter ones are padded on the left: with 12
    // rows, row 3 is numbered " 3".
    const std::size_t width = std::to_string(rows.size()).size();
    std::string text;
    std::size_t lineStart = 0;
    for (std::size_t line = 0; lineStart < table.size(); ++line) {
        const std::size_t lineEnd = table.find('\n', lineStart);
        std::string number = line == 0 ? "" : std::to_string(line);
        text += std::string(width - number.size(), ' ') + number + "  ";
        text += table.substr(lineStart, lineEnd - lineStart);
        // RepeatedRow counts from 0, the numbers shown from 1. For 0.1 in base 2 the fifth row
        // leaves 1/5, the fraction of the row with index 1, so the mark names row 2.
        if (line == rows.size() && exact.RepeatedRow)
            text += "  ← уже было в строке " + std::to_string(*exact.RepeatedRow + 1);
        text += '\n';
        lineStart = lineEnd + 1;
    }
    return text;
}

// "Период — цифры строк 2–5: 0011.", "Период — цифра строки 1: 1.": where
// the period's digits stand.
std::string PeriodRowsText(const TExpansion& expansion)
{
    // Needs RepeatedRow to be set; ExactFractionEndLine checks it before calling. The period runs
    // from the row whose fraction came back to the last row listed.
    const std::size_t first = *expansion.RepeatedRow + 1;
    const std::size_t last = expansion.Rows.size();
    if (first == last)
        return "Период — цифра строки " + std::to_string(last) + ": " + expansion.PeriodDigits +
               ".";
    return "Период — цифры строк " + std::to_string(first) + "–" + std::to_string(last) + ": " +
           expansion.PeriodDigits + ".";
}

} // namespace

TExactWorking WorkOutExactly(std::string_view numberText, std::string_view decimalSeparator,
                             int base)
{
    TExactWorking working;
    working.NumberText = numberText;
    working.Explanation = ExplainNumber(numberText, decimalSeparator, base);
    // A copy, because the loop divides it down to 0 while ExactWorkingText still prints the
    // explanation's whole part in a heading.
    TNatural whole = working.Explanation.Number.Whole;
    while (!whole.IsZero()) {
        // Divide leaves the quotient in whole and returns the remainder, so the dividend has to be
        // saved before it. For 10 in base 2 the steps are 10 = 2·5 + 0, 5 = 2·2 + 1, 2 = 2·1 + 0
        // and 1 = 2·0 + 1; read upwards, the remainders are 1010.
        TNatural dividend = whole;
        const auto remainder = static_cast<int>(whole.Divide(static_cast<std::uint32_t>(base)));
        working.Divisions.push_back({std::move(dividend), whole, remainder});
    }
    return working;
}

std::vector<TLine> ReasonPieces(const TExplanation& explanation)
{
    std::vector<TLine> lines;
    for (const std::string& line : ReasonLines(explanation))
        lines.push_back(Pieces(line));
    return lines;
}

TLine ExactNumberLine(const TExactWorking& working)
{
    const TDecimalFraction& value = working.Explanation.Number.Value;
    TLine line = {{"Число:"}, {working.NumberText, TPieceKind::Number}};
    // With both powers 0 there is no fraction to show, and the line ends after the number as
    // typed.
    if (value.TwoPower > 0 || value.FivePower > 0) {
        line.push_back({"="});
        line.push_back({CompactFractionText(value), TPieceKind::Number});
    }
    return line;
}

std::string ExactSignLine(const TExactWorking& working)
{
    return SignLine(working.Negative()); // the same sentence as the stored number's working
}

TDivisionTexts ExactDivisionTexts(const TExactWorking& working, std::size_t row)
{
    return DivisionRowTexts(working.Divisions.at(row));
}

TLine ExactWholeDigitsLine(const TExactWorking& working)
{
    // No divisions means the whole part was 0, as the loop in WorkOutExactly then never runs.
    if (working.Divisions.empty())
        return Words("Целая часть равна 0: цифр до точки нет.");
    TLine line = Words("Цифры — остатки снизу вверх:");
    line.push_back({working.Exact().WholeDigits, TPieceKind::Number});
    return line;
}

TLine ExactFractionDigitsLine(const TExactWorking& working)
{
    const TExpansion& exact = working.Exact();
    if (exact.Rows.empty())
        return {};
    TLine line = Words("Цифры — целые части произведений, сверху вниз:");
    line.push_back({RowDigits(exact), TPieceKind::Number});
    return line;
}

std::string ExactFractionEndLine(const TExactWorking& working)
{
    const TExpansion& exact = working.Exact();
    if (exact.Rows.empty())
        return "Дробной части нет.";
    // The order of the tests matters: a repeat is reported first, then rows that stopped uncut
    // have reached 0, and only a list cut short goes on to the sentences below.
    if (exact.RepeatedRow)
        return RepeatText(exact) + ". " + PeriodRowsText(exact);
    if (!exact.RowsCut())
        return "Дробная часть стала равна нулю, перевод закончен.";
    const std::string shown = "Показаны первые " + std::to_string(exact.Rows.size()) +
                              " умножений; дальше они идут так же";
    if (exact.Ends())
        return shown + ", пока дробная часть не станет равна нулю (дробная часть из " +
               DigitCountText(exact.PreperiodLength()) + ").";
    const std::string preperiod =
        exact.PreperiodLength().IsZero()
            ? ""
            : "предпериод из " + DigitCountText(exact.PreperiodLength()) + ", ";
    return shown + ": " + preperiod + "период из " + DigitCountText(exact.PeriodLength) +
           ", цифры периода повторяются без конца.";
}

TLine ExactResultLine(const TExactWorking& working)
{
    // A long period's length follows the digits, written short where it is a
    // long power: ".(…) (основание 2) — период из 4·5²⁹⁹ цифр".
    const TExpansion& exact = working.Exact();
    const std::string result = ExactResultText(exact);
    // Any length after " — " is taken off here, so that the number piece holds digits alone;
    // without that mark find gives npos and the whole text is kept. The length is added again
    // below, split into pieces of its own.
    TLine line = {{"Результат:"},
                  {result.substr(0, result.find(" — ")), TPieceKind::Number},
                  {"(основание " + std::to_string(working.Base()) + ")"}};
    if (exact.PeriodCut()) {
        const TLine length = Pieces("— период из " + DigitCountText(exact.PeriodLength));
        line.insert(line.end(), length.begin(), length.end());
    }
    return line;
}

TLine ExactValueLine(const TExactWorking& working)
{
    TLine line = Words("Это в точности введённое число");
    // The full stop belongs to the number's piece, since LineText would put a blank before a
    // separate one.
    line.push_back(
        {CompactFractionText(working.Explanation.Number.Value) + ".", TPieceKind::Number});
    return line;
}

std::string ExactWorkingText(const TExactWorking& working)
{
    const std::string base = std::to_string(working.Base());
    const TExpansion& exact = working.Exact();
    std::string text = "Ход перевода в систему с основанием " + base + ": введённое число точно\n";
    text += LineText(ExactNumberLine(working)) + "\n";
    if (working.Negative())
        text += ExactSignLine(working) + "\n";
    text += "\n" + ReasonText(working.Explanation);

    text += "\n";
    if (!working.Divisions.empty()) {
        text += "Целая часть " + working.Explanation.Number.Whole.DecimalText() + ": делим на " +
                base + ", пока частное не станет 0\n";
        text += DivisionTableText(working);
    }
    // Stands outside the condition because it also has a sentence for a whole part of 0, where
    // there is no table.
    text += LineText(ExactWholeDigitsLine(working)) + "\n";

    text += "\n";
    if (!exact.Rows.empty()) {
        // Row 0 holds the fraction before any multiplication, so it serves as the heading's value;
        // it exists only when there are rows.
        text += "Дробная часть " + ExactRowTexts(exact, 0).Fraction + ": умножаем на " + base +
                ", целая часть произведения — очередная цифра\n";
        text += MultiplicationTableText(working);
        text += LineText(ExactFractionDigitsLine(working)) + "\n";
    }
    text += ExactFractionEndLine(working) + "\n\n";
    text += LineText(ExactResultLine(working)) + "\n" + LineText(ExactValueLine(working)) + "\n";
    return text;
}

} // namespace radix
