/*
 * Builds, prints and checks exercises that turn a whole number into a signed integer code or read
 * the code back. Variants and single exercises alike pass through MakeCodeExercise, which takes
 * the bits from IntegerCodes, so Value and Bits agree in what it returns. The text functions and
 * CodeAnswerRight then pick by Kind which of the two is given and which is asked. No state is kept
 * between calls: a variant follows from its seed alone, so the order and number of draws are part
 * of the result.
 */
#include "exercises/codeexercises.h"

#include "exercises/draw.h"
#include "exercises/exercises.h"
#include "numbers/digits.h"

#include <algorithm>
#include <stdexcept>

namespace radix {
namespace {

constexpr std::string_view MinusSign = "−";

bool IsExerciseWidth(int width)
{
    return std::ranges::find(CodeExerciseWidths, width) != std::end(CodeExerciseWidths);
}

std::string CodeNote(const TCodeExercise& exercise)
{
    return " (" + std::string(CodeName(exercise.Code)) + ", " + std::to_string(exercise.Width) +
           " бит)";
}

// The text without blanks at its ends.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // A text of blanks only ends here, so the search for the last character below is sure to find
    // one.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Blanks may stand anywhere, but texts are compared, so leading zeros count: for 0000 0101 the
// answer 101 is wrong.
bool BitsAnswerRight(std::string_view answer, const std::string& bits)
{
    std::string read;
    for (char c : answer) {
        if (c == ' ')
            continue;
        if (c != '0' && c != '1')
            return false;
        read += c;
    }
    return read == bits;
}

bool NumberAnswerRight(std::string_view answer, std::int64_t value)
{
    bool negative = false;
    if (answer.starts_with("-")) {
        negative = true;
        answer.remove_prefix(1);
    } else if (answer.starts_with(MinusSign)) {
        negative = true;
        // The sign takes several bytes in UTF-8, so its whole size comes off, not one character.
        answer.remove_prefix(MinusSign.size());
    }
    // Six digits leave room for 32768, the largest magnitude in 16 bits, and keep the sum below
    // far from overflow. A sign alone or a blank after it is refused; leading zeros, as in 005,
    // pass.
    if (answer.empty() || answer.size() > 6 ||
        !std::ranges::all_of(answer, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    std::int64_t magnitude = 0;
    for (char c : answer)
        magnitude = magnitude * 10 + (c - '0');
    return (negative ? -magnitude : magnitude) == value;
}

TWholeNumber WholeNumberOf(std::int64_t value)
{
    TWholeNumber number;
    number.Negative = value < 0;
    number.Magnitude = TNatural(static_cast<std::uint64_t>(value < 0 ? -value : value));
    return number;
}

} // namespace

TCodeExercise MakeCodeExercise(TCodeExerciseKind kind, TCode code, int width, std::int64_t value)
{
    if (!IsExerciseWidth(width) || code == TCode::Unsigned)
        throw std::invalid_argument("no code exercise in that code or width");
    const TIntegerCodes codes = IntegerCodes(WholeNumberOf(value), width);
    const auto& bits = codes.Code(code);
    // No bits means that the number does not fit: 128 in 8 bits, for one, has none of the signed
    // codes.
    if (!bits)
        throw std::invalid_argument("the code does not hold the number");
    return {kind, code, width, value, *bits};
}

std::vector<TCodeExercise> VariantCodeExercises(int variant, TCodeExerciseKind kind, int width)
{
    if (variant < MinVariant || variant > MaxVariant)
        throw std::out_of_range("variant out of range");
    if (!IsExerciseWidth(width))
        throw std::invalid_argument("no code exercises in that width");
    // A stream of its own per variant, kind and width, apart from the other kinds'.
    const auto seed = 0x636F6465u ^ (static_cast<std::uint32_t>(variant) * 4u +
                                     static_cast<std::uint32_t>(kind) * 2u +
                                     static_cast<std::uint32_t>(width == 16));
    // In the seed the kind fills bit 1 and the width bit 0, so different sets get different seeds:
    // variant 17 from codes in 16 bits gives 17 * 4 + 2 + 1 = 71 before the xor.
    TDraw draw(seed);
    std::vector<TCode> codes = {TCode::Direct, TCode::Direct, TCode::Direct, TCode::Ones,
                                TCode::Ones,   TCode::Ones,   TCode::Twos,   TCode::Twos,
                                TCode::Twos,   TCode::Twos};
    // Codes and signs are shuffled apart and paired by index, so a code may meet either sign while
    // seven numbers stay negative. Swapping the two shuffles would change the variants.
    draw.Shuffle(codes);
    std::vector<int> negative = {1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    draw.Shuffle(negative);
    const std::int64_t half = std::int64_t{1} << (width - 1);
    std::vector<TCodeExercise> exercises;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        for (;;) {
            // Only дополнительный код holds −2^(w−1).
            const std::int64_t highest = negative[i] != 0 && codes[i] == TCode::Twos ? half : half - 1;
            const auto magnitude =
                static_cast<std::int64_t>(draw.Between(std::uint64_t{1},
                                                       static_cast<std::uint64_t>(highest)));
            const std::int64_t value = negative[i] != 0 ? -magnitude : magnitude;
            const TCodeExercise exercise = MakeCodeExercise(kind, codes[i], width, value);
            // Values are compared without their codes, so a number does not come twice even in two
            // codes. On a repeat only the magnitude is drawn again; the place keeps its code and
            // sign.
            if (std::ranges::none_of(exercises, [&](const TCodeExercise& other) {
                    return other.Value == value;
                })) {
                exercises.push_back(exercise);
                break;
            }
        }
    }
    return exercises;
}

std::string SignedDecimalText(std::int64_t value)
{
    return value < 0 ? std::string(MinusSign) + std::to_string(-value) : std::to_string(value);
}

std::string CodeAnswerText(const TCodeExercise& exercise)
{
    return exercise.Kind == TCodeExerciseKind::Codes ? GroupedBits(exercise.Bits)
                                                     : SignedDecimalText(exercise.Value);
}

std::string CodeExerciseLine(int number, const TCodeExercise& exercise, bool withAnswer)
{
    const std::string decimal = SubscriptNumber(10);
    const std::string asked = withAnswer ? CodeAnswerText(exercise) : "?";
    std::string line = std::to_string(number) + ". ";
    // The note follows the code itself, which is the answer here and the given side in the other
    // kind.
    if (exercise.Kind == TCodeExerciseKind::Codes)
        return line + SignedDecimalText(exercise.Value) + decimal + " → " + asked +
               CodeNote(exercise);
    return line + GroupedBits(exercise.Bits) + CodeNote(exercise) + " → " + asked + decimal;
}

std::string CodeWorksheetHeading(int variant, TCodeExerciseKind kind, int width)
{
    return "Вариант " + std::to_string(variant) + ": " +
           (kind == TCodeExerciseKind::Codes ? "в код" : "из кода") + ", " +
           std::to_string(width) + " бит";
}

bool CodeAnswerRight(const TCodeExercise& exercise, std::string_view answer)
{
    answer = Trimmed(answer);
    return exercise.Kind == TCodeExerciseKind::Codes ? BitsAnswerRight(answer, exercise.Bits)
                                                     : NumberAnswerRight(answer, exercise.Value);
}

std::string CodeSolutionText(const TCodeExercise& exercise)
{
    // The steps start from Value for both kinds, so an exercise and its reverse share one
    // solution. A negative number has a plain hyphen here, unlike in SignedDecimalText.
    const std::string numberText = std::to_string(exercise.Value);
    return IntegerCodesText(IntegerCodes(WholeNumberOf(exercise.Value), exercise.Width), numberText,
                            true);
}

} // namespace radix
