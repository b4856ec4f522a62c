// The answer reader and checker: right answers in every accepted form, each
// kind of wrong answer with its place, and texts that are not numbers.

#include "exercises/answers.h"
#include "exercises/exercises.h"
#include "exercises/kindtable.h"
#include "working/working.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace radix;

// Exercises whose answers the tables below are written against.
TExercise Whole45() // 45 -> 101101 in base 2
{
    // 45 is 32 + 8 + 4 + 1, so the answer has no fraction, and its digits mix ones and zeros
    // enough for a wrong one to be pinned to a place.
    return MakeExercise(TExerciseKind::FromDecimal, 10, 2, "45");
}
TExercise Hex26() // 26.5 -> 1A.8 in base 16
{
    // 26 is 1 × 16 + 10 and 0.5 × 16 is 8. This gives the tables a letter digit and digits on both
    // sides of the point.
    return MakeExercise(TExerciseKind::FromDecimal, 10, 16, "26.5");
}
TExercise Binary0375() // 0.375 -> 0.011 in base 2
{
    // 0.375 is 0.25 + 0.125, so the fraction ends by itself after three digits and nothing is cut.
    return MakeExercise(TExerciseKind::FromDecimal, 10, 2, "0.375");
}
TExercise CutTenth() // 0.1 -> 0.000110 in base 2, cut after six digits
{
    // The last argument stops the answer after six digits, since 0.1 never ends in base 2. The
    // sixth digit is a zero, which lets the tables try answers that leave it out.
    return MakeExercise(TExerciseKind::FromDecimal, 10, 2, "0.1", 6);
}

// One row shared by the three verdict tables below. Rows hold a builder, not an exercise, so a new
// row needs only a function and two texts.
struct TAnswerCase
{
    // Called anew by the test body and by PrintTo, so a builder has to return the same exercise
    // every time.
    TExercise (*Exercise)();
    const char* Text;
    // The whole verdict, compared character for character. Its opening word also tells the test
    // whether the answer counts as right.
    const char* Verdict;
};

// GoogleTest finds this overload through the type's namespace, so it has to stay beside the
// struct. It builds the exercise to show the expected answer next to the learner's text.
void PrintTo(const TAnswerCase& c, std::ostream* os)
{
    *os << c.Exercise().Answer << " <- \"" << c.Text << "\": " << c.Verdict;
}

class Verdicts : public ::testing::TestWithParam<TAnswerCase>
{
};

TEST_P(Verdicts, SayWhatIsWrong)
{
    const TVerdict verdict = CheckAnswer(GetParam().Text, GetParam().Exercise());
    EXPECT_EQ(VerdictText(verdict), GetParam().Verdict);
    // A right answer may carry a remark, as in "Верно; достаточно 6 знаков", so only the beginning
    // is matched. "Неверно" does not begin with "Верно", so one check serves both outcomes.
    EXPECT_EQ(verdict.IsRight(), std::string(GetParam().Verdict).starts_with("Верно"));
}

INSTANTIATE_TEST_SUITE_P(
    RightInEveryForm, Verdicts,
    ::testing::Values(
        TAnswerCase{Whole45, "101101", "Верно"}, TAnswerCase{Whole45, "101101.", "Верно"},
        TAnswerCase{Whole45, "101101,", "Верно"}, TAnswerCase{Whole45, "  101101\t", "Верно"},
        TAnswerCase{Whole45, "10 1101", "Верно"}, TAnswerCase{Whole45, "1 0 1 1 0 1", "Верно"},
        TAnswerCase{Whole45, "101\u00A0101", "Верно"},
        TAnswerCase{Whole45, "10\u202F1101", "Верно"}, TAnswerCase{Whole45, "0010 1101", "Верно"},
        TAnswerCase{Whole45, "101101.000", "Верно"}, TAnswerCase{Hex26, "1A.8", "Верно"},
        TAnswerCase{Hex26, "1a,8", "Верно"}, TAnswerCase{Hex26, "01A.80", "Верно"},
        TAnswerCase{Hex26, "1 A . 8", "Верно"}, TAnswerCase{Binary0375, "0.011", "Верно"},
        TAnswerCase{Binary0375, ".011", "Верно"}, TAnswerCase{Binary0375, ",011", "Верно"},
        TAnswerCase{Binary0375, "00,0110", "Верно"}, TAnswerCase{CutTenth, "0.000110", "Верно"},
        TAnswerCase{CutTenth, ",000 110", "Верно"},
        // Equal in value to the cut answer: its trailing zero may go, more may come.
        TAnswerCase{CutTenth, "0.00011", "Верно"}, TAnswerCase{CutTenth, "0.0001100", "Верно"},
        TAnswerCase{CutTenth, "0.000110000", "Верно"},
        // More right digits than the cut asks for (0.1 is 0.000110011… in base 2).
        TAnswerCase{CutTenth, "0.00011001", "Верно; достаточно 6 знаков"},
        TAnswerCase{CutTenth, "0,000110011001100", "Верно; достаточно 6 знаков"}));

