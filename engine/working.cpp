/*
 * Redoes a conversion with its steps recorded and turns it into a written explanation in Russian.
 * WorkOut fills a TWorking with the digits, the steps, the exact stored value, the value the
 * digits read back to, and the gap between the two. The text functions below it only read that
 * record, and WorkingText joins their lines into the full account. Values are kept as whole parts
 * and integer fractions throughout, and ExactText writes them without rounding.
 */
#include "working.h"

#include "commands.h"
#include "readers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace radix {
namespace {

// One factor Prime^Count of a denominator; Count may be 0, which means the prime plays no part.
struct PrimePower
{
    std::uint32_t Prime;
    int Count;
};

// The denominator 2^TwoPower * Base^BasePower, prime by prime.
std::vector<PrimePower> DenominatorPrimes(const TExactValue& value)
{
    // The entry for 2 goes in first because the loop adds the base's own twos to front(). TwoPower
    // 3 with base 12 and BasePower 2 gives 2^7 * 3^2 = 1152 = 8 * 144.
    std::vector<PrimePower> primes{{2, value.TwoPower}};
    int rest = value.Base;
    // Primes up to 13 are enough to factor each base up to 16. The base must not be 0, or the
    // division loop would not end.
    for (std::uint32_t prime : {2u, 3u, 5u, 7u, 11u, 13u}) {
        int count = 0;
        for (; rest % static_cast<int>(prime) == 0; rest /= static_cast<int>(prime))
            ++count;
        if (prime == 2)
            primes.front().Count += count * value.BasePower;
        else if (count > 0)
            primes.push_back({prime, count * value.BasePower});
    }
    return primes;
}

// A prime missing from the list counts as power 0, as 5 does when the base is not a multiple of
// five.
int CountOf(const std::vector<PrimePower>& primes, std::uint32_t prime)
{
    for (const PrimePower& power : primes) {
        if (power.Prime == prime)
            return power.Count;
    }
    return 0;
}

// Takes thirteen fives per big-integer pass while it can, then single ones: exponent 30 needs two
// large and four small passes. An exponent of 0 leaves the value as it is.
void MultiplyByPowerOfFive(TNatural& value, int exponent)
{
    constexpr std::uint32_t FiveToThe13 = 1220703125u; // the largest power of 5 below 2^32
    for (; exponent >= 13; exponent -= 13)
        value.MultiplyAdd(FiveToThe13);
    for (; exponent > 0; --exponent)
        value.MultiplyAdd(5);
}

// Expects the symbols DigitSymbol produces, so capital letters only: 'B' gives 11.
int DigitValue(char symbol)
{
    return symbol <= '9' ? symbol - '0' : symbol - 'A' + 10;
}

// The value of digits in a base, read as one integer.
TNatural DigitsValue(std::string_view digits, int base)
{
    TNatural value;
    for (char symbol : digits)
        value.MultiplyAdd(static_cast<std::uint32_t>(base),
                          static_cast<std::uint32_t>(DigitValue(symbol)));
    return value;
}

// The superscript characters take several bytes each in UTF-8, so they are kept as strings and
// looked up by decimal digit.
std::string Superscript(int exponent)
{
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

// Writes Whole + Numerator / (2^TwoPower * Base^BasePower) as a finite decimal if there is one,
// otherwise as a common fraction. The numerator must be below the denominator. Base 6 digits "13"
// after the point are 9/36, which reduces to 1/4 and is written 0.25.
std::string ExactText(const TExactValue& value)
{
    TNatural numerator = value.Numerator;
    if (numerator.IsZero())
        return value.Whole.DecimalText();
    std::vector<PrimePower> primes = DenominatorPrimes(value);
    // Reduces the fraction, lowering the counts in the list itself. Without this the 3s in 9/36
    // would make a finite decimal look endless.
    for (auto& [prime, count] : primes) {
        for (; count > 0 && numerator.Remainder(prime) == 0; --count)
            numerator.Divide(prime);
    }
    // A reduced fraction has a finite decimal form exactly when its denominator holds no primes
    // but 2 and 5.
    const bool ends = std::all_of(primes.begin(), primes.end(), [](const PrimePower& power) {
        return power.Count == 0 || power.Prime == 2 || power.Prime == 5;
    });
    if (ends) {
        // numerator / (2^twos * 5^fives) == numerator * 2^(places - twos) * 5^(places - fives) /
        // 10^places
        const int twos = CountOf(primes, 2);
        const int fives = CountOf(primes, 5);
        // The larger power makes both differences below non-negative. As the fraction is reduced,
        // the decimal also ends without a trailing zero.
        const int places = std::max(twos, fives);
        numerator.ShiftLeft(places - twos);
        MultiplyByPowerOfFive(numerator, places - fives);
        std::string digits = numerator.DecimalText();
        // Restores the zeros after the point that an integer loses: 1/16 becomes 625 over 10^4,
        // padded to "0625". A numerator not below the denominator could make this count wrap
        // around.
        digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
        return value.Whole.DecimalText() + "." + digits;
    }
    TNatural denominator(1);
    for (const auto& [prime, count] : primes) {
        for (int i = 0; i < count; ++i)
            denominator.MultiplyAdd(prime);
    }
    std::string fraction = numerator.DecimalText() + "/" + denominator.DecimalText();
    return value.Whole.IsZero() ? fraction : value.Whole.DecimalText() + " + " + fraction;
}

// Accepts numerators of 2^scale and above, as products have: 10 with scale 3 splits into 1 and
// 2/8, written 1.25.
std::string FractionValueText(const TNatural& numerator, int scale)
{
    TExactValue value;
    value.Numerator = numerator;
    // SplitAt changes the copied numerator, leaving the part below one there.
    value.Whole = TNatural(value.Numerator.SplitAt(scale));
    value.TwoPower = scale;
    return ExactText(value);
}

// Runs a whole conversion on a private state with whole part 0 and reads the flag from its steps.
// 0.5 is cut in base 3, where the digit 1 repeats, but not in base 2.
bool FractionIsCut(double fraction, int base)
{
    TConversionState state;
    state.FractionPart = fraction;
    TDigitSteps steps;
    ConvertToBase(state, base, &steps);
    return steps.FractionCut;
}

// Uses its own state, so the shared conversion record is untouched. The number must be loaded
// before ConvertToBase, and the digits must exist before ComposeResult and the check values.
TWorking WorkOut(std::string_view numberText, std::string_view decimalSeparator, int base)
{
    TConversionState state;
    LoadNumber(state, numberText, decimalSeparator);
    TWorking working;
    working.NumberText = numberText;
    working.Base = base;
    working.Negative = state.Number < 0;
    ConvertToBase(state, base, &working.Steps);
    working.WholeDigits = state.WholeDigits;
    working.FractionDigits = state.FractionDigits;
    working.Result = ComposeResult(state);

    const TDyadic fraction = FractionMagnitude(state.FractionPart);
    TExactValue stored;
    stored.Whole = WholeMagnitude(state.WholePart);
    stored.Numerator = fraction.Numerator;
    stored.TwoPower = fraction.Scale;
    working.WholeMagnitude = stored.Whole;
    const std::string magnitude = ExactText(stored);
    working.StoredText = (working.Negative ? "-" : "") + magnitude;
    // Comparing texts works because both sides are plain decimals without trailing zeros: typed
    // "2.50" matches 2.5, while typed "0.1" differs from the longer decimal of its nearest double.
    working.StoredExactly = magnitude == TypedMagnitudeText(numberText, decimalSeparator);

    // The check reads the digits back in the base, apart from the loops.
    const auto fractionDigits = static_cast<int>(working.FractionDigits.size());
    working.CheckValue.Whole = DigitsValue(working.WholeDigits, base);
    working.CheckValue.Numerator = DigitsValue(working.FractionDigits, base);
    working.CheckValue.Base = base;
    working.CheckValue.BasePower = fractionDigits;

    // stored fraction - shown fraction == (F * base^k - D * 2^s) / (2^s * base^k)
    TNatural difference = fraction.Numerator;
    // Brings both fractions to one denominator. For 0.5 in base 3, F * 3^10 = 59049 and the digits
    // give 29524 * 2 = 59048, so the gap is 1/118098.
    for (int i = 0; i < fractionDigits; ++i)
        difference.MultiplyAdd(static_cast<std::uint32_t>(base));
    TNatural shown = working.CheckValue.Numerator;
    shown.ShiftLeft(fraction.Scale);
    // Cutting digits can only lower the value, so a larger shown fraction means the digits and the
    // stored number disagree.
    if (shown > difference)
        throw std::logic_error("fraction digits above the stored fraction");
    difference.Subtract(shown);
    working.Shortfall.Numerator = std::move(difference);
    working.Shortfall.TwoPower = fraction.Scale;
    working.Shortfall.Base = base;
    working.Shortfall.BasePower = fractionDigits;
    return working;
}

// The first digit's power is the whole digit count less one, and it falls by one per digit through
// the point: "101" and "1" in base 2 run from 2² to 2⁻¹. Digits are written as decimal values, A
// as 10.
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
        text += std::to_string(DigitValue(digit)) + "·" + base + Superscript(--position);
    }
    return text;
}

