/*
 * Turns a finished conversion into Russian UTF-8 text, either piecewise (single lines, the cells
 * of one table row) or as the whole working. Nothing is calculated here: digits, steps, check
 * value and shortfall are read from the working, which is never modified. The full text runs from
 * the number through the divisions, the multiplications and the result to the check, and it reuses
 * the single-line functions, so a wording changed there changes in both places.
 */
#include "workingtext.h"

#include "digits.h"

#include <cstdlib>

namespace radix {
namespace {

// The sign is written first and the digits are taken from the absolute value, so each character
// indexes the table within 0 to 9: -12 gives "⁻¹²".
std::string Superscript(int exponent)
{
    // Strings rather than chars, because each superscript takes several bytes in UTF-8.
    static constexpr const char* Digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    for (char c : std::to_string(std::abs(exponent)))
        text += Digits[c - '0'];
    return text;
}

std::string DigitText(int value)
{
    return std::string(1, DigitSymbol(value));
}

} // namespace

// Works on the digits without a sign, so for a negative number the sum is that of the magnitude.
std::string ExpansionText(const TWorking& working)
{
    const std::string base = std::to_string(working.Base);
    const std::string digits = working.WholeDigits + working.FractionDigits;
    if (digits.empty())
        return "0";
    // Starts one above the highest power, since the loop decrements before use. Whole digits "101"
    // and fraction digit "1" in base 2 give the exponents 2, 1, 0, -1; without whole digits the
    // first exponent is -1.
    auto position = static_cast<int>(working.WholeDigits.size());
    std::string text;
    for (char digit : digits) {
        if (!text.empty())
            text += " + ";
        text += std::to_string(DigitValue(digit)) + "·" + base + Superscript(--position);
    }
    return text;
}

// The remainder appears twice, in decimal and as a digit symbol, which differ from ten up: 15 and
// its single-character digit. A row past the end throws std::out_of_range.
TDivisionTexts DivisionTexts(const TWorking& working, std::size_t row)
{
    const TDivision& step = working.Steps.Divisions.at(row);
    return {step.Dividend.DecimalText(), step.Quotient.DecimalText(),
            std::to_string(step.Remainder), DigitText(step.Remainder)};
}

// Fraction, product and what is left are numerators over one shared power of two. With scale 3,
// 5/8 times 2 is 10/8, so 0.625 gives 1.25, digit 1 and 0.25 left. A row past the end throws
// std::out_of_range.
TMultiplicationTexts MultiplicationTexts(const TWorking& working, std::size_t row)
{
    const TMultiplication& step = working.Steps.Multiplications.at(row);
    const int scale = working.Steps.FractionScale;
    return {FractionValueText(step.Fraction, scale), FractionValueText(step.Product, scale),
            DigitText(step.Digit), FractionValueText(step.Left, scale)};
}

std::string StoredLine(const TWorking& working)
{
    return working.StoredExactly ? "хранится точно" : "хранится как " + working.StoredText;
}

std::string SignLine(const TWorking& working)
{
    return working.Negative ? "Число отрицательное: переводится его модуль, знак ставится в конце."
                            : "";
}

std::string WholeDigitsLine(const TWorking& working)
{
    if (working.Steps.Divisions.empty())
        return "Целая часть равна 0: цифр до точки нет.";
    return "Цифры — остатки снизу вверх: " + working.WholeDigits;
}

std::string FractionEndLine(const TWorking& working)
{
    // Tested before the cut, so a number without a fraction is not described as one whose fraction
    // ended.
    if (working.Steps.Multiplications.empty())
        return "Дробной части нет.";
    if (working.Steps.FractionCut)
        return "После десятой цифры перевод оборван, без округления.";
    return "Дробь кончилась: ничего не осталось.";
}

std::string ResultLine(const TWorking& working)
{
    return "Результат: " + working.Result + " (основание " + std::to_string(working.Base) + ")";
}

std::string CheckLine(const TWorking& working)
{
    return "Проверка: " + ExpansionText(working) + " = " + ExactText(working.CheckValue);
}

// The check is of the magnitude; for a number below zero the line says so.
std::string ShortfallLine(const TWorking& working)
{
    // Only the noun changes with the sign; the shortfall itself is printed as it stands in the
    // working.
    const std::string stored = working.Negative ? "модуль хранимого числа" : "хранимое число";
    if (!working.Steps.FractionCut)
        return "Это в точности " + stored + ".";
    return "Это меньше, чем " + stored + ", на " + ExactText(working.Shortfall) + ".";
}

std::string WorkingText(const TWorking& working)
{
    const std::string base = std::to_string(working.Base);
    std::string text = "Ход перевода в систему с основанием " + base + "\n";
    text += "Число: " + working.NumberText + "\n" + StoredLine(working) + "\n";
    if (working.Negative)
        text += SignLine(working) + "\n";

    text += "\n";
    const auto& divisions = working.Steps.Divisions;
    if (!divisions.empty()) {
        text += "Целая часть " + working.WholeMagnitude.DecimalText() + ": делим на " + base +
                ", пока частное не станет 0\n";
        // Each quotient is the next dividend, so each value is written out once.
        std::string dividend = divisions.front().Dividend.DecimalText();
        // For 10 in base 2 the quotients are 5, 2, 1, 0 and the remainders 0, 1, 0, 1, which read
        // from the bottom up give 1010.
        for (const TDivision& step : divisions) {
            std::string quotient = step.Quotient.DecimalText();
            text += dividend + " : " + base + " = " + quotient + ", остаток " +
                    std::to_string(step.Remainder) + " → цифра " + DigitText(step.Remainder) + "\n";
            dividend = std::move(quotient);
        }
    }
    text += WholeDigitsLine(working) + "\n";

    text += "\n";
    const auto& multiplications = working.Steps.Multiplications;
    if (!multiplications.empty()) {
        text += "Дробная часть " +
                FractionValueText(multiplications.front().Fraction, working.Steps.FractionScale) +
                ": умножаем на " + base + ", целая часть произведения — очередная цифра\n";
        for (std::size_t row = 0; row < multiplications.size(); ++row) {
            const TMultiplicationTexts step = MultiplicationTexts(working, row);
            text += step.Fraction + " · " + base + " = " + step.Product + " → цифра " + step.Digit +
                    ", остаётся " + step.Left + "\n";
        }
    }
    text += FractionEndLine(working) + "\n\n";
    text += ResultLine(working) + "\n" + CheckLine(working) + "\n" + ShortfallLine(working) + "\n";
    return text;
}

} // namespace radix
