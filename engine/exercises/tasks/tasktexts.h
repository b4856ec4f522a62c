#pragma once

// What the texts of several kinds of task share: numbers with their bases,
// signs, lists, and the decimal values a solution works with. In Russian,
// UTF-8; a separator parameter is the decimal separator the fractions are
// written with, an empty one standing for ".".

#include "exercises/tasks/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

// The answer as the task line writes it: "1039", "4, 68", "13,5".
std::string TaskAnswerText(const TTaskKey& task, std::string_view separator);

namespace tasks {

inline constexpr std::string_view Minus = "−";
inline constexpr std::string_view Times = "·";

std::string Joined(const std::vector<std::string>& parts, std::string_view between);
// Each part after its number from 1 and `after`: "1) 10110010". A task's
// text has a no-break space (U+00A0) there, so that no line is broken
// between the two; a solution's lines, a plain one.
inline constexpr std::string_view NoBreakSpace = "\xC2\xA0";
std::vector<std::string> Numbered(const std::vector<std::string>& parts,
                                  std::string_view after = NoBreakSpace);
// Numbers with a fraction and a decimal comma are listed with "; ", so that
// the comma stays the number's.
std::string_view ListSeparator(TExerciseLevel level, std::string_view separator);
// "101,1₂".
std::string NumeralText(const TNumeral& numeral, std::string_view separator);
std::vector<std::string> NumeralTexts(const std::vector<TNumeral>& numbers,
                                      std::string_view separator);
// "?" in a task's line, or with the answer its answer.
std::string Placeholder(const TTaskKey& task, std::string_view separator, bool withAnswer);

// "10111101₂ = 1·2⁷ + … = 189", and the value alone.
struct TDecimalValue
{
    std::string Line;
    std::string Value;
};
TDecimalValue DecimalValueOf(const TNumeral& numeral, std::string_view separator);
std::vector<TDecimalValue> DecimalValuesOf(const std::vector<TNumeral>& numbers,
                                           std::string_view separator);
// Each value's line, each ending in "\n".
std::string ExpansionLines(const std::vector<TDecimalValue>& values);
std::vector<std::string> ValueTexts(const std::vector<TDecimalValue>& values);

} // namespace tasks
} // namespace radix
