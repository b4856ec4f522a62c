#include "working/workingtext.h"

#include "numbers/digits.h"
#include "exact/reasontext.h"

#include <algorithm>

namespace radix {
namespace {

void Append(TLine& line, const TLine& more)
{
    line.insert(line.end(), more.begin(), more.end());
}

// An exact value and its approximation, with a minus for a stored value below
// zero (which always ends in decimal):
// "10 + 29524/59049" is the numbers 10 and 29524/59049 with the word "+"
// between them; "≈ 4,940656458·10⁻³²⁴" and "= 2⁻¹⁰⁷⁴" each stay whole.
TLine ValuePieces(const TExactValue& value, std::string_view separator, bool negative = false)
{
    const std::string sign = negative ? "-" : "";
    const std::string exact = ExactText(value, separator);
    TLine line;
    if (const auto plus = exact.find(" + "); plus != std::string::npos)
        line = {{exact.substr(0, plus), TPieceKind::Number},
                {"+"},
                {exact.substr(plus + 3), TPieceKind::Number}};
    else
        line = {{sign + exact, TPieceKind::Number}};
    const std::string approximation = ApproximationText(value, separator);
    if (approximation.empty())
        return line;
    constexpr std::string_view About = "≈ ";
    constexpr std::string_view Power = " = ";
    const auto power = approximation.find(Power);
    line.push_back(
        {std::string(About) + sign + approximation.substr(About.size(), power - About.size())});
    if (power != std::string::npos)
        line.push_back({"= " + sign + approximation.substr(power + Power.size())});
    return line;
}

// The number of characters of UTF-8 text.
std::size_t Width(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

TLine Words(std::string_view sentence)
{
    TLine line;
    while (!sentence.empty()) {
        const auto blank = sentence.find(' ');
        line.push_back({std::string(sentence.substr(0, blank))});
        sentence.remove_prefix(blank == std::string_view::npos ? sentence.size() : blank + 1);
    }
    return line;
}

std::string TableText(const std::array<std::string, 4>& headings,
                      const std::vector<std::array<std::string, 4>>& rows,
                      std::string_view separator)
{
    constexpr std::size_t Columns = 4;
    const auto wholeOf = [&](const std::string& value) {
        return std::string_view(value).substr(0, value.find(separator));
    };
    std::array<std::size_t, Columns> wholeWidth{}, restWidth{}, width{};
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < Columns; ++c) {
            const std::size_t whole = Width(wholeOf(row[c]));
            wholeWidth[c] = std::max(wholeWidth[c], whole);
            restWidth[c] = std::max(restWidth[c], Width(row[c]) - whole);
        }
    }
    for (std::size_t c = 0; c < Columns; ++c)
        width[c] = std::max(Width(headings[c]), wholeWidth[c] + restWidth[c]);

