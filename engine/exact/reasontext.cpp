#include "exact/reasontext.h"

#include "numbers/digits.h"
#include "numbers/positional.h"
#include "numbers/readers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace radix {
namespace {

constexpr std::string_view Minus = "−";
// Number texts up to this many characters are written out in full.
constexpr std::size_t LongestPlainText = 32;
// A factor before a power is written in decimal up to this many digits.
constexpr std::size_t LongestShortFactor = 6;

std::string Shortened(std::string_view digits)
{
    if (digits.size() <= MaxListedPeriodDigits)
        return std::string(digits);
    return std::string(digits.substr(0, MaxListedPeriodDigits)) + "…";
}

// "d,ddd·10ⁿ" for the digits times 10^exponent, digits without trailing zeros.
std::string ScientificText(std::string_view digits, long long exponent,
                           std::string_view decimalSeparator)
{
    std::string text(digits.substr(0, 1));
    if (digits.size() > 1) {
        text += decimalSeparator;
        text += digits.substr(1);
    }
    return text + "·10" + SuperscriptNumber(exponent);
}

// A whole number, as "1·10³⁰⁰" (or "10³⁰⁰") when that is much shorter.
std::string CompactWholeText(const TNatural& value)
{
    std::string digits = value.DecimalText();
    if (digits.size() <= LongestPlainText)
        return digits;
    const std::size_t significant = digits.find_last_not_of('0') + 1;
    const auto tens = static_cast<long long>(digits.size() - significant);
    std::string compact = (significant == 1 && digits.front() == '1')
                              ? "10" + SuperscriptNumber(tens)
                              : digits.substr(0, significant) + "·10" + SuperscriptNumber(tens);
    return compact.size() < digits.size() ? compact : digits;
}

// Whether 2^twos * 5^fives has more decimal digits than a plain text shows;
// judged from the logarithm, so that no long value is written out for nothing.
bool TooLongForPlainText(std::int64_t twos, std::int64_t fives)
{
    const double digits =
        static_cast<double>(twos) * std::log10(2.0) + static_cast<double>(fives) * std::log10(5.0);
    return digits > static_cast<double>(LongestPlainText);
}

// prime^exponent in decimal, or as a power when too long.
std::string PowerText(std::uint32_t prime, std::int64_t exponent)
{
    if (TooLongForPlainText(prime == 2 ? exponent : 0, prime == 5 ? exponent : 0))
        return std::to_string(prime) + SuperscriptNumber(exponent);
    TNatural value(1);
    value.MultiplyByPower(prime, exponent);
    std::string digits = value.DecimalText();
    if (digits.size() <= LongestPlainText)
        return digits;
    return std::to_string(prime) + SuperscriptNumber(exponent);
}

// 2^twos * 5^fives as "1024", "10³⁰⁰", "4·10³²³", "4·5³²²", "2¹⁰⁷⁴": a short
// factor in decimal, the rest as powers.
std::string PowersText(std::int64_t twos, std::int64_t fives)
{
    if (!TooLongForPlainText(twos, fives)) {
        TNatural value(1);
        value.MultiplyByPower(5, fives);
        value.ShiftLeft(static_cast<int>(twos));
        std::string plain = value.DecimalText();
        if (plain.size() <= LongestPlainText)
            return plain;
    }
    const std::int64_t tens = std::min(twos, fives);
    const bool moreTwos = twos > fives;
    const std::uint32_t extraPrime = moreTwos ? 2 : 5;
    const std::int64_t extra = (moreTwos ? twos : fives) - tens;
    const auto withFactor = [](std::string factor, std::string power) {
        return factor == "1" ? power : factor + "·" + power;
    };
    const std::string extraText = PowerText(extraPrime, extra);
    if (extraText.size() > LongestShortFactor) {
        // The smaller power in decimal before the larger prime's power.
        const std::string small = PowerText(moreTwos ? 5 : 2, tens);
        if (small.size() <= LongestShortFactor)
            return withFactor(small, std::to_string(extraPrime) +
                                         SuperscriptNumber(moreTwos ? twos : fives));
    }
    return withFactor(extraText, "10" + SuperscriptNumber(tens));
}

} // namespace

