// The exercises on the integer codes: every variant's answers against the
// definitions worked out with the machine's own integers, the lines as the
// worksheet writes them, and the answers a learner may type.

#include "exercises/exercises.h"
#include "exercises/exercisetexts.h"
#include "exercises/kindtable.h"
#include "exercises/session.h"
#include "exercises/worksheet.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace radix;

// The code of a value as the definitions give it.
std::string DefinedCode(TCode code, int width, std::int64_t value)
{
    // Ones in the lowest width bits: for width 8, 256 - 1 = 255. The shift is defined only for
    // widths below 64, which the 8 and 16 used here satisfy.
    const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
    // The sign is dropped before the conversion, so -5 gives 5. Negating the smallest 64-bit value
    // would overflow, but the numbers passed here fit 16 bits.
    const std::uint64_t magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    // Conversion to unsigned wraps modulo 2^64, so the masked low bits of -5 are 251, or 1111
    // 1011. A number of zero or above has this same pattern in all three codes, which is why the
    // two corrections below apply to negative values alone.
    std::uint64_t pattern = static_cast<std::uint64_t>(value) & mask; // дополнительный
    // The sign bit is set beside the plain magnitude: -5 in 8 bits is 128 | 5 = 133, or 1000 0101.
    // The magnitude has to fit in width - 1 bits, or it would run into the sign bit.
    if (value < 0 && code == TCode::Direct)
        pattern = (std::uint64_t{1} << (width - 1)) | magnitude;
    // Every bit of the magnitude is inverted, and the mask removes the ones this sets above the
    // width: ~5 & 255 = 250, or 1111 1010.
    if (value < 0 && code == TCode::Ones)
        pattern = ~magnitude & mask;
    std::string bits;
    // Bits go out from the highest down and without blanks, the form in which the exercise's Bits
    // are compared. The counter is signed so that the loop can end at -1.
    for (int b = width - 1; b >= 0; --b)
        bits += ((pattern >> b) & 1U) ? '1' : '0';
    return bits;
}

// Each sampled variant is checked twice over: every exercise by itself against DefinedCode, then
// the ten together for repeated numbers, the mix of codes and signs, and the same result on a
// second call.
TEST(CodeExercises, everyVariantsAnswersAreTheDefinitions)
{
    for (TExerciseKind kind : {TExerciseKind::Codes, TExerciseKind::FromCodes}) {
        for (TExerciseLevel level : {TExerciseLevel::Bits8, TExerciseLevel::Bits16}) {
            const int width = CodeWidth(level);
            // A step of 37 samples the range of variants instead of generating all of them for
            // each kind and level.
            for (int variant = MinVariant; variant <= MaxVariant; variant += 37) {
                const auto exercises = VariantCodeExercises(variant, kind, level);
                ASSERT_EQ(exercises.size(), static_cast<std::size_t>(ExercisesPerVariant));
                std::set<std::int64_t> values;
                // Indexed by the numeric value of the code, so the three signed codes must be
                // numbered 0 to 2. The assertion that the code is not Unsigned runs before the
                // index is used.
                int counts[3] = {};
                int negatives = 0;
                for (const TCodeExercise& exercise : exercises) {
                    ASSERT_EQ(exercise.Kind, kind);
                    ASSERT_EQ(exercise.Width, width);
                    ASSERT_NE(exercise.Code, TCode::Unsigned);
                    ASSERT_NE(exercise.Value, 0);
                    ASSERT_EQ(exercise.Bits, DefinedCode(exercise.Code, width, exercise.Value))
                        << variant;
                    // The answer the program itself writes must be accepted by its own checker.
                    // For a number read from its code that text carries the typographic minus "−",
                    // so this also covers the checker's reading of that sign.
                    ASSERT_TRUE(CheckCodeAnswer(CodeAnswerText(exercise), exercise).IsRight());
                    // The steps write the number as the exercise does, with the minus sign.
                    ASSERT_EQ(CodeSolutionText(exercise).find('-'), std::string::npos)
                        << CodeSolutionText(exercise);
                    values.insert(exercise.Value);
                    ++counts[static_cast<int>(exercise.Code)];
                    // The comparison adds 1 for a negative number and 0 otherwise.
                    negatives += exercise.Value < 0;
                }
                // The set keeps one copy of each number, so it is smaller than the list as soon as
                // a number comes twice, even under two different codes.
                EXPECT_EQ(values.size(), exercises.size()) << "repeated numbers in " << variant;
                // Ten exercises over three codes with at least 3 of each leaves only the split 3,
                // 3 and 4.
                for (int count : counts)
                    EXPECT_GE(count, 3) << variant;
                // Together with the next line this demands both signs in every variant: neither
                // none nor all of the numbers may be negative.
                EXPECT_GT(negatives, 0);
                EXPECT_LT(negatives, ExercisesPerVariant);
                // The same on every call.
                EXPECT_EQ(VariantCodeExercises(variant, kind, level), exercises);
            }
        }
    }
}

