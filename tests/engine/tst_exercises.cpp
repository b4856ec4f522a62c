// The exercises: their answers, the variants a class is given, and the
// texts and solutions the practice window and the worksheet show.

#include "exercises/exercises.h"
#include "exercises/exercisetexts.h"
#include "exercises/kinds/fromdecimal.h"
#include "exercises/kinds/groups.h"
#include "exercises/kinds/todecimal.h"
#include "exercises/kindtable.h"
#include "exercises/worksheet.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace radix;

// Checks an exercise from its making to its printed page: the exact answer, the inputs refused,
// the ten drawn for a numbered variant, and the texts, worksheets and solutions written from it.
// Tables of rows drive the parameterised tests, which pass a row through MakeExercise and compare
// the result or expect a throw. The remaining tests start from VariantExercises, which draws by
// variant, kind and level, and hold the drawn exercises against the sheet functions and against
// the working that the converter does on its own. Nothing is shared between tests, so they can run
// in any order.
constexpr TExerciseKind FromDecimal = TExerciseKind::FromDecimal;
constexpr TExerciseKind ToDecimal = TExerciseKind::ToDecimal;
constexpr TExerciseKind Groups = TExerciseKind::Groups;

// One row for MakeExercise. The same type serves rows that must succeed, rows that must be
// refused, and the exercises inside the text and solution tables further down.
struct TExerciseCase
{
    TExerciseKind Kind;
    int FromBase;
    int ToBase;
    const char* Number;
    // Digits kept after the point when the answer does not end. 0 asks for the exact answer, so
    // 0.5 to base 3 needs a positive value here while 0.375 to base 2 must have 0.
    int CutDigits;
    // Read only by the Answers suite. Rows of the other suites leave it empty, and an empty string
    // there says nothing of the expected result.
    const char* Answer;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const TExerciseCase& c, std::ostream* os)
{
    *os << c.Number << " from " << c.FromBase << " to " << c.ToBase << " cut " << c.CutDigits;
}

// Holds no state: it only ties the row type to the suite, so that the rows can be added kind by
// kind below.
class Answers : public ::testing::TestWithParam<TExerciseCase>
{
};

// The level is not a column of the table but follows from the number as typed: "45" has no point
// and must come out Whole, "0.375" has one and must come out Fraction. The base of the answer
// plays no part in it.
TEST_P(Answers, AreExact)
{
    const TExerciseCase& c = GetParam();
    const TExercise exercise = MakeExercise(c.Kind, c.FromBase, c.ToBase, c.Number, c.CutDigits);
    EXPECT_EQ(exercise.Answer, c.Answer);
    EXPECT_EQ(exercise.CutDigits, c.CutDigits);
    EXPECT_EQ(exercise.Level, std::string(c.Number).find('.') == std::string::npos
                                  ? TExerciseLevel::Whole
                                  : TExerciseLevel::Fraction);
}

// Fractions are checked by repeated multiplication: 0.375 to base 2 gives 0.75, 1.5, 1.0, whose
// whole parts are the digits 011. 0.125 to base 6 gives 0.75, 4.5, 3.0, hence 0.043. The last row
// is the longest cut allowed here: the zero before the point and 11 digits make twelve, and one
// digit more is among the refused rows.
INSTANTIATE_TEST_SUITE_P(
    FromDecimal, Answers,
    ::testing::Values(TExerciseCase{FromDecimal, 10, 2, "45", 0, "101101"},
                      TExerciseCase{FromDecimal, 10, 16, "200", 0, "C8"},
                      TExerciseCase{FromDecimal, 10, 7, "93", 0, "162"},
                      TExerciseCase{FromDecimal, 10, 2, "0.375", 0, "0.011"},
                      TExerciseCase{FromDecimal, 10, 16, "26.5", 0, "1A.8"},
                      TExerciseCase{FromDecimal, 10, 5, "12.2", 0, "22.1"},
                      TExerciseCase{FromDecimal, 10, 6, "0.125", 0, "0.043"},
                      TExerciseCase{FromDecimal, 10, 3, "0.5", 4, "0.1111"},
                      // Cut, not rounded; the trailing zero is a digit of the cut.
                      TExerciseCase{FromDecimal, 10, 2, "0.1", 6, "0.000110"},
                      TExerciseCase{FromDecimal, 10, 2, "0.1", 5, "0.00011"},
                      TExerciseCase{FromDecimal, 10, 3, "0.5", 11, "0.11111111111"}));

INSTANTIATE_TEST_SUITE_P(ToDecimal, Answers,
                         ::testing::Values(TExerciseCase{ToDecimal, 2, 10, "101101", 0, "45"},
                                           TExerciseCase{ToDecimal, 16, 10, "FF", 0, "255"},
                                           TExerciseCase{ToDecimal, 2, 10, "101.011", 0, "5.375"},
                                           TExerciseCase{ToDecimal, 8, 10, "0.4", 0, "0.5"},
                                           TExerciseCase{ToDecimal, 16, 10, "0.01", 0,
                                                         "0.00390625"},
                                           TExerciseCase{ToDecimal, 6, 10, "0.3", 0, "0.5"},
                                           TExerciseCase{ToDecimal, 3, 10, "0.1", 5, "0.33333"},
                                           TExerciseCase{ToDecimal, 3, 10, "12.21", 4, "5.7777"},
                                           TExerciseCase{ToDecimal, 7, 10, "0.6", 3, "0.857"}));

