// The answer checker on any text against an exercise of any variant: it
// never throws, says the same every time, its verdict is UTF-8 that begins
// with "Верно" exactly when the answer is right, a place it names lies in
// the text, and a right answer has the exercise's digits.

#include "exercises/answers.h"
#include "exercises/exercises.h"
#include "fuzz_invariants.h"

#include <cstdint>
#include <string>

namespace {

bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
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

std::string Trimmed(std::string digits, bool leading, bool trailing)
{
    if (leading) {
        const std::size_t first = digits.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : digits.substr(first);
    }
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
    const bool moreDigits = exercise.IsCut() &&
                            reading.FractionDigits.size() > fraction.size() &&
                            reading.FractionDigits.starts_with(fraction);
    fuzzing::Require(sameValue || moreDigits, "right with other fraction digits",
                     reading.FractionDigits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const auto kind = static_cast<radix::TExerciseKind>(data[0] % 3);
    const auto level = static_cast<radix::TExerciseLevel>((data[0] / 3) % 2);
    const int variant = (data[1] << 8 | data[2]) % radix::MaxVariant + radix::MinVariant;
    const radix::TExercise exercise =
        radix::VariantExercises(variant, kind, level).at(data[3] % radix::ExercisesPerVariant);
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

    const radix::TVerdict verdict = radix::CheckAnswer(text, exercise);
    const std::string said = radix::VerdictText(verdict);
    fuzzing::Require(radix::VerdictText(radix::CheckAnswer(text, exercise)) == said,
                     "verdict differs between checks", text);
    fuzzing::Require(IsUtf8(said), "verdict not UTF-8", said);
    fuzzing::Require(said.starts_with(verdict.IsRight() ? "Верно" : "Неверно: "), "verdict opening",
                     said);
    fuzzing::Require(verdict.Reading.Place <= text.size(), "place beyond the text", said);
    if (verdict.IsRight())
        CheckRight(verdict.Reading, exercise);
    if (verdict.Kind == radix::TVerdictKind::WrongDigit)
        fuzzing::Require(verdict.Digit >= 1 && verdict.Digit <= exercise.Answer.size(),
                         "wrong digit beyond the answer", said);
    fuzzing::Require(radix::CheckAnswer(exercise.Answer, exercise).IsRight(),
                     "the answer itself not right", exercise.Answer);
    return 0;
}