// Digits are compared from the left before lengths are. 11101 is one digit short of 101101, yet
// its second digit already differs, so that is the verdict; 10110 agrees as far as it goes and is
// therefore short of digits. Places skip blanks and extra leading zeros: 001111 01 is judged as
// 111101. A wrong whole part is told before a missing fraction, as 11 against 0.011 shows, and an
// extra minus before either.
INSTANTIATE_TEST_SUITE_P(
    WrongWithItsPlace, Verdicts,
    ::testing::Values(TAnswerCase{Whole45, "111101", "Неверно: 2-я цифра целой части"},
                      TAnswerCase{Whole45, "001111 01", "Неверно: 2-я цифра целой части"},
                      TAnswerCase{Whole45, "101100", "Неверно: 6-я цифра целой части"},
                      TAnswerCase{Whole45, "11101", "Неверно: 2-я цифра целой части"},
                      TAnswerCase{Whole45, "10110", "Неверно: не хватает цифр в целой части"},
                      TAnswerCase{Whole45, "1011010", "Неверно: лишние цифры в целой части"},
                      TAnswerCase{Whole45, "101101.1", "Неверно: лишние цифры после точки"},
                      TAnswerCase{Whole45, "-101101", "Неверно: лишний минус"},
                      TAnswerCase{Whole45, "0", "Неверно: 1-я цифра целой части"},
                      TAnswerCase{Hex26, "1B.8", "Неверно: 2-я цифра целой части"},
                      TAnswerCase{Hex26, "1A.9", "Неверно: 1-я цифра после точки"},
                      TAnswerCase{Hex26, "1A", "Неверно: не хватает цифр после точки"},
                      TAnswerCase{Binary0375, "0.010", "Неверно: 3-я цифра после точки"},
                      TAnswerCase{Binary0375, "0.01", "Неверно: не хватает цифр после точки"},
                      TAnswerCase{Binary0375, "0.0111", "Неверно: лишние цифры после точки"},
                      TAnswerCase{Binary0375, "1.011", "Неверно: 1-я цифра целой части"},
                      TAnswerCase{Binary0375, "11", "Неверно: 1-я цифра целой части"},
                      TAnswerCase{Binary0375, "-0.011", "Неверно: лишний минус"},
                      // A cut answer needs its digits, the last one cut, not rounded;
                      // digits past the cut are judged against the number's own.
                      TAnswerCase{CutTenth, "0.0001", "Неверно: не хватает цифр после точки"},
                      TAnswerCase{CutTenth, "0.000111", "Неверно: 6-я цифра после точки"},
                      TAnswerCase{CutTenth, "0.0001101", "Неверно: 7-я цифра после точки"},
                      // A trailing zero where the answer has a digit is a wrong digit.
                      TAnswerCase{Binary0375, "0.0100", "Неверно: 3-я цифра после точки"},
                      // The fraction is named after the point the learner typed.
                      TAnswerCase{Hex26, "1A,9", "Неверно: 1-я цифра после запятой"},
                      TAnswerCase{Binary0375, ",01", "Неверно: не хватает цифр после запятой"},
                      TAnswerCase{Whole45, "101101,01", "Неверно: лишние цифры после запятой"},
                      // No whole part before the point of an answer that has one.
                      TAnswerCase{Hex26, ",8", "Неверно: нет целой части"},
                      TAnswerCase{Hex26, "-,8", "Неверно: лишний минус"}));

