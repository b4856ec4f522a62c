#pragma once

// Three or four numbers in different bases put in increasing order, answered
// with their places in the task, one after another ("231").

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TOrderTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Order;
    std::vector<TNumeral> Numbers; // three or four, of different values

    bool operator==(const TOrderTask&) const = default;
};

// The answer is the numbers' places, from 1, from the least number to the
// greatest. The numbers are whole, each in a base of its own among 2, 8, 10
// and 16.
TOrderTask OrderTask(const std::vector<TNumeral>& numbers);
// Numbers close together: three in 2, 8 and 16, or four with one in decimal.
TOrderTask DrawOrderTask(TDraw& draw, TExerciseLevel level);

// "Расположите в порядке возрастания числа 1) 23₁₆; 2) 32₈; 3) 11110₂. В
// ответе запишите номера чисел в полученном порядке без пробелов и
// запятых.", as a page sets it above its answer line.
std::string TaskQuestion(const TOrderTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer "Ответ: 231".
std::string TaskText(const TOrderTask& task, std::string_view separator, bool withAnswer);
// Each number in decimal, and the numbers in order.
std::string TaskSolutionText(const TOrderTask& task, std::string_view separator);
// The places one after another (CompareSequenceAnswer).
TVerdict CheckTaskAnswer(std::string_view text, const TOrderTask& task);

// "Введите ответ: номера чисел подряд.".
std::string AskedTaskAnswer(const TOrderTask& task);

} // namespace radix