std::string DigitCountText(const TNatural& count)
{
    const char* const word = DigitsWord(count);
    TNatural rest = count;
    const std::int64_t twos = rest.TrailingZeroBits();
    rest.ShiftRight(static_cast<int>(twos));
    const std::int64_t fives = rest.RemoveFactor(5, std::numeric_limits<std::int64_t>::max());
    if (rest == TNatural(1))
        return PowersText(twos, fives) + word;
    return count.DecimalText() + word;
}

namespace {

// floor(|value| * 10^scale).
TNatural ScaledFloor(const TDecimalFraction& value, std::int64_t scale)
{
    TNatural scaled = value.Numerator;
    const std::int64_t twos = scale - value.TwoPower;
    const std::int64_t fives = scale - value.FivePower;
    // Every multiplication before any division keeps the floor exact.
    if (twos > 0)
        scaled.ShiftLeft(static_cast<int>(twos));
    if (fives > 0)
        scaled.MultiplyByPower(5, fives);
    if (twos < 0)
        scaled.ShiftRight(static_cast<int>(-twos));
    if (fives < 0)
        scaled.DivideByPower(5, -fives);
    return scaled;
}

// "с первой", "со второй", …, "с 11-й": from which digit.
std::string FromDigitNumber(std::size_t number)
{
    static constexpr const char* Words[] = {"с первой",  "со второй", "с третьей", "с четвёртой",
                                            "с пятой",   "с шестой",  "с седьмой", "с восьмой",
                                            "с девятой", "с десятой"};
    if (number >= 1 && number <= std::size(Words))
        return Words[number - 1];
    return "с " + std::to_string(number) + "-й";
}

std::string KindOf(const TExpansion& expansion)
{
    if (!expansion.Ends())
        return "бесконечная периодическая дробь";
    return expansion.PreperiodDigits.empty() ? "целое число" : "конечная дробь";
}

// "она" for a fraction, "оно" for a whole number, in the case asked.
struct TPronoun
{
    const char* Subject;
    const char* Locative;
};

TPronoun PronounOf(const TExpansion& expansion)
{
    if (expansion.Ends() && expansion.PreperiodDigits.empty())
        return {"оно", "нём"};
    return {"она", "ней"};
}

// " (период из 5000000000000000 цифр)" when a part is shortened.
std::string LengthsNote(const TExpansion& expansion)
{
    const std::string lengths = ShortenedPartsText(expansion);
    return lengths.empty() ? "" : " (" + lengths + ")";
}

// "0,3 = 3/10", "10³⁰⁰", "−21".
std::string NumberAndFraction(const TExplanation& explanation)
{
    const TDecimalFraction& value = explanation.Number.Value;
    std::string text = DecimalValueText(value, explanation.Separator);
    if (value.TwoPower > 0 || value.FivePower > 0)
        text += " = " + CompactFractionText(value);
    return text;
}

std::string StoredLine(const TExplanation& explanation)
{
    const TStoredNearness& nearness = explanation.Nearness;
    const TExpansion& binary = nearness.Binary;
    const TPronoun pronoun = PronounOf(binary);
    const std::string number = NumberAndFraction(explanation);
    const std::string binaryText =
        KindOf(binary) + " " + SchoolFormText(binary, explanation.Separator) + LengthsNote(binary);
    if (nearness.Storing == TStoring::Exactly) {
        const std::string stored = number + " хранится точно: в двоичной системе это " + binaryText;
        if (nearness.SignificantBits < static_cast<std::int64_t>(binary.WholeDigits.size())) {
            return stored + ", значащих двоичных знаков в нём " +
                   std::to_string(nearness.SignificantBits) +
                   " (дальше нули), они помещаются в 53.";
        }
        return stored + ", " + pronoun.Subject + " помещается в 53 двоичных знака.";
    }
    std::string why;
    switch (nearness.Storing) {
    case TStoring::Periodic:
        why = std::string("в 53 двоичных знака ") + pronoun.Subject + " не помещается";
        break;
    case TStoring::TooManyBits:
        why = std::string("значащих двоичных знаков в ") + pronoun.Locative + " " +
              std::to_string(nearness.SignificantBits) + ", а в хранимом числе их 53";
        break;
    default:
        why = std::string(pronoun.Subject) +
              " слишком мала — у хранимого числа нет двоичных знаков дальше 1074-го после запятой";
        break;
    }
    return number + ". В двоичной системе это " + binaryText + ": " + why +
           ", поэтому хранится ближайшее число, оно " + (nearness.Sign < 0 ? "меньше" : "больше") +
           " на ≈ " + ApproximateMagnitudeText(nearness.Difference, explanation.Separator) + ".";
}

std::string ExactLine(const TExplanation& explanation)
{
    const TExpansion& exact = explanation.Exact;
    return "Точно в системе с основанием " + std::to_string(exact.Base) + ": " +
           SchoolFormText(exact, explanation.Separator) + LengthsNote(exact) + ".";
}

std::string ResultLine(const TExplanation& explanation)
{
    const TResultAgreement& agreement = explanation.Agreement;
    const std::string result = "Результат " + Shortened(agreement.Result);
    if (explanation.Nearness.Storing == TStoring::Exactly)
        return result + " совпадает с точной записью во всех показанных цифрах.";
    const std::string stored = result + " переводит хранимое число";
    switch (agreement.Place) {
    case TDifferencePlace::None:
        return stored + ", но во всех показанных цифрах совпадает с точной записью.";
    case TDifferencePlace::Sign:
        return stored + ", а это 0, поэтому у него нет знака «минус».";
    case TDifferencePlace::WholePart:
        return stored + ", поэтому отличается уже в целой части, " +
               FromDigitNumber(agreement.DigitNumber) + " цифры.";
    case TDifferencePlace::FractionPart:
        break;
    }
    return stored + ", поэтому отличается " + FromDigitNumber(agreement.DigitNumber) +
           " цифры после точки.";
}

std::string OverDenominator(const TNatural& numerator, const TExpansion& expansion)
{
    if (numerator.IsZero())
        return "0";
    return numerator.DecimalText() + "/" + expansion.Denominator.DecimalText();
}

} // namespace