// Groups are counted from the point outwards and filled up with zeros: 11010.1 becomes 0001 1010 .
// 1000, which is 1A.8. The other way the filling must go again: 17.4 in base 8 is 001 111 . 100,
// and the answer is 1111.1.
INSTANTIATE_TEST_SUITE_P(Groups, Answers,
                         ::testing::Values(TExerciseCase{Groups, 2, 8, "101101", 0, "55"},
                                           TExerciseCase{Groups, 2, 16, "11010.1", 0, "1A.8"},
                                           TExerciseCase{Groups, 2, 8, "1.01", 0, "1.2"},
                                           TExerciseCase{Groups, 8, 2, "17.4", 0, "1111.1"},
                                           TExerciseCase{Groups, 16, 2, "A5", 0, "10100101"},
                                           TExerciseCase{Groups, 16, 2, "0.C", 0, "0.11"}));

// A suite of its own, although the rows have the same type as those of Answers: rows are added by
// fixture, and these must end in an exception.
class NotExercises : public ::testing::TestWithParam<TExerciseCase>
{
};

// The type of the exception is part of the check. A std::out_of_range, which a bad variant or
// count gives, would fail here.
TEST_P(NotExercises, AreRefused)
{
    const TExerciseCase& c = GetParam();
    EXPECT_THROW(MakeExercise(c.Kind, c.FromBase, c.ToBase, c.Number, c.CutDigits),
                 std::invalid_argument);
}

// The numbers are valid in their own bases, so the pair of bases is the only ground for refusal.
// One side must be 10 for the decimal kinds, but not both; for Groups one side must be 2, which
// rules out 8 to 16, and the other 8 or 16, which rules out 4 and 10.
INSTANTIATE_TEST_SUITE_P(BasesTheKindDoesNotUse, NotExercises,
                         ::testing::Values(TExerciseCase{FromDecimal, 2, 8, "101", 0, ""},
                                           TExerciseCase{FromDecimal, 10, 10, "45", 0, ""},
                                           TExerciseCase{FromDecimal, 10, 17, "45", 0, ""},
                                           TExerciseCase{FromDecimal, 10, 1, "45", 0, ""},
                                           TExerciseCase{ToDecimal, 2, 8, "101", 0, ""},
                                           TExerciseCase{ToDecimal, 0, 10, "101", 0, ""},
                                           TExerciseCase{Groups, 8, 16, "17", 0, ""},
                                           TExerciseCase{Groups, 2, 4, "101", 0, ""},
                                           TExerciseCase{Groups, 2, 10, "101", 0, ""}));

// The bases are good in these rows and the spelling is not: needless zeros at either end, a point
// without a digit on one side, nothing at all, a sign, a space, small letters, digits the base
// does not have, two points. The last row has 13 digits; its value is only 5461, so it is the
// length of the number, not of the answer, that refuses it.
INSTANTIATE_TEST_SUITE_P(NumbersNotInPlainForm, NotExercises,
                         ::testing::Values(TExerciseCase{FromDecimal, 10, 2, "045", 0, ""},
                                           TExerciseCase{FromDecimal, 10, 2, "4.50", 0, ""},
                                           TExerciseCase{FromDecimal, 10, 2, ".5", 0, ""},
                                           TExerciseCase{FromDecimal, 10, 2, "5.", 0, ""},
                                           TExerciseCase{FromDecimal, 10, 2, "", 0, ""},
                                           TExerciseCase{FromDecimal, 10, 2, "-5", 0, ""},
                                           TExerciseCase{FromDecimal, 10, 2, "1 5", 0, ""},
                                           TExerciseCase{ToDecimal, 16, 10, "ff", 0, ""},
                                           TExerciseCase{ToDecimal, 16, 10, "1G", 0, ""},
                                           TExerciseCase{ToDecimal, 2, 10, "12", 0, ""},
                                           TExerciseCase{ToDecimal, 2, 10, "1.0.1", 0, ""},
                                           TExerciseCase{ToDecimal, 2, 10, "1010101010101", 0,
                                                         ""}));

// A cut must be given exactly when the answer does not end, and whole and fraction digits together
// may not pass twelve. 8191 is 2¹³ − 1, thirteen ones in binary. 100.5 to base 3 has the whole
// part 10201, so a cut to 8 makes thirteen digits, though 8 would be allowed for 0.5.
INSTANTIATE_TEST_SUITE_P(
    AnswersThatDoNotFit, NotExercises,
    ::testing::Values(TExerciseCase{FromDecimal, 10, 2, "8191", 0, ""},  // 13 digits
                      TExerciseCase{FromDecimal, 10, 2, "0.5", 3, ""},   // ends: no cut
                      TExerciseCase{FromDecimal, 10, 3, "0.5", 0, ""},   // never ends
                      TExerciseCase{FromDecimal, 10, 3, "100.5", 8, ""}, // 5 + 8 digits
                      TExerciseCase{FromDecimal, 10, 3, "0.5", 12, ""},  // "0." and 12
                      TExerciseCase{FromDecimal, 10, 3, "0.5", -1, ""},
                      TExerciseCase{ToDecimal, 16, 10, "0.001", 0, ""})); // 0.000244140625

// Variants a class may be given: the same exercises on every machine and
// build. These are the exercises the draws gave when they were written.
struct TPinnedCase
{
    int Variant;
    TExerciseKind Kind;
    TExerciseLevel Level;
    // The complete text, heading and last newline included, compared byte for byte.
    const char* Worksheet;
};

