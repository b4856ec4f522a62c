#include "numbers/readers.h"

#include "numbers/bignum.h"
#include "numbers/conversion_error.h"
#include "numbers/digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace radix {
namespace {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exponent digits are taken until the value reaches this; a digit after that
// makes the text invalid.
constexpr int ExponentStop = 500;

// The decimal digits of the smallest value that rounds to infinity as an 80-bit
// extended value: the midpoint (2^65 - 1) * 2^16319 between the largest finite
// value and 2^16384. It has ExtendedLimitDigitCount digits.
constexpr int ExtendedLimitDigitCount = 4933;

const std::string& ExtendedLimitDigits()
{
    static const std::string digits = [] {
        TNatural value(~std::uint64_t{0});
        value.MultiplyAdd(2, 1); // 2^65 - 1
        value.ShiftLeft(16319);
        return value.DecimalText();
    }();
    return digits;
}

// Whether 0.significand * 10^ExtendedLimitDigitCount reaches the 80-bit limit.
bool ReachesExtendedLimit(std::string_view significand)
{
    const std::string& limit = ExtendedLimitDigits();
    for (std::size_t i = 0; i < std::max(significand.size(), limit.size()); ++i) {
        const char ours = i < significand.size() ? significand[i] : '0';
        const char theirs = i < limit.size() ? limit[i] : '0';
        if (ours != theirs)
            return ours > theirs;
    }
    return true; // the midpoint itself rounds to even, which is infinity
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view TakeDigits(std::string_view& rest)
{
    std::size_t count = 0;
    while (count < rest.size() && IsDigit(rest[count]))
        ++count;
    const std::string_view digits = rest.substr(0, count);
    rest.remove_prefix(count);
    return digits;
}

bool TakeSign(std::string_view& rest)
{
    if (rest.empty() || (rest.front() != '+' && rest.front() != '-'))
        return false;
    const bool negative = rest.front() == '-';
    rest.remove_prefix(1);
    return negative;
}

// Returns false when the text does not follow the number grammar.
bool ParseNumber(std::string_view text, std::string_view separator, TNumberParts& parts)
{
    std::string_view rest = TrimBlanks(text);
    parts.Negative = TakeSign(rest);
    parts.WholeDigits = TakeDigits(rest);
    const bool hasSeparator = rest.starts_with(separator);
    if (hasSeparator) {
        rest.remove_prefix(separator.size());
        parts.FractionDigits = TakeDigits(rest);
    }
    if (parts.WholeDigits.empty() && !hasSeparator)
        return false;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        const bool negativeExponent = TakeSign(rest);
        int exponent = 0;
        while (!rest.empty() && IsDigit(rest.front()) && exponent < ExponentStop) {
            exponent = exponent * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        parts.Exponent = negativeExponent ? -exponent : exponent;
    }
    return rest.empty();
}

// 'text' followed by the rest of the message.
std::string QuotedMessage(std::string_view text, std::string_view rest)
{
    std::string message;
    message.reserve(text.size() + rest.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += rest;
    return message;
}

// The value of plain decimals ("123.456", "-.5", no exponent written but
// "e0") read straight from the text with the point as separator, as long as
// no range check is needed: fewer whole digits than reach the 80-bit limit,
// and a value within the range of a double; nothing otherwise.
std::optional<double> ReadPlainDecimals(const TNumberParts& parts, std::string_view separator)
{
    if (separator != "." || parts.Exponent != 0 ||
        parts.WholeDigits.size() >= static_cast<std::size_t>(ExtendedLimitDigitCount))
        return std::nullopt;
    // The digits and the point between them are one run of the text; without
    // a separator the fraction's view is empty and points nowhere.
    const char* const first = parts.WholeDigits.data();
    const char* const last = parts.FractionDigits.data()
                                 ? parts.FractionDigits.data() + parts.FractionDigits.size()
                                 : parts.WholeDigits.data() + parts.WholeDigits.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last)
        return std::nullopt;
    return parts.Negative ? -value : value;
}

} // namespace

TNumberParts ParseNumberText(std::string_view text, std::string_view decimalSeparator)
{
    TNumberParts parts;
    if (!ParseNumber(text, SeparatorOrPoint(decimalSeparator), parts))
        throw TConversionError(InvalidNumberMessage(text));
    return parts;
}

TSignificand SignificandOf(const TNumberParts& parts)
{
    std::string digits(parts.WholeDigits);
    digits.append(parts.FractionDigits);
    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, leadingZeros);
    return {std::move(digits), static_cast<long long>(parts.WholeDigits.size()) + parts.Exponent -
                                   static_cast<long long>(leadingZeros)};
}

