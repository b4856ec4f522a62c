/*
 * Turns number text into a sign and magnitude, encodes that as bit strings for a cell width, and
 * renders the result as Russian text with optional worked steps. ReadWholeNumber supplies the
 * value, IntegerCodes makes the encoding decisions and stores them in TIntegerCodes, and
 * IntegerCodesText with its helpers formats what that struct holds. An absent optional means that
 * a code cannot hold the number, and the text then gives the code's range instead. Magnitudes from
 * 2^64 up are all reduced to 2^64, whose 65 bits IntegerCodes recognises as too long for any cell.
 */
#include "memory/integercodes.h"

#include "numbers/conversion_error.h"
#include "numbers/digits.h"
#include "numbers/readers.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace radix {
namespace {

// More decimal digits before the point than 2^64 has: no cell holds it.
constexpr long long BeyondCellDigits = 20;

TNatural PowerOfTwo(int exponent)
{
    TNatural power(1);
    power.ShiftLeft(exponent);
    return power;
}

// The value of a magnitude below 2^64.
std::uint64_t SmallValue(TNatural value)
{
    assert(value.BitLength() <= 64);
    // The upper half is held in 64 bits before the shift, as shifting a 32-bit value by 32 would
    // be undefined.
    const std::uint64_t high = value.SplitAt(32);
    return high << 32 | value.SplitAt(0);
}

std::string Inverted(std::string bits)
{
    for (char& bit : bits)
        bit = bit == '0' ? '1' : '0';
    return bits;
}

// Where adding one to the bits carries: each bit that a carry enters.
std::string CarriesOfPlusOne(std::string_view bits)
{
    std::string carries(bits.size(), '0');
    // A carry passes each trailing 1 and stops at the first 0: 11111011 gives 00000110. The loop
    // ends at index 1, so a carry out of the highest bit is not recorded and i - 1 stays in range.
    for (std::size_t i = bits.size(); i-- > 1 && bits[i] == '1';)
        carries[i - 1] = '1';
    return carries;
}

// "бит", "бита", "битов" after a count.
std::string BitsCount(int count)
{
    const int lastTwo = count % 100;
    const int last = count % 10;
    const char* word = "битов";
    // 11 to 14 keep "битов" whatever their last digit: 21 gives "бит", but 11 and 111 give
    // "битов".
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = "бит";
        else if (last >= 2 && last <= 4)
            word = "бита";
    }
    return std::to_string(count) + " " + word;
}

std::string Minus(std::string_view digits)
{
    return "−" + std::string(digits);
}

std::string CodeLine(const TIntegerCodes& codes, TCode code)
{
    const auto& bits = codes.Code(code);
    return std::string(CodeName(code)) + ": " +
           (bits ? GroupedBits(*bits) : NotRepresentableText(code, codes.Width)) + "\n";
}

// The addition of one in a column, the carries above the bits they enter.
std::string PlusOneColumn(const TIntegerCodes& codes, const std::string& sum)
{
    std::string carries = GroupedBits(codes.Carries);
    std::replace(carries.begin(), carries.end(), '0', ' ');
    // With no carries the text is all blanks: find_last_not_of returns npos, npos + 1 wraps to 0,
    // and the erase leaves an empty string, which the test below relies on.
    carries.erase(carries.find_last_not_of(' ') + 1);
    const std::string inverted = GroupedBits(codes.Inverted);
    std::string text = carries.empty()
                           ? "прибавляем 1 (переносов нет):\n"
                           : "прибавляем 1 (над битами — переносы):\n  " + carries + "\n";
    text += "  " + inverted + "\n";
    // The plus takes the first of the two margin columns, so this many blanks put the 1 exactly
    // under the lowest bit.
    text += "+" + std::string(inverted.size(), ' ') + "1\n";
    text += "= " + GroupedBits(sum) + "\n";
    return text;
}

// The magnitude's bits in the width, or why they do not fit.
std::string FilledLine(const TIntegerCodes& codes, int width)
{
    const int need = static_cast<int>(codes.MagnitudeBits.size());
    // This test has to come before the substr below: Filled is empty when the magnitude needs more
    // than codes.Width bits, and the start position would then wrap out of range.
    if (need > width)
        return InBits(width) + " не помещается: нужно " + BitsCount(need) + "\n";
    // Filled has codes.Width bits, and the ones cut off are leading zeros because the magnitude
    // fits: for 5 in 7 bits, 00000101 becomes 0000101.
    return codes.MagnitudeText + " " + InBits(width) + ": " +
           GroupedBits(codes.Filled.substr(codes.Filled.size() - static_cast<std::size_t>(width))) +
           "\n";
}

