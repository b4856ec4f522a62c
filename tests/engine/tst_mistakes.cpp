// The usual wrong answers named: a table a mistake, each a wrong answer a
// pupil gives to a set item with the mistake it shows (or none), the verdict
// text with the mistake's sentence; and every variant of every kind, whose
// right answers, however spelled, are never named a mistake, and whose
// answers spoilt the usual ways are named.

#include "exercises/kindtable.h"
#include "exercises/mistakes.h"
#include "exercises/tasks/taskanswers.h"
#include "numbers/digits.h"
#include "task_reference.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace radix;

// The cut is how many fraction digits the answer keeps: FromDecimal("0.1", 2, 4) has the answer
// 0.0001. Rows whose fractions come to an end, such as 6.375 and 5.375 in base 2, leave it at 0.
TItem FromDecimal(const char* number, int base, int cut = 0)
{
    return MakeExercise(TExerciseKind::FromDecimal, 10, base, number, cut);
}
// The base here is the one the number is written in, and the answer is decimal; in FromDecimal the
// same argument is the base of the answer.
TItem ToDecimal(const char* number, int base, int cut = 0)
{
    return MakeExercise(TExerciseKind::ToDecimal, base, 10, number, cut);
}
// Takes both bases, since neither is decimal: the tables below go from 2 to 8 and from 2 to 16.
TItem Groups(const char* number, int from, int to)
{
    return MakeExercise(TExerciseKind::Groups, from, to, number);
}
// One base serves both numbers. The task is wrapped in TTask first because that is the alternative
// an item holds, the one WrittenBase looks for.
TItem Arithmetic(const char* first, TOperation operation, const char* second, int base)
{
    return TTask(ArithmeticTask({first, base}, operation, {second, base}));
}
// Each bound carries its own base, so one item can set 73₁₆ against 175₈, that is 115 against 125.
TItem Between(const char* lower, int lowerBase, const char* upper, int upperBase)
{
    return TTask(BetweenTask({lower, lowerBase}, {upper, upperBase}));
}
// The width is fixed at 8 bits, which the bit strings and values of the WrongCodes table rely on:
// −5 is 1111 1011 only at this width. With the kind Codes the pupil writes the bits, with
// FromCodes the pupil reads the value from them.
TItem Code(TExerciseKind kind, TCode code, std::int64_t value)
{
    return MakeCodeExercise(kind, code, 8, value);
}

// Sets the kind alone and leaves the other fields as TNamedMistake makes them. The builders below
// start from it and add what their kind needs, so a row states just the details its mistake has.
TNamedMistake Mistake(TMistake kind)
{
    TNamedMistake mistake;
    mistake.Kind = kind;
    return mistake;
}
// Columns count from 1 at the right. For a carry it is the column the carry should have gone into,
// for a borrow the column that lent: 641₈ − 257₈ answered 462 has column 3, where 6 − 2 gave 4
// without the 1 lent to column 2.
TNamedMistake InColumn(TMistake kind, std::size_t column)
{
    TNamedMistake mistake = Mistake(kind);
    mistake.Column = column;
    return mistake;
}
// The digit keeps the case the pupil typed, so the answer "5b" expects 'b' and not 'B'. The base
// is that of the answer, not of the number set: 1A₁₆ copied down as a decimal answer gives 'A'
// with base 10.
TNamedMistake NotOfBase(char digit, int base)
{
    TNamedMistake mistake = Mistake(TMistake::DigitNotOfBase);
    mistake.Digit = digit;
    mistake.Base = base;
    return mistake;
}
// The order of the codes matters: first the one the pupil used, then the one the item asks for.
// For a misread code the first is the code the bits were read as.
TNamedMistake CodeSlip(TMistake kind, TCode given, TCode asked)
{
    TNamedMistake mistake = Mistake(kind);
    mistake.Given = given;
    mistake.Asked = asked;
    return mistake;
}
// The difference is signed, the answer less the right count: with nine numbers between the bounds,
// 10 gives 1, 11 gives 2 and 8 gives −1.
TNamedMistake Ends(int difference)
{
    TNamedMistake mistake = Mistake(TMistake::BetweenEnds);
    mistake.Difference = difference;
    return mistake;
}