// Names the variant with the kind and level as numbers, and leaves out the expected worksheet,
// which would bury the failure in ten lines of text.
void PrintTo(const TPinnedCase& c, std::ostream* os)
{
    *os << "variant " << c.Variant << ", " << static_cast<int>(c.Kind) << ", "
        << static_cast<int>(c.Level);
}

class PinnedVariants : public ::testing::TestWithParam<TPinnedCase>
{
};

// The text passes through the draw, the choice of cuts, the heading and the notation, so a changed
// word fails here just as a changed draw does. The difference in the output tells which it was:
// numbers and bases, or only the wording around them.
TEST_P(PinnedVariants, SetTheirExercises)
{
    const TPinnedCase& c = GetParam();
    EXPECT_EQ(WorksheetText(c.Variant, c.Kind, c.Level, ".", false), c.Worksheet);
}

// The rows cover every kind at both levels. 17 and 18 are neighbours of one kind and level, and
// show that the next number gives a different sheet. A cut appears only where the answer does not
// end: 0.5625 to base 8 is 0.44 exactly and has none, while 0.6 to base 11 has one.
INSTANTIATE_TEST_SUITE_P(
    Fixed, PinnedVariants,
    ::testing::Values(TPinnedCase{17, TExerciseKind::FromDecimal, TExerciseLevel::Whole,
                                  "Вариант 17: из десятичной, целые числа\n"
                                  "1. 34961₁₀ → ?₁₆\n"
                                  "2. 87₁₀ → ?₁₂\n"
                                  "3. 137₁₀ → ?₁₃\n"
                                  "4. 11₁₀ → ?₈\n"
                                  "5. 149₁₀ → ?₇\n"
                                  "6. 1211₁₀ → ?₁₄\n"
                                  "7. 767₁₀ → ?₆\n"
                                  "8. 177₁₀ → ?₁₅\n"
                                  "9. 778₁₀ → ?₂\n"
                                  "10. 550₁₀ → ?₃\n"},
                      TPinnedCase{18, TExerciseKind::FromDecimal, TExerciseLevel::Whole,
                                  "Вариант 18: из десятичной, целые числа\n"
                                  "1. 90₁₀ → ?₁₂\n"
                                  "2. 562₁₀ → ?₅\n"
                                  "3. 866₁₀ → ?₂\n"
                                  "4. 1813₁₀ → ?₈\n"
                                  "5. 124₁₀ → ?₆\n"
                                  "6. 366₁₀ → ?₄\n"
                                  "7. 37527₁₀ → ?₁₆\n"
                                  "8. 527₁₀ → ?₇\n"
                                  "9. 42₁₀ → ?₉\n"
                                  "10. 154₁₀ → ?₁₄\n"},
                      TPinnedCase{1, TExerciseKind::FromDecimal, TExerciseLevel::Fraction,
                                  "Вариант 1: из десятичной, с дробной частью\n"
                                  "1. 0.5625₁₀ → ?₈\n"
                                  "2. 54.765625₁₀ → ?₁₆\n"
                                  "3. 0.6₁₀ → ?₁₁ (до 5 знаков)\n"
                                  "4. 0.7₁₀ → ?₁₃ (до 3 знаков)\n"
                                  "5. 0.3₁₀ → ?₅ (до 4 знаков)\n"
                                  "6. 0.99₁₀ → ?₇ (до 4 знаков)\n"
                                  "7. 20.58₁₀ → ?₆ (до 3 знаков)\n"
                                  "8. 47.5₁₀ → ?₁₅ (до 6 знаков)\n"
                                  "9. 0.375₁₀ → ?₂\n"
                                  "10. 0.9375₁₀ → ?₄\n"},
                      TPinnedCase{4711, TExerciseKind::ToDecimal, TExerciseLevel::Whole,
                                  "Вариант 4711: в десятичную, целые числа\n"
                                  "1. 110101₃ → ?₁₀\n"
                                  "2. 353₇ → ?₁₀\n"
                                  "3. 7226₈ → ?₁₀\n"
                                  "4. 25533₆ → ?₁₀\n"
                                  "5. 11000010₂ → ?₁₀\n"
                                  "6. 69₁₂ → ?₁₀\n"
                                  "7. 815₉ → ?₁₀\n"
                                  "8. 22₁₁ → ?₁₀\n"
                                  "9. DE5₁₆ → ?₁₀\n"
                                  "10. 301₅ → ?₁₀\n"},
                      TPinnedCase{2, TExerciseKind::ToDecimal, TExerciseLevel::Fraction,
                                  "Вариант 2: в десятичную, с дробной частью\n"
                                  "1. 37.75₈ → ?₁₀\n"
                                  "2. 88.35₉ → ?₁₀ (до 4 знаков)\n"
                                  "3. 9C.1E₁₆ → ?₁₀\n"
                                  "4. 2.303₄ → ?₁₀\n"
                                  "5. 0.12₅ → ?₁₀\n"
                                  "6. 3.3₇ → ?₁₀ (до 4 знаков)\n"
                                  "7. 0.12₃ → ?₁₀ (до 3 знаков)\n"
                                  "8. 111.11111₂ → ?₁₀\n"
                                  "9. 5.4₆ → ?₁₀ (до 5 знаков)\n"
                                  "10. 83.3₁₄ → ?₁₀ (до 3 знаков)\n"},
                      TPinnedCase{9999, TExerciseKind::Groups, TExerciseLevel::Whole,
                                  "Вариант 9999: между 2, 8 и 16, целые числа\n"
                                  "1. 11001₂ → ?₈\n"
                                  "2. B38₁₆ → ?₂\n"
                                  "3. 27₈ → ?₂\n"
                                  "4. 1010001100₂ → ?₁₆\n"
                                  "5. 11000111₂ → ?₈\n"
                                  "6. 10110₂ → ?₁₆\n"
                                  "7. 627₁₆ → ?₂\n"
                                  "8. 1001111₂ → ?₁₆\n"
                                  "9. 21₈ → ?₂\n"
                                  "10. 111100₂ → ?₈\n"},
                      TPinnedCase{500, TExerciseKind::Groups, TExerciseLevel::Fraction,
                                  "Вариант 500: между 2, 8 и 16, с дробной частью\n"
                                  "1. 111010.001101₂ → ?₁₆\n"
                                  "2. 60.6₈ → ?₂\n"
                                  "3. A4.3₁₆ → ?₂\n"
                                  "4. 67.75₈ → ?₂\n"
                                  "5. 100101.001101₂ → ?₈\n"
                                  "6. 110000.0011₂ → ?₈\n"
                                  "7. 11011.011₂ → ?₈\n"
                                  "8. 4.1₁₆ → ?₂\n"
                                  "9. 100.011₂ → ?₁₆\n"
                                  "10. 1.01₂ → ?₁₆\n"}));

