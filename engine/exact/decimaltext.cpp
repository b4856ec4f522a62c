#include "exact/decimaltext.h"

#include "numbers/digits.h"
#include "numbers/readers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace radix {
namespace {

// Number texts up to this many characters are written out in full.
constexpr std::size_t LongestPlainText = 32;
// A factor before a power is written in decimal up to this many digits.
constexpr std::size_t LongestShortFactor = 6;
// Counts up to this many digits are written out in full, longer ones as a
// power of ten with their leading digits; the leading digits are exact up to
// ExactCountDigits of them. A count is a Russian word's number, not a value
// typed: it takes the Russian decimal comma.
constexpr std::size_t LongestPlainCount = 15;
constexpr std::size_t ExactCountDigits = 3;
constexpr std::string_view CountSeparator = ",";
// The word after a count whose last digit is not 1, as "из" wants it.
constexpr const char* ManyDigitsWord = " цифр";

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

// The magnitude as digits / 10^Places, the digits without leading zeros and,
// for a fraction, with a last digit that is not 0.
struct TDecimalDigits
{
    std::string Digits;
    std::int64_t Places = 0;
};

TDecimalDigits DecimalDigitsOf(const TDecimalFraction& value)
{
    const std::int64_t places = std::max(value.TwoPower, value.FivePower);
    TNatural scaled = value.Numerator;
    scaled.ShiftLeft(static_cast<int>(places - value.TwoPower));
    scaled.MultiplyByPower(5, places - value.FivePower);
    return {scaled.DecimalText(), places};
}

} // namespace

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

const char* DigitsWord(const TNatural& count)
{
    const std::uint32_t lastTwo = count.Remainder(100);
    return lastTwo % 10 == 1 && lastTwo != 11 ? " цифры" : ManyDigitsWord;
}

std::string PeriodLengthText(const TNatural& length)
{
    return "период из " + DigitCountText(length);
}

std::string DigitCountText(const TNatural& count)
{
    const std::string digits = count.DecimalText();
    if (digits.size() <= LongestPlainCount)
        return digits + DigitsWord(count);
    // A power of ten times the count's leading digits: all of them when few
    // enough, else two, cut and marked as approximate. Either ends in zeros,
    // and "из" wants " цифр" after them.
    const auto exponent = static_cast<long long>(digits.size()) - 1;
    const std::size_t significant = digits.find_last_not_of('0') + 1;
    if (significant <= ExactCountDigits)
        return ScientificText(std::string_view(digits).substr(0, significant), exponent,
                              CountSeparator) +
               ManyDigitsWord;
    return "≈" + ScientificText(std::string_view(digits).substr(0, 2), exponent, CountSeparator) +
           ManyDigitsWord;
}

std::string DigitOrdinal(std::size_t number)
{
    static constexpr const char* Words[] = {"первой", "второй",  "третьей", "четвёртой", "пятой",
                                            "шестой", "седьмой", "восьмой", "девятой",   "десятой"};
    if (number >= 1 && number <= std::size(Words))
        return Words[number - 1];
    return std::to_string(number) + "-й";
}

std::string DecimalValueText(const TDecimalFraction& value, std::string_view decimalSeparator)
{
    const std::string_view separator = SeparatorOrPoint(decimalSeparator);
    auto [digits, places] = DecimalDigitsOf(value);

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
    return value.Negative ? std::string(MinusSign) + text : text;
}

std::string CompactFractionText(const TDecimalFraction& value)
{
    std::string text = value.Negative ? std::string(MinusSign) : "";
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
    // The first three significant digits, cut, then rounded to two.
    const auto [digits, places] = DecimalDigitsOf(value);
    std::string firstThree = digits.substr(0, 3);
    firstThree.resize(3, '0');
    std::uint32_t rounded = (static_cast<std::uint32_t>(std::stoul(firstThree)) + 5) / 10;
    long long exponent = static_cast<long long>(digits.size()) - 1 - places;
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

} // namespace radix
