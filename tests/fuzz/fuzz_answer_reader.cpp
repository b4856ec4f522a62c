// The answer checker on any text against an exercise of any variant, a
// conversion or a code: it never throws, says the same every time, its
// verdict is UTF-8 that begins with "Верно" exactly when the answer is right,
// a place it names lies in the text, and a right answer has the exercise's
// digits, or its bits or number.

#include "exercises/answers.h"
#include "exercises/exercises.h"
#include "exercises/kindtable.h"
#include "fuzz_invariants.h"

#include <cstdint>
#include <string>

namespace {

// Walks the text one character at a time: the lead byte gives the length, and the bytes after it
// must be continuation bytes. An empty text passes.
bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // A lead from 0x80 to 0xC1 also gets length 2 here, which does no harm because the next
        // check refuses it.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 could only start overlong
        // forms, and above 0xF4 lies past U+10FFFF. The length test must come before the loop
        // below, which reads up to that many bytes.
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || at + length > text.size())
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
}

// Drops zeros from the chosen ends. With leading set, "007" gives "7", while "000" and an empty
// text both give "0".
std::string Trimmed(std::string digits, bool leading, bool trailing)
{
    if (leading) {
        const std::size_t first = digits.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : digits.substr(first);
    }
    // For digits that are all zeros the search returns npos, and npos + 1 wraps to 0, so
    // everything is erased: "2500" gives "25", "00" gives an empty text.
    if (trailing)
        digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// A right answer, read again: its digits are the exercise's answer, give or
// take the zeros that change nothing, or for a cut exercise the cut answer
// with more digits after it.
void CheckRight(const radix::TAnswerReading& reading, const radix::TExercise& exercise)
{
    const std::size_t point = exercise.Answer.find('.');
    const std::string whole = exercise.Answer.substr(0, point);
    const std::string fraction =
        point == std::string::npos ? "" : exercise.Answer.substr(point + 1);
    fuzzing::Require(!reading.Negative ||
                         Trimmed(reading.WholeDigits + reading.FractionDigits, true, false) == "0",
                     "right answer with a minus");
    fuzzing::Require(Trimmed(reading.WholeDigits, true, false) == whole,
                     "right with other whole digits", reading.WholeDigits);
    const bool sameValue =
        Trimmed(reading.FractionDigits, false, true) == Trimmed(fraction, false, true);
    const bool moreDigits = exercise.IsCut() && reading.FractionDigits.size() > fraction.size() &&
                            reading.FractionDigits.starts_with(fraction);
    fuzzing::Require(sameValue || moreDigits, "right with other fraction digits",
                     reading.FractionDigits);
}

// What every verdict keeps to, whatever the exercise.
void CheckSaid(const radix::TVerdict& verdict, const std::string& said, std::string_view text)
{
    fuzzing::Require(IsUtf8(said), "verdict not UTF-8", said);
    // The comparison is by bytes and case, so "Неверно: " can't pass for "Верно", and the opening
    // is tied to IsRight() both ways.
    fuzzing::Require(said.starts_with(verdict.IsRight() ? "Верно" : "Неверно: "), "verdict opening",
                     said);
    // Equality is allowed: a place may point just past the last byte, as it must for an empty
    // text.
    fuzzing::Require(verdict.Reading.Place <= text.size(), "place beyond the text", said);
}

void CheckCodeVerdict(std::string_view text, const radix::TCodeExercise& exercise)
{
    const radix::TVerdict verdict = radix::CheckCodeAnswer(text, exercise);
    const std::string said = radix::VerdictText(verdict);
    fuzzing::Require(radix::VerdictText(radix::CheckCodeAnswer(text, exercise)) == said,
                     "verdict differs between checks", text);
    CheckSaid(verdict, said, text);
    if (verdict.IsRight() && exercise.Kind == radix::TExerciseKind::Codes)
        fuzzing::Require(verdict.Reading.WholeDigits == exercise.Bits, "right with other bits",
                         verdict.Reading.WholeDigits);
    if (verdict.IsRight() && exercise.Kind == radix::TExerciseKind::FromCodes)
        fuzzing::Require(
            Trimmed(verdict.Reading.WholeDigits, true, false) ==
                    std::to_string(exercise.Value < 0 ? -exercise.Value : exercise.Value) &&
                verdict.Reading.Negative == (exercise.Value < 0),
            "right with another number", verdict.Reading.WholeDigits);
    if (verdict.Kind == radix::TVerdictKind::WrongBit)
        fuzzing::Require(verdict.Digit >= 1 && verdict.Digit <= exercise.Bits.size(),
                         "wrong bit beyond the code", said);
    fuzzing::Require(radix::CheckCodeAnswer(radix::CodeAnswerText(exercise), exercise).IsRight(),
                     "the answer itself not right", radix::CodeAnswerText(exercise));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const int variant = (data[1] << 8 | data[2]) % radix::MaxVariant + radix::MinVariant;
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
    // The first byte's top values choose a code exercise, the rest a conversion.
    if (data[0] >= 240) {
        const auto kind =
            (data[0] & 1) != 0 ? radix::TExerciseKind::FromCodes : radix::TExerciseKind::Codes;
        const auto level =
            (data[0] & 2) != 0 ? radix::TExerciseLevel::Bits16 : radix::TExerciseLevel::Bits8;
        CheckCodeVerdict(text, radix::VariantCodeExercises(variant, kind, level)
                                   .at(data[3] % radix::ExercisesPerVariant));
        return 0;
    }
    const auto kind = static_cast<radix::TExerciseKind>(data[0] % 3);
    const auto level = static_cast<radix::TExerciseLevel>((data[0] / 3) % 2);
    const radix::TExercise exercise =
        radix::VariantExercises(variant, kind, level).at(data[3] % radix::ExercisesPerVariant);

    const radix::TVerdict verdict = radix::CheckAnswer(text, exercise);
    const std::string said = radix::VerdictText(verdict);
    fuzzing::Require(radix::VerdictText(radix::CheckAnswer(text, exercise)) == said,
                     "verdict differs between checks", text);
    CheckSaid(verdict, said, text);
    if (verdict.IsRight())
        CheckRight(verdict.Reading, exercise);
    if (verdict.Kind == radix::TVerdictKind::WrongDigit)
        fuzzing::Require(verdict.Digit >= 1 && verdict.Digit <= exercise.Answer.size(),
                         "wrong digit beyond the answer", said);
    fuzzing::Require(radix::CheckAnswer(exercise.Answer, exercise).IsRight(),
                     "the answer itself not right", exercise.Answer);
    return 0;
}