// Both ends of the range are tried from either side, since an error of one in the check would show
// only there.
TEST(VariantExercises, KnowsOnlyTheVariantsOneTo9999)
{
    for (int variant : {0, -1, 10000})
        EXPECT_THROW(VariantExercises(variant, FromDecimal, TExerciseLevel::Whole),
                     std::out_of_range);
    // Without a count the usual number is drawn.
    for (int variant : {1, 9999})
        EXPECT_EQ(VariantExercises(variant, Groups, TExerciseLevel::Fraction).size(),
                  static_cast<std::size_t>(ExercisesPerVariant));
}

// Any count begins with the usual ten (or the first of them), and never sets
// one exercise twice.
TEST(VariantExercises, KeepTheirFirstTenWhateverTheCount)
{
    for (TExerciseKind kind : {FromDecimal, ToDecimal, Groups}) {
        for (TExerciseLevel level : {TExerciseLevel::Whole, TExerciseLevel::Fraction}) {
            for (int variant : {1, 17, 9999}) {
                // Drawn without a count: the sheet that every other count is held against.
                const std::vector<TExercise> ten = VariantExercises(variant, kind, level);
                for (int count = MinExercisesPerVariant; count <= MaxExercisesPerVariant; ++count) {
                    const std::vector<TExercise> exercises =
                        VariantExercises(variant, kind, level, count);
                    // Must stop the test on failure: std::equal below reads as many elements from
                    // exercises as it is told, and would run past the end of a shorter list.
                    ASSERT_EQ(exercises.size(), static_cast<std::size_t>(count));
                    // For a count below ten only that many can be compared; from ten on, the whole
                    // usual sheet must stand at the front.
                    const std::size_t kept = std::min<std::size_t>(count, ten.size());
                    EXPECT_TRUE(std::equal(ten.begin(), ten.begin() + kept, exercises.begin()));
                    // The written task serves as the identity of an exercise, since it holds the
                    // number, both bases and the cut. A set drops repeats, so a smaller size than
                    // the list's means that some task was set twice.
                    std::set<std::string> tasks;
                    for (const TExercise& exercise : exercises)
                        tasks.insert(ExerciseText(exercise, "."));
                    EXPECT_EQ(tasks.size(), exercises.size()) << variant << " count " << count;
                }
            }
        }
    }
    // Zero is refused as well; it does not stand for the usual count.
    for (int count : {0, MinExercisesPerVariant - 1, MaxExercisesPerVariant + 1})
        EXPECT_THROW(VariantExercises(1, Groups, TExerciseLevel::Whole, count), std::out_of_range);
}

// The sheet the command line prints and the pages lay out: the worksheet's
// heading and lines, and with solutions each exercise's.
TEST(Worksheet, SheetHoldsTheLinesAndSolutionsOfAnyCount)
{
    // Thirteen goes past the usual ten, so the lines and solutions beyond them are covered too.
    const std::vector<TExercise> exercises =
        VariantExercises(42, FromDecimal, TExerciseLevel::Fraction, 13);
    // With both closing flags set, the lines carry the answers and the solutions are filled in;
    // the call further down clears both and must get no solutions.
    const TWorksheetSheet sheet =
        WorksheetSheet(42, FromDecimal, TExerciseLevel::Fraction, 13, ",", true, true);
    EXPECT_EQ(sheet.Heading, WorksheetHeading(42, FromDecimal, TExerciseLevel::Fraction));
    // The sizes are asserted before the loop indexes both lists by the exercises' own count.
    ASSERT_EQ(sheet.Lines.size(), exercises.size());
    ASSERT_EQ(sheet.Solutions.size(), exercises.size());
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        EXPECT_EQ(sheet.Lines[i], ExerciseLine(static_cast<int>(i + 1), exercises[i], ",", true));
        EXPECT_EQ(sheet.Solutions[i], ExerciseWorkingText(exercises[i], ","));
    }
    EXPECT_TRUE(
        WorksheetSheet(42, Groups, TExerciseLevel::Whole, 5, ".", false, false).Solutions.empty());
    // A conversion from decimal has its working, the others their solution.
    EXPECT_NE(ExerciseWorkingText(exercises[0], ",").find("Ход перевода"), std::string::npos);
    // For this kind ExerciseWorkingText hands on SolutionText unchanged.
    const TExercise groups = VariantExercises(42, Groups, TExerciseLevel::Whole).front();
    EXPECT_EQ(ExerciseWorkingText(groups, "."), SolutionText(groups, "."));
}

