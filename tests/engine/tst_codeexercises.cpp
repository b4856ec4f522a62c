// The exercises on the integer codes: every variant's answers against the
// definitions worked out with the machine's own integers, the lines as the
// worksheet writes them, and the answers a learner may type.

#include "exercises/codeexercises.h"
#include "exercises/exercises.h"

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
    const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
    const std::uint64_t magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    std::uint64_t pattern = static_cast<std::uint64_t>(value) & mask; // дополнительный
    if (value < 0 && code == TCode::Direct)
        pattern = (std::uint64_t{1} << (width - 1)) | magnitude;
    if (value < 0 && code == TCode::Ones)
        pattern = ~magnitude & mask;
    std::string bits;
    for (int b = width - 1; b >= 0; --b)
        bits += ((pattern >> b) & 1U) ? '1' : '0';
    return bits;
}

TEST(CodeExercises, everyVariantsAnswersAreTheDefinitions)
{
    for (TCodeExerciseKind kind : {TCodeExerciseKind::Codes, TCodeExerciseKind::FromCodes}) {
        for (int width : CodeExerciseWidths) {
            for (int variant = MinVariant; variant <= MaxVariant; variant += 37) {
                const auto exercises = VariantCodeExercises(variant, kind, width);
                ASSERT_EQ(exercises.size(), static_cast<std::size_t>(ExercisesPerVariant));
                std::set<std::int64_t> values;
                int counts[3] = {};
                int negatives = 0;
                for (const TCodeExercise& exercise : exercises) {
                    ASSERT_EQ(exercise.Kind, kind);
                    ASSERT_EQ(exercise.Width, width);
                    ASSERT_NE(exercise.Code, TCode::Unsigned);
                    ASSERT_NE(exercise.Value, 0);
                    ASSERT_EQ(exercise.Bits, DefinedCode(exercise.Code, width, exercise.Value))
                        << variant;
                    ASSERT_TRUE(CodeAnswerRight(exercise, CodeAnswerText(exercise)));
                    values.insert(exercise.Value);
                    ++counts[static_cast<int>(exercise.Code)];
                    negatives += exercise.Value < 0;
                }
                EXPECT_EQ(values.size(), exercises.size()) << "repeated numbers in " << variant;
                for (int count : counts)
                    EXPECT_GE(count, 3) << variant;
                EXPECT_GT(negatives, 0);
                EXPECT_LT(negatives, ExercisesPerVariant);
                // The same on every call.
                EXPECT_EQ(VariantCodeExercises(variant, kind, width), exercises);
            }
        }
    }
}

TEST(CodeExercises, linesNameTheCodeAndTheWidth)
{
    const TCodeExercise codes = MakeCodeExercise(TCodeExerciseKind::Codes, TCode::Twos, 8, -5);
    EXPECT_EQ(CodeExerciseLine(1, codes, false), "1. −5₁₀ → ? (дополнительный код, 8 бит)");
    EXPECT_EQ(CodeExerciseLine(1, codes, true), "1. −5₁₀ → 1111 1011 (дополнительный код, 8 бит)");
    const TCodeExercise back = MakeCodeExercise(TCodeExerciseKind::FromCodes, TCode::Twos, 8, -5);
    EXPECT_EQ(CodeExerciseLine(1, back, false), "1. 1111 1011 (дополнительный код, 8 бит) → ?₁₀");
    EXPECT_EQ(CodeExerciseLine(1, back, true), "1. 1111 1011 (дополнительный код, 8 бит) → −5₁₀");
    EXPECT_EQ(CodeAnswerText(back), "−5");
    const TCodeExercise wide = MakeCodeExercise(TCodeExerciseKind::Codes, TCode::Direct, 16, 300);
    EXPECT_EQ(CodeExerciseLine(10, wide, true),
              "10. 300₁₀ → 0000 0001 0010 1100 (прямой код, 16 бит)");
    EXPECT_EQ(CodeWorksheetHeading(17, TCodeExerciseKind::FromCodes, 16), "Вариант 17: из кода, 16 бит");
}

TEST(CodeExercises, answersWithOrWithoutBlanks)
{
    const TCodeExercise codes = MakeCodeExercise(TCodeExerciseKind::Codes, TCode::Twos, 8, -5);
    for (const char* right : {"11111011", "1111 1011", " 1111 1011 ", "1 1 1 1 1 0 1 1"})
        EXPECT_TRUE(CodeAnswerRight(codes, right)) << right;
    for (const char* wrong : {"11111010", "1111011", "111110110", "1111 1O11", "", "-5"})
        EXPECT_FALSE(CodeAnswerRight(codes, wrong)) << wrong;
    const TCodeExercise back = MakeCodeExercise(TCodeExerciseKind::FromCodes, TCode::Ones, 8, -5);
    for (const char* right : {"-5", "−5", " -5 ", "-005"})
        EXPECT_TRUE(CodeAnswerRight(back, right)) << right;
    for (const char* wrong : {"5", "- 5", "−", "-5.0", "11111010", "--5"})
        EXPECT_FALSE(CodeAnswerRight(back, wrong)) << wrong;
}

TEST(CodeExercises, refusesWhatNoCodeHolds)
{
    EXPECT_THROW(MakeCodeExercise(TCodeExerciseKind::Codes, TCode::Direct, 8, -128),
                 std::invalid_argument);
    EXPECT_NO_THROW(MakeCodeExercise(TCodeExerciseKind::Codes, TCode::Twos, 8, -128));
    EXPECT_THROW(MakeCodeExercise(TCodeExerciseKind::Codes, TCode::Twos, 32, 1),
                 std::invalid_argument);
    EXPECT_THROW(MakeCodeExercise(TCodeExerciseKind::Codes, TCode::Unsigned, 8, 1),
                 std::invalid_argument);
    EXPECT_THROW(VariantCodeExercises(0, TCodeExerciseKind::Codes, 8), std::out_of_range);
    EXPECT_THROW(VariantCodeExercises(1, TCodeExerciseKind::Codes, 32), std::invalid_argument);
}

} // namespace