std::string StepsText(const TIntegerCodes& codes, std::string_view numberText)
{
    const int width = codes.Width;
    std::string text = "\nШаги\n";
    if (codes.BeyondCells)
        return text +
               (codes.Negative ? "|" + std::string(numberText) + "|" : std::string(numberText)) +
               " ≥ 2⁶⁴: не помещается ни в одну ячейку\n";
    if (codes.Negative)
        text += "|" + std::string(numberText) + "| = ";
    text += codes.MagnitudeText + " = " + GroupedBits(codes.MagnitudeBits) + "₂\n";
    // The signed codes leave width - 1 bits for the magnitude. If it needs more, this line already
    // gives the reason, so the later steps can simply be left out.
    text += FilledLine(codes, width - 1);
    if (const auto& direct = codes.Code(TCode::Direct))
        text += "прямой код: знаковый бит " + direct->substr(0, 1) + ", за ним " +
                BitsCount(width - 1) + " модуля: " + GroupedBits(*direct) + "\n";
    if (!codes.Negative) {
        if (codes.Code(TCode::Direct))
            text += "у числа от 0 и больше обратный и дополнительный коды совпадают с прямым\n";
        text += codes.Code(TCode::Unsigned) ? "без знака — " + FilledLine(codes, width)
                                            : "без знака: " + FilledLine(codes, width);
        return text;
    }
    const auto& twos = codes.Code(TCode::Twos);
    if (!twos)
        return text;
    // Only -2^(width - 1) has a дополнительный код without a прямой. Its magnitude did not fit
    // width - 1 bits above, so it is written over the whole width before the inversion: for -128,
    // 10000000 inverts to 01111111, and adding one gives 10000000 again.
    if (!codes.Code(TCode::Direct))
        text += FilledLine(codes, width);
    text += "все биты обращены: " + GroupedBits(codes.Inverted) +
            (codes.Code(TCode::Ones) ? " — обратный код\n" : "\n");
    text += PlusOneColumn(codes, *twos);
    text += "дополнительный код: " + GroupedBits(*twos) + "\n";
    return text;
}

} // namespace

std::string NotWholeMessage(std::string_view numberText)
{
    return "«" + std::string(numberText) + "» — не целое число";
}

TWholeNumber ReadWholeNumber(std::string_view text, std::string_view decimalSeparator)
{
    const TNumberParts parts = ParseNumberText(text, decimalSeparator);
    TSignificand significand = SignificandOf(parts);
    std::string& digits = significand.Digits;
    // Dropping trailing zeros first makes 1.0 count as whole. For zero no digit is left, and the
    // default TWholeNumber returned below carries no sign, even for "-0".
    digits.erase(std::min(digits.find_last_not_of('0') + 1, digits.size()));
    TWholeNumber number;
    if (digits.empty())
        return number;
    const auto count = static_cast<long long>(digits.size());
    // A point left of the last nonzero digit means a fraction: digits 15 with the point at 1 are
    // 1.5, while with the point at 4 they are 1500.
    if (significand.PointPosition < count)
        throw TConversionError(NotWholeMessage(text));
    number.Negative = parts.Negative;
    // A huge exponent has to be caught before the multiplication, which would otherwise build a
    // number of that many digits.
    if (significand.PointPosition > BeyondCellDigits) {
        number.Magnitude = PowerOfTwo(64);
        return number;
    }
    for (char digit : digits)
        number.Magnitude.MultiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
    number.Magnitude.MultiplyByPower(10, significand.PointPosition - count);
    // Twenty digits can still exceed the largest cell, so the exact value is checked too.
    if (number.Magnitude.BitLength() > 64)
        number.Magnitude = PowerOfTwo(64);
    return number;
}

std::string_view CodeName(TCode code)
{
    switch (code) {
    case TCode::Direct:
        return "прямой код";
    case TCode::Ones:
        return "обратный код";
    case TCode::Twos:
        return "дополнительный код";
    case TCode::Unsigned:
        return "без знака";
    }
    return {};
}

TCodeRange CodeRange(TCode code, int width)
{
    assert(std::ranges::find(CellWidths, width) != CellWidths.end());
    const std::uint64_t half = std::uint64_t{1} << (width - 1);
    switch (code) {
    case TCode::Direct:
    case TCode::Ones:
        // One bit pattern goes to a second zero in both codes, so the range is symmetric: ±127 in
        // 8 bits.
        return {Minus(std::to_string(half - 1)), std::to_string(half - 1)};
    case TCode::Twos:
        return {Minus(std::to_string(half)), std::to_string(half - 1)};
    case TCode::Unsigned:
        // In this order no partial sum passes 64 bits; at width 64, half + half would wrap to 0.
        return {"0", std::to_string(half - 1 + half)};
    }
    return {};
}

