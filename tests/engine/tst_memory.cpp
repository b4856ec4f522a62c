// The number in memory: the integer codes of the textbook's table, their
// ranges and steps, and the floating-point layouts of the named values, each
// checked against the machine's own bits.

#include "memory/floatlayout.h"
#include "memory/integercodes.h"
#include "memory/memorytext.h"
#include "numbers/conversion_error.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace {

using namespace radix;

// --- Integer codes -----------------------------------------------------------

struct TCodesCase
{
    // Read with a point as separator, so exponent forms such as 1e3 are allowed; the same text is
    // also handed to IntegerCodesText as the number as typed.
    const char* Number;
    // Size of the cell in bits; a code that is present in a row has exactly this many characters,
    // leading zeros included.
    int Width;
    // The bits of each code without blanks, "" where it does not hold the number.
    const char* Direct;
    // For a negative number, the magnitude written in all Width bits and then inverted: -5 in 8
    // bits is 00000101, inverted 11111010.
    const char* Ones;
    // For a negative number, one more than the inverted bits: 11111010 + 1 = 11111011 for -5. This
    // code alone reaches -128 in 8 bits.
    const char* Twos;
    const char* Unsigned; // "" also where it is not shown (a number below 0)
};

class CodesTable : public testing::TestWithParam<TCodesCase>
{
};

// Turns an absent code into "", so a table row can say "not held" with a plain string. A real code
// has at least one bit per cell position, so the two cannot be confused.
std::string CodeOrEmpty(const TIntegerCodes& codes, TCode code)
{
    return codes.Code(code).value_or("");
}