// Here places count from 1 in the text as typed, unlike the digit places of the table above: in
// "10 1x" the blank is third and x is fifth. A minus is accepted only ahead of everything but
// blanks, so the second one in "--1" and the one in ".-1" are both refused at place 2. When adding
// a row, remember that a \x escape swallows every hex digit after it.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, Verdicts,
    ::testing::Values(
        TAnswerCase{Whole45, "", "Неверно: ответ пустой"},
        TAnswerCase{Whole45, " \t\u00A0", "Неверно: ответ пустой"},
        TAnswerCase{Whole45, "1012",
                    "Неверно: не число в системе с основанием 2 — «2» на 4-м месте"},
        TAnswerCase{Whole45, "10 1x",
                    "Неверно: не число в системе с основанием 2 — «x» на 5-м месте"},
        // Places count characters, blanks and two-byte ones included.
        TAnswerCase{Whole45, "1\u00A0\u00A02",
                    "Неверно: не число в системе с основанием 2 — «2» на 4-м месте"},
        TAnswerCase{Whole45, "ё1", "Неверно: не число в системе с основанием 2 — «ё» на 1-м месте"},
        // The minus sign and the en dash are a minus, as the hyphen is.
        TAnswerCase{Whole45, "−101101", "Неверно: лишний минус"},
        TAnswerCase{Whole45, "–101101", "Неверно: лишний минус"},
        TAnswerCase{Hex26, "1G.8",
                    "Неверно: не число в системе с основанием 16 — «G» на 2-м месте"},
        // A Cyrillic letter that looks like a digit is not one.
        TAnswerCase{Hex26, "1А.8",
                    "Неверно: не число в системе с основанием 16 — «А» на 2-м месте"},
        TAnswerCase{Whole45, "1\a",
                    "Неверно: не число в системе с основанием 2 — «␇» на 2-м месте"},
        TAnswerCase{Whole45, "10\u202E1",
                    "Неверно: не число в системе с основанием 2 — «�» на 3-м месте"},
        // Shown as the command line's messages show them: nothing that hides,
        // reorders or breaks the verdict, and a lone combining mark on a circle.
        TAnswerCase{Whole45, "1\u061C",
                    "Неверно: не число в системе с основанием 2 — «�» на 2-м месте"},
        TAnswerCase{Whole45, "1\u2028",
                    "Неверно: не число в системе с основанием 2 — «�» на 2-м месте"},
        TAnswerCase{Whole45, "1\u200B",
                    "Неверно: не число в системе с основанием 2 — «�» на 2-м месте"},
        TAnswerCase{Whole45, "1\u0301",
                    "Неверно: не число в системе с основанием 2 — «◌́» на 2-м месте"},
        TAnswerCase{Whole45, "1\xFF",
                    "Неверно: не число в системе с основанием 2 — байт 0xFF на 2-м месте"},
        TAnswerCase{Whole45, "\xC0\xAF", // an overlong "/"
                    "Неверно: не число в системе с основанием 2 — байт 0xC0 на 1-м месте"},
        TAnswerCase{Whole45, "1\xE2\x82", // cut short
                    "Неверно: не число в системе с основанием 2 — байт 0xE2 на 2-м месте"},
        TAnswerCase{Whole45, "1.0.1", "Неверно: не число — второй разделитель «.» на 4-м месте"},
        TAnswerCase{Whole45, "1,0.1", "Неверно: не число — второй разделитель «.» на 4-м месте"},
        TAnswerCase{Whole45, "1-01", "Неверно: не число — минус на 2-м месте, а не в начале"},
        TAnswerCase{Whole45, "--1", "Неверно: не число — минус на 2-м месте, а не в начале"},
        TAnswerCase{Whole45, ".-1", "Неверно: не число — минус на 2-м месте, а не в начале"},
        TAnswerCase{Whole45, ".", "Неверно: не число — в ответе нет ни одной цифры"},
        TAnswerCase{Whole45, " - , ", "Неверно: не число — в ответе нет ни одной цифры"}));

TEST(ReadAnswer, KeepsTheDigitsInUpperCaseWithoutBlanks)
{
    // The text mixes blanks, a minus, a comma and lower case. The leading zero survives in "01A",
    // so reading does not trim it; ignoring it is left to the comparison.
    const TAnswerReading reading = ReadAnswer(" -0 1a,b 8", 16);
    ASSERT_TRUE(reading.IsNumber());
    EXPECT_TRUE(reading.Negative);
    EXPECT_TRUE(reading.HasPoint);
    EXPECT_EQ(reading.WholeDigits, "01A");
    EXPECT_EQ(reading.FractionDigits, "B8");
}

TEST(ReadAnswer, ReadsEveryDigitOfTheBaseAndNoneAbove)
{
    for (int base = MinBase; base <= MaxBase; ++base) {
        // Values run past the base on purpose, to meet digits that must be refused: in base 10, 9
        // is read and A is not.
        for (int value = 0; value < 16; ++value) {
            const std::string upper(1, "0123456789ABCDEF"[value]);
            const std::string lower(1, "0123456789abcdef"[value]);
            // For values below ten both strings are the same; from ten on, they check that either
            // case of a letter is taken.
            for (const std::string& text : {upper, lower}) {
                const TAnswerReading reading = ReadAnswer(text, base);
                EXPECT_EQ(reading.IsNumber(), value < base) << text << " in base " << base;
                // Both spellings are expected to come back as the upper-case digit.
                if (value < base)
                    EXPECT_EQ(reading.WholeDigits, upper);
                else
                    EXPECT_EQ(reading.Fault, TAnswerFault::NotADigit);
            }
        }
    }
}