TExplanation ExplainNumber(std::string_view numberText, std::string_view decimalSeparator, int base)
{
    if (base < MinBase || base > MaxBase)
        throw std::out_of_range("base out of range");
    TExplanation explanation;
    explanation.Separator = SeparatorOrPoint(decimalSeparator);
    explanation.Number = ReadExactNumber(numberText, decimalSeparator);
    explanation.Nearness = StoredNearness(explanation.Number);
    explanation.Exact =
        base == 2 ? explanation.Nearness.Binary : ExpandExactly(explanation.Number, base);
    explanation.Agreement = CompareWithResult(explanation.Number, explanation.Exact);
    return explanation;
}

std::vector<std::string> ReasonLines(const TExplanation& explanation)
{
    return {StoredLine(explanation), ExactLine(explanation), ResultLine(explanation)};
}

std::string ReasonText(const TExplanation& explanation)
{
    std::string text = std::string(ReasonHeading) + "\n";
    for (const std::string& line : ReasonLines(explanation))
        text += line + "\n";
    return text;
}

TExactRowTexts ExactRowTexts(const TExpansion& expansion, std::size_t row)
{
    const TExactRow& step = expansion.Rows.at(row);
    return {OverDenominator(step.Fraction, expansion), OverDenominator(step.Product, expansion),
            DigitText(step.Digit), OverDenominator(step.Left, expansion)};
}

std::string RepeatText(const TExpansion& expansion)
{
    if (!expansion.RepeatedRow)
        return "";
    return OverDenominator(expansion.Rows.back().Left, expansion) + " уже было в строке " +
           std::to_string(*expansion.RepeatedRow + 1) + ": дальше цифры повторяются";
}

std::string SchoolFormText(const TExpansion& expansion, std::string_view decimalSeparator)
{
    std::string text = expansion.Negative ? std::string(Minus) : "";
    text += expansion.WholeDigits.empty() ? "0" : Shortened(expansion.WholeDigits);
    if (!expansion.PreperiodDigits.empty() || !expansion.Ends()) {
        text += SeparatorOrPoint(decimalSeparator);
        text += Shortened(expansion.PreperiodDigits);
    }
    if (!expansion.Ends())
        text += "(" + expansion.PeriodDigits + (expansion.PeriodCut() ? "…)" : ")");
    if (expansion.Base != 10)
        text += SubscriptNumber(expansion.Base);
    return text;
}

