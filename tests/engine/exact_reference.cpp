#include "exact_reference.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace reference {
namespace {

// Unsigned big integer, little-endian 32-bit words.
class Natural
{
public:
    explicit Natural(std::uint64_t value = 0)
    {
        for (; value > 0; value >>= 32)
            words_.push_back(static_cast<std::uint32_t>(value));
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& word : words_) {
            const std::uint64_t product = std::uint64_t{word} * factor + carry;
            word = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry > 0)
            words_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    void ShiftLeft(int bits)
    {
        for (; bits >= 32; bits -= 32)
            words_.insert(words_.begin(), 0u);
        if (bits > 0)
            MultiplyAdd(std::uint32_t{1} << bits, 0);
        Trim();
    }

    void Add(const Natural& other)
    {
        words_.resize(std::max(words_.size(), other.words_.size()) + 1, 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            carry += words_[i];
            if (i < other.words_.size())
                carry += other.words_[i];
            words_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        Trim();
    }

    friend Natural operator*(const Natural& a, const Natural& b)
    {
        Natural product;
        product.words_.assign(a.words_.size() + b.words_.size(), 0);
        for (std::size_t i = 0; i < a.words_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.words_.size(); ++j) {
                carry += std::uint64_t{a.words_[i]} * b.words_[j] + product.words_[i + j];
                product.words_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            product.words_[i + b.words_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.Trim();
        return product;
    }

    friend int Compare(const Natural& a, const Natural& b)
    {
        if (a.words_.size() != b.words_.size())
            return a.words_.size() < b.words_.size() ? -1 : 1;
        for (std::size_t i = a.words_.size(); i-- > 0;) {
            if (a.words_[i] != b.words_[i])
                return a.words_[i] < b.words_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    void Trim()
    {
        while (!words_.empty() && words_.back() == 0)
            words_.pop_back();
    }

    std::vector<std::uint32_t> words_;
};

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

} // namespace

std::string CheckConversion(double number, int base, std::string_view result)
{
    std::string_view rest = result;
    const bool minus = rest.starts_with('-');
    if (minus)
        rest.remove_prefix(1);
    if (minus != (number < 0))
        return "wrong sign";
    const auto point = rest.find('.');
    if (point == std::string_view::npos || rest.find('.', point + 1) != std::string_view::npos)
        return "not exactly one point";
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = rest.substr(point + 1);
    if (whole.starts_with('0'))
        return "leading zero";
    if (fraction.size() > 10)
        return "more than ten fraction digits";

    // digits == whole and fraction digits read as one integer.
    Natural digits;
    for (char c : std::string(whole) + std::string(fraction)) {
        const int value = DigitValue(c);
        if (value >= base)
            return std::string("digit '") + c + "' not of the base";
        digits.MultiplyAdd(static_cast<std::uint32_t>(base), static_cast<std::uint32_t>(value));
    }

    // |number| == mantissa * 2^exponent
    int exponent = 0;
    const double significand = std::frexp(std::fabs(number), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(significand, 64));
    exponent -= 64;

    // Compare digits / base^n with mantissa * 2^exponent, both scaled to integers:
    // low == digits * 2^-exponent, high == (digits + 1) * 2^-exponent, exact == mantissa * base^n.
    Natural exact(mantissa);
    for (std::size_t i = 0; i < fraction.size(); ++i)
        exact.MultiplyAdd(static_cast<std::uint32_t>(base), 0);
    Natural low = digits;
    Natural high = digits;
    high.MultiplyAdd(1, 1);
    if (exponent >= 0) {
        exact.ShiftLeft(exponent);
    } else {
        low.ShiftLeft(-exponent);
        high.ShiftLeft(-exponent);
    }
    const int lowOrder = Compare(low, exact);
    if (lowOrder > 0 || Compare(exact, high) >= 0)
        return "digits are not the leading digits of the number";
    if (lowOrder == 0) {
        if (fraction.ends_with('0'))
            return "trailing zero after an exact end";
        return {};
    }
    if (fraction.size() < 10)
        return "fraction cut before the tenth digit";
    return {};
}

namespace {

// A non-negative rational number.
struct Rational
{
    Natural Numerator;
    Natural Denominator{1};
};

bool operator==(const Rational& a, const Rational& b)
{
    return Compare(a.Numerator * b.Denominator, b.Numerator * a.Denominator) == 0;
}

Rational operator+(const Rational& a, const Rational& b)
{
    Natural numerator = a.Numerator * b.Denominator;
    numerator.Add(b.Numerator * a.Denominator);
    return {numerator, a.Denominator * b.Denominator};
}

Rational MagnitudeOf(double number)
{
    int exponent = 0;
    const double significand = std::frexp(std::fabs(number), &exponent);
    Rational value{Natural(static_cast<std::uint64_t>(std::ldexp(significand, 64)))};
    exponent -= 64;
    if (exponent >= 0)
        value.Numerator.ShiftLeft(exponent);
    else
        value.Denominator.ShiftLeft(-exponent);
    return value;
}

bool ReadInteger(std::string_view text, Natural& value)
{
    if (text.empty())
        return false;
    value = Natural();
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    }
    return true;
}

// Reads "12", "12.5", "3/7" or "12 + 3/7".
bool ReadExact(std::string_view text, Rational& value)
{
    Natural whole;
    if (const auto plus = text.find(" + "); plus != std::string_view::npos) {
        if (!ReadInteger(text.substr(0, plus), whole))
            return false;
        text.remove_prefix(plus + 3);
    }
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        Rational fraction;
        if (!ReadInteger(text.substr(0, slash), fraction.Numerator) ||
            !ReadInteger(text.substr(slash + 1), fraction.Denominator))
            return false;
        value = Rational{whole} + fraction;
        return true;
    }
    const auto point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!ReadInteger(std::string(integer) + std::string(decimals), value.Numerator))
        return false;
    value.Denominator = Natural(1);
    for (std::size_t i = 0; i < decimals.size(); ++i)
        value.Denominator.MultiplyAdd(10, 0);
    value = Rational{whole} + value;
    return true;
}

// The value of a result's digits, without its sign.
Rational DigitsOf(std::string_view result, int base)
{
    Rational value;
    bool afterPoint = false;
    for (char c : result) {
        if (c == '.') {
            afterPoint = true;
        } else if (c != '-') {
            value.Numerator.MultiplyAdd(static_cast<std::uint32_t>(base),
                                        static_cast<std::uint32_t>(DigitValue(c)));
            if (afterPoint)
                value.Denominator.MultiplyAdd(static_cast<std::uint32_t>(base), 0);
        }
    }
    return value;
}

std::string Compared(std::string_view text, const Rational& expected)
{
    Rational value;
    if (!ReadExact(text, value))
        return "not an exact value: " + std::string(text);
    return value == expected ? "" : "wrong value: " + std::string(text);
}

} // namespace

std::string CheckStoredValue(double number, std::string_view text)
{
    const bool minus = text.starts_with('-');
    if (minus != (number < 0))
        return "wrong sign";
    return Compared(text.substr(minus ? 1 : 0), MagnitudeOf(number));
}

std::string CheckDigitsValue(std::string_view result, int base, std::string_view text)
{
    return Compared(text, DigitsOf(result, base));
}

std::string CheckShortfall(double number, std::string_view result, int base, std::string_view text)
{
    Rational shortfall;
    if (!ReadExact(text, shortfall))
        return "not an exact value: " + std::string(text);
    return DigitsOf(result, base) + shortfall == MagnitudeOf(number)
               ? ""
               : "wrong shortfall: " + std::string(text);
}

namespace {

// Reads superscript digits with an optional leading minus ("⁻³²⁴").
bool ReadSuperscript(std::string_view text, int& value)
{
    static constexpr std::string_view Digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    constexpr std::string_view Minus = "⁻";
    const bool negative = text.starts_with(Minus);
    if (negative)
        text.remove_prefix(Minus.size());
    if (text.empty())
        return false;
    value = 0;
    while (!text.empty()) {
        int digit = 0;
        while (digit < 10 && !text.starts_with(Digits[digit]))
            ++digit;
        if (digit == 10 || value > 100000)
            return false;
        value = value * 10 + digit;
        text.remove_prefix(Digits[digit].size());
    }
    if (negative)
        value = -value;
    return true;
}

Natural PowerOfTen(int exponent)
{
    Natural power(1);
    for (int i = 0; i < exponent; ++i)
        power.MultiplyAdd(10, 0);
    return power;
}

} // namespace

std::string CheckApproximation(std::string_view exactText, std::string_view separator,
                               std::string_view text)
{
    Rational exact;
    if (!ReadExact(exactText, exact))
        return "not an exact value: " + std::string(exactText);
    constexpr std::string_view Sign = "≈ ";
    if (!text.starts_with(Sign))
        return "no approximation sign: " + std::string(text);
    text.remove_prefix(Sign.size());

    // " = 2ⁿ": exactly a power of two.
    if (const auto equals = text.find(" = 2"); equals != std::string_view::npos) {
        int power = 0;
        if (!ReadSuperscript(text.substr(equals + 4), power))
            return "no power of two: " + std::string(text);
        Rational two;
        two.Numerator = Natural(1);
        (power >= 0 ? two.Numerator : two.Denominator).ShiftLeft(power >= 0 ? power : -power);
        if (!(two == exact))
            return "not that power of two: " + std::string(text);
        text = text.substr(0, equals);
    }

    // The digits, read as one integer, and the power of ten of the last of them.
    std::string_view significand = text;
    int lastPlace = -10;
    constexpr std::string_view Times = "·10";
    const auto times = text.find(Times);
    const bool scientific = times != std::string_view::npos;
    if (scientific) {
        int exponent = 0;
        if (!ReadSuperscript(text.substr(times + Times.size()), exponent))
            return "no power of ten: " + std::string(text);
        significand = text.substr(0, times);
        if (significand.empty() || significand.front() < '1' || significand.front() > '9' ||
            significand.substr(1, separator.size()) != separator ||
            significand.size() != 1 + separator.size() + 9)
            return "not ten significant digits: " + std::string(text);
        lastPlace = exponent - 9;
    }
    const auto at = significand.find(separator);
    if (at == std::string_view::npos ||
        significand.size() - at - separator.size() != (scientific ? 9u : 10u))
        return "not the digits it should be: " + std::string(text);
    Natural digits;
    if (!ReadInteger(std::string(significand.substr(0, at)) +
                         std::string(significand.substr(at + separator.size())),
                     digits))
        return "not digits: " + std::string(text);

    // digits * 10^lastPlace <= exact < (digits + 1) * 10^lastPlace
    Natural low = digits * exact.Denominator;
    Natural high = digits;
    high.MultiplyAdd(1, 1);
    high = high * exact.Denominator;
    Natural value = exact.Numerator;
    if (lastPlace >= 0) {
        low = low * PowerOfTen(lastPlace);
        high = high * PowerOfTen(lastPlace);
    } else {
        value = value * PowerOfTen(-lastPlace);
    }
    if (Compare(low, value) > 0 || Compare(value, high) >= 0)
        return "not the value cut: " + std::string(text);
    return {};
}

} // namespace reference