// What a page asks of the pupil: a sentence of its own for each kind, the
// cut said where the level has cut answers.
TEST(Worksheet, TellsTheTaskOfEachKindInWords)
{
    // Gathers the six sentences, to count at the end how many are different.
    std::set<std::string> tasks;
    for (TExerciseKind kind : {FromDecimal, ToDecimal, Groups}) {
        for (TExerciseLevel level : {TExerciseLevel::Whole, TExerciseLevel::Fraction}) {
            const std::string task = TaskInWords(kind, level);
            EXPECT_TRUE(task.starts_with("Переведите числа ")) << task;
            EXPECT_TRUE(task.ends_with(".")) << task;
            tasks.insert(task);
            // Whether a level has cut answers is found from the exercises themselves, over the
            // first fifty variants, and not written down here. The sentence must then speak of
            // cutting exactly when one was found, so a kind whose draws begin or cease to cut
            // fails until its sentence follows.
            bool cut = false;
            for (int variant = 1; variant <= 50; ++variant) {
                for (const TExercise& exercise : VariantExercises(variant, kind, level))
                    cut = cut || exercise.IsCut();
            }
            EXPECT_EQ(task.find("без округления") != std::string::npos, cut) << task;
        }
    }
    // Groups read alike whole or with a fraction; the others differ by the cut.
    EXPECT_EQ(tasks.size(), 5u);
}

TEST(VariantExercises, DifferForEachKindAndLevelOfAVariant)
{
    // Six sheets of one variant number, three kinds at two levels. If the draw left the kind or
    // the level out of account, two of them could coincide and the set would hold fewer.
    std::set<std::string> worksheets;
    for (TExerciseKind kind : {FromDecimal, ToDecimal, Groups}) {
        for (TExerciseLevel level : {TExerciseLevel::Whole, TExerciseLevel::Fraction}) {
            // Only the numbers are joined, not the bases, so sheets that differ in nothing but the
            // target base would count as the same. The space keeps "1 23" apart from "12 3".
            std::string exercises;
            for (const TExercise& exercise : VariantExercises(17, kind, level))
                exercises += exercise.Number + " ";
            worksheets.insert(exercises);
        }
    }
    EXPECT_EQ(worksheets.size(), 6u);
}

// The converter's working of a FromDecimal exercise's number, on the stored
// double, begins with the exercise's answer, in every variant.
TEST(VariantExercises, AgreeWithTheWorkingOfTheConverter)
{
    for (TExerciseLevel level : {TExerciseLevel::Whole, TExerciseLevel::Fraction}) {
        for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
            for (const TExercise& exercise : VariantExercises(variant, FromDecimal, level)) {
                // Takes the number as typed text, always with a point, whatever separator a
                // worksheet would use.
                const TWorking working = WorkOut(exercise.Number, ".", exercise.ToBase);
                // The working may leave the whole digits empty when there are none, where an
                // answer has a 0. For 0.375 to base 2 the parts "" and "011" make "0.011"; a whole
                // number gets no point.
                const std::string shown =
                    (working.WholeDigits.empty() ? "0" : working.WholeDigits) +
                    (working.FractionDigits.empty() ? "" : ".") + working.FractionDigits;
                // Only the beginning is compared, because the working of a cut exercise may go
                // further: 0.1 to base 2 has the answer 0.000110, and the stored double has many
                // more digits. For an exercise without a cut the next check also demands equal
                // length, which makes the two the same.
                ASSERT_EQ(shown.substr(0, exercise.Answer.size()), exercise.Answer)
                    << "variant " << variant << ": " << exercise.Number;
                // The working cuts where the exercise does, or goes on past it.
                ASSERT_EQ(working.Steps.FractionCut || shown.size() > exercise.Answer.size(),
                          exercise.IsCut())
                    << "variant " << variant << ": " << exercise.Number;
            }
        }
    }
}