struct TMistakeCase
{
    // Also becomes the test's name through CaseName, so it has to be unique within its table and
    // hold letters, digits and underscores only, as GoogleTest requires.
    const char* Name;
    // A function rather than a ready item: the item is built when CheckCase calls it, not while
    // the table is being put together. The lambdas of the rows convert to this pointer only as
    // long as they capture nothing.
    TItem (*Item)();
    const char* Answer;
    // Empty for a wrong answer that shows no mistake the program should name. Such rows guard
    // against naming too much.
    std::optional<TNamedMistake> Expected;
};

// GoogleTest prints a parameter with this operator when a test fails; without it the message would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TMistakeCase& row)
{
    return out << row.Name << ": " << row.Answer;
}

// Replaces GoogleTest's running numbers with the row's own name, so that a single row can be
// picked with a filter and does not change its name when rows are added above it.
std::string CaseName(const testing::TestParamInfo<TMistakeCase>& info)
{
    return info.param.Name;
}

// Shared by all the tables of TMistakeCase. It first makes sure the answer is judged wrong, since
// a row whose answer is right would test nothing, and stops there if it is not; only then does it
// compare the mistake named with the one expected.
void CheckCase(const TMistakeCase& row)
{
    const TItem item = row.Item();
    const TVerdict verdict = CheckItem(row.Answer, item);
    // Every answer of the tables is a wrong one.
    ASSERT_FALSE(verdict.IsRight()) << ItemAnswerText(item, "");
    // Optionals are compared whole: two empty ones are equal, so a row expecting nothing fails as
    // soon as something is named, and the other way round. The message looks into the optional
    // only when it holds a mistake.
    const std::optional<TNamedMistake> named = NamedMistake(item, row.Answer);
    EXPECT_EQ(named, row.Expected) << (named ? MistakeText(*named) : "nothing named");
}

// 37 → 100101₂, 10 → 1010₂, 26 → 1A₁₆, 6.375 → 110.011₂, 5.375 → 101.011₂,
// 0.1 → 0.0001₂ cut after four digits, 0.3 → 0.2314₈ cut after four.
class ReversedDigits : public testing::TestWithParam<TMistakeCase>
{
};
// Dividing 37 by 2 leaves the remainders 1, 0, 1, 0, 0, 1 in that order. Written down as they come
// they give 101001, while the right answer reads them from the last to the first, 100101.
TEST_P(ReversedDigits, areNamed)
{
    CheckCase(GetParam());
}
// The whole part and the fraction are reversed separately, and zeros at the ends may be kept or
// dropped: 10 gives 0101 or 101, and the fraction .011 gives .110 or .11. A cut fraction is
// reversed as cut, .0001 into .1000, typed 0.1. In 6.375 the reversed whole part is named only
// beside a right fraction: 11,011 is named, 11.01 is not.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ReversedDigits,
    testing::Values(
        TMistakeCase{"binary", [] { return FromDecimal("37", 2); }, "101001",
                     Mistake(TMistake::ReversedRemainders)},
        TMistakeCase{"endingInZero", [] { return FromDecimal("10", 2); }, "101",
                     Mistake(TMistake::ReversedRemainders)},
        TMistakeCase{"endingInZeroKept", [] { return FromDecimal("10", 2); }, "0101",
                     Mistake(TMistake::ReversedRemainders)},
        TMistakeCase{"hex", [] { return FromDecimal("26", 16); }, "a1",
                     Mistake(TMistake::ReversedRemainders)},
        TMistakeCase{"withBase", [] { return FromDecimal("26", 16); }, "A1₁₆",
                     Mistake(TMistake::ReversedRemainders)},
        TMistakeCase{"wholeOfFraction", [] { return FromDecimal("6.375", 2); }, "11,011",
                     Mistake(TMistake::ReversedRemainders)},
        TMistakeCase{"wholeReversedFractionWrong", [] { return FromDecimal("6.375", 2); }, "11.01",
                     std::nullopt},
        TMistakeCase{"fraction", [] { return FromDecimal("5.375", 2); }, "101.11",
                     Mistake(TMistake::ReversedProducts)},
        TMistakeCase{"fractionZerosKept", [] { return FromDecimal("5.375", 2); }, "101.110",
                     Mistake(TMistake::ReversedProducts)},
        TMistakeCase{"cutFraction", [] { return FromDecimal("0.1", 2, 4); }, "0.1",
                     Mistake(TMistake::ReversedProducts)},
        TMistakeCase{"cutOctal", [] { return FromDecimal("0.3", 8, 4); }, "0.4132",
                     Mistake(TMistake::ReversedProducts)},
        TMistakeCase{"fractionOtherSlip", [] { return FromDecimal("5.375", 2); }, "101.101",
                     std::nullopt},
        TMistakeCase{"otherDigits", [] { return FromDecimal("37", 2); }, "100111", std::nullopt},
        TMistakeCase{"shorter", [] { return FromDecimal("37", 2); }, "10010", std::nullopt},
        // Into decimal there are no remainders to read.
        TMistakeCase{"intoDecimal", [] { return ToDecimal("100101", 2); }, "73", std::nullopt}),
    CaseName);