// Checks a row twice: first the codes themselves, then the text built from them without steps,
// which must carry the same bits in groups.
TEST_P(CodesTable, givesTheDefinitionsCodes)
{
    const TCodesCase& c = GetParam();
    const TIntegerCodes codes = IntegerCodes(ReadWholeNumber(c.Number, "."), c.Width);
    EXPECT_EQ(CodeOrEmpty(codes, TCode::Direct), c.Direct);
    EXPECT_EQ(CodeOrEmpty(codes, TCode::Ones), c.Ones);
    EXPECT_EQ(CodeOrEmpty(codes, TCode::Twos), c.Twos);
    EXPECT_EQ(CodeOrEmpty(codes, TCode::Unsigned), c.Unsigned);
    // Each code stands in the text, grouped, or its range does.
    const std::string text = IntegerCodesText(codes, c.Number, false);
    for (TCode code : AllCodes) {
        // A code that is not shown differs from one that is out of range, though both are "" in
        // the table. For -1 the unsigned label must be missing altogether, while for 256 in 8 bits
        // the label stays and the range follows it.
        if (!codes.Shows(code)) {
            EXPECT_EQ(text.find(std::string(CodeName(code)) + ":"), std::string::npos);
            continue;
        }
        const auto& bits = codes.Code(code);
        // The closing line break is part of the searched text, so a line with extra bits or words
        // after the expected ones does not match.
        const std::string line = std::string(CodeName(code)) + ": " +
                                 (bits ? GroupedBits(*bits) : NotRepresentableText(code, c.Width)) +
                                 "\n";
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
}

// These four strings are at namespace scope because the table rows keep only their c_str()
// pointers: the strings must outlive the tests and stay unchanged. Sixty-four ones are both 2^64 -
// 1 unsigned and the direct code of -(2^63 - 1).
const std::string Ones64(64, '1');
// A zero sign bit and 63 ones: 2^63 - 1, the largest value on which all four codes of a 64-bit
// cell agree.
const std::string Max63 = "0" + std::string(63, '1');
// One bit pattern with three readings in the table: 2^63 unsigned, -2^63 in two's complement, and
// the inverted bits of 2^63 - 1.
const std::string Min64 = "1" + std::string(63, '0');
// The two's complement of -(2^63 - 1): the inverted bits 1000…0 plus one.
const std::string MinusMax63Twos = "1" + std::string(62, '0') + "1";

// The rows sit on both sides of each limit. In 8 bits the direct and ones codes stop at 127 either
// way, two's complement goes on to -128, and 128 to 255 are left to the unsigned code alone; 256
// and -129 have no code at all. Minus zero gives the same codes as zero.
INSTANTIATE_TEST_SUITE_P(
    Textbook, CodesTable,
    testing::Values(
        TCodesCase{"0", 8, "00000000", "00000000", "00000000", "00000000"},
        TCodesCase{"-0", 8, "00000000", "00000000", "00000000", "00000000"},
        TCodesCase{"1", 8, "00000001", "00000001", "00000001", "00000001"},
        TCodesCase{"-1", 8, "10000001", "11111110", "11111111", ""},
        TCodesCase{"-5", 8, "10000101", "11111010", "11111011", ""},
        TCodesCase{"127", 8, "01111111", "01111111", "01111111", "01111111"},
        TCodesCase{"-127", 8, "11111111", "10000000", "10000001", ""},
        TCodesCase{"-128", 8, "", "", "10000000", ""}, TCodesCase{"128", 8, "", "", "", "10000000"},
        TCodesCase{"200", 8, "", "", "", "11001000"}, TCodesCase{"255", 8, "", "", "", "11111111"},
        TCodesCase{"256", 8, "", "", "", ""}, TCodesCase{"-129", 8, "", "", "", ""},
        TCodesCase{"32768", 16, "", "", "", "1000000000000000"},
        TCodesCase{"-32768", 16, "", "", "1000000000000000", ""},
        TCodesCase{"32767", 16, "0111111111111111", "0111111111111111", "0111111111111111",
                   "0111111111111111"},
        TCodesCase{"-32767", 16, "1111111111111111", "1000000000000000", "1000000000000001", ""},
        TCodesCase{"1e3", 16, "0000001111101000", "0000001111101000", "0000001111101000",
                   "0000001111101000"},
        TCodesCase{"9223372036854775807", 64, Max63.c_str(), Max63.c_str(), Max63.c_str(),
                   Max63.c_str()},
        TCodesCase{"-9223372036854775807", 64, Ones64.c_str(), Min64.c_str(),
                   MinusMax63Twos.c_str(), ""},
        TCodesCase{"-9223372036854775808", 64, "", "", Min64.c_str(), ""},
        TCodesCase{"9223372036854775808", 64, "", "", "", Min64.c_str()},
        TCodesCase{"18446744073709551615", 64, "", "", "", Ones64.c_str()},
        TCodesCase{"18446744073709551616", 64, "", "", "", ""},
        TCodesCase{"-18446744073709551616", 64, "", "", "", ""},
        TCodesCase{"1e30", 64, "", "", "", ""}, TCodesCase{"-1e100", 64, "", "", "", ""}));

struct TRangeCase
{
    TCode Code;
    int Width;
    // The whole message, compared exactly. The lower limit is written with the typographic minus
    // sign, not the hyphen used in the numbers typed in.
    const char* Text;
};

class CodeRanges : public testing::TestWithParam<TRangeCase>
{
};

// The message is made from the code and the width alone, without the number that did not fit.
TEST_P(CodeRanges, areWrittenWithTheMinusSign)
{
    EXPECT_EQ(NotRepresentableText(GetParam().Code, GetParam().Width), GetParam().Text);
}

// Direct and ones ranges are symmetric, as 8 bits leave 7 for the magnitude: 2^7 - 1 = 127 both
// ways. The 64-bit rows matter for overflow: 2^64 - 1 does not fit a signed 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    EachCodeAndWidth, CodeRanges,
    testing::Values(TRangeCase{TCode::Direct, 8, "не представимо (от −127 до 127)"},
                    TRangeCase{TCode::Ones, 8, "не представимо (от −127 до 127)"},
                    TRangeCase{TCode::Twos, 8, "не представимо (от −128 до 127)"},
                    TRangeCase{TCode::Unsigned, 8, "не представимо (от 0 до 255)"},
                    TRangeCase{TCode::Twos, 16, "не представимо (от −32768 до 32767)"},
                    TRangeCase{TCode::Unsigned, 32, "не представимо (от 0 до 4294967295)"},
                    TRangeCase{TCode::Direct, 64,
                               "не представимо (от −9223372036854775807 до 9223372036854775807)"},
                    TRangeCase{TCode::Twos, 64,
                               "не представимо (от −9223372036854775808 до 9223372036854775807)"},
                    TRangeCase{TCode::Unsigned, 64,
                               "не представимо (от 0 до 18446744073709551615)"}));