std::string NotRepresentableText(TCode code, int width)
{
    const TCodeRange range = CodeRange(code, width);
    return "не представимо (от " + range.Lowest + " до " + range.Highest + ")";
}

TIntegerCodes IntegerCodes(const TWholeNumber& number, int width)
{
    assert(std::ranges::find(CellWidths, width) != CellWidths.end());
    TIntegerCodes codes;
    codes.Width = width;
    codes.Negative = number.Negative && !number.Magnitude.IsZero();
    // Zero has no significant bits but is still written as one digit, "0".
    const int need = std::max(number.Magnitude.BitLength(), 1);
    if (need > 64) {
        codes.BeyondCells = true;
        return codes;
    }
    codes.MagnitudeText = number.Magnitude.DecimalText();
    const std::uint64_t magnitude = SmallValue(number.Magnitude);
    codes.MagnitudeBits = BitsOf(magnitude, need);
    // MagnitudeText and MagnitudeBits are already set here, because the steps use them to say how
    // many bits are needed.
    if (need > width)
        return codes;
    const std::uint64_t half = std::uint64_t{1} << (width - 1);
    codes.Filled = BitsOf(magnitude, width);
    codes.Inverted = Inverted(codes.Filled);
    codes.Carries = CarriesOfPlusOne(codes.Inverted);
    auto& code = codes.Codes;
    if (!codes.Negative) {
        // A nonnegative number with the highest bit set fits only the unsigned cell: 200 in 8 bits
        // would read as negative in the signed codes.
        if (magnitude < half) {
            for (TCode signedCode : {TCode::Direct, TCode::Ones, TCode::Twos})
                code[static_cast<std::size_t>(signedCode)] = codes.Filled;
        }
        code[static_cast<std::size_t>(TCode::Unsigned)] = codes.Filled;
        return codes;
    }
    if (magnitude < half) {
        // The bit replaced by the sign is 0, since the magnitude is below half: -5 in 8 bits turns
        // 00000101 into 10000101.
        code[static_cast<std::size_t>(TCode::Direct)] = "1" + codes.Filled.substr(1);
        code[static_cast<std::size_t>(TCode::Ones)] = codes.Inverted;
    }
    // The bound includes half, as this code reaches one further below zero: -128 fits 8 bits. The
    // negation runs in 64 bits and BitsOf keeps the low ones, so -5 gives 11111011, the same as
    // Inverted plus one.
    if (magnitude <= half)
        code[static_cast<std::size_t>(TCode::Twos)] = BitsOf(~magnitude + 1, width);
    return codes;
}

int SmallestCell(const TWholeNumber& number)
{
    // CellWidths ascends, so the first hit is the smallest: -128 gets 8, but 128 gets 16.
    for (int width : CellWidths)
        if (IntegerCodes(number, width).Code(TCode::Twos))
            return width;
    return CellWidths.back();
}

std::string BitsOf(std::uint64_t value, int width)
{
    std::string bits(static_cast<std::size_t>(width), '0');
    // Bit i lands i places from the right end. Bits from width up are dropped, which the negated
    // value in IntegerCodes depends on.
    for (int i = 0; i < width; ++i)
        if ((value >> i) & 1U)
            bits[static_cast<std::size_t>(width - 1 - i)] = '1';
    return bits;
}

std::string InBits(int count)
{
    const bool one = count % 10 == 1 && count % 100 != 11;
    return "в " + std::to_string(count) + (one ? " бите" : " битах");
}

std::string GroupedBits(std::string_view bits)
{
    std::string text;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // A blank goes in where a multiple of four bits remains, so only the leftmost group can be
        // short.
        if (i > 0 && (bits.size() - i) % 4 == 0)
            text += ' ';
        text += bits[i];
    }
    return text;
}

std::string IntegerCodesText(const TIntegerCodes& codes, std::string_view numberText, bool steps)
{
    std::string text = std::string(numberText) + " " + InBits(codes.Width) + "\n";
    for (TCode code : AllCodes)
        if (codes.Shows(code))
            text += CodeLine(codes, code);
    if (steps)
        text += StepsText(codes, numberText);
    return text;
}

} // namespace radix