TEST(CodeExercises, linesNameTheCodeAndTheWidth)
{
    // The same number, code and width are used in both directions below, so the two sets of lines
    // can be compared. The expected texts use "−", not the ASCII hyphen.
    const TCodeExercise codes = MakeCodeExercise(TExerciseKind::Codes, TCode::Twos, 8, -5);
    // The last argument decides whether the answer is filled in: false leaves "?" in its place,
    // true writes the code or the number there.
    EXPECT_EQ(ItemLine(1, codes, "", false), "1. −5₁₀ → ? (дополнительный код, 8 бит)");
    EXPECT_EQ(ItemLine(1, codes, "", true), "1. −5₁₀ → 1111 1011 (дополнительный код, 8 бит)");
    const TCodeExercise back = MakeCodeExercise(TExerciseKind::FromCodes, TCode::Twos, 8, -5);
    // In the other direction the note on code and width stays beside the bits, since without it
    // the bits could not be read, and the "?" moves to the decimal side.
    EXPECT_EQ(ItemLine(1, back, "", false), "1. 1111 1011 (дополнительный код, 8 бит) → ?₁₀");
    EXPECT_EQ(ItemLine(1, back, "", true), "1. 1111 1011 (дополнительный код, 8 бит) → −5₁₀");
    EXPECT_EQ(CodeAnswerText(back), "−5");
    // 300 = 256 + 32 + 8 + 4, so its low bits are 1 0010 1100, padded with zeros to 16 and grouped
    // by four. A positive number has 0 as its sign bit.
    const TCodeExercise wide = MakeCodeExercise(TExerciseKind::Codes, TCode::Direct, 16, 300);
    EXPECT_EQ(ItemLine(10, wide, "", true), "10. 300₁₀ → 0000 0001 0010 1100 (прямой код, 16 бит)");
    EXPECT_EQ(WorksheetHeading(17, TExerciseKind::FromCodes, TExerciseLevel::Bits16),
              "Вариант 17: из кода, 16 бит");
    // The question alone has neither the item number nor the code's name; the name and width come
    // separately from CodeNoteText, so whoever shows the question has to show the note as well.
    EXPECT_EQ(CodeQuestionText(codes), "−5₁₀ → ?");
    EXPECT_EQ(CodeQuestionText(back), "1111 1011 → ?₁₀");
    EXPECT_EQ(CodeNoteText(wide), "прямой код, 16 бит");
    // The result read to the teacher names the width, as the heading does.
    EXPECT_EQ(ResultText(17, TExerciseKind::Codes, TExerciseLevel::Bits8, "верно 7 из 10"),
              "Вариант 17, в код, 8 бит: верно 7 из 10");
    // The vectors are compared element by element, so the order of the levels is fixed too, not
    // just which ones there are.
    EXPECT_EQ(KindLevels(TExerciseKind::FromCodes),
              (std::vector<TExerciseLevel>{TExerciseLevel::Bits8, TExerciseLevel::Bits16}));
}

