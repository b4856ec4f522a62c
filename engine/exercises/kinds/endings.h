#pragma once

// The bases in which a number's record ends in given digits, listed in
// increasing order.

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace radix {

struct TEndingsTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Endings;
    std::uint64_t Number = 0;
    std::string Ending; // decimal digits, one or two

    bool operator==(const TEndingsTask&) const = default;
};

// The answer is the bases in increasing order joined by ", ".
TEndingsTask EndingsTask(std::uint64_t number, const std::string& ending);
TEndingsTask DrawEndingsTask(TDraw& draw, TExerciseLevel level);

// "В каких системах счисления запись числа 71 оканчивается на 13?", as a
// page sets it above its answer line.
std::string TaskQuestion(const TEndingsTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer "Ответ: 4, 68".
std::string TaskText(const TEndingsTask& task, std::string_view separator, bool withAnswer);
// The divisors of the number less its last digit, and for two digits each
// base tried.
std::string TaskSolutionText(const TEndingsTask& task, std::string_view separator);
// A list of bases in any order (CompareListAnswer).
TVerdict CheckTaskAnswer(std::string_view text, const TEndingsTask& task);

// A list of bases takes no base written after it.
inline int WrittenAnswerBase(const TEndingsTask& /*task*/)
{
    return 0;
}
// "Введите ответ: основания через запятую.".
std::string AskedTaskAnswer(const TEndingsTask& task);

} // namespace radix
