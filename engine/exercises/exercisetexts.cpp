/*
 * Turns exercises into Russian text for the screen, the printed page and a screen reader. The line
 * functions are put together from the same small parts, DigitTextWith for numbers and CutNote for
 * the cut, so a change in either shows in the written and the spoken forms alike.
 */
#include "exercises/exercisetexts.h"

#include "numbers/digits.h"
#include "numbers/readers.h"

namespace radix {

std::string DigitTextWith(std::string_view digitText, std::string_view separator)
{
    const std::size_t point = digitText.find('.');
    // A whole number has no point and comes back unchanged, whatever the separator.
    if (point == std::string_view::npos)
        return std::string(digitText);
    return std::string(digitText.substr(0, point)) + std::string(SeparatorOrPoint(separator)) +
           std::string(digitText.substr(point + 1));
}

std::string DigitsPhrase(int count)
{
    // The word is in the genitive, so only counts ending in 1 but not in 11 take the singular: 1
    // and 21 give "знака", while 2, 5 and 11 give "знаков".
    const char* word = count % 10 == 1 && count % 100 != 11 ? "знака" : "знаков";
    return std::to_string(count) + " " + word;
}

std::string CutNote(const TExercise& exercise)
{
    if (!exercise.IsCut())
        return "";
    // The note brings its own leading blank, so callers append it directly and an ending answer
    // leaves no stray blank.
    return " (до " + DigitsPhrase(exercise.CutDigits) + ")";
}

std::string ExerciseText(const TExercise& exercise, std::string_view separator)
{
    return DigitTextWith(exercise.Number, separator) + SubscriptNumber(exercise.FromBase) + " → ?" +
           SubscriptNumber(exercise.ToBase) + CutNote(exercise);
}

std::string AnswerText(const TExercise& exercise, std::string_view separator)
{
    return DigitTextWith(exercise.Number, separator) + SubscriptNumber(exercise.FromBase) + " → " +
           DigitTextWith(exercise.Answer, separator) + SubscriptNumber(exercise.ToBase) +
           CutNote(exercise);
}

std::string VariantTitle(int variant)
{
    return "Вариант " + std::to_string(variant);
}

std::string TallyText(int rightFirst, int withSolution, int exercises)
{
    return "верно с первой попытки " + std::to_string(rightFirst) + " из " +
           std::to_string(exercises) + "; с решением " + std::to_string(withSolution);
}

std::string ExerciseLine(int number, const TExercise& exercise, std::string_view separator,
                         bool withAnswer)
{
    return std::to_string(number) + ". " +
           (withAnswer ? AnswerText(exercise, separator) : ExerciseText(exercise, separator));
}

std::string SpokenExercise(const TExercise& exercise, std::string_view separator)
{
    // Bases are spelled out in words instead of subscripts, but a cut is still told at the end, as
    // the learner must know where to stop.
    return "перевести " + DigitTextWith(exercise.Number, separator) + " из системы с основанием " +
           std::to_string(exercise.FromBase) + " в систему с основанием " +
           std::to_string(exercise.ToBase) + CutNote(exercise);
}

std::string AskedNumber(int base)
{
    return "Введите ответ: число в системе с основанием " + std::to_string(base) + ".";
}

} // namespace radix