// 1011₂ + 111₂ = 10010₂, carries into columns 2..5; 1A8₁₆ + 5F₁₆ = 207₁₆,
// carries into columns 2 and 3; 57₈ · 3₈ = 215₈, carries 2 into columns 2
// and 3; 101₂ · 11₂ = 1111₂ without carries; 1000₂ − 1₂ = 111₂, lent from
// columns 2..4; 641₈ − 257₈ = 362₈, lent from columns 2 and 3; 1101₂ · 111₂
// = 1011011₂, carries in the partial products' sums.
class ForgottenCarries : public testing::TestWithParam<TMistakeCase>
{
};
// Leaving out one carry changes the later ones too, so the answer is not simply one digit off. In
// 1011₂ + 111₂ without the carry into column 3, that column gives 0 + 1 = 1 and passes nothing on,
// column 4 stays 1, and the result is 1110 instead of 10010.
TEST_P(ForgottenCarries, nameTheColumn)
{
    CheckCase(GetParam());
}
// A forgotten carry is dropped whole, whatever its size: 57₈ · 3₈ without the 2 carried into
// column 2 has 15 there, which is 7 with 1 carried, hence 175. In a long product the carries are
// those of adding the partial products: 1101, 11010 and 110100 without the carry into column 4 add
// up to 1010011. In 1000₂ − 1₂ the chain of borrows breaks where one is forgotten: at column 2 it
// gives 1001, at column 3 it gives 1011.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ForgottenCarries,
    testing::Values(
        TMistakeCase{"binaryThird", [] { return Arithmetic("1011", TOperation::Add, "111", 2); },
                     "1110", InColumn(TMistake::ForgottenCarry, 3)},
        TMistakeCase{"binaryTop", [] { return Arithmetic("1011", TOperation::Add, "111", 2); },
                     "0010", InColumn(TMistake::ForgottenCarry, 5)},
        TMistakeCase{"binarySecond", [] { return Arithmetic("1011", TOperation::Add, "111", 2); },
                     "10000", InColumn(TMistake::ForgottenCarry, 2)},
        TMistakeCase{"hexThird", [] { return Arithmetic("1A8", TOperation::Add, "5F", 16); }, "107",
                     InColumn(TMistake::ForgottenCarry, 3)},
        TMistakeCase{"hexSecond", [] { return Arithmetic("1A8", TOperation::Add, "5F", 16); },
                     "1f7", InColumn(TMistake::ForgottenCarry, 2)},
        TMistakeCase{"productOfADigit",
                     [] { return Arithmetic("57", TOperation::Multiply, "3", 8); }, "175",
                     InColumn(TMistake::ForgottenCarry, 2)},
        TMistakeCase{"partialProductsSum",
                     [] { return Arithmetic("1101", TOperation::Multiply, "111", 2); }, "1010011",
                     InColumn(TMistake::ForgottenCarry, 4)},
        TMistakeCase{"borrowBinary",
                     [] { return Arithmetic("1000", TOperation::Subtract, "1", 2); }, "1001",
                     InColumn(TMistake::ForgottenBorrow, 2)},
        TMistakeCase{"borrowChain", [] { return Arithmetic("1000", TOperation::Subtract, "1", 2); },
                     "1011", InColumn(TMistake::ForgottenBorrow, 3)},
        TMistakeCase{"borrowOctal",
                     [] { return Arithmetic("641", TOperation::Subtract, "257", 8); }, "462",
                     InColumn(TMistake::ForgottenBorrow, 3)},
        TMistakeCase{"borrowOctalSecond",
                     [] { return Arithmetic("641", TOperation::Subtract, "257", 8); }, "372",
                     InColumn(TMistake::ForgottenBorrow, 2)},
        // A carry taken off where none was made is no forgotten one.
        TMistakeCase{"noCarry", [] { return Arithmetic("101", TOperation::Multiply, "11", 2); },
                     "1011", std::nullopt},
        TMistakeCase{"carryInAnotherColumn",
                     [] { return Arithmetic("1A8", TOperation::Add, "5F", 16); }, "206",
                     std::nullopt},
        TMistakeCase{"borrowNotLent",
                     [] { return Arithmetic("641", TOperation::Subtract, "257", 8); }, "363",
                     std::nullopt}),
    CaseName);

