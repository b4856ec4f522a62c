#include "exercises/mistakes.h"

#include "exercises/kinds/fromdecimal.h"
#include "exercises/kinds/groups.h"
#include "numbers/digits.h"

namespace radix {
namespace {

// A digit or a letter that is a digit of a base above the answer's: "8" in
// base 8, "A" in base 10. A letter is taken for a digit only where it could
// be one of the usual bases up to 16, or where the base has letters itself.
std::optional<TNamedMistake> DigitNotOfBase(const TVerdict& verdict)
{
    const TAnswerReading& reading = verdict.Reading;
    if (verdict.Kind != TVerdictKind::NotANumber || reading.Fault != TAnswerFault::NotADigit ||
        reading.CodePoint <= 0 || reading.CodePoint >= 0x80)
        return std::nullopt;
    const char typed = static_cast<char>(reading.CodePoint);
    const char symbol = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    const int value = DigitValue(symbol);
    const bool letter = symbol >= 'A' && symbol <= 'Z';
    if (value < verdict.Base || (letter && value >= 16 && verdict.Base <= 10))
        return std::nullopt;
    TNamedMistake mistake;
    mistake.Kind = TMistake::DigitNotOfBase;
    mistake.Digit = typed;
    mistake.Base = verdict.Base;
    return mistake;
}

std::optional<TNamedMistake> ExerciseMistake(const TExercise& exercise, const TVerdict& verdict)
{
    if (exercise.Kind == TExerciseKind::FromDecimal)
        return FromDecimalMistake(exercise, verdict);
    if (exercise.Kind == TExerciseKind::Groups)
        return GroupsMistake(exercise, verdict);
    return std::nullopt;
}

// A task kind's own mistakes, where its room recognises any.
std::optional<TNamedMistake> KindTaskMistake(const TTask& task, const TVerdict& verdict)
{
    return std::visit(
        [&](const auto& kindTask) -> std::optional<TNamedMistake> {
            if constexpr (requires { TaskMistake(kindTask, verdict); })
                return TaskMistake(kindTask, verdict);
            else
                return std::nullopt;
        },
        task);
}

// Capitalises a text's first letter where it is a small Russian or Latin one.
std::string AsSentence(std::string text)
{
    const auto first = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
    if (first >= 'a' && first <= 'z') {
        text[0] = static_cast<char>(first - 'a' + 'A');
    } else if (text.size() > 1 && first == 0xD0) {
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0xB0 && second <= 0xBF) // а..п
            text[1] = static_cast<char>(second - 0x20);
    } else if (text.size() > 1 && first == 0xD1) {
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0x80 && second <= 0x8F) { // р..я
            text[0] = static_cast<char>(0xD0);
            text[1] = static_cast<char>(second + 0x20);
        }
    }
    return text + ".";
}

} // namespace

std::optional<TNamedMistake> NamedMistake(const TItem& item, std::string_view answer)
{
    const TVerdict verdict = CheckItem(answer, item);
    if (verdict.IsRight())
        return std::nullopt;
    if (verdict.Kind == TVerdictKind::NotANumber)
        return DigitNotOfBase(verdict);
    if (!verdict.Reading.IsNumber())
        return std::nullopt;
    return std::visit(
        [&](const auto& each) -> std::optional<TNamedMistake> {
            using TEach = std::decay_t<decltype(each)>;
            if constexpr (std::is_same_v<TEach, TExercise>)
                return ExerciseMistake(each, verdict);
            else if constexpr (std::is_same_v<TEach, TCodeExercise>)
                return CodeMistake(each, verdict);
            else
                return KindTaskMistake(each, verdict);
        },
        item);
}

std::string VerdictText(const TVerdict& verdict, const std::optional<TNamedMistake>& mistake,
                        std::string_view separator)
{
    std::string text = VerdictText(verdict, separator);
    if (mistake)
        text += ". " + AsSentence(MistakeText(*mistake));
    return text;
}

} // namespace radix
