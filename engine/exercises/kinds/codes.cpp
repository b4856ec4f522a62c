/*
 * Makes, words and checks exercises that turn a whole number into its 8- or 16-bit code or back.
 * Both directions share one type that holds the number and its bits together, and Kind decides
 * which of the two is shown and which is asked. DrawCodeExercises seeds a stream and fills the
 * list in tens through MakeCodeExercise, which takes the bits from IntegerCodes. A slip is
 * recognised by working out what another code would have given and comparing that with the
 * learner's answer.
 */
#include "exercises/kinds/codes.h"

#include "exercises/draw.h"
#include "numbers/digits.h"

#include <algorithm>
#include <stdexcept>

namespace radix {
namespace {

// The typographic minus takes several bytes in UTF-8, so it is a string and not a char.
// SignedDecimalText puts it before the magnitude, as std::to_string would write a plain hyphen.
constexpr std::string_view MinusSign = "−";

bool IsExerciseWidth(int width)
{
    return width == 8 || width == 16;
}

std::string CodeNote(const TCodeExercise& exercise)
{
    return " (" + CodeNoteText(exercise) + ")";
}

// Ten exercises more, drawn from the stream where the last ten left it, none
// on a number already set.
void DrawTenCodeExercises(TDraw& draw, TExerciseKind kind, int width, int count,
                          std::vector<TCodeExercise>& exercises)
{
    std::vector<TCode> codes = {TCode::Direct, TCode::Direct, TCode::Direct, TCode::Ones,
                                TCode::Ones,   TCode::Ones,   TCode::Twos,   TCode::Twos,
                                TCode::Twos,   TCode::Twos};
    draw.Shuffle(codes);
    // Seven of ten are negative: a positive number has the same bits in all three signed codes, so
    // only negative ones tell the codes apart. This list is shuffled separately from the codes, so
    // signs and codes pair up at random.
    std::vector<int> negative = {1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    draw.Shuffle(negative);
    const std::int64_t half = std::int64_t{1} << (width - 1);
    // The count may end the loop inside a ten. Nothing drawn before that point depends on it, so a
    // shorter set is the beginning of a longer one.
    for (std::size_t i = 0; i < codes.size() && exercises.size() < static_cast<std::size_t>(count);
         ++i) {
        // A repeated value is drawn again with the same code and sign, which keeps the mix of the
        // ten. The loop ends only while an unused value is left: 8 bits offer just 127 positive
        // numbers.
        for (;;) {
            // Only дополнительный код holds −2^(w−1).
            const std::int64_t highest =
                negative[i] != 0 && codes[i] == TCode::Twos ? half : half - 1;
            // Starting from 1 leaves out zero, which would be the same value under either sign.
            const auto magnitude = static_cast<std::int64_t>(
                draw.Between(std::uint64_t{1}, static_cast<std::uint64_t>(highest)));
            const std::int64_t value = negative[i] != 0 ? -magnitude : magnitude;
            const TCodeExercise exercise = MakeCodeExercise(kind, codes[i], width, value);
            if (std::ranges::none_of(
                    exercises, [&](const TCodeExercise& other) { return other.Value == value; })) {
                exercises.push_back(exercise);
                break;
            }
        }
    }
}

TWholeNumber WholeNumberOf(std::int64_t value)
{
    TWholeNumber number;
    number.Negative = value < 0;
    number.Magnitude = TNatural(static_cast<std::uint64_t>(value < 0 ? -value : value));
    return number;
}

// The bits (at most 16 of them) read in a code.
std::int64_t CodeValue(std::string_view bits, TCode code)
{
    std::int64_t value = 0;
    for (char bit : bits)
        value = value * 2 + (bit == '1' ? 1 : 0);
    // The number of bit patterns of that width, 256 for 8 bits. For 11111011 the plain value is
    // 251, which reads as −(251 − 128) = −123 in Direct, −(255 − 251) = −4 in Ones and 251 − 256 =
    // −5 in Twos.
    const std::int64_t cell = std::int64_t{1} << bits.size();
    // With a leading 0 all the codes agree on the value. The bits must not be empty, as the first
    // one is read here.
    if (code == TCode::Unsigned || bits.front() == '0')
        return value;
    switch (code) {
    case TCode::Direct:
        return -(value - cell / 2);
    case TCode::Ones:
        return -(cell - 1 - value);
    case TCode::Twos:
    // Unsigned has already returned above; only Twos reaches the subtraction after the switch.
    case TCode::Unsigned:
        break;
    }
    return value - cell;
}

// The learner's whole decimal number, if it has few enough digits to be a
// 16-bit code's.
std::optional<std::int64_t> LearnerValue(const TAnswerReading& reading)
{
    const std::string digits = WithoutLeadingZeros(reading.WholeDigits);
    // The largest 16-bit value, 65535, has five digits, so nothing that could match is lost, and a
    // very long answer never reaches std::stoll, which throws on overflow.
    if (digits.size() > 6 || reading.HasPoint)
        return std::nullopt;
    const std::int64_t magnitude = std::stoll(digits);
    return reading.Negative ? -magnitude : magnitude;
}

// Given is the code the learner's answer fits, Asked the one the exercise names.
TNamedMistake CodeMistakeOf(TMistake kind, TCode given, TCode asked)
{
    TNamedMistake mistake;
    mistake.Kind = kind;
    mistake.Given = given;
    mistake.Asked = asked;
    return mistake;
}

} // namespace

bool IsCodeKind(TExerciseKind kind)
{
    return kind == TExerciseKind::Codes || kind == TExerciseKind::FromCodes;
}

int CodeWidth(TExerciseLevel level)
{
    switch (level) {
    case TExerciseLevel::Bits8:
        return 8;
    case TExerciseLevel::Bits16:
        return 16;
    case TExerciseLevel::Whole:
    case TExerciseLevel::Fraction:
        break;
    }
    throw std::invalid_argument("a level without a width");
}

TExerciseLevel CodeLevel(int width)
{
    if (width == 8)
        return TExerciseLevel::Bits8;
    if (width == 16)
        return TExerciseLevel::Bits16;
    throw std::invalid_argument("no code exercises in that width");
}

TCodeExercise MakeCodeExercise(TExerciseKind kind, TCode code, int width, std::int64_t value)
{
    // Unsigned is refused as the code of an exercise, though CodeMistake still uses it as a way to
    // misread one.
    if (!IsCodeKind(kind) || !IsExerciseWidth(width) || code == TCode::Unsigned)
        throw std::invalid_argument("no code exercise of that kind, code or width");
    const TIntegerCodes codes = IntegerCodes(WholeNumberOf(value), width);
    const auto& bits = codes.Code(code);
    // Empty bits mean the number does not fit: 128, for one, fits none of the signed codes in 8
    // bits.
    if (!bits)
        throw std::invalid_argument("the code does not hold the number");
    // The values go by position, so they must follow the order of the fields in TCodeExercise.
    return {kind, code, width, value, *bits};
}

std::vector<TCodeExercise> DrawCodeExercises(std::uint32_t stream, int variant, TExerciseKind kind,
                                             TExerciseLevel level, int count)
{
    if (variant < MinVariant || variant > MaxVariant)
        throw std::out_of_range("variant out of range");
    if (count < MinExercisesPerVariant || count > MaxExercisesPerVariant)
        throw std::out_of_range("count of exercises out of range");
    if (!IsCodeKind(kind))
        throw std::invalid_argument("not a code exercise");
    const int width = CodeWidth(level);
    // A stream of its own per variant, kind and width, apart from the other kinds'.
    const auto seed = 0x636F6465u ^ (static_cast<std::uint32_t>(variant) * 4u + stream * 2u +
                                     static_cast<std::uint32_t>(width == 16));
    // The stream and the width fill the two lowest bits of the sum: variant 3, stream 1 and 16
    // bits give 12 + 2 + 1 = 15. A stream above 1 would run into the next variant's seeds.
    TDraw draw(seed);
    std::vector<TCodeExercise> exercises;
    while (exercises.size() < static_cast<std::size_t>(count))
        DrawTenCodeExercises(draw, kind, width, count, exercises);
    return exercises;
}

std::string SignedDecimalText(std::int64_t value)
{
    return value < 0 ? std::string(MinusSign) + std::to_string(-value) : std::to_string(value);
}

std::string CodeNoteText(const TCodeExercise& exercise)
{
    return std::string(CodeName(exercise.Code)) + ", " + std::to_string(exercise.Width) + " бит";
}

std::string CodeAnswerText(const TCodeExercise& exercise)
{
    return exercise.Kind == TExerciseKind::Codes ? GroupedBits(exercise.Bits)
                                                 : SignedDecimalText(exercise.Value);
}

std::string CodeExerciseText(const TCodeExercise& exercise, bool withAnswer)
{
    // The subscript 10 marks the decimal side and the note follows the bits, so the two directions
    // place them differently.
    const std::string decimal = SubscriptNumber(10);
    const std::string asked = withAnswer ? CodeAnswerText(exercise) : "?";
    if (exercise.Kind == TExerciseKind::Codes)
        return SignedDecimalText(exercise.Value) + decimal + " → " + asked + CodeNote(exercise);
    return GroupedBits(exercise.Bits) + CodeNote(exercise) + " → " + asked + decimal;
}

std::string CodeQuestionText(const TCodeExercise& exercise)
{
    const std::string decimal = SubscriptNumber(10);
    if (exercise.Kind == TExerciseKind::Codes)
        return SignedDecimalText(exercise.Value) + decimal + " → ?";
    return GroupedBits(exercise.Bits) + " → ?" + decimal;
}

TVerdict CheckCodeAnswer(std::string_view text, const TCodeExercise& exercise)
{
    return exercise.Kind == TExerciseKind::Codes ? CompareBits(text, exercise.Bits)
                                                 : CompareWholeNumber(text, exercise.Value);
}

std::optional<TNamedMistake> CodeMistake(const TCodeExercise& exercise, const TVerdict& verdict)
{
    const TAnswerReading& reading = verdict.Reading;
    // Right answers must leave here: a positive number's bits are the same in the other codes and
    // would be reported as a slip.
    if (!reading.IsNumber() || verdict.IsRight())
        return std::nullopt;
    if (exercise.Kind == TExerciseKind::Codes) {
        const TIntegerCodes codes = IntegerCodes(WholeNumberOf(exercise.Value), exercise.Width);
        for (TCode code : {TCode::Direct, TCode::Ones, TCode::Twos}) {
            // A code that cannot hold the number is empty and equals no answer. The first match
            // wins: −64 in 8 bits is 11000000 in both Direct and Twos, so when Ones was asked it
            // is named Direct.
            if (code != exercise.Code && codes.Code(code) == reading.WholeDigits)
                return CodeMistakeOf(TMistake::WrongCode, code, exercise.Code);
        }
        return std::nullopt;
    }
    const std::optional<std::int64_t> value = LearnerValue(reading);
    for (TCode code : {TCode::Direct, TCode::Ones, TCode::Twos, TCode::Unsigned}) {
        // For 11111011 asked in Twos, −123 points to Direct, −4 to Ones and 251 to Unsigned. An
        // answer that LearnerValue turned down matches none.
        if (value && code != exercise.Code && CodeValue(exercise.Bits, code) == *value)
            return CodeMistakeOf(TMistake::CodeMisread, code, exercise.Code);
    }
    return std::nullopt;
}

std::string SpokenCodeExercise(const TCodeExercise& exercise)
{
    // Words take the place of the arrow and the subscript of the printed line.
    if (exercise.Kind == TExerciseKind::Codes)
        return "записать число " + SignedDecimalText(exercise.Value) +
               " в коде: " + CodeNoteText(exercise);
    return "найти десятичное число по коду " + GroupedBits(exercise.Bits) + ": " +
           CodeNoteText(exercise);
}

std::string AskedCodeAnswer(const TCodeExercise& exercise)
{
    return exercise.Kind == TExerciseKind::Codes
               ? "Введите ответ: код из " + std::to_string(exercise.Width) + " бит."
               : "Введите ответ: целое число в десятичной системе.";
}

std::string CodeSolutionText(const TCodeExercise& exercise)
{
    // The number as the exercise writes it, with the minus sign.
    const std::string numberText = SignedDecimalText(exercise.Value);
    // Kind plays no part: an exercise from code to number is also explained from the number to its
    // codes.
    return IntegerCodesText(IntegerCodes(WholeNumberOf(exercise.Value), exercise.Width), numberText,
                            true);
}

} // namespace radix
