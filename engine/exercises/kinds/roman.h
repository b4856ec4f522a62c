#pragma once

// Roman numerals, the non-positional record: a numeral from 1 to 3999 into
// decimal, a decimal number into Roman numerals, and a sum of two numerals
// into either. Standard subtractive notation (IV, IX, XL, XC, CD, CM), never
// more than three of a symbol in a row.

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

inline constexpr int MaxRomanValue = 3999;

// The standard record of value (1..MaxRomanValue) in Roman numerals: "MCMXC".
std::string RomanNumeral(int value);
// The value of a standard record; nothing for a text that is none (empty,
// "IIII", "VX", "IC", small letters).
std::optional<int> RomanValue(std::string_view numeral);

enum class TRomanForm
{
    ToDecimal,    // "MCMXC = ?₁₀"
    ToRoman,      // "1990₁₀ → ? (римскими цифрами)"
    SumToRoman,   // "XIV + XXIX = ? (запишите римскими цифрами)"
    SumToDecimal, // "XIV + XXIX = ?₁₀"
};

struct TRomanTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Roman;
    TRomanForm Form = TRomanForm::ToDecimal;
    // As the task writes them: one standard Roman numeral, or two for a sum;
    // for ToRoman the decimal digits of the number.
    std::vector<std::string> Numbers;

    bool operator==(const TRomanTask&) const = default;
};

// The answer is a Roman numeral for ToRoman and SumToRoman, else decimal
// digits. Throws std::invalid_argument for numbers the form does not take: a
// record that is not standard, a value or a sum outside 1..MaxRomanValue.
TRomanTask RomanTask(TRomanForm form, const std::vector<std::string>& numbers);
TRomanTask DrawRomanTask(TDraw& draw, TExerciseLevel level);

// "MCMXC = ?₁₀", "1990₁₀ → ? (римскими цифрами)", "XIV + XXIX = ? (запишите
// римскими цифрами)"; with the answer "XIV + XXIX = XLIII (римскими цифрами)".
std::string TaskText(const TRomanTask& task, std::string_view separator, bool withAnswer);
// Each numeral split into its places ("MCMXC = M + CM + XC = 1000 + 900 + 90
// = 1990") with its subtracted pairs, the sum, and a number into Roman
// numerals by its thousands, hundreds, tens and ones.
std::string TaskSolutionText(const TRomanTask& task, std::string_view separator);
// A Roman answer by CompareRoman, a decimal one as a number in base 10.
TVerdict CheckTaskAnswer(std::string_view text, const TRomanTask& task);
std::string AskedTaskAnswer(const TRomanTask& task);

} // namespace radix
