#pragma once

// A number from one base (not 10) into another, whole or with a fraction,
// cut "до N знаков" where its answer does not end; worked via decimal.

#include "exercises/answers.h"
#include "exercises/tasks/task.h"

#include <string>
#include <string_view>

namespace radix {

struct TAnyBaseTask : TTaskKey
{
    static constexpr TExerciseKind Kind = TExerciseKind::AnyBase;
    TNumeral Number;
    int Base = 2;      // the base it goes into, the answer's
    int CutDigits = 0; // digits after the point the answer is cut to; 0 when it ends

    bool operator==(const TAnyBaseTask&) const = default;
};

// A number with a fraction whose answer does not end needs cutDigits > 0,
// and its answer is cut after that many digits, never rounded. Throws
// std::invalid_argument for data the kind does not take.
TAnyBaseTask AnyBaseTask(const TNumeral& number, int toBase, int cutDigits = 0);
TAnyBaseTask DrawAnyBaseTask(TDraw& draw, TExerciseLevel level);

// "214₅ → ?₇", "21.4₅ → ?₇ (до 3 знаков)".
std::string TaskText(const TAnyBaseTask& task, std::string_view separator, bool withAnswer);
// The number's place values, the divisions of the whole part and, for a
// fraction, the multiplications of the exact fraction part.
std::string TaskSolutionText(const TAnyBaseTask& task, std::string_view separator);
// One number into one base, whatever the cut: a variant sets it once.
bool SameTask(const TAnyBaseTask& a, const TAnyBaseTask& b);
// As a conversion's answer, its digits as far as the cut.
TVerdict CheckTaskAnswer(std::string_view text, const TAnyBaseTask& task);

} // namespace radix
