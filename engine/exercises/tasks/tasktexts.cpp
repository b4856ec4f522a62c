/*
 * Pieces of text that the tasks' wordings are put together from. Stored digits keep "." as their
 * point, and the caller's separator is put in only as the text is made. For solutions, numerals
 * become pairs of an expansion line and a decimal value, and ExpansionLines and ValueTexts then
 * each take one half of the pairs in the same order.
 */
#include "exercises/tasks/tasktexts.h"

#include "exercises/exercisetexts.h"
#include "exercises/kinds/todecimal.h"
#include "numbers/digits.h"
#include "numbers/readers.h"

namespace radix {

std::string TaskAnswerText(const TTaskKey& task, std::string_view separator)
{
    return DigitTextWith(task.Answer, separator);
}

namespace tasks {

std::string Joined(const std::vector<std::string>& parts, std::string_view between)
{
    std::string text;
    // The separator goes before each part but the first, so one part stands alone and an empty
    // list gives an empty text.
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? std::string(between) : "") + parts[i];
    return text;
}

std::vector<std::string> Numbered(const std::vector<std::string>& parts, std::string_view after)
{
    std::vector<std::string> numbered;
    // Numbers count from 1: "101" and "17" with a blank after give "1) 101" and "2) 17".
    for (std::size_t i = 0; i < parts.size(); ++i)
        numbered.push_back(std::to_string(i + 1) + ")" + std::string(after) + parts[i]);
    return numbered;
}

std::string_view ListSeparator(TExerciseLevel level, std::string_view separator)
{
    // With a decimal comma, "0,5, 0,25" would be hard to part, so fractions then get "; ". Whole
    // numbers keep ", " whatever the separator.
    return level == TExerciseLevel::Fraction && SeparatorOrPoint(separator) == "," ? "; " : ", ";
}

std::string NumeralText(const TNumeral& numeral, std::string_view separator)
{
    return DigitTextWith(numeral.Digits, separator) + SubscriptNumber(numeral.Base);
}

std::vector<std::string> NumeralTexts(const std::vector<TNumeral>& numbers,
                                      std::string_view separator)
{
    std::vector<std::string> texts;
    for (const TNumeral& number : numbers)
        texts.push_back(NumeralText(number, separator));
    return texts;
}

std::string Placeholder(const TTaskKey& task, std::string_view separator, bool withAnswer)
{
    return withAnswer ? TaskAnswerText(task, separator) : "?";
}

TDecimalValue DecimalValueOf(const TNumeral& numeral, std::string_view separator)
{
    // Line and total come from one exercise, so both follow the same cut where the decimal does
    // not end.
    const TExercise exercise = DecimalExercise(numeral);
    return {PlaceValueSumLine(exercise, separator),
            SumOfPlaceValues(exercise, separator).TotalText};
}

std::vector<TDecimalValue> DecimalValuesOf(const std::vector<TNumeral>& numbers,
                                           std::string_view separator)
{
    std::vector<TDecimalValue> values;
    for (const TNumeral& number : numbers)
        values.push_back(DecimalValueOf(number, separator));
    return values;
}

std::string ExpansionLines(const std::vector<TDecimalValue>& values)
{
    std::string text;
    // The last line ends in a newline too, so further text can be added directly after it.
    for (const TDecimalValue& value : values)
        text += value.Line + "\n";
    return text;
}

std::vector<std::string> ValueTexts(const std::vector<TDecimalValue>& values)
{
    std::vector<std::string> texts;
    for (const TDecimalValue& value : values)
        texts.push_back(value.Value);
    return texts;
}

} // namespace tasks
} // namespace radix