// Builds each expected code from the machine's own integer operations and compares it with the
// library's, for every cell width and both signs.
TEST(IntegerCodes, randomNumbersGiveTheMachinesCodes)
{
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(23);
    for (int width : CellWidths) {
        // Shifting a 64-bit value by 64 is undefined, so the full mask is written out separately;
        // for width 8 the other branch gives 256 - 1 = 255.
        const std::uint64_t mask =
            width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
        for (int i = 0; i < 2000; ++i) {
            // Values of every size up to the width, both signs.
            const int bits = 1 + static_cast<int>(random() % static_cast<unsigned>(width - 1));
            // Keeps the top bits of the draw. With bits at most width - 1, the magnitude leaves
            // the sign bit free: in 8 bits it is at most 127, in 64 bits at most 2^63 - 1, so
            // neither the cast nor the change of sign overflows.
            const auto value =
                static_cast<std::int64_t>(random() >> (64 - bits)) * (random() % 2 == 0 ? 1 : -1);
            // Negation is done in unsigned arithmetic, which wraps by definition: -5 converts to
            // 2^64 - 5, and 0 minus that is 5.
            const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                      : static_cast<std::uint64_t>(value);
            const std::string text = std::to_string(value);
            const TIntegerCodes codes = IntegerCodes(ReadWholeNumber(text, "."), width);
            // Writes the low width bits from the highest down, so leading zeros are kept: 5 in 8
            // bits gives 00000101. Higher bits of the pattern are ignored.
            const auto bitsOf = [width](std::uint64_t pattern) {
                std::string out;
                for (int b = width - 1; b >= 0; --b)
                    out += ((pattern >> b) & 1U) ? '1' : '0';
                return out;
            };
            // The conversion to unsigned is already two's complement in 64 bits, and the mask cuts
            // it to the cell: for -5 in 8 bits, 251, or 11111011. A missing code compares unequal
            // to any string, so it fails here too.
            ASSERT_EQ(codes.Code(TCode::Twos), bitsOf(static_cast<std::uint64_t>(value) & mask))
                << text << " in " << width;
            if (value < 0) {
                // Inverting flips the bits above the cell as well, so the mask must follow: ~5 &
                // 255 = 250, or 11111010.
                ASSERT_EQ(codes.Code(TCode::Ones), bitsOf(~magnitude & mask)) << text;
                // The sign bit is set over the magnitude: 128 | 5 = 133, or 10000101. The two do
                // not overlap, because the magnitude has at most width - 1 bits.
                ASSERT_EQ(codes.Code(TCode::Direct),
                          bitsOf((std::uint64_t{1} << (width - 1)) | magnitude))
                    << text;
            } else {
                // From zero up the codes must coincide, so one is compared with the magnitude and
                // the others with each other.
                ASSERT_EQ(codes.Code(TCode::Unsigned), bitsOf(magnitude)) << text;
                ASSERT_EQ(codes.Code(TCode::Direct), codes.Code(TCode::Twos)) << text;
            }
        }
    }
}

TEST(IntegerCodes, smallestCellHoldsTheTwosComplement)
{
    // The choice goes by the two's complement range, so 128 needs 16 bits although it fits 8
    // unsigned ones. The last row, 2^64, fits no cell and still gives the widest one.
    const std::pair<const char*, int> cases[] = {{"0", 8},
                                                 {"127", 8},
                                                 {"128", 16},
                                                 {"-128", 8},
                                                 {"-129", 16},
                                                 {"32768", 32},
                                                 {"-2147483648", 32},
                                                 {"2147483648", 64},
                                                 {"18446744073709551616", 64}};
    for (const auto& [number, width] : cases)
        EXPECT_EQ(SmallestCell(ReadWholeNumber(number, ".")), width) << number;
}