// 1011101₂ = 135₈ = 5D₁₆; 110101₂ = 65₈ = 35₁₆; 0.1₂ = 0.4₈; 11.01₂ = 3.2₈.
class GroupsFromTheWrongEnd : public testing::TestWithParam<TMistakeCase>
{
};
// Split from the left, 1011101 falls into 101, 110 and 1. The last group either is filled with
// zeros at the right, 100 = 4, giving 564, or is read as it stands, 1, giving 561; both count as
// the same mistake.
TEST_P(GroupsFromTheWrongEnd, areNamed)
{
    CheckCase(GetParam());
}
// In a fraction the wrong end is the right one: .01 filled at the left is 001, so 11.01₂ becomes
// 6.1, with 110 = 6 before the point. When the digits make whole groups, as 110101 does in threes,
// both ends give the same split, so no wrong answer can come from the end chosen and 56 for 65
// stays unnamed.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, GroupsFromTheWrongEnd,
    testing::Values(
        TMistakeCase{"filledAtTheRight", [] { return Groups("1011101", 2, 8); }, "564",
                     Mistake(TMistake::GroupsFromTheLeft)},
        TMistakeCase{"lastGroupShort", [] { return Groups("1011101", 2, 8); }, "561",
                     Mistake(TMistake::GroupsFromTheLeft)},
        TMistakeCase{"hexFilled", [] { return Groups("110101", 2, 16); }, "D4",
                     Mistake(TMistake::GroupsFromTheLeft)},
        TMistakeCase{"hexShort", [] { return Groups("110101", 2, 16); }, "d1",
                     Mistake(TMistake::GroupsFromTheLeft)},
        TMistakeCase{"fractionFromTheRight", [] { return Groups("0.1", 2, 8); }, "0.1",
                     Mistake(TMistake::GroupsFromTheLeft)},
        TMistakeCase{"bothSides", [] { return Groups("11.01", 2, 8); }, "6.1",
                     Mistake(TMistake::GroupsFromTheLeft)},
        TMistakeCase{"otherSlip", [] { return Groups("1011101", 2, 8); }, "136", std::nullopt},
        // Whole groups, whichever end they are counted from.
        TMistakeCase{"evenGroups", [] { return Groups("110101", 2, 8); }, "56", std::nullopt}),
    CaseName);

// 45 → 55₈, 10 → 1010₂, 1011₂ + 111₂ = 10010₂, 1A₁₆ → 26, −5 in 8 bits.
class DigitsNotOfTheBase : public testing::TestWithParam<TMistakeCase>
{
};
// These answers cannot be read as numbers of the answer's base at all, so the mistake is found in
// the text the pupil typed and not by comparing values.
TEST_P(DigitsNotOfTheBase, nameTheDigit)
{
    CheckCase(GetParam());
}
// The rows go through the different sources of the base: a conversion's target, a task's own base,
// and base 2 for the bits of a code, although the value coded is decimal.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, DigitsNotOfTheBase,
    testing::Values(
        TMistakeCase{"eightInOctal", [] { return FromDecimal("45", 8); }, "58", NotOfBase('8', 8)},
        TMistakeCase{"twoInBinary", [] { return FromDecimal("10", 2); }, "1012", NotOfBase('2', 2)},
        TMistakeCase{"letterInDecimal", [] { return ToDecimal("1A", 16); }, "1A",
                     NotOfBase('A', 10)},
        TMistakeCase{"smallLetter", [] { return FromDecimal("45", 8); }, "5b", NotOfBase('b', 8)},
        TMistakeCase{"task", [] { return Arithmetic("1011", TOperation::Add, "111", 2); }, "10020",
                     NotOfBase('2', 2)},
        TMistakeCase{"codeBits", [] { return Code(TExerciseKind::Codes, TCode::Twos, -5); },
                     "11121011", NotOfBase('2', 2)},
        // A letter past F is no digit a pupil of base 10 means.
        TMistakeCase{"strayLetter", [] { return ToDecimal("1A", 16); }, "2x", std::nullopt}),
    CaseName);

