#pragma once

// How many whole numbers lie between two numbers written in other bases.

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct TBetweenTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::Between;
    std::vector<TNumeral> Numbers; // the two bounds, the lower first

    bool operator==(const TBetweenTask&) const = default;
};

TBetweenTask BetweenTask(const TNumeral& lower, const TNumeral& upper);
TBetweenTask DrawBetweenTask(TDraw& draw, TExerciseLevel level);

// "Сколько целых чисел x удовлетворяют условию 73₁₆ < x < 175₈?", as a page
// sets it above its answer line.
std::string TaskQuestion(const TBetweenTask& task, std::string_view separator);
// The question and "Ответ: ?", or with the answer "Ответ: 9".
std::string TaskText(const TBetweenTask& task, std::string_view separator, bool withAnswer);
std::string TaskSolutionText(const TBetweenTask& task, std::string_view separator);

// The slip a wrong answer (verdict, a number) shows: a count one more (an
// end counted), two more (both ends) or one less (last − first without the
// one more), as BetweenEnds with that difference.
std::optional<TNamedMistake> TaskMistake(const TBetweenTask& task, const TVerdict& verdict);

} // namespace radix