    const auto finish = [](std::string& line) {
        line.erase(line.find_last_not_of(' ') + 1);
        line += '\n';
    };
    std::string text;
    std::string line;
    for (std::size_t c = 0; c < Columns; ++c) {
        line += headings[c];
        line.append(width[c] - Width(headings[c]) + (c + 1 < Columns ? 2 : 0), ' ');
    }
    finish(line);
    text += line;
    for (const auto& row : rows) {
        line.clear();
        for (std::size_t c = 0; c < Columns; ++c) {
            // The values as a block under the heading, at its right.
            const std::size_t block = wholeWidth[c] + restWidth[c];
            const std::size_t whole = Width(wholeOf(row[c]));
            const std::size_t rest = Width(row[c]) - whole;
            line.append(width[c] - block + wholeWidth[c] - whole, ' ');
            line += row[c];
            line.append(restWidth[c] - rest + (c + 1 < Columns ? 2 : 0), ' ');
        }
        finish(line);
        text += line;
    }
    return text;
}

std::string LineText(const TLine& line)
{
    std::string text;
    for (const TLinePiece& piece : line) {
        if (!text.empty())
            text += ' ';
        text += piece.Text;
    }
    return text;
}

std::string ExpansionText(const TWorking& working)
{
    const std::string base = std::to_string(working.Base);
    const std::string digits = working.WholeDigits + working.FractionDigits;
    if (digits.empty())
        return "0";
    auto position = static_cast<int>(working.WholeDigits.size());
    std::string text;
    for (char digit : digits) {
        if (!text.empty())
            text += " + ";
        text += std::to_string(DigitValue(digit)) + "·" + base + SuperscriptNumber(--position);
    }
    return text;
}

std::string ApproximationText(const TExactValue& value, std::string_view separator)
{
    constexpr int Digits = 10;
    if (value.Whole.IsZero() && value.Numerator.IsZero())
        return {};
    const TLeadingDigits leading = LeadingDigits(value, Digits);
    const bool small = leading.Exponent < -3;
    const bool ends = EndsInDecimal(value);
    if (!ends && !small)
        return "≈ " + CutDecimalText(value, Digits, separator);
    if (ends) {
        std::string exact = ExactText(value, ".");
        std::erase(exact, '.');
        const auto first = exact.find_first_not_of('0');
        const auto significant = exact.find_last_not_of('0') + 1 - first;
        if ((!small && leading.Exponent < 16) || significant <= Digits)
            return {};
    }
    std::string text = "≈ " + leading.Digits.substr(0, 1) + std::string(separator) +
                       leading.Digits.substr(1) + "·10" + SuperscriptNumber(leading.Exponent);
    if (const auto power = PowerOfTwo(value))
        text += " = 2" + SuperscriptNumber(*power);
    return text;
}

const std::array<std::string, 4>& DivisionHeadings()
{
    static const std::array<std::string, 4> headings = {"Делимое", "Частное", "Остаток", "Цифра"};
    return headings;
}

const std::array<std::string, 4>& MultiplicationHeadings()
{
    static const std::array<std::string, 4> headings = {"Дробь", "Произведение", "Цифра",
                                                        "Остаётся"};
    return headings;
}

TDivisionTexts DivisionRowTexts(const TDivision& step)
{
    return {step.Dividend.DecimalText(), step.Quotient.DecimalText(),
            std::to_string(step.Remainder), DigitText(step.Remainder)};
}

TDivisionTexts DivisionTexts(const TWorking& working, std::size_t row)
{
    return DivisionRowTexts(working.Steps.Divisions.at(row));
}

TMultiplicationTexts MultiplicationTexts(const TWorking& working, std::size_t row)
{
    const TMultiplication& step = working.Steps.Multiplications.at(row);
    const int scale = working.Steps.FractionScale;
    const std::string& separator = working.DecimalSeparator;
    return {FractionValueText(step.Fraction, scale, separator),
            FractionValueText(step.Product, scale, separator), DigitText(step.Digit),
            FractionValueText(step.Left, scale, separator)};
}

TLine StoredLine(const TWorking& working)
{
    if (working.StoredExactly)
        return {{"хранится точно"}};
    TLine line = {{"хранится как"}};
    Append(line, ValuePieces(working.StoredMagnitude, working.DecimalSeparator, working.Negative));
    return line;
}

std::string SignLine(bool negative)
{
    return negative ? "Число отрицательное: переводится его модуль, а знак минус "
                      "ставится перед результатом."
                    : "";
}

std::string SignLine(const TWorking& working)
{
    return SignLine(working.Negative);
}

TLine WholeDigitsLine(const TWorking& working)
{
    if (working.Steps.Divisions.empty())
        return Words("Целая часть равна 0: цифр до точки нет.");
    TLine line = Words("Цифры — остатки снизу вверх:");
    line.push_back({working.WholeDigits, TPieceKind::Number});
    return line;
}

TLine FractionDigitsLine(const TWorking& working)
{
    if (working.Steps.Multiplications.empty())
        return {};
    TLine line = Words("Цифры — целые части произведений, сверху вниз:");
    line.push_back({working.FractionDigits, TPieceKind::Number});
    return line;
}

std::string FractionEndLine(const TWorking& working)
{
    if (working.Steps.Multiplications.empty())
        return "Дробной части нет.";
    if (working.Steps.FractionCut)
        return "После десятой цифры перевод остановлен: остальные цифры отброшены, без "
               "округления.";
    return "Дробная часть стала равна нулю, перевод закончен.";
}

TLine ResultLine(const TWorking& working)
{
    return {{"Результат:"},
            {working.Result, TPieceKind::Number},
            {"(основание " + std::to_string(working.Base) + ")"}};
}

TLine CheckLine(const TWorking& working)
{
    TLine line = {{"Проверка:"}};
    const std::string expansion = ExpansionText(working);
    for (const TLinePiece& piece : Words(expansion))
        line.push_back({piece.Text, piece.Text == "+" ? TPieceKind::Word : TPieceKind::Term});
    line.push_back({"="});
    Append(line, ValuePieces(working.CheckValue, working.DecimalSeparator));
    return line;
}

// The check is of the magnitude; for a number below zero the line says so.
TLine ShortfallLine(const TWorking& working)
{
    const std::string stored = working.Negative ? "модуль хранимого числа" : "хранимое число";
    if (!working.Steps.FractionCut)
        return Words("Это в точности " + stored + ".");
    TLine line = Words("Это меньше, чем " + stored + ", на");
    Append(line, ValuePieces(working.Shortfall, working.DecimalSeparator));
    line.back().Text += ".";
    return line;
}

std::string WholePartText(const TWorking& working)
{
    std::string text;
    const auto& divisions = working.Steps.Divisions;
    if (!divisions.empty()) {
        text += "Целая часть " + working.StoredMagnitude.Whole.DecimalText() + ": делим на " +
                std::to_string(working.Base) + ", пока частное не станет 0\n";
        std::vector<std::array<std::string, 4>> rows;
        rows.reserve(divisions.size());
        for (std::size_t row = 0; row < divisions.size(); ++row) {
            TDivisionTexts step = DivisionTexts(working, row);
            rows.push_back({std::move(step.Dividend), std::move(step.Quotient),
                            std::move(step.Remainder), std::move(step.Digit)});
        }
        text += TableText(DivisionHeadings(), rows, working.DecimalSeparator);
    }
    return text + LineText(WholeDigitsLine(working)) + "\n";
}

std::string WorkingText(const TWorking& working)
{
    const std::string base = std::to_string(working.Base);
    const std::string& separator = working.DecimalSeparator;
    std::string text = "Ход перевода в систему с основанием " + base + "\n";
    text += "Число: " + working.NumberText + "\n" + LineText(StoredLine(working)) + "\n";
    if (working.Negative)
        text += SignLine(working) + "\n";
    // Why the digits are what they are, before the tables.
    text += "\n" + ReasonText(ExplainNumber(working.NumberText, separator, working.Base));

    text += "\n" + WholePartText(working);

    text += "\n";
    const auto& multiplications = working.Steps.Multiplications;
    if (!multiplications.empty()) {
        text += "Дробная часть " +
                FractionValueText(multiplications.front().Fraction, working.Steps.FractionScale,
                                  separator) +
                ": умножаем на " + base + ", целая часть произведения — очередная цифра\n";
        std::vector<std::array<std::string, 4>> rows;
        rows.reserve(multiplications.size());
        for (std::size_t row = 0; row < multiplications.size(); ++row) {
            TMultiplicationTexts step = MultiplicationTexts(working, row);
            rows.push_back({std::move(step.Fraction), std::move(step.Product),
                            std::move(step.Digit), std::move(step.Left)});
        }
        text += TableText(MultiplicationHeadings(), rows, separator);
        text += LineText(FractionDigitsLine(working)) + "\n";
    }
    text += FractionEndLine(working) + "\n\n";
    text += LineText(ResultLine(working)) + "\n" + LineText(CheckLine(working)) + "\n" +
            LineText(ShortfallLine(working)) + "\n";
    return text;
}

} // namespace radix