// −5 in 8 bits: прямой 1000 0101, обратный 1111 1010, дополнительный 1111
// 1011; 1111 1011 read as прямой −123, as обратный −4, without a sign 251.
class WrongCodes : public testing::TestWithParam<TMistakeCase>
{
};
// Both directions share one table: in the Codes rows the pupil writes −5 in the wrong code, in the
// FromCodes rows the pupil reads 1111 1011 by the wrong rule.
TEST_P(WrongCodes, nameBothCodes)
{
    CheckCase(GetParam());
}
// The misread values follow from the bits 1111 1011. As a sign and a magnitude they are minus 111
// 1011, −123; with the bits inverted, minus 0000 0100, −4; without a sign, 256 − 5 = 251. The bits
// 11111001 are −5 in none of the three codes, and a bare 5 is none of the misreadings, so neither
// is named. The minus may be typed as a hyphen or as the sign −.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, WrongCodes,
    testing::Values(
        TMistakeCase{"onesForTwos", [] { return Code(TExerciseKind::Codes, TCode::Twos, -5); },
                     "1111 1010", CodeSlip(TMistake::WrongCode, TCode::Ones, TCode::Twos)},
        TMistakeCase{"directForTwos", [] { return Code(TExerciseKind::Codes, TCode::Twos, -5); },
                     "10000101", CodeSlip(TMistake::WrongCode, TCode::Direct, TCode::Twos)},
        TMistakeCase{"directForOnes", [] { return Code(TExerciseKind::Codes, TCode::Ones, -5); },
                     "1000 0101", CodeSlip(TMistake::WrongCode, TCode::Direct, TCode::Ones)},
        TMistakeCase{"readAsDirect", [] { return Code(TExerciseKind::FromCodes, TCode::Twos, -5); },
                     "-123", CodeSlip(TMistake::CodeMisread, TCode::Direct, TCode::Twos)},
        TMistakeCase{"readAsOnes", [] { return Code(TExerciseKind::FromCodes, TCode::Twos, -5); },
                     "−4", CodeSlip(TMistake::CodeMisread, TCode::Ones, TCode::Twos)},
        TMistakeCase{"readUnsigned", [] { return Code(TExerciseKind::FromCodes, TCode::Twos, -5); },
                     "251", CodeSlip(TMistake::CodeMisread, TCode::Unsigned, TCode::Twos)},
        TMistakeCase{"otherBits", [] { return Code(TExerciseKind::Codes, TCode::Twos, -5); },
                     "11111001", std::nullopt},
        TMistakeCase{"signLeftOut", [] { return Code(TExerciseKind::FromCodes, TCode::Twos, -5); },
                     "5", std::nullopt}),
    CaseName);

// 73₁₆ < x < 175₈: 115 < x < 125, nine numbers.
class BetweenEnds : public testing::TestWithParam<TMistakeCase>
{
};
// The inequalities are strict, so the numbers run from 116 to 124, and there are 124 − 116 + 1 = 9
// of them.
TEST_P(BetweenEnds, sayWhichEnds)
{
    CheckCase(GetParam());
}
// Counting one bound gives 10, both give 11, and leaving out the + 1 gives 8. Only these three
// differences are named; 12 is three too many and 7 two too few, and neither is explained by the
// ends.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BetweenEnds,
    testing::Values(
        TMistakeCase{"oneEnd", [] { return Between("73", 16, "175", 8); }, "10", Ends(1)},
        TMistakeCase{"bothEnds", [] { return Between("73", 16, "175", 8); }, "11", Ends(2)},
        TMistakeCase{"lastLessFirst", [] { return Between("73", 16, "175", 8); }, "8", Ends(-1)},
        TMistakeCase{"farOff", [] { return Between("73", 16, "175", 8); }, "12", std::nullopt},
        TMistakeCase{"differenceOfBounds", [] { return Between("73", 16, "175", 8); }, "7",
                     std::nullopt}),
    CaseName);

// The verdict with the mistake's sentence, and without one the verdict as it was.
struct TTextCase
{
    const char* Name;
    TItem (*Item)();
    const char* Answer;
    // The separator the verdict is worded for: with "," it speaks of the digit after the запятая.
    const char* Separator;
    // The whole verdict, compared letter by letter, so a change of wording in the program has to
    // be made here as well.
    const char* Text;
};