// An exercise's solution is the typed number's working cut where the
// exercise cuts (else to the end): it gives the exercise's answer, digit for
// digit, in every variant of both levels, and says nothing of a stored double.
TEST(VariantExercises, AgreeWithTheirSolutionsWorkingOnTheTypedNumber)
{
    for (TExerciseLevel level : {TExerciseLevel::Whole, TExerciseLevel::Fraction}) {
        // A step of seven samples the range. Being odd, it also makes the variants alternate
        // between even and odd, so both separators chosen below get their turn.
        for (int variant = MinVariant; variant <= MaxVariant; variant += 7) {
            for (const TExercise& exercise : VariantExercises(variant, FromDecimal, level)) {
                const std::string separator = variant % 2 == 0 ? "," : ".";
                const TWorking working = ExerciseWorking(exercise, separator);
                const std::string shown =
                    (working.WholeDigits.empty() ? "0" : working.WholeDigits) +
                    (working.FractionDigits.empty() ? "" : ".") + working.FractionDigits;
                // The whole text must match here, not only its beginning as in the test above:
                // this working stops where the exercise does.
                ASSERT_EQ(shown, exercise.Answer)
                    << "variant " << variant << ": " << exercise.Number;
                // The number converted is the decimal as typed. On a stored double, 0.1 would be a
                // slightly different value with digits of its own.
                ASSERT_EQ(working.Converted, TConverted::TypedNumber);
                ASSERT_EQ(working.NumberText, DigitTextWith(exercise.Number, separator));
                ASSERT_EQ(working.Steps.FractionCut, exercise.IsCut())
                    << "variant " << variant << ": " << exercise.Number;
                // One multiplication gives one digit: 0.375 to base 2 takes three, for 0, 1 and 1.
                // A whole number has neither, and the two sizes are both zero.
                ASSERT_EQ(working.Steps.Multiplications.size(), working.FractionDigits.size());
                // Zeros at the end count as digits of the cut: 0.1 to six binary digits has
                // 000110, not 00011.
                if (exercise.IsCut()) {
                    ASSERT_EQ(working.FractionDigits.size(),
                              static_cast<std::size_t>(exercise.CutDigits));
                }
                // The reason must be empty, since nothing is left to explain when the typed number
                // itself is converted.
                ASSERT_TRUE(working.Lines().Reason.empty());

                // For this kind the text is the plain WorkingText of the working checked above, so
                // what holds for its digits holds for what the pupil reads.
                const std::string text = ExerciseWorkingText(exercise, separator);
                ASSERT_EQ(text, WorkingText(working));
                // Words of the converter's account of a stored number; one of them in a solution
                // would mean that the wrong form of the text was written.
                for (const char* stored : {"хранит", "хранимое", "Почему так", "Проверка"})
                    ASSERT_EQ(text.find(stored), std::string::npos)
                        << stored << " in variant " << variant << ": " << exercise.Number;
                // Its answer as the exercise writes numbers, not in the results' notation.
                ASSERT_NE(text.find("\nОтвет: " + DigitTextWith(exercise.Answer, separator) +
                                    SubscriptNumber(exercise.ToBase) + "\n"),
                          std::string::npos)
                    << text;
                // Phrases of the results' notation, kept out so that a sheet does not write the
                // same answer in two ways.
                for (const char* notation : {"Результат", "(основание", "до точки"})
                    ASSERT_EQ(text.find(notation), std::string::npos) << text;
                // Its tables and lines fit a worksheet's line unbroken.
                std::istringstream lines(text);
                // Measured with TextWidth and not by the size of the string: Cyrillic letters and
                // subscript digits take more than one byte each in UTF-8, so counting bytes would
                // call short lines too long.
                for (std::string line; std::getline(lines, line);)
                    ASSERT_LE(TextWidth(line), WorksheetLineWidth) << line;
            }
        }
    }
    // The other side of the rule: an exercise that is not from decimal has no such working and is
    // refused, not given an empty one.
    const TExercise groups = VariantExercises(1, Groups, TExerciseLevel::Whole).front();
    EXPECT_THROW(ExerciseWorking(groups, "."), std::invalid_argument);
}

// The textbook form of an exercise and its answer.
struct TTextCase
{
    // Its own Answer stays empty; the expected line is the Answer of this struct, with the number,
    // bases and cut written out.
    TExerciseCase Exercise;
    // A string and not a character, because a separator may take several bytes, as U+066B does. An
    // empty one is written as a point, which a row below checks.
    const char* Separator;
    const char* Text;
    const char* Answer;
};

// Passes the inner row on to its own overload; the expected texts are left for the comparison to
// show.
void PrintTo(const TTextCase& c, std::ostream* os)
{
    PrintTo(c.Exercise, os);
}

class Texts : public ::testing::TestWithParam<TTextCase>
{
};

// Task and answer are made from the same exercise, so they must agree in number, bases and cut
// note and differ only after the arrow.
TEST_P(Texts, AreAsATextbookWritesThem)
{
    const TExerciseCase& c = GetParam().Exercise;
    const TExercise exercise = MakeExercise(c.Kind, c.FromBase, c.ToBase, c.Number, c.CutDigits);
    EXPECT_EQ(ExerciseText(exercise, GetParam().Separator), GetParam().Text);
    EXPECT_EQ(AnswerText(exercise, GetParam().Separator), GetParam().Answer);
}