TEST(IntegerCodes, aFractionIsNoWholeNumber)
{
    // The value decides, not the notation: these have a fractional part, while 12.0 and 12,5e1 =
    // 125 below are whole despite the separator.
    for (const char* number : {"1.5", "1e-1", "0.0001"})
        EXPECT_THROW(ReadWholeNumber(number, "."), TConversionError) << number;
    EXPECT_EQ(ReadWholeNumber("12.0", ".").Magnitude.DecimalText(), "12");
    EXPECT_EQ(ReadWholeNumber("12,5e1", ",").Magnitude.DecimalText(), "125");
    EXPECT_THROW(ReadWholeNumber("12a", "."), TConversionError);
}

// Follows -4 through the steps: 4 is 00000100, inverted 11111011, plus one 11111100.
TEST(IntegerCodes, stepsShowTheInvertedBitsAndTheCarries)
{
    const TIntegerCodes codes = IntegerCodes(ReadWholeNumber("-4", "."), 8);
    EXPECT_EQ(codes.Inverted, "11111011");
    // A one marks each column that receives a carry. Adding 1 to 11111011 carries out of bit 0
    // into bit 1 and from there into bit 2, where a 0 takes it and the chain ends.
    EXPECT_EQ(codes.Carries, "00000110");
    const std::string text = IntegerCodesText(codes, "-4", true);
    EXPECT_NE(text.find("|-4| = 4 = 100₂\n"), std::string::npos) << text;
    EXPECT_NE(text.find("все биты обращены: 1111 1011 — обратный код\n"), std::string::npos);
    // The spaces are part of the check: the two carries must stand over bits 2 and 1 of the
    // grouped number below, and the added 1 under bit 0. Zero carries are left blank.
    EXPECT_NE(text.find("        11\n  1111 1011\n+         1\n= 1111 1100\n"), std::string::npos)
        << text;
    // -128 has no прямой код: the steps go through 128 in all eight bits.
    const std::string minimum =
        IntegerCodesText(IntegerCodes(ReadWholeNumber("-128", "."), 8), "-128", true);
    EXPECT_NE(minimum.find("в 7 битах не помещается: нужно 8 битов\n"), std::string::npos);
    EXPECT_NE(minimum.find("128 в 8 битах: 1000 0000\n"), std::string::npos) << minimum;
    // 128 inverted is 0111 1111, and adding 1 carries into all the seven higher bits. The carry
    // row is grouped like the number under it, with nothing over the last bit.
    EXPECT_NE(minimum.find("  1111 111\n  0111 1111\n"), std::string::npos) << minimum;
}

TEST(IntegerCodes, bitsStandInGroupsOfFourFromTheRight)
{
    // Eleven bits split as 3 + 4 + 4: the short group comes first and is not padded with zeros. An
    // empty text stays empty.
    EXPECT_EQ(GroupedBits("01111111011"), "011 1111 1011");
    EXPECT_EQ(GroupedBits("1010"), "1010");
    EXPECT_EQ(GroupedBits("1"), "1");
    EXPECT_EQ(GroupedBits(""), "");
}

// --- Floating-point layouts --------------------------------------------------

std::uint64_t MachineBits(std::string_view text, TFloatFormat format)
{
    // The text is parsed straight into float. Going through double would round twice and could
    // give other bits, which the long 1.0000000596… row of the table is there to tell apart.
    if (format == TFloatFormat::Float) {
        // Where from_chars reports a result out of range it leaves the variable as it was, so the
        // starting zero is what remains.
        float value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        // The 32-bit pattern widens to 64 bits with zeros above, so both formats can be compared
        // with the one Pattern field.
        return std::bit_cast<std::uint32_t>(value);
    }
    double value = 0;
    // from_chars ignores the locale and takes only a point as separator, so numbers passed here
    // must be written with one.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::bit_cast<std::uint64_t>(value);
}