std::string ShortenedPartsText(const TExpansion& expansion)
{
    std::vector<std::string> parts;
    if (expansion.WholeDigits.size() > MaxListedPeriodDigits)
        parts.push_back("целая часть из " + DigitCountText(TNatural(expansion.WholeDigits.size())));
    if (expansion.PreperiodDigits.size() > MaxListedPeriodDigits)
        parts.push_back((expansion.Ends() ? "дробная часть из " : "предпериод из ") +
                        DigitCountText(expansion.PreperiodLength()));
    if (expansion.PeriodCut())
        parts.push_back("период из " + DigitCountText(expansion.PeriodLength));
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string DecimalValueText(const TDecimalFraction& value, std::string_view decimalSeparator)
{
    const std::string_view separator = SeparatorOrPoint(decimalSeparator);
    // value == digits / 10^places, the last digit of a fraction not 0.
    const std::int64_t places = std::max(value.TwoPower, value.FivePower);
    TNatural scaled = value.Numerator;
    scaled.ShiftLeft(static_cast<int>(places - value.TwoPower));
    scaled.MultiplyByPower(5, places - value.FivePower);
    std::string digits = scaled.DecimalText();

    std::string plain = digits;
    if (places > 0) {
        const auto width = static_cast<std::size_t>(places) + 1;
        if (plain.size() < width)
            plain.insert(0, width - plain.size(), '0');
        plain.insert(plain.size() - static_cast<std::size_t>(places), separator);
    }
    std::string text = plain;
    if (plain.size() > LongestPlainText) {
        const long long exponent = static_cast<long long>(digits.size()) - 1 - places;
        digits.erase(digits.find_last_not_of('0') + 1);
        std::string scientific = ScientificText(digits, exponent, separator);
        if (scientific.size() < plain.size())
            text = std::move(scientific);
    }
    return value.Negative ? std::string(Minus) + text : text;
}

std::string CompactFractionText(const TDecimalFraction& value)
{
    std::string text = value.Negative ? std::string(Minus) : "";
    if (value.TwoPower == 0 && value.FivePower == 0)
        return text + CompactWholeText(value.Numerator);
    const std::string denominator = PowersText(value.TwoPower, value.FivePower);
    const bool product = denominator.find("·") != std::string::npos;
    return text + value.Numerator.DecimalText() + "/" +
           (product ? "(" + denominator + ")" : denominator);
}

std::string ApproximateMagnitudeText(const TDecimalFraction& value,
                                     std::string_view decimalSeparator)
{
    if (value.IsZero())
        return "0";
    // A first guess of the scale that brings the value to three digits,
    // then a step or two to correct it.
    const double log10Estimate =
        (value.Numerator.BitLength() - 1 - static_cast<double>(value.TwoPower)) * std::log10(2.0) -
        static_cast<double>(value.FivePower) * std::log10(5.0);
    auto scale = static_cast<std::int64_t>(2 - std::floor(log10Estimate));
    TNatural scaled = ScaledFloor(value, scale);
    while (true) {
        if (Compare(scaled, TNatural(1000)) >= 0)
            --scale;
        else if (Compare(scaled, TNatural(100)) < 0)
            ++scale;
        else
            break;
        scaled = ScaledFloor(value, scale);
    }
    // |value| * 10^scale lies in [scaled, scaled + 1), three digits.
    std::uint32_t rounded = (scaled.Remainder(1000) + 5) / 10;
    long long exponent = 2 - scale;
    if (rounded == 100) {
        rounded = 10;
        ++exponent;
    }
    std::string text = std::to_string(rounded / 10);
    text += SeparatorOrPoint(decimalSeparator);
    text += std::to_string(rounded % 10);
    if (exponent != 0)
        text += "·10" + SuperscriptNumber(exponent);
    return text;
}

} // namespace radix
