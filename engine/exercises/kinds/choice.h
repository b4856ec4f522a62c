#pragma once

// Which of four numbers in one base lies between two bounds in the others:
// a question with numbered options, answered with the right option's number.

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

inline constexpr int ChoiceOptions = 4;

struct TChoiceTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Choice;
    std::vector<TNumeral> Bounds;  // the lower and the upper, in two other bases
    std::vector<TNumeral> Options; // ChoiceOptions of one base, exactly one between the bounds

    bool operator==(const TChoiceTask&) const = default;
};

// The answer is the number, from 1, of the one option strictly between the
// bounds. Bounds and options are whole, in the bases 2, 8 and 16, each bound
// in a base of its own and the options in the third; the options of
// different values.
TChoiceTask ChoiceTask(const TNumeral& lower, const TNumeral& upper,
                       const std::vector<TNumeral>& options);
// Bounds a few apart; besides the right option, a bound itself, numbers just
// outside the bounds and the right one with a binary digit changed.
TChoiceTask DrawChoiceTask(TDraw& draw, TExerciseLevel level);

// "Какое из чисел a, записанных в двоичной системе, удовлетворяет
// неравенству B2₁₆ < a < 264₈? 1) 10110010; 2) 10110100; 3) 10110011;
// 4) 10111111", as a page sets it above its answer line.
std::string TaskQuestion(const TChoiceTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer "Ответ: 3".
std::string TaskText(const TChoiceTask& task, std::string_view separator, bool withAnswer);
// The bounds and each option in decimal, and the one that fits.
std::string TaskSolutionText(const TChoiceTask& task, std::string_view separator);
// An option's number (CompareOption).
TVerdict CheckTaskAnswer(std::string_view text, const TChoiceTask& task);

// "Введите ответ: номер ответа от 1 до 4.".
std::string AskedTaskAnswer(const TChoiceTask& task);

} // namespace radix