struct TLayoutCase
{
    const char* Number;
    TFloatFormat Format;
    // Which neighbour was taken; Exact when the format holds the number without loss.
    TRounding Rounding;
    // True only for a number exactly halfway between two neighbours, where the even one is chosen;
    // Rounding then tells on which side that was.
    bool Tie;
};

class LayoutTable : public testing::TestWithParam<TLayoutCase>
{
};

// Compares the stored cell with the machine's parse, then ties Rounding to CutCell: after rounding
// up, the stored pattern is the cut one plus 1, otherwise the two are equal.
TEST_P(LayoutTable, isTheMachinesBitsRoundedAsSaid)
{
    const TLayoutCase& c = GetParam();
    const TFloatLayout layout = ReadFloatLayout(c.Number, ".", c.Format);
    EXPECT_EQ(layout.Cell.Pattern, MachineBits(c.Number, c.Format));
    EXPECT_EQ(layout.Rounding, c.Rounding);
    EXPECT_EQ(layout.Tie, c.Tie);
    // Plain cutting keeps the bits rounding down keeps, and never more.
    if (c.Rounding == TRounding::Up)
        EXPECT_EQ(layout.CutCell.Pattern + 1, layout.Cell.Pattern);
    else
        EXPECT_EQ(layout.CutCell.Pattern, layout.Cell.Pattern);
}

// The rows near zero turn on the smallest subnormal. For float it is about 1.4e-45, so 1e-45 is
// over half of it and goes up to pattern 1, while 1e-46 falls to 0. For double it is about
// 4.94e-324, so 5e-324 lies just above and rounds down to it.
INSTANTIATE_TEST_SUITE_P(
    NamedValues, LayoutTable,
    testing::Values(
        TLayoutCase{"0.1", TFloatFormat::Double, TRounding::Up, false},
        TLayoutCase{"0.1", TFloatFormat::Float, TRounding::Up, false},
        TLayoutCase{"0.5", TFloatFormat::Double, TRounding::Exact, false},
        TLayoutCase{"1", TFloatFormat::Float, TRounding::Exact, false},
        TLayoutCase{"-2.5", TFloatFormat::Double, TRounding::Exact, false},
        TLayoutCase{"0", TFloatFormat::Double, TRounding::Exact, false},
        // Minus zero keeps its sign bit, however it is written.
        TLayoutCase{"-0.0", TFloatFormat::Double, TRounding::Exact, false},
        TLayoutCase{"-0", TFloatFormat::Float, TRounding::Exact, false},
        TLayoutCase{"-0e5", TFloatFormat::Double, TRounding::Exact, false},
        TLayoutCase{"1e-45", TFloatFormat::Float, TRounding::Up, false},
        TLayoutCase{"5e-324", TFloatFormat::Double, TRounding::Down, false},
        TLayoutCase{"1e-46", TFloatFormat::Float, TRounding::Down, false},
        TLayoutCase{"340282346638528859811704183484516925440", TFloatFormat::Float,
                    TRounding::Exact, false},
        TLayoutCase{"3.4028234663852886e38", TFloatFormat::Float, TRounding::Down, false},
        TLayoutCase{"1.7976931348623157e308", TFloatFormat::Double, TRounding::Up, false},
        TLayoutCase{"1.7976931348623158e308", TFloatFormat::Double, TRounding::Down, false},
        // 2^24 + 1 lies halfway between 2^24 and 2^24 + 2: to the even 2^24;
        // 2^24 + 3 halfway between 2^24 + 2 and 2^24 + 4: up to the even one.
        TLayoutCase{"16777217", TFloatFormat::Float, TRounding::Down, true},
        TLayoutCase{"16777219", TFloatFormat::Float, TRounding::Up, true},
        // Rounded once from the exact value: through double this would tie
        // and go to even (down), to float directly it is above half (up).
        TLayoutCase{"1.00000005960464477539062500000000000001", TFloatFormat::Float, TRounding::Up,
                    false},
        // The largest subnormal rounds up into the smallest normal number.
        TLayoutCase{"1.1754943e-38", TFloatFormat::Float, TRounding::Up, false}));