std::string InvalidNumberMessage(std::string_view numberText)
{
    return QuotedMessage(numberText, " is not a valid floating point value");
}

std::string InvalidIntegerMessage(std::string_view baseText)
{
    return QuotedMessage(baseText, " is not a valid integer value");
}

double ReadNumberText(std::string_view text, std::string_view decimalSeparator)
{
    const TNumberParts parts = ParseNumberText(text, decimalSeparator);
    if (const std::optional<double> plain =
            ReadPlainDecimals(parts, SeparatorOrPoint(decimalSeparator)))
        return *plain;
    auto [buffer, pointPosition] = SignificandOf(parts);
    const double zero = parts.Negative ? -0.0 : 0.0;
    if (buffer.empty())
        return zero;
    if (pointPosition > ExtendedLimitDigitCount ||
        (pointPosition == ExtendedLimitDigitCount && ReachesExtendedLimit(buffer)))
        throw TConversionError(InvalidNumberMessage(text));

    // The significand read as an integer, times 10^scale.
    std::array<char, 24> scale{'e'};
    const auto scaleEnd =
        std::to_chars(scale.data() + 1, scale.data() + scale.size(),
                      parts.Exponent - static_cast<long long>(parts.FractionDigits.size()))
            .ptr;
    buffer.append(scale.data(), scaleEnd);
    double value = 0.0;
    const char* const first = buffer.data();
    const char* const last = buffer.data() + buffer.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        if (pointPosition > 0)
            throw TConversionError(std::string(OverflowMessage));
        return zero; // below the smallest subnormal
    }
    if (error != std::errc{} || end != last)
        throw TConversionError(InvalidNumberMessage(text));
    return parts.Negative ? -value : value;
}

std::string TypedMagnitudeText(std::string_view text, std::string_view decimalSeparator)
{
    auto [digits, pointPosition] = SignificandOf(ParseNumberText(text, decimalSeparator));
    digits.erase(std::min(digits.find_last_not_of('0') + 1, digits.size()));
    if (digits.empty())
        return "0";
    const auto count = static_cast<long long>(digits.size());
    if (pointPosition <= 0)
        return "0." + std::string(static_cast<std::size_t>(-pointPosition), '0') + digits;
    if (pointPosition >= count)
        return digits + std::string(static_cast<std::size_t>(pointPosition - count), '0');
    digits.insert(static_cast<std::size_t>(pointPosition), 1, '.');
    return digits;
}

std::int32_t ReadBaseText(std::string_view text)
{
    const auto invalid = [&] { return TConversionError(InvalidIntegerMessage(text)); };
    std::string_view digits = text;
    const bool hexadecimal = digits.starts_with("x") || digits.starts_with("X") ||
                             digits.starts_with("0x") || digits.starts_with("0X");
    if (hexadecimal)
        digits.remove_prefix(digits.front() == '0' ? 2 : 1);
    // from_chars would also stop early or take a sign; the grammar allows neither.
    const auto isDigit = [hexadecimal](char c) {
        return hexadecimal ? IsDigitOf(c, 16) : IsDigit(c);
    };
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        throw invalid();
    // Up to eight significant hexadecimal digits, a 32-bit two's complement
    // pattern; decimal values up to the largest signed 32-bit value.
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, hexadecimal ? 16 : 10);
    if (error != std::errc{} || end != digits.data() + digits.size())
        throw invalid();
    if (!hexadecimal &&
        value > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        throw invalid();
    return static_cast<std::int32_t>(value);
}

} // namespace radix