// The rows with cuts of 1, 2, 6 and 11 are there for the Russian noun: 1 takes "знака", the others
// "знаков". 11 is the trap, since it ends in 1 and yet does not follow it. The table spells
// numbers with a point throughout; only the text takes the separator.
INSTANTIATE_TEST_SUITE_P(
    Exercises, Texts,
    ::testing::Values(
        TTextCase{{FromDecimal, 10, 2, "45", 0, ""}, ",", "45₁₀ → ?₂", "45₁₀ → 101101₂"},
        TTextCase{{FromDecimal, 10, 16, "200", 0, ""}, ",", "200₁₀ → ?₁₆", "200₁₀ → C8₁₆"},
        TTextCase{{FromDecimal, 10, 2, "0.375", 0, ""}, ",", "0,375₁₀ → ?₂", "0,375₁₀ → 0,011₂"},
        TTextCase{{FromDecimal, 10, 2, "0.375", 0, ""}, ".", "0.375₁₀ → ?₂", "0.375₁₀ → 0.011₂"},
        TTextCase{{FromDecimal, 10, 2, "0.375", 0, ""}, "", "0.375₁₀ → ?₂", "0.375₁₀ → 0.011₂"},
        TTextCase{{ToDecimal, 16, 10, "1A.8", 0, ""},
                  "\u066B",
                  "1A\u066B8₁₆ → ?₁₀",
                  "1A\u066B8₁₆ → 26\u066B5₁₀"},
        TTextCase{{FromDecimal, 10, 2, "0.1", 6, ""},
                  ",",
                  "0,1₁₀ → ?₂ (до 6 знаков)",
                  "0,1₁₀ → 0,000110₂ (до 6 знаков)"},
        TTextCase{{FromDecimal, 10, 3, "0.5", 1, ""},
                  ",",
                  "0,5₁₀ → ?₃ (до 1 знака)",
                  "0,5₁₀ → 0,1₃ (до 1 знака)"},
        TTextCase{{FromDecimal, 10, 3, "0.5", 11, ""},
                  ",",
                  "0,5₁₀ → ?₃ (до 11 знаков)",
                  "0,5₁₀ → 0,11111111111₃ (до 11 знаков)"},
        TTextCase{{ToDecimal, 3, 10, "12.21", 2, ""},
                  ",",
                  "12,21₃ → ?₁₀ (до 2 знаков)",
                  "12,21₃ → 5,77₁₀ (до 2 знаков)"},
        TTextCase{{Groups, 2, 16, "11010.1", 0, ""}, ",", "11010,1₂ → ?₁₆", "11010,1₂ → 1A,8₁₆"}));

// Three headings are enough to meet each kind's name and both names of the levels.
TEST(Worksheet, NamesTheVariantKindAndLevel)
{
    EXPECT_EQ(WorksheetHeading(17, FromDecimal, TExerciseLevel::Whole),
              "Вариант 17: из десятичной, целые числа");
    EXPECT_EQ(WorksheetHeading(3, ToDecimal, TExerciseLevel::Fraction),
              "Вариант 3: в десятичную, с дробной частью");
    EXPECT_EQ(WorksheetHeading(9999, Groups, TExerciseLevel::Whole),
              "Вариант 9999: между 2, 8 и 16, целые числа");
}

TEST(Worksheet, HasTheHeadingAndOneLinePerExercise)
{
    // Run both ways, since the flag must change the lines and leave the heading as it is.
    for (bool withAnswers : {false, true}) {
        const std::vector<TExercise> exercises =
            VariantExercises(42, ToDecimal, TExerciseLevel::Fraction);
        // The sheet is built up again from the heading and the single lines, each closed by a
        // newline, and compared as a whole at the end. Anything more in the text, such as a blank
        // line, would fail.
        std::string expected = WorksheetHeading(42, ToDecimal, TExerciseLevel::Fraction) + "\n";
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            const std::string line =
                ExerciseLine(static_cast<int>(i + 1), exercises[i], ",", withAnswers);
            // Numbering starts at 1 while the index starts at 0.
            EXPECT_EQ(line, std::to_string(i + 1) + ". " +
                                (withAnswers ? AnswerText(exercises[i], ",")
                                             : ExerciseText(exercises[i], ",")));
            expected += line + "\n";
        }
        EXPECT_EQ(WorksheetText(42, ToDecimal, TExerciseLevel::Fraction, ",", withAnswers),
                  expected);
    }
}

TEST(Scripts, WriteEveryDigitAndTheMinus)
{
    // This number holds each of the ten digits once, so one comparison covers the whole set.
    EXPECT_EQ(SubscriptNumber(1234567890), "₁₂₃₄₅₆₇₈₉₀");
    EXPECT_EQ(SubscriptNumber(16), "₁₆");
    // The superscripts ¹, ² and ³ stand apart from the others in Unicode, so they cannot be
    // reached by adding the digit to one starting code; a conversion that tried would fail here.
    // The minus is needed for powers after the point, as in 8⁻¹.
    EXPECT_EQ(SuperscriptNumber(1234567890), "¹²³⁴⁵⁶⁷⁸⁹⁰");
    EXPECT_EQ(SuperscriptNumber(-12), "⁻¹²");
}

// Ending values are written as decimals and endless ones as common fractions, so the sum stays
// exact in both cases.
TEST(DecimalExpansion, GivesEachTermAndTheTotal)
{
    const TExercise ending = MakeExercise(ToDecimal, 2, 10, "101.011");
    const TPlaceValueSum expansion = SumOfPlaceValues(ending, ",");
    // Digit, power and value of each term, from the highest place down. Zeros keep their terms,
    // and the power passes from 0 to -1 at the point: 4 + 0 + 1 + 0 + 0.25 + 0.125 = 5.375.
    const std::vector<std::tuple<int, int, std::string>> expected = {
        {1, 2, "4"}, {0, 1, "0"}, {1, 0, "1"}, {0, -1, "0"}, {1, -2, "0,25"}, {1, -3, "0,125"}};
    ASSERT_EQ(expansion.Terms.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expansion.Terms[i].Digit, std::get<0>(expected[i])) << i;
        EXPECT_EQ(expansion.Terms[i].Power, std::get<1>(expected[i])) << i;
        EXPECT_EQ(expansion.Terms[i].ValueText, std::get<2>(expected[i])) << i;
    }
    EXPECT_EQ(expansion.TotalText, "5,375");

    // The cut of 4 does not touch the sum: 2/3 + 1/9 = 7/9, and the total stays 5 + 7/9 instead of
    // 5.7777.
    const TPlaceValueSum cut = SumOfPlaceValues(MakeExercise(ToDecimal, 3, 10, "12.21", 4), ".");
    ASSERT_EQ(cut.Terms.size(), 4u);
    EXPECT_EQ(cut.Terms[2].ValueText, "2/3");
    EXPECT_EQ(cut.Terms[3].ValueText, "1/9");
    EXPECT_EQ(cut.TotalText, "5 + 7/9");
}