std::ostream& operator<<(std::ostream& out, const TTextCase& row)
{
    return out << row.Name << ": " << row.Answer;
}

class MistakeVerdicts : public testing::TestWithParam<TTextCase>
{
};
// Unlike CheckCase this does not demand a wrong answer, because the table also holds a right one,
// whose verdict has to stay a plain "Верно".
TEST_P(MistakeVerdicts, addTheSentence)
{
    const TTextCase& row = GetParam();
    const TItem item = row.Item();
    const TVerdict verdict = CheckItem(row.Answer, item);
    // The verdict and the mistake are worked out separately from the same answer and meet only
    // here. VerdictText takes the mistake as an optional and adds a sentence only when there is
    // one.
    EXPECT_EQ(VerdictText(verdict, NamedMistake(item, row.Answer), row.Separator), row.Text);
}
// The first sentence says where the answer goes wrong, the second why. Conversions count digits
// from the left, 101001 against 100101 differing first at the 3rd; column arithmetic counts from
// the right; codes count bits from the left. Where the digit is not of the base, the first
// sentence gives its place in the typed text. With no mistake named the verdict ends without a
// full stop, as the last rows show.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, MistakeVerdicts,
    testing::Values(
        TTextCase{"remainders", [] { return FromDecimal("37", 2); }, "101001", "",
                  "Неверно: 3-я цифра целой части. Цифры в обратном порядке: остатки читаются "
                  "снизу вверх."},
        TTextCase{"products", [] { return FromDecimal("5.375", 2); }, "101,11", ",",
                  "Неверно: 1-я цифра после запятой. Цифры дробной части в обратном порядке: "
                  "целые части произведений читаются сверху вниз."},
        TTextCase{"carry", [] { return Arithmetic("1011", TOperation::Add, "111", 2); }, "1110", "",
                  "Неверно: цифра в 3-м столбце справа. Забыт перенос в 3-й разряд."},
        TTextCase{"borrow", [] { return Arithmetic("641", TOperation::Subtract, "257", 8); }, "462",
                  "", "Неверно: цифра в 3-м столбце справа. Забыт заём из 3-го разряда."},
        TTextCase{"groups", [] { return Groups("1011101", 2, 8); }, "564", "",
                  "Неверно: 1-я цифра целой части. Группы отделены не с того края: целую часть "
                  "делят на группы справа налево, дробную — слева направо."},
        TTextCase{"digit", [] { return FromDecimal("45", 8); }, "58", "",
                  "Неверно: не число в системе с основанием 8 — «8» на 2-м месте. Цифра «8» не "
                  "из системы с основанием 8: в ней цифры от 0 до 7."},
        TTextCase{"binaryDigit", [] { return FromDecimal("10", 2); }, "1012", "",
                  "Неверно: не число в системе с основанием 2 — «2» на 4-м месте. Цифра «2» не "
                  "из системы с основанием 2: в ней только цифры 0 и 1."},
        TTextCase{"hexDigit", [] { return FromDecimal("45", 16); }, "2G", "",
                  "Неверно: не число в системе с основанием 16 — «G» на 2-м месте. Цифра «G» не "
                  "из системы с основанием 16: в ней цифры от 0 до F."},
        TTextCase{"code", [] { return Code(TExerciseKind::Codes, TCode::Twos, -5); }, "11111010",
                  "", "Неверно: 8-й бит слева. Записан обратный код, а нужен дополнительный."},
        TTextCase{"misread", [] { return Code(TExerciseKind::FromCodes, TCode::Twos, -5); }, "-123",
                  "",
                  "Неверно: 1-я цифра целой части. Код прочитан как прямой, а он "
                  "дополнительный."},
        TTextCase{"unsigned", [] { return Code(TExerciseKind::FromCodes, TCode::Twos, -5); }, "251",
                  "",
                  "Неверно: не хватает минуса. Код прочитан как число без знака, а старший бит "
                  "— знак."},
        TTextCase{"oneEnd", [] { return Between("73", 16, "175", 8); }, "10", "",
                  "Неверно: 1-я цифра целой части. На 1 больше: одна из границ посчитана, а "
                  "неравенства строгие."},
        TTextCase{"bothEnds", [] { return Between("73", 16, "175", 8); }, "11", "",
                  "Неверно: 1-я цифра целой части. На 2 больше: посчитаны обе границы, а "
                  "неравенства строгие."},
        TTextCase{"oneLess", [] { return Between("73", 16, "175", 8); }, "8", "",
                  "Неверно: 1-я цифра целой части. На 1 меньше: от первого числа до последнего "
                  "их последнее − первое + 1."},
        // No mistake named: the verdict as VerdictText alone says it.
        TTextCase{"unnamed", [] { return FromDecimal("37", 2); }, "100111", "",
                  "Неверно: 5-я цифра целой части"},
        TTextCase{"right", [] { return FromDecimal("37", 2); }, "100101", "", "Верно"}),
    [](const testing::TestParamInfo<TTextCase>& info) { return std::string(info.param.Name); });