TEST(CodeExercises, answersWithOrWithoutBlanks)
{
    // The expected code is 1111 1011. Blanks may stand anywhere, even between all the bits, and do
    // not count towards the length.
    const TCodeExercise codes = MakeCodeExercise(TExerciseKind::Codes, TCode::Twos, 8, -5);
    for (const char* right : {"11111011", "1111 1011", " 1111 1011 ", "1 1 1 1 1 0 1 1"})
        EXPECT_TRUE(CheckCodeAnswer(right, codes).IsRight()) << right;
    // In turn: the last bit flipped, seven bits, nine bits, a letter O for a zero, nothing at all,
    // and the decimal number instead of its code.
    for (const char* wrong : {"11111010", "1111011", "111110110", "1111 1O11", "", "-5"})
        EXPECT_FALSE(CheckCodeAnswer(wrong, codes).IsRight()) << wrong;
    const TCodeExercise back = MakeCodeExercise(TExerciseKind::FromCodes, TCode::Ones, 8, -5);
    // Three minus signs are accepted: the ASCII hyphen, "−" and the en dash. Leading zeros and a
    // blank after the sign do not matter.
    for (const char* right : {"-5", "−5", " -5 ", "-005", "- 5", "–5"})
        EXPECT_TRUE(CheckCodeAnswer(right, back).IsRight()) << right;
    // The answer is judged as a whole decimal number, so "-5.0" fails although its value is equal.
    // "11111010" is the very code the exercise shows, copied back instead of being read.
    for (const char* wrong : {"5", "+5", "−", "-5.0", "11111010", "--5", "-5 5"})
        EXPECT_FALSE(CheckCodeAnswer(wrong, back).IsRight()) << wrong;
}

TEST(CodeExercises, refusesWhatNoCodeHolds)
{
    // In 8 bits the direct code leaves 7 bits for the magnitude and reaches down to -127; 128
    // needs an eighth. The next check shows that the same number is fine in Twos, as 1000 0000.
    EXPECT_THROW(MakeCodeExercise(TExerciseKind::Codes, TCode::Direct, 8, -128),
                 std::invalid_argument);
    EXPECT_NO_THROW(MakeCodeExercise(TExerciseKind::Codes, TCode::Twos, 8, -128));
    // The value 1 would fit in 32 bits, so it is the width itself that is refused.
    EXPECT_THROW(MakeCodeExercise(TExerciseKind::Codes, TCode::Twos, 32, 1), std::invalid_argument);
    EXPECT_THROW(MakeCodeExercise(TExerciseKind::Codes, TCode::Unsigned, 8, 1),
                 std::invalid_argument);
    EXPECT_THROW(MakeCodeExercise(TExerciseKind::Groups, TCode::Twos, 8, 1), std::invalid_argument);
    // The exception type tells the faults apart: a variant or a count outside its range gives
    // std::out_of_range, while a kind and level that do not belong together give
    // std::invalid_argument.
    EXPECT_THROW(VariantCodeExercises(0, TExerciseKind::Codes, TExerciseLevel::Bits8),
                 std::out_of_range);
    EXPECT_THROW(VariantCodeExercises(1, TExerciseKind::Codes, TExerciseLevel::Bits8, 4),
                 std::out_of_range);
    EXPECT_THROW(VariantCodeExercises(1, TExerciseKind::Codes, TExerciseLevel::Whole),
                 std::invalid_argument);
    EXPECT_THROW(VariantCodeExercises(1, TExerciseKind::Sum, TExerciseLevel::Bits8),
                 std::invalid_argument);
    // The general entry point keeps the same pairing: a code kind needs a level with a width, and
    // Groups does not take one.
    EXPECT_THROW(VariantExercises(1, TExerciseKind::Codes, TExerciseLevel::Whole),
                 std::invalid_argument);
    EXPECT_THROW(VariantExercises(1, TExerciseKind::Groups, TExerciseLevel::Bits16),
                 std::invalid_argument);
}