TEST(FloatLayout, fieldsAndTextOfDouble01)
{
    const TFloatLayout layout = ReadFloatLayout("0.1", ".", TFloatFormat::Double);
    EXPECT_EQ(layout.Cell.SignBits(), "0");
    EXPECT_EQ(layout.Cell.ExponentBits(), "01111111011");
    // The stored exponent is 1019, and 1019 - 1023 = -4, since 0.1 = 1.6 · 2^-4.
    EXPECT_EQ(layout.Cell.Exponent(), -4);
    // The first eight bits after the 52 stored ones. They begin with 1 and more follow, so the
    // rest is above half and the mantissa rounds up: its last group 1001 becomes 1010.
    EXPECT_EQ(layout.DroppedBits, "10011001");
    // The binary expansion of 0.1 repeats without end, so ones remain beyond the eight bits kept.
    EXPECT_TRUE(layout.MoreDropped);
    EXPECT_EQ(FloatLayoutText(layout, "0.1", ".", false),
              "0.1 в формате double (64 бита)\n"
              "знак: 0\n"
              "порядок: 011 1111 1011 (1019 = −4 + 1023)\n"
              "мантисса: 1001 1001 1001 1001 1001 1001 1001 1001 1001 1001 1001 1001 1010\n"
              "хранится: 0.1000000000000000055511151231257827021181583404541015625\n");
}

TEST(FloatLayout, zeroSubnormalsAndTheLargestShowAsTheyAre)
{
    const TFloatLayout zero = ReadFloatLayout("0", ".", TFloatFormat::Float);
    EXPECT_TRUE(zero.Cell.IsZero());
    EXPECT_NE(FloatLayoutText(zero, "0", ".", false).find("порядок: 0000 0000 (0: ноль)"),
              std::string::npos);
    const TFloatLayout smallest = ReadFloatLayout("5e-324", ".", TFloatFormat::Double);
    // A zero exponent field alone does not tell zero from a subnormal; a fraction other than 0
    // makes it the latter. Here the fraction is 1, that is 2^-52 · 2^-1022 = 2^-1074.
    EXPECT_TRUE(smallest.Cell.IsSubnormal());
    EXPECT_EQ(smallest.Cell.Fraction(), 1U);
    EXPECT_NE(FloatLayoutText(smallest, "5e-324", ".", false)
                  .find("(0: денормализованное число, 2⁻¹⁰²²)"),
              std::string::npos);
    const TFloatLayout largest = ReadFloatLayout("3.4028234663852886e38", ".", TFloatFormat::Float);
    // The next bit pattern after the largest finite float is infinity, so there is no neighbour
    // above, and the text with steps has to say so.
    EXPECT_FALSE(CellAbove(largest.Cell).has_value());
    EXPECT_NE(FloatLayoutText(largest, "3.4028234663852886e38", ".", true)
                  .find("соседнего сверху нет: это наибольшее конечное число"),
              std::string::npos);
}

struct TRangeErrorCase
{
    const char* Number;
    TFloatFormat Format;
    // Quotes the number as typed; the limits are written with the separator passed in, here a
    // comma.
    const char* Message;
};

class FloatRange : public testing::TestWithParam<TRangeErrorCase>
{
};

TEST_P(FloatRange, beyondItIsAnErrorGivingTheRange)
{
    const TRangeErrorCase& c = GetParam();
    try {
        ReadFloatLayout(c.Number, ",", c.Format);
        // Reached only if nothing was thrown. FAIL records the failure and returns rather than
        // throwing, so the handler below does not catch it.
        FAIL() << c.Number << " laid out";
    } catch (const TConversionError& error) {
        EXPECT_EQ(error.Message(), c.Message);
    }
}