TEST(VerdictText, NamesTheExercisesSeparatorWhereTheAnswerHasNone)
{
    // "1A" has no separator of its own, so the one passed in is named.
    EXPECT_EQ(VerdictText(CheckAnswer("1A", Hex26()), ","),
              "Неверно: не хватает цифр после запятой");
    EXPECT_EQ(VerdictText(CheckAnswer("1A", Hex26()), "."), "Неверно: не хватает цифр после точки");
    // The learner typed a point, and it wins over the comma passed in.
    EXPECT_EQ(VerdictText(CheckAnswer("1A.9", Hex26()), ","), "Неверно: 1-я цифра после точки");
}

TEST(CompareAnswer, TellsTheSignOfANegativeAnswer)
{
    // The expected answer is given directly as text, because none of the builders above makes a
    // negative one.
    EXPECT_TRUE(CompareAnswer("-1A.8", 16, "-1A.8", 0).IsRight());
    EXPECT_EQ(VerdictText(CompareAnswer("1A.8", 16, "-1A.8", 0)), "Неверно: не хватает минуса");
    // Zero has no sign.
    EXPECT_TRUE(CompareAnswer("-0.0", 2, "0", 0).IsRight());
}

// The row of the working that gives the first wrong digit is the row whose
// digit the answer has there.
struct TRowCase
{
    TExercise (*Exercise)();
    const char* Text;
    bool Division;
    // Counted from 0 in the order the steps are worked. Division yields the last whole digit
    // first, so for 45 the remainders are 1, 0, 1, 1, 0, 1, and the second digit of 101101 comes
    // from row 4. Multiplication yields fraction digits in reading order, so the third is row 2.
    std::size_t Row;
};

class WorkingRows : public ::testing::TestWithParam<TRowCase>
{
};

// Checks the row twice: against the table, and against the working itself, whose digit in that row
// must be the one the answer has at the faulty place.
TEST_P(WorkingRows, GiveTheFirstWrongDigit)
{
    const TExercise exercise = GetParam().Exercise();
    const TVerdict verdict = CheckAnswer(GetParam().Text, exercise);
    const std::optional<TWorkingRow> row = WorkingRowOf(verdict, exercise);
    // Stops the test here, as the lines below dereference the row.
    ASSERT_TRUE(row.has_value()) << VerdictText(verdict);
    EXPECT_EQ(row->Table == TStepKind::Division, GetParam().Division);
    EXPECT_EQ(row->Row, GetParam().Row);

    const TWorking working = WorkOut(exercise.Number, ".", exercise.ToBase);
    // For a whole answer nothing is found, which does no harm: the position is used only for
    // multiplication rows.
    const std::size_t point = exercise.Answer.find('.');
    if (row->Table == TStepKind::Division) {
        // Digit counts from 1, and the whole part starts the answer, hence the minus one.
        const char expected = exercise.Answer[verdict.Digit - 1];
        EXPECT_EQ(DigitValue(expected), working.Steps.Divisions.at(row->Row).Remainder);
    } else {
        // The first fraction digit stands right after the point, so no minus one is needed. In
        // 0.000110 the point is at index 1, and fraction digit 5 is at index 6, a 1.
        const char expected = exercise.Answer[point + verdict.Digit];
        EXPECT_EQ(DigitValue(expected), working.Steps.Multiplications.at(row->Row).Digit);
    }
}

// Answers that are too short also lead to a row, that of the first digit left out: 10110 lacks the
// sixth digit, which is row 0, and 1 lacks the second, which is row 4.
INSTANTIATE_TEST_SUITE_P(
    FromDecimal, WorkingRows,
    ::testing::Values(TRowCase{Whole45, "111101", true, 4}, TRowCase{Whole45, "101100", true, 0},
                      TRowCase{Whole45, "10110", true, 0}, TRowCase{Whole45, "1", true, 4},
                      TRowCase{Hex26, "2A.8", true, 1}, TRowCase{Hex26, "1A", false, 0},
                      TRowCase{Binary0375, "0.010", false, 2},
                      TRowCase{CutTenth, "0.000100", false, 4}));

TEST(WorkingRowOf, IsNothingWithoutARow)
{
    const TExercise whole = Whole45();
    EXPECT_FALSE(WorkingRowOf(CheckAnswer("101101", whole), whole));
    // The answer has six digits, so no division stands behind a seventh.
    EXPECT_FALSE(WorkingRowOf(CheckAnswer("1011011", whole), whole));
    EXPECT_FALSE(WorkingRowOf(CheckAnswer("1012", whole), whole));
    const TExercise fraction = Binary0375();
    EXPECT_FALSE(WorkingRowOf(CheckAnswer("1.011", fraction), fraction)); // 0 takes no division
    const TExercise toDecimal = MakeExercise(TExerciseKind::ToDecimal, 2, 10, "101101");
    // 101101 is 45, so 44 has a wrong second digit, but an exercise into decimal has no row to
    // point to even then.
    EXPECT_FALSE(WorkingRowOf(CheckAnswer("44", toDecimal), toDecimal));
}

} // namespace