// A longer set begins with the usual ten, and every ten of it keep the
// mix of codes and signs, no number set twice.
TEST(CodeExercises, longerSetsBeginWithTheUsualTen)
{
    for (TExerciseKind kind : {TExerciseKind::Codes, TExerciseKind::FromCodes}) {
        for (TExerciseLevel level : {TExerciseLevel::Bits8, TExerciseLevel::Bits16}) {
            // Called without a count, this is the reference that both the shorter and the longest
            // set must agree with.
            const auto usual = VariantCodeExercises(17, kind, level);
            const auto shorter = VariantCodeExercises(17, kind, level, MinExercisesPerVariant);
            const auto longest = VariantCodeExercises(17, kind, level, MaxExercisesPerVariant);
            ASSERT_EQ(shorter.size(), static_cast<std::size_t>(MinExercisesPerVariant));
            ASSERT_EQ(longest.size(), static_cast<std::size_t>(MaxExercisesPerVariant));
            // std::equal with three iterators reads as many elements from the second range as the
            // first one has, so the shorter set has to be given first.
            EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), usual.begin()));
            EXPECT_TRUE(std::equal(usual.begin(), usual.end(), longest.begin()));
            // Kept outside the loop over the tens, so a number repeated in two different tens is
            // caught. The counts and negatives are started anew for each ten.
            std::set<std::int64_t> values;
            // The inner loop reads a full ten without checking the end, so MaxExercisesPerVariant
            // must be a multiple of ExercisesPerVariant.
            for (std::size_t ten = 0; ten < longest.size(); ten += ExercisesPerVariant) {
                int counts[3] = {};
                int negatives = 0;
                for (std::size_t i = ten; i < ten + ExercisesPerVariant; ++i) {
                    values.insert(longest[i].Value);
                    ++counts[static_cast<int>(longest[i].Code)];
                    negatives += longest[i].Value < 0;
                    EXPECT_EQ(longest[i].Bits,
                              DefinedCode(longest[i].Code, CodeWidth(level), longest[i].Value));
                }
                for (int count : counts)
                    EXPECT_GE(count, 3);
                EXPECT_GT(negatives, 0);
                EXPECT_LT(negatives, ExercisesPerVariant);
            }
            EXPECT_EQ(values.size(), longest.size());
        }
    }
}

// The verdict on a learner's answer: where a code first goes wrong, counted
// from the left, a code too short or too long, and a decimal number judged
// as the other answers are.
struct TCodeVerdictCase
{
    TExerciseKind Kind;
    TCode Code;
    int Width;
    std::int64_t Value;
    // The text as typed, with blanks and signs left in, because places reported for unreadable
    // characters count them.
    const char* Answer;
    // The whole message expected. It also settles whether the answer counts as right, so there is
    // no separate flag to keep in step.
    const char* Verdict;
};

class CodeVerdicts : public testing::TestWithParam<TCodeVerdictCase>
{
};

TEST_P(CodeVerdicts, sayWhereTheAnswerGoesWrong)
{
    const TCodeVerdictCase& c = GetParam();
    const TCodeExercise exercise = MakeCodeExercise(c.Kind, c.Code, c.Width, c.Value);
    const TVerdict verdict = CheckCodeAnswer(c.Answer, exercise);
    EXPECT_EQ(VerdictText(verdict), c.Verdict) << c.Answer;
    // Ties the flag to the text: IsRight holds exactly when the message is "Верно". The
    // string_view makes this a comparison of characters; two char pointers would be compared by
    // address.
    EXPECT_EQ(verdict.IsRight(), std::string_view(c.Verdict) == "Верно") << c.Answer;
}

constexpr TExerciseKind Codes = TExerciseKind::Codes;
constexpr TExerciseKind FromCodes = TExerciseKind::FromCodes;