// The limit is half a last bit above the largest finite value, not that value itself.
// 1,7976931348623159e308 is past it, while 1.7976931348623158e308 in the layout table still rounds
// down to the largest double.
INSTANTIATE_TEST_SUITE_P(
    BothFormats, FloatRange,
    testing::Values(
        TRangeErrorCase{"1e39", TFloatFormat::Float,
                        "«1e39» не представимо в формате float (от −3,4028234·10³⁸ до "
                        "3,4028234·10³⁸)"},
        // Above the largest float by more than half its last bit.
        TRangeErrorCase{"-3,4028236e38", TFloatFormat::Float,
                        "«-3,4028236e38» не представимо в формате float (от −3,4028234·10³⁸ до "
                        "3,4028234·10³⁸)"},
        TRangeErrorCase{"1e309", TFloatFormat::Double,
                        "«1e309» не представимо в формате double (от −1,7976931·10³⁰⁸ до "
                        "1,7976931·10³⁰⁸)"},
        TRangeErrorCase{"1,7976931348623159e308", TFloatFormat::Double,
                        "«1,7976931348623159e308» не представимо в формате double (от "
                        "−1,7976931·10³⁰⁸ до 1,7976931·10³⁰⁸)"}));

TEST(MemoryText, defaultCellFollowsHowTheNumberIsWritten)
{
    // A whole number without separator or exponent gets the smallest cell for its two's
    // complement: 8 bits for -5, 16 for 200. Twenty nines fit none and get 64.
    EXPECT_EQ(DefaultCell("-5", "."), TMemoryCell::Bits8);
    EXPECT_EQ(DefaultCell("200", "."), TMemoryCell::Bits16);
    EXPECT_EQ(DefaultCell("99999999999999999999", "."), TMemoryCell::Bits64);
    // Notation counts here, not value: 1.0 and 1e3 are whole, but a separator or an exponent
    // selects double.
    EXPECT_EQ(DefaultCell("1.0", "."), TMemoryCell::Double);
    EXPECT_EQ(DefaultCell("1e3", "."), TMemoryCell::Double);
    EXPECT_EQ(DefaultCell("2,5", ","), TMemoryCell::Double);
    // A fraction asked for in an integer cell is shown in double, the reason first.
    EXPECT_TRUE(MemoryText("1.5", ".", TMemoryCell::Bits8, false)
                    .ends_with("\n1.5 в формате double (64 бита)\nзнак: 0\n"
                               "порядок: 011 1111 1111 (1023 = 0 + 1023)\n"
                               "мантисса: 1000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 "
                               "0000 0000\n"
                               "хранится: 1.5\n"));
    // A whole number asked for in a floating-point cell stays there, and the text starts at once
    // with the layout, with no reason before it.
    EXPECT_TRUE(MemoryText("3", ".", TMemoryCell::Float, false)
                    .starts_with("3 в формате float (32 бита)\nзнак: 0\n"));
}

} // namespace

namespace {

// Whether the text writes a decimal separator between two digits (or a digit
// and f, as in 1,f).
bool WritesSeparator(const std::string& text, char separator)
{
    // Requiring a digit on both sides keeps ordinary punctuation out: a comma in a sentence is
    // followed by a blank.
    const auto digitLike = [](char c) { return (c >= '0' && c <= '9') || c == 'f'; };
    // The bounds keep both neighbours inside the text. Writing i + 1 < size() also holds for an
    // empty text, where size() - 1 would wrap around.
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == separator && digitLike(text[i - 1]) && digitLike(text[i + 1]))
            return true;
    return false;
}

struct TSeparatorCase
{
    const char* Number;
    const char* Separator; // the one it was typed with, else the regional one
    char Written;          // the one every line writes
};

class MemorySeparator : public testing::TestWithParam<TSeparatorCase>
{
};