struct TLineCase
{
    TExerciseCase Exercise;
    // The whole solution with its closing newline; for Groups it is two lines, one under the
    // other.
    const char* Line;
};

void PrintTo(const TLineCase& c, std::ostream* os)
{
    PrintTo(c.Exercise, os);
}

class SolutionLines : public ::testing::TestWithParam<TLineCase>
{
};

// The separator is a comma for all rows, so a point left over from the number as typed would show
// up in the expected text.
TEST_P(SolutionLines, ShowTheWay)
{
    const TExerciseCase& c = GetParam().Exercise;
    const TExercise exercise = MakeExercise(c.Kind, c.FromBase, c.ToBase, c.Number, c.CutDigits);
    EXPECT_EQ(SolutionText(exercise, ","), GetParam().Line);
}

// The zero before the point gets no term, and a sum of one term is not written twice: 0,4₈ goes
// from 4·8⁻¹ straight to 0,5. Where the answer is cut, the exact fraction comes first and then the
// cut digits with an ellipsis, as in 6/7 = 0,857….
INSTANTIATE_TEST_SUITE_P(
    ToDecimal, SolutionLines,
    ::testing::Values(
        TLineCase{
            {ToDecimal, 2, 10, "101101", 0, ""},
            "101101₂ = 1·2⁵ + 0·2⁴ + 1·2³ + 1·2² + 0·2¹ + 1·2⁰ = 32 + 0 + 8 + 4 + 0 + 1 = 45\n"},
        TLineCase{{ToDecimal, 16, 10, "A5", 0, ""}, "A5₁₆ = 10·16¹ + 5·16⁰ = 160 + 5 = 165\n"},
        TLineCase{{ToDecimal, 8, 10, "0.4", 0, ""}, "0,4₈ = 4·8⁻¹ = 0,5\n"},
        TLineCase{{ToDecimal, 5, 10, "0.12", 0, ""}, "0,12₅ = 1·5⁻¹ + 2·5⁻² = 0,2 + 0,08 = 0,28\n"},
        TLineCase{{ToDecimal, 3, 10, "12.21", 4, ""},
                  "12,21₃ = 1·3¹ + 2·3⁰ + 2·3⁻¹ + 1·3⁻² = 3 + 2 + 2/3 + 1/9 = 5 + 7/9 = 5,7777…\n"},
        TLineCase{{ToDecimal, 7, 10, "0.6", 3, ""}, "0,6₇ = 6·7⁻¹ = 6/7 = 0,857…\n"}));

// Each digit stands under or over the last bit of its group, which is why the line of digits is
// filled with spaces. The zeros added to the groups stay visible here, though the answer drops
// them: 0,4₈ shows 000,100₂, while the answer is 0.1.
INSTANTIATE_TEST_SUITE_P(
    Groups, SolutionLines,
    ::testing::Values(TLineCase{{Groups, 2, 8, "1011.01", 0, ""}, "001 011,010₂\n  1   3,  2₈\n"},
                      TLineCase{{Groups, 2, 16, "101101", 0, ""}, "0010 1101₂\n   2    D₁₆\n"},
                      TLineCase{{Groups, 16, 2, "1A.8", 0, ""},
                                "   1    A,   8₁₆\n0001 1010,1000₂\n"},
                      TLineCase{{Groups, 8, 2, "0.4", 0, ""}, "  0,  4₈\n000,100₂\n"}));

TEST(GroupDigits, CountsTheGroupsFromThePoint)
{
    const TDigitGrouping grouping = GroupDigits(MakeExercise(Groups, 2, 8, "1011.01"));
    EXPECT_EQ(grouping.GroupSize, 3);
    // Tells where the point falls in the single list: the groups before this index are whole,
    // those from it on are the fraction.
    EXPECT_EQ(grouping.WholeGroups, 2u);
    ASSERT_EQ(grouping.Groups.size(), 3u);
    // The whole part is filled on the left, 1 to 001, and the fraction on the right, 01 to 010.
    // Filling the fraction on the left would give 001 and the digit 1 in place of 2.
    EXPECT_EQ(grouping.Groups[0].Bits, "001");
    EXPECT_EQ(grouping.Groups[0].Digit, '1');
    EXPECT_EQ(grouping.Groups[1].Bits, "011");
    EXPECT_EQ(grouping.Groups[1].Digit, '3');
    EXPECT_EQ(grouping.Groups[2].Bits, "010");
    EXPECT_EQ(grouping.Groups[2].Digit, '2');
}

// Each function checks the kind before it works. The last case matters most: a binary number could
// well be expanded by place values, but an exercise of Groups is still refused.
TEST(Solutions, AreForTheirOwnKind)
{
    const TExercise fromDecimal = MakeExercise(FromDecimal, 10, 2, "45");
    EXPECT_THROW(SolutionText(fromDecimal, ","), std::invalid_argument);
    EXPECT_THROW(SumOfPlaceValues(fromDecimal, ","), std::invalid_argument);
    EXPECT_THROW(GroupDigits(fromDecimal), std::invalid_argument);
    EXPECT_THROW(SumOfPlaceValues(MakeExercise(Groups, 2, 8, "101101"), ","),
                 std::invalid_argument);
}

} // namespace