// Length is judged before bits: "111 1011" already differs from 1111 1011 at the fifth bit, yet
// the verdict is that bits are missing. For a wrong bit the blanks are not counted, so "1111 1100"
// fails at bit 6. For an unreadable character they are: in "1111 1O11" the O is at place 7, after
// four ones, a blank and a one.
INSTANTIATE_TEST_SUITE_P(
    Table, CodeVerdicts,
    testing::Values(
        // −5 in дополнительный код, 8 bits: 1111 1011.
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "1111 1011", "Верно"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "\t1111\u00a01011 ", "Верно"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "0111 1011", "Неверно: 1-й бит слева"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "1111 1010", "Неверно: 8-й бит слева"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "1111 1100", "Неверно: 6-й бит слева"},
        // The обратный код given for the дополнительный.
        TCodeVerdictCase{Codes, TCode::Ones, 8, -5, "1111 1011", "Неверно: 8-й бит слева"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "111 1011",
                         "Неверно: не хватает битов, нужен код в 8 битах"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "1011",
                         "Неверно: не хватает битов, нужен код в 8 битах"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "1 1111 1011",
                         "Неверно: лишние биты, нужен код в 8 битах"},
        TCodeVerdictCase{Codes, TCode::Direct, 16, 300, "0000 0001 0010 1100", "Верно"},
        TCodeVerdictCase{Codes, TCode::Direct, 16, 300, "1 0010 1100",
                         "Неверно: не хватает битов, нужен код в 16 битах"},
        TCodeVerdictCase{Codes, TCode::Direct, 16, -300, "0000 0001 0010 1100",
                         "Неверно: 1-й бит слева"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -128, "1000 0000", "Верно"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "1111 1O11",
                         "Неверно: не число в системе с основанием 2 — «O» на 7-м месте"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "-1111",
                         "Неверно: не число в системе с основанием 2 — «-» на 1-м месте"},
        TCodeVerdictCase{Codes, TCode::Twos, 8, -5, "  ", "Неверно: ответ пустой"},
        // −5 back from its code: a whole decimal number with its sign.
        TCodeVerdictCase{FromCodes, TCode::Ones, 8, -5, "−5", "Верно"},
        TCodeVerdictCase{FromCodes, TCode::Ones, 8, -5, " -5 ", "Верно"},
        TCodeVerdictCase{FromCodes, TCode::Ones, 8, -5, "5", "Неверно: не хватает минуса"},
        TCodeVerdictCase{FromCodes, TCode::Ones, 8, 5, "-5", "Неверно: лишний минус"},
        TCodeVerdictCase{FromCodes, TCode::Ones, 8, -5, "-6", "Неверно: 1-я цифра целой части"},
        TCodeVerdictCase{FromCodes, TCode::Direct, 16, 300, "310",
                         "Неверно: 2-я цифра целой части"},
        TCodeVerdictCase{FromCodes, TCode::Direct, 16, 300, "30",
                         "Неверно: не хватает цифр в целой части"},
        TCodeVerdictCase{FromCodes, TCode::Direct, 16, 300, "3000",
                         "Неверно: лишние цифры в целой части"},
        TCodeVerdictCase{FromCodes, TCode::Twos, 16, -32768, "−32768", "Верно"},
        TCodeVerdictCase{FromCodes, TCode::Ones, 8, -5, "-5.0",
                         "Неверно: не число в системе с основанием 10 — «.» на 3-м месте"},
        TCodeVerdictCase{FromCodes, TCode::Ones, 8, -5, "5-",
                         "Неверно: не число — минус на 2-м месте, а не в начале"},
        TCodeVerdictCase{FromCodes, TCode::Ones, 8, -5, "−",
                         "Неверно: не число — в ответе нет ни одной цифры"},
        TCodeVerdictCase{FromCodes, TCode::Ones, 8, -5, "", "Неверно: ответ пустой"}));

} // namespace
