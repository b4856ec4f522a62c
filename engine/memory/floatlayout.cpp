/*
 * Lays a number out as the bits of a float or double and explains in Russian how they were found.
 * ReadFloatLayout reads the text into an exact fraction, FloatLayout divides and rounds it once in
 * whole-number arithmetic, and FloatLayoutText writes the result. The layout keeps both the cut
 * significand and the rounded cell, so the steps can compare them. Everything shown is computed
 * from exact fractions, with no floating-point arithmetic that could round a second time. A cell
 * is just a format and a bit pattern; its fields, value and neighbours are derived from the
 * pattern on demand.
 */
#include "memory/floatlayout.h"

#include "exact/decimaltext.h"
#include "exact/exactvalue.h"
#include "exact/reasontext.h"
#include "memory/integercodes.h"
#include "numbers/conversion_error.h"
#include "numbers/digits.h"
#include "numbers/readers.h"

#include <cassert>
#include <cmath>

namespace radix {
namespace {

constexpr TFloatTraits FloatFormat{"float", 32, 8, 23, 127};
constexpr TFloatTraits DoubleFormat{"double", 64, 11, 52, 1023};

std::uint64_t LowMask(int bits)
{
    // Shifting a 64-bit value by 64 is undefined in C++, so a full mask is made apart. LowMask(8)
    // is 255.
    return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
}

TNatural Shifted(TNatural value, int bits)
{
    // The argument is a copy, so the caller's number stays as it was and can be shifted again by
    // another amount.
    value.ShiftLeft(bits);
    return value;
}

// The cell of a magnitude's significand and quantum; a significand below the
// hidden one is a subnormal's.
TFloatCell CellOf(TFloatFormat format, bool negative, std::uint64_t significand,
                  int quantumExponent)
{
    const TFloatTraits& traits = FloatTraits(format);
    // The hidden one is cut off and told by the exponent field instead. For 1 in float the
    // significand is 2^23 and the quantum exponent −23, so the field is −23 + 23 + 127 = 127. A
    // subnormal that rounding brought up to 2^23 comes with the quantum −149 and gets the field 1,
    // which is the smallest normal number; no special case is needed.
    const std::uint64_t hidden = std::uint64_t{1} << traits.FractionBits;
    std::uint64_t pattern = significand & (hidden - 1);
    if (significand >= hidden) {
        const auto biased =
            static_cast<std::uint64_t>(quantumExponent + traits.FractionBits + traits.Bias);
        pattern |= biased << traits.FractionBits;
    }
    if (negative)
        pattern |= std::uint64_t{1} << (traits.Width - 1);
    return {format, pattern};
}

// m * 2^exponent as a reduced fraction.
TDecimalFraction DyadicValue(bool negative, std::uint64_t significand, int exponent)
{
    TDecimalFraction value;
    value.Negative = negative;
    value.Numerator = TNatural(significand);
    // TwoPower is the power of two in the denominator, so a non-negative exponent goes into the
    // numerator instead. 12 with the exponent −3 is 12/8, reduced to 3/2.
    if (exponent >= 0)
        value.Numerator.ShiftLeft(exponent);
    else
        value.TwoPower = -exponent;
    ReduceFraction(value);
    return value;
}

// A dyadic value in plain decimal, all its digits.
std::string PlainText(const TDecimalFraction& value, std::string_view separator)
{
    // The split below uses shifts alone, which works only while the denominator is a power of two.
    // For 5/2 the numerator 5 shifted right by 1 gives the whole part 2, and 5 − 4 = 1 is left
    // over 2^1: "2.5".
    assert(value.FivePower == 0);
    TExactValue exact;
    exact.Whole = value.Numerator;
    exact.Whole.ShiftRight(static_cast<int>(value.TwoPower));
    exact.Numerator = value.Numerator;
    exact.Numerator.Subtract(Shifted(exact.Whole, static_cast<int>(value.TwoPower)));
    exact.TwoPower = static_cast<int>(value.TwoPower);
    return (value.Negative ? "-" : "") + ExactText(exact, separator);
}

// k of a value 2^k.
long long PowerOfTwoExponent(const TDecimalFraction& value)
{
    // The numerator may itself be a power of two: 8 with TwoPower 0 gives 4 − 1 − 0 = 3, and 1
    // with TwoPower 52 gives −52. The value must not be zero.
    return value.Numerator.BitLength() - 1 - value.TwoPower;
}

std::string SignedExponent(long long exponent)
{
    return exponent < 0 ? "−" + std::to_string(-exponent) : std::to_string(exponent);
}

std::string HeadingLine(const TFloatLayout& layout, std::string_view numberText)
{
    const TFloatTraits& traits = FloatTraits(layout.Cell.Format);
    return std::string(numberText) + " в формате " + std::string(traits.Name) + " (" +
           std::to_string(traits.Width) + " бита)\n";
}

std::string ExponentMeaning(const TFloatCell& cell)
{
    const TFloatTraits& traits = FloatTraits(cell.Format);
    // Zero and subnormals both have the field 0, where the sum of exponent and bias printed below
    // would not hold, so they leave first.
    if (cell.IsZero())
        return "0: ноль";
    if (cell.IsSubnormal())
        return "0: денормализованное число, 2" + SuperscriptNumber(traits.MinExponent());
    return std::to_string(cell.BiasedExponent()) + " = " + SignedExponent(cell.Exponent()) + " + " +
           std::to_string(traits.Bias);
}

// The text's line of a field; the sign and the mantissa speak for themselves.
std::string FieldLine(const TBitField& field)
{
    std::string line = field.Name + ": " + GroupedBits(field.Bits);
    if (field.Kind == TFieldKind::Exponent)
        line += " (" + field.Meaning + ")";
    return line + "\n";
}

// The significand's bits with the separator after the first: "1,1001…".
std::string SignificandText(std::uint64_t significand, int precision, std::string_view separator)
{
    // The bits are written at the full precision, so the first one is the hidden bit's place: 1
    // for a normal number, 0 for a subnormal.
    const std::string bits = BitsOf(significand, precision);
    return bits.substr(0, 1) + std::string(separator) + GroupedBits(bits.substr(1));
}

std::string SignLine(const TFloatLayout& layout)
{
    // This must come before the plain test of the sign, which would call −0 a negative number. It
    // covers a typed −0 and also a negative number so small that it was rounded to zero.
    if (layout.Cell.Negative() && layout.Cell.IsZero())
        return "знак: 1 — ноль со знаком минус, −0\n";
    return layout.Cell.Negative() ? "знак: 1 — число отрицательное\n"
                                  : "знак: 0 — число не меньше нуля\n";
}

std::string ExactBinaryLine(const TFloatLayout& layout, std::string_view separator)
{
    std::string text = "точно в двоичной системе: " + SchoolFormText(layout.Binary, separator);
    const std::string parts = ShortenedPartsText(layout.Binary);
    if (!parts.empty())
        text += " (" + parts + ")";
    return text + "\n";
}

std::string PlaceLine(const TFloatLayout& layout)
{
    const TFloatTraits& traits = FloatTraits(layout.Cell.Format);
    // The second condition is a nonzero number rounded to zero: it was cut on the same fixed grid
    // as the subnormals. In float that grid serves numbers below 2^−126 and its last bit is
    // 2^−149.
    if (layout.Cell.IsSubnormal() || (layout.Cell.IsZero() && !layout.Typed.IsZero()))
        return "число меньше 2" + SuperscriptNumber(traits.MinExponent()) +
               ": денормализованное, поле порядка 0, скрытой единицы нет, мантисса — биты до "
               "разряда 2" +
               SuperscriptNumber(traits.MinExponent() - traits.FractionBits) + "\n";
    // The quantum is the worth of the last kept bit, so the first one lies FractionBits places
    // higher. For 0.1 in float it is −27 + 23 = −4, and the field holds −4 + 127 = 123.
    const int exponent = layout.QuantumExponent + traits.FractionBits;
    return "первая единица в разряде 2" + SuperscriptNumber(exponent) + ": порядок " +
           SignedExponent(exponent) + ", в поле порядка " + SignedExponent(exponent) + " + " +
           std::to_string(traits.Bias) + " = " + std::to_string(exponent + traits.Bias) +
           "; первая единица не хранится (скрытая единица)\n";
}

std::string RoundingLines(const TFloatLayout& layout, std::string_view separator)
{
    const TFloatTraits& traits = FloatTraits(layout.Cell.Format);
    std::string text = "оставлены биты до разряда 2" + SuperscriptNumber(layout.QuantumExponent) +
                       ": " +
                       SignificandText(layout.CutSignificand, traits.Precision(), separator) + "\n";
    if (layout.Rounding == TRounding::Exact)
        return text + "дальше одни нули: число хранится точно\n";
    text +=
        "отброшены: " + GroupedBits(layout.DroppedBits) + (layout.MoreDropped ? "…" : "") + "\n";
    // A tie can go either way, so it is tested before the direction, and its line leaves the
    // direction open. The direction then comes from Rounding alone.
    if (layout.Tie)
        text += "отброшена ровно половина последнего бита: округление к чётному, ";
    else if (layout.Rounding == TRounding::Up)
        text += "отброшено больше половины последнего бита: округление к ближайшему, ";
    else
        text += "отброшено меньше половины последнего бита: округление к ближайшему, ";
    if (layout.Rounding == TRounding::Down)
        return text + "вниз — биты те же, что при простом отбрасывании\n";
    // Only rounding up makes the stored bits differ from plain cutting, so only here is the cut
    // cell's value worth showing.
    text += "вверх — к оставленным битам прибавлена 1\n";
    return text + "простое отбрасывание дало бы мантиссу " +
           GroupedBits(layout.CutCell.FractionBits()) + " и число " +
           PlainText(CellValue(layout.CutCell), separator) + "\n";
}

std::string FormsLines(const TFloatLayout& layout, std::string_view separator)
{
    const TFloatTraits& traits = FloatTraits(layout.Cell.Format);
    // Both forms use the same stored bits: moving the point one place left is made up for by an
    // exponent one higher. 1.5 is 1.1₂·2^0 and also 0.11₂·2^1. The caller leaves zero out.
    const std::uint64_t significand = layout.Cell.Significand();
    const int exponent = layout.Cell.Exponent();
    const std::string bits = BitsOf(significand, traits.Precision());
    const std::string sign = layout.Cell.Negative() ? "−" : "";
    const std::string power = "₂·2";
    // The forms named with the separator their values are written with, and
    // f in words: the bits of the mantissa after its first digit.
    const std::string point(separator);
    const std::string form = std::string("запись ") + (layout.Cell.IsSubnormal() ? "0" : "1") +
                             point + "f·2ᵉ (f — биты мантиссы после " +
                             (layout.Cell.IsSubnormal() ? "нуля" : "единицы") + "): ";
    return form + sign + bits.substr(0, 1) + point + GroupedBits(bits.substr(1)) + power +
           SuperscriptNumber(exponent) + "\n" + "запись 0" + point + "1f·2ᵉ⁺¹: " + sign + "0" +
           point + GroupedBits(bits) + power + SuperscriptNumber(exponent + 1) + "\n";
}

std::string GapText(const TDecimalFraction& a, const TDecimalFraction& b,
                    std::string_view separator)
{
    // Callers pass the larger value first, so the gap is positive. Adjacent cells differ by one
    // unit of the last bit, which is why the gap can be written as a single power of two.
    const TDecimalFraction gap = FractionDifference(a, b);
    return "2" + SuperscriptNumber(PowerOfTwoExponent(gap)) + " ≈ " +
           ApproximateMagnitudeText(gap, separator);
}

std::string NeighbourLines(const TFloatLayout& layout, std::string_view separator)
{
    // The two gaps are computed apart because they differ at a power of two: around 1 in double
    // the cell below is 2^−53 away and the one above 2^−52.
    const TDecimalFraction stored = CellValue(layout.Cell);
    const auto below = CellBelow(layout.Cell);
    const auto above = CellAbove(layout.Cell);
    std::string text;
    if (below) {
        const TDecimalFraction value = CellValue(*below);
        text += "соседнее снизу: " + PlainText(value, separator) + " (на " +
                GapText(stored, value, separator) + " меньше)\n";
    } else {
        text += "соседнего снизу нет: это наименьшее конечное число\n";
    }
    if (above) {
        const TDecimalFraction value = CellValue(*above);
        text += "соседнее сверху: " + PlainText(value, separator) + " (на " +
                GapText(value, stored, separator) + " больше)\n";
    } else {
        text += "соседнего сверху нет: это наибольшее конечное число\n";
    }
    return text;
}

std::string DifferenceLine(const TFloatLayout& layout, std::string_view separator)
{
    // Stored minus typed, so a negative result means that the stored value is less. This compares
    // values, not magnitudes: a negative number stored with a larger magnitude counts as less. The
    // sign is then cleared, since the words carry it.
    TDecimalFraction difference = FractionDifference(CellValue(layout.Cell), layout.Typed);
    if (difference.IsZero())
        return "хранится в точности введённое число\n";
    const bool negative = difference.Negative;
    difference.Negative = false;
    // A long exact value gets its size at a glance too.
    constexpr std::size_t LongValue = 20;
    std::string value = DecimalValueText(difference, separator);
    if (value.size() > LongValue)
        value += " ≈ " + ApproximateMagnitudeText(difference, separator);
    return std::string("хранимое ") + (negative ? "меньше" : "больше") + " введённого на " + value +
           "\n";
}

std::string StepsText(const TFloatLayout& layout, std::string_view separator)
{
    std::string text = "\nШаги\n" + SignLine(layout) + ExactBinaryLine(layout, separator);
    // For a typed zero FloatLayout returns before it finds a quantum or a cut significand, so the
    // place and rounding lines would have nothing true to tell.
    if (layout.Typed.IsZero())
        return text + "ноль: все биты порядка и мантиссы — нули\n" +
               NeighbourLines(layout, separator);
    text += PlaceLine(layout);
    text += RoundingLines(layout, separator);
    // A nonzero number can still be stored as zero, which has no form with a leading digit and an
    // exponent to show.
    if (!layout.Cell.IsZero())
        text += FormsLines(layout, separator);
    return text + NeighbourLines(layout, separator) + DifferenceLine(layout, separator);
}

} // namespace

const TFloatTraits& FloatTraits(TFloatFormat format)
{
    return format == TFloatFormat::Float ? FloatFormat : DoubleFormat;
}

bool TFloatCell::Negative() const
{
    return (Pattern >> (FloatTraits(Format).Width - 1)) & 1U;
}

std::uint32_t TFloatCell::BiasedExponent() const
{
    const TFloatTraits& traits = FloatTraits(Format);
    // The mask drops the sign bit, which lies just above the exponent field.
    return static_cast<std::uint32_t>((Pattern >> traits.FractionBits) &
                                      LowMask(traits.ExponentBits));
}

std::uint64_t TFloatCell::Fraction() const
{
    return Pattern & LowMask(FloatTraits(Format).FractionBits);
}

bool TFloatCell::IsZero() const
{
    // The sign bit is left out of the test, so −0 counts as zero.
    return (Pattern & LowMask(FloatTraits(Format).Width - 1)) == 0;
}

int TFloatCell::Exponent() const
{
    const int biased = static_cast<int>(BiasedExponent());
    const TFloatTraits& traits = FloatTraits(Format);
    // The field 0 stands for the same exponent as the field 1, without the hidden one; in float
    // that is −126 and not −127. So subnormals continue the scale of the smallest normal numbers
    // without a jump.
    return biased == 0 ? traits.MinExponent() : biased - traits.Bias;
}

std::uint64_t TFloatCell::Significand() const
{
    const std::uint64_t hidden = std::uint64_t{1} << FloatTraits(Format).FractionBits;
    // With Exponent this gives the magnitude as Significand · 2^(Exponent − FractionBits).
    return Fraction() | (BiasedExponent() == 0 ? 0 : hidden);
}

std::string TFloatCell::SignBits() const
{
    return Negative() ? "1" : "0";
}

std::string TFloatCell::ExponentBits() const
{
    return BitsOf(BiasedExponent(), FloatTraits(Format).ExponentBits);
}

std::string TFloatCell::FractionBits() const
{
    return BitsOf(Fraction(), FloatTraits(Format).FractionBits);
}

TDecimalFraction CellValue(const TFloatCell& cell)
{
    // An exponent field of all ones means infinity or NaN, which have no value as a fraction. The
    // sign of −0 is dropped below, so both zeros give the same plain zero.
    assert(cell.BiasedExponent() != LowMask(FloatTraits(cell.Format).ExponentBits));
    return DyadicValue(cell.Negative() && !cell.IsZero(), cell.Significand(),
                       cell.Exponent() - FloatTraits(cell.Format).FractionBits);
}

std::vector<TBitField> CellFields(const TFloatCell& cell)
{
    // The significand in words: 1 (or for the smallest numbers 0), then the
    // bits of the field after the separator.
    const std::string mantissa =
        cell.BiasedExponent() == 0
            ? "0, затем эти дробные биты: так хранятся самые малые числа, единицы впереди нет"
            : "1, затем эти дробные биты: единица впереди не хранится, она есть всегда";
    // The order is that of the bits in the pattern, highest first, so the three Bits strings
    // joined make up the whole cell.
    return {
        {TFieldKind::Sign, "знак", cell.SignBits(), cell.Negative() ? "минус" : "плюс"},
        {TFieldKind::Exponent, "порядок", cell.ExponentBits(), ExponentMeaning(cell)},
        {TFieldKind::Mantissa, "мантисса", cell.FractionBits(), mantissa},
    };
}

TFloatCell LargestCell(TFloatFormat format)
{
    const TFloatTraits& traits = FloatTraits(format);
    // An exponent field of all ones over a zero fraction is infinity; one less is the pattern just
    // before it. In float 0x7F800000 − 1 = 0x7F7FFFFF.
    return {format, (LowMask(traits.ExponentBits) << traits.FractionBits) - 1};
}

// Magnitudes of the cells grow with their patterns: the neighbours are the
// next patterns of the magnitude, across zero to the other sign.
std::optional<TFloatCell> CellBelow(const TFloatCell& cell)
{
    const std::uint64_t sign = std::uint64_t{1} << (FloatTraits(cell.Format).Width - 1);
    const std::uint64_t magnitude = cell.Pattern & ~sign;
    // Both zeros have the same cell below, the smallest negative subnormal. Above zero, a step
    // down lowers the magnitude, so the smallest positive cell leads to +0; below zero it raises
    // the magnitude.
    if (magnitude == 0)
        return TFloatCell{cell.Format, sign | 1};
    if (!cell.Negative())
        return TFloatCell{cell.Format, magnitude - 1};
    // One more step from here would give the pattern of negative infinity.
    if (magnitude == LargestCell(cell.Format).Pattern)
        return std::nullopt;
    return TFloatCell{cell.Format, cell.Pattern + 1};
}

std::optional<TFloatCell> CellAbove(const TFloatCell& cell)
{
    // The cell above is the negated cell below the negated one.
    const std::uint64_t sign = std::uint64_t{1} << (FloatTraits(cell.Format).Width - 1);
    const auto below = CellBelow({cell.Format, cell.Pattern ^ sign});
    if (!below)
        return std::nullopt;
    const std::uint64_t above = below->Pattern ^ sign;
    // Going up from the smallest negative cell, the negated pattern is 1, the cell below it is 0,
    // and turning the sign back makes −0. It is given as plain +0 instead.
    return TFloatCell{cell.Format, above == sign ? 0 : above};
}

std::string FloatRangeMessage(std::string_view numberText, TFloatFormat format,
                              std::string_view decimalSeparator)
{
    const TFloatTraits& traits = FloatTraits(format);
    const TDecimalFraction value = CellValue(LargestCell(format));
    TExactValue exact;
    // The largest finite value is a whole number, (2^24 − 1)·2^104 for float, so the numerator is
    // the entire value and no fraction needs to be filled in.
    exact.Whole = value.Numerator;
    const TLeadingDigits digits = LeadingDigits(exact, 8);
    const std::string bound = digits.Digits.substr(0, 1) +
                              std::string(SeparatorOrPoint(decimalSeparator)) +
                              digits.Digits.substr(1) + "·10" + SuperscriptNumber(digits.Exponent);
    return "«" + std::string(numberText) + "» не представимо в формате " +
           std::string(traits.Name) + " (от −" + bound + " до " + bound + ")";
}

TFloatLayout FloatLayout(const TExactNumber& number, TFloatFormat format,
                         std::string_view numberText, std::string_view decimalSeparator)
{
    const TFloatTraits& traits = FloatTraits(format);
    TFloatLayout layout;
    // A cell's default format is Double, so both are set before either is used.
    layout.Cell.Format = format;
    layout.CutCell.Format = format;
    layout.Typed = number.Value;
    layout.Binary = ExpandExactly(number, 2);
    const TNatural& numerator = number.Value.Numerator;
    const TNatural& denominator = number.Value.Denominator;
    // Zero has no leading one to look for, so it leaves before the search for an exponent.
    // Rounding stays Exact and no dropped bits are recorded.
    if (numerator.IsZero()) {
        // −0 is stored with its sign bit set, as the machine stores it.
        layout.Cell = layout.CutCell = CellOf(format, std::signbit(number.Stored), 0, 0);
        return layout;
    }

    // 2^e <= x < 2^(e+1) for x = numerator / denominator.
    const int estimate = numerator.BitLength() - denominator.BitLength();
    // The difference of the bit lengths is the wanted exponent or one too high, and one exact
    // comparison settles it. For 1/10 the lengths 1 and 4 give −3; 1·8 is below 10, so the
    // exponent is −4. Whichever side needs it is shifted, which keeps both shift counts
    // non-negative.
    const bool reaches = Compare(Shifted(numerator, std::max(-estimate, 0)),
                                 Shifted(denominator, std::max(estimate, 0))) >= 0;
    // Stopping at the smallest exponent is what makes subnormals: the quantum shrinks no further
    // and the significand falls short of the hidden one. 2^−130 in float gets the exponent −126,
    // the quantum −149 and the significand 2^19.
    const int exponent = std::max(reaches ? estimate : estimate - 1, traits.MinExponent());
    const int quantum = exponent - traits.FractionBits;

    // The significand x / 2^quantum, below 2^Precision, by long division.
    TNatural remainder = Shifted(numerator, std::max(-quantum, 0));
    const TNatural divisor = Shifted(denominator, std::max(quantum, 0));
    std::uint64_t significand = 0;
    // The quotient is below 2^Precision, so starting at FractionBits misses no bit, and the
    // remainder ends below the divisor, as the rounding needs. For 0.1 in float, 2^27 / 10 gives
    // the significand 13421772 and the remainder 8.
    for (int bit = traits.FractionBits; bit >= 0; --bit) {
        const TNatural part = Shifted(divisor, bit);
        if (Compare(remainder, part) >= 0) {
            remainder.Subtract(part);
            significand |= std::uint64_t{1} << bit;
        }
    }
    layout.CutSignificand = significand;
    layout.QuantumExponent = quantum;
    const bool negative = number.Value.Negative;
    layout.CutCell = CellOf(format, negative, significand, quantum);

    // Twice the remainder against the divisor tells below, at or above half without a fraction.
    // For 0.1 in float 16 > 10 rounds up to 13421773. At a tie the even significand wins: 16777217
    // in float is 8388608.5 quanta and goes down to 16777216, while 16777219 is 8388609.5 and goes
    // up to 16777220.
    const int half = Compare(Shifted(remainder, 1), divisor);
    layout.Tie = half == 0;
    const bool up = half > 0 || (half == 0 && (significand & 1U) != 0);
    // A zero remainder is also below half, so it must be tested first or an exact number would be
    // reported as rounded down.
    layout.Rounding = remainder.IsZero() ? TRounding::Exact : up ? TRounding::Up : TRounding::Down;
    TNatural dropped = remainder;
    // The long division goes on past the cut, one bit a turn, and stops early once nothing is
    // left. The remainder 8 over 10 gives 11001100 with more to follow.
    while (!dropped.IsZero() && layout.DroppedBits.size() < MaxShownDroppedBits) {
        dropped.ShiftLeft(1);
        const bool one = Compare(dropped, divisor) >= 0;
        if (one)
            dropped.Subtract(divisor);
        layout.DroppedBits += one ? '1' : '0';
    }
    layout.MoreDropped = !dropped.IsZero();

    std::uint64_t rounded = significand + (up ? 1 : 0);
    int roundedQuantum = quantum;
    // Adding 1 to a significand of all ones gives exactly 2^Precision, one bit too long. Halving
    // it loses nothing, as its last bit is 0, and the quantum doubles to match: 16777215.5 in
    // float becomes 2^23 with the quantum exponent 1, that is 16777216.
    if (rounded >> traits.Precision()) {
        rounded >>= 1;
        ++roundedQuantum;
    }
    // The range is tested after rounding, since the carry can itself lead out of it. A number
    // slightly above the largest finite value that rounds back down to it is still accepted.
    if (roundedQuantum + traits.FractionBits > traits.Bias)
        throw TConversionError(FloatRangeMessage(numberText, format, decimalSeparator));
    layout.Cell = CellOf(format, negative, rounded, roundedQuantum);
    return layout;
}

TFloatLayout ReadFloatLayout(std::string_view numberText, std::string_view decimalSeparator,
                             TFloatFormat format)
{
    TExactNumber number;
    try {
        number = ReadExactNumber(numberText, decimalSeparator);
    } catch (const TConversionError& error) {
        // Only the overflow error is replaced, so that the message names the range of the format
        // asked for; other reading errors pass on unchanged.
        if (error.Message() != OverflowMessage)
            throw;
        throw TConversionError(FloatRangeMessage(numberText, format, decimalSeparator));
    }
    return FloatLayout(number, format, numberText, decimalSeparator);
}

std::string FloatLayoutText(const TFloatLayout& layout, std::string_view numberText,
                            std::string_view decimalSeparator, bool steps)
{
    // Resolved once here because the helpers put the separator straight into their strings, where
    // an empty one would run the digits together.
    const std::string_view separator = SeparatorOrPoint(decimalSeparator);
    std::string text = HeadingLine(layout, numberText);
    for (const TBitField& field : CellFields(layout.Cell))
        text += FieldLine(field);
    text += "хранится: " + PlainText(CellValue(layout.Cell), separator) + "\n";
    if (steps)
        text += StepsText(layout, separator);
    return text;
}

} // namespace radix