// Every mistake has a name and a text of its own.
TEST(MistakeNames, areDifferent)
{
    // The list is kept by hand: a new member of TMistake is checked here only once it is added.
    const std::vector<TMistake> all = {
        TMistake::ReversedRemainders, TMistake::ReversedProducts,  TMistake::ForgottenCarry,
        TMistake::ForgottenBorrow,    TMistake::GroupsFromTheLeft, TMistake::DigitNotOfBase,
        TMistake::WrongCode,          TMistake::CodeMisread,       TMistake::BetweenEnds};
    std::vector<std::string> names;
    for (TMistake mistake : all) {
        names.push_back(MistakeName(mistake));
        EXPECT_FALSE(names.back().empty());
    }
    // adjacent_find compares neighbours only, so equal names have to be brought side by side
    // first.
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
}

// The base an item's answer may be written with, 0 for none.
int WrittenBase(const TItem& item)
{
    if (const auto* exercise = std::get_if<TExercise>(&item))
        return exercise->ToBase;
    // Each kind of task answers for itself through its overload of WrittenAnswerBase; a kind whose
    // answer takes no base gives 0.
    if (const auto* task = std::get_if<TTask>(&item))
        return std::visit([](const auto& kindTask) { return WrittenAnswerBase(kindTask); }, *task);
    return 0;
}

// Touches A to F alone. The bytes of signs outside ASCII, such as a minus − or subscript digits,
// fall outside that range and pass through unchanged.
std::string Lowered(std::string text)
{
    for (char& symbol : text)
        if (symbol >= 'A' && symbol <= 'F')
            symbol = static_cast<char>(symbol - 'A' + 'a');
    return text;
}

// The right answer as a pupil may spell it: as the answer line writes it
// with either separator, the exact reference's digits for a task, its
// letters small, a leading zero, its base written after it.
std::vector<std::string> RightSpellings(const TItem& item)
{
    // The spelling without a separator argument has to stay first: the variations below are built
    // from front().
    std::vector<std::string> spellings = {ItemAnswerText(item, ""), ItemAnswerText(item, ",")};
    if (const auto* task = std::get_if<TTask>(&item)) {
        // The reference may have no answer for a task; its spelling is then left out.
        if (const auto reference = reference::TaskAnswer(*task))
            spellings.push_back(reference->Answer);
    }
    // A copy, not a reference: the push_back calls that follow may move the vector's strings to
    // new storage.
    const std::string plain = spellings.front();
    spellings.push_back(Lowered(plain));
    // Not every spelling made here need be acceptable: a zero before a minus gives something like
    // 0-5. The sweep asks CheckItem about each one and passes over those it does not accept.
    spellings.push_back("0" + plain);
    if (const int base = WrittenBase(item); base != 0) {
        // The two ways of writing the base: 1A₁₆ with subscript digits and 1A(16) in brackets.
        spellings.push_back(plain + SubscriptNumber(base));
        spellings.push_back(plain + "(" + std::to_string(base) + ")");
    }
    return spellings;
}

// The parameter is the kind, so each kind is a test of its own with its own time limit, and a
// failure in one does not end the sweep of the others.
class RightAnswers : public testing::TestWithParam<TExerciseKind>
{
};

// The variants a kind's sweep takes: all of them, or as many as a few
// seconds hold for a kind whose answers are slow to check.
constexpr auto SweepTime = std::chrono::seconds(4);