// The row must be below the number of recorded divisions; at() throws otherwise. The remainder
// appears both as a number and as a digit, such as 11 and B.
TDivisionTexts DivisionTexts(const TWorking& working, std::size_t row)
{
    const TDivision& step = working.Steps.Divisions.at(row);
    return {step.Dividend.DecimalText(), step.Quotient.DecimalText(),
            std::to_string(step.Remainder), DigitText(step.Remainder)};
}

// The three values share the one FractionScale, since the loop never changes the denominator.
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
    // Division stops at 0 before its first step, so no recorded divisions means the whole part is
    // zero.
    if (working.Steps.Divisions.empty())
        return "Целая часть равна 0: цифр до точки нет.";
    return "Цифры — остатки снизу вверх: " + working.WholeDigits;
}

std::string FractionEndLine(const TWorking& working)
{
    // This test comes first because a number without a fraction also has FractionCut false and
    // would get the last line.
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

// The right side comes from CheckValue, read back from the digits, not from the stored number.
std::string CheckLine(const TWorking& working)
{
    return "Проверка: " + ExpansionText(working) + " = " + ExactText(working.CheckValue);
}

// The check is of the magnitude; for a number below zero the line says so.
std::string ShortfallLine(const TWorking& working)
{
    const std::string stored = working.Negative ? "модуль хранимого числа" : "хранимое число";
    // With nothing left over, the digits hold the full value and the shortfall is zero, so
    // equality is stated instead of a gap.
    if (!working.Steps.FractionCut)
        return "Это в точности " + stored + ".";
    return "Это меньше, чем " + stored + ", на " + ExactText(working.Shortfall) + ".";
}

std::string WorkingText(const TWorking& working)
{
    const std::string base = std::to_string(working.Base);
    std::string text = "Ход перевода в систему с основанием " + base + "\n";
    text += "Число: " + working.NumberText + "\n" + StoredLine(working) + "\n";
    // Tested here because SignLine is empty for other numbers and would leave a blank line.
    if (working.Negative)
        text += SignLine(working) + "\n";

    text += "\n";
    const auto& divisions = working.Steps.Divisions;
    if (!divisions.empty()) {
        text += "Целая часть " + working.WholeMagnitude.DecimalText() + ": делим на " + base +
                ", пока частное не станет 0\n";
        // Each quotient is the next dividend, so each value is written out once.
        std::string dividend = divisions.front().Dividend.DecimalText();
        for (const TDivision& step : divisions) {
            std::string quotient = step.Quotient.DecimalText();
            text += dividend + " : " + base + " = " + quotient + ", остаток " +
                    std::to_string(step.Remainder) + " → цифра " + DigitText(step.Remainder) + "\n";
            dividend = std::move(quotient);
        }
    }
    // Stands outside the block above so that a zero whole part still gets its line; the fraction's
    // closing line does the same.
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