// One separator in every line of a float's text with its steps: the one the
// number was typed with, else the regional one.
TEST_P(MemorySeparator, isOneForEveryLine)
{
    const TSeparatorCase& c = GetParam();
    for (TMemoryCell cell : {TMemoryCell::Float, TMemoryCell::Double}) {
        // The steps are asked for so that their lines are searched along with the layout.
        const std::string text = MemoryText(c.Number, c.Separator, cell, true);
        // Both checks are needed: a text with no separator at all would pass the second alone, and
        // a mixed one the first alone.
        EXPECT_TRUE(WritesSeparator(text, c.Written)) << text;
        EXPECT_FALSE(WritesSeparator(text, c.Written == '.' ? ',' : '.')) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Memory, MemorySeparator,
    testing::Values(TSeparatorCase{"0.5", ".", '.'}, TSeparatorCase{"0.5", ".", '.'},
                    TSeparatorCase{"5e-1", ",", ','}, TSeparatorCase{"5e-1", ".", '.'},
                    TSeparatorCase{"1", ",", ','}, TSeparatorCase{"-0,1", ",", ','}));

} // namespace

// The cell a number is shown in: the one asked for where it holds the
// number, double for a number with a fraction in an integer cell, the
// reason first in the text; the double text then as double's own.
struct TShownCellCase
{
    // A std::string rather than a pointer, because the test joins it to string literals to build
    // the expected sentence.
    std::string Number;
    TMemoryCell Asked;
    TMemoryCell Shown;
};

class ShownCells : public testing::TestWithParam<TShownCellCase>
{
};

TEST_P(ShownCells, areTheAskedOneOrDoubleForAFraction)
{
    // The names bind by position, so they must follow the order of the fields in TShownCellCase.
    const auto& [number, asked, shown] = GetParam();
    EXPECT_EQ(ShownCell(number, ".", asked), shown);
    const std::string why = OtherCellText(number, ".", asked);
    const std::string text = MemoryText(number, ".", asked, true);
    // When the asked cell is kept there must be no reason, and no second text to compare with.
    if (shown == asked) {
        EXPECT_EQ(why, "");
        return;
    }
    EXPECT_EQ(why, "«" + number + "» — не целое число, а в ячейке «" + CellName(asked) +
                       "» хранятся только целые; показано, как его хранит double.");
    // The double text called for here has no reason of its own, so the sentence stands once, on
    // the first line, and the rest must match exactly.
    EXPECT_EQ(text, why + "\n" + MemoryText(number, ".", TMemoryCell::Double, true));
}

// Only a fractional value changes the cell: 2.55e1 is 25.5 and moves to double, 2.5e1 is 25 and
// stays. Being out of range does not: 300 stays in the 8-bit cell.
INSTANTIATE_TEST_SUITE_P(
    Cells, ShownCells,
    testing::Values(TShownCellCase{"1e-5", TMemoryCell::Bits8, TMemoryCell::Double},
                    TShownCellCase{"-2.5", TMemoryCell::Bits64, TMemoryCell::Double},
                    TShownCellCase{"0.1", TMemoryCell::Bits16, TMemoryCell::Double},
                    TShownCellCase{"2.55e1", TMemoryCell::Bits32, TMemoryCell::Double},
                    TShownCellCase{"2.5e1", TMemoryCell::Bits8, TMemoryCell::Bits8},
                    TShownCellCase{"300", TMemoryCell::Bits8, TMemoryCell::Bits8},
                    TShownCellCase{"-7", TMemoryCell::Bits8, TMemoryCell::Bits8},
                    TShownCellCase{"1e-5", TMemoryCell::Float, TMemoryCell::Float},
                    TShownCellCase{"1.5", TMemoryCell::Double, TMemoryCell::Double}));

TEST(ShownCells, refuseTextThatIsNoNumberInAnyCell)
{
    // The floating-point cells are included, so malformed text is refused even where no change of
    // cell could arise.
    for (TMemoryCell cell : AllMemoryCells)
        EXPECT_THROW(ShownCell("1.5.5", ".", cell), TConversionError);
}