// Looks for false alarms: for each item of the variants reached, each spelling that CheckItem
// accepts must get nothing from NamedMistake. The first one that does ends the test of that kind.
TEST_P(RightAnswers, areNoMistakeInAnyVariant)
{
    const auto start = std::chrono::steady_clock::now();
    int variants = 0;
    int spellingsChecked = 0;
    // The count of variants grows in the loop's step, which a break skips, so it holds only the
    // variants gone through to the end.
    for (int variant = MinVariant; variant <= MaxVariant; ++variant, ++variants) {
        // The clock is read once a variant and not inside it, so a variant once begun is checked
        // at all its levels, and the sweep may run over the limit by the time one variant takes.
        if (std::chrono::steady_clock::now() - start > SweepTime)
            break;
        for (TExerciseLevel level : KindLevels(GetParam())) {
            for (const TItem& item : VariantItems(variant, GetParam(), level)) {
                for (const std::string& spelling : RightSpellings(item)) {
                    // A spelling the reader does not take for the answer is none of its.
                    if (!CheckItem(spelling, item).IsRight())
                        continue;
                    ++spellingsChecked;
                    const std::optional<TNamedMistake> named = NamedMistake(item, spelling);
                    // The text streamed after the assertion is evaluated only when it fails, that
                    // is when a mistake was named and there is something to look into.
                    ASSERT_FALSE(named)
                        << "variant " << variant << ": " << ItemText(item, "", false) << " \""
                        << spelling << "\": " << MistakeText(*named);
                }
            }
        }
    }
    // The sweep reached far, and the answer line's spelling was always right.
    EXPECT_GE(variants, 300);
    // The 2 stands for the answer line's spelling with either separator. The other spellings come
    // on top, so this is a lower bound; it keeps the test from passing when nearly all spellings
    // were skipped as not right.
    EXPECT_GE(spellingsChecked, variants * 2 * ExercisesPerVariant);
    // Shows in the log how far each kind got, which for the slow ones depends on the machine.
    std::cout << KindRow(GetParam()).Option << ": " << variants << " variants, " << spellingsChecked
              << " right spellings\n";
}

// Read from the kind table itself, so a kind added there is swept without a change here.
std::vector<TExerciseKind> AllKinds()
{
    std::vector<TExerciseKind> kinds;
    for (const TKindRow& row : KindTable())
        kinds.push_back(row.Kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Mistakes, RightAnswers, testing::ValuesIn(AllKinds()),
                         [](const testing::TestParamInfo<TExerciseKind>& info) {
                             // A copy of the option, because the hyphens in it have to be changed:
                             // GoogleTest allows only letters, digits and underscores in a test's
                             // name.
                             std::string name(KindRow(info.param).Option);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// Reverses bytes, which is right for plain digits and letters only; a sign of several bytes, such
// as a subscript, would be torn apart.
std::string Reversed(std::string text)
{
    std::ranges::reverse(text);
    return text;
}

// Every variant's conversions from decimal with their whole digits reversed,
// where that changes them, and its between counts one off, are named so.
TEST(SpoiltAnswers, areNamedInEveryVariant)
{
    int named = 0;
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        for (const TExercise& exercise :
             VariantExercises(variant, TExerciseKind::FromDecimal, TExerciseLevel::Whole)) {
            // A zero at the end becomes a zero in front and is kept: 1010 gives 0101, which has to
            // be named just as 101 is.
            const std::string reversed = Reversed(exercise.Answer);
            // An answer that reads the same both ways, such as 101, is still right when reversed,
            // so there is no mistake to name.
            if (reversed == exercise.Answer)
                continue;
            EXPECT_EQ(NamedMistake(exercise, reversed), Mistake(TMistake::ReversedRemainders))
                << "variant " << variant << ": " << exercise.Number << " → " << exercise.Answer;
            ++named;
        }
        for (const TTask& task :
             VariantTasks(variant, TExerciseKind::Between, TExerciseLevel::Whole)) {
            // The count comes from the reference and not from the task's own answer, so an error
            // in the program's count would not carry over into what is expected here.
            const long long count = std::stoll(reference::TaskAnswer(task)->Answer);
            // The three differences the ends can explain: one bound counted, both counted, and the
            // + 1 left out.
            for (int difference : {1, 2, -1}) {
                EXPECT_EQ(NamedMistake(task, std::to_string(count + difference)), Ends(difference))
                    << "variant " << variant << ": " << TaskText(task, "", false);
                ++named;
            }
        }
    }
    // The 3 matches the three differences tried on each between task. The reversed conversions add
    // to the count, but how many depends on the answers skipped above for reading the same both
    // ways, so the check is a lower bound and not an exact number.
    EXPECT_GT(named, 9999 * 3 * ExercisesPerVariant);
}

} // namespace
