#pragma once

// What a variant holds, one item a kind's exercise or task, and the one set
// of calls that the worksheet, its pages, the practice session and the
// command line make on any item: its line, its text as a screen reader says
// it, what the answer box is to hold, its answer, its solution and the check
// of a learner's answer. Each call goes to the item's room
// (exercises/kinds/).

#include "exercises/answers.h"
#include "exercises/exercises.h"
#include "exercises/kinds/algorithm.h"
#include "exercises/kinds/anybase.h"
#include "exercises/kinds/arithmetic.h"
#include "exercises/kinds/between.h"
#include "exercises/kinds/choice.h"
#include "exercises/kinds/codes.h"
#include "exercises/kinds/compare.h"
#include "exercises/kinds/countdigits.h"
#include "exercises/kinds/endings.h"
#include "exercises/kinds/ip.h"
#include "exercises/kinds/order.h"
#include "exercises/kinds/roman.h"
#include "exercises/kinds/sum.h"
#include "exercises/kinds/unknowndigit.h"

#include <string>
#include <string_view>
#include <variant>

namespace radix {

// A task of any of the task kinds, each its own type.
using TTask = std::variant<TSumTask, TCompareTask, TArithmeticTask, TBetweenTask, TAnyBaseTask,
                           TCountDigitsTask, TEndingsTask, TUnknownDigitTask, TRomanTask,
                           TAlgorithmTask, TIpTask, TChoiceTask, TOrderTask>;

// An item of a variant: a conversion (the kinds FromDecimal, ToDecimal and
// Groups), a code exercise (Codes, FromCodes) or a task.
using TItem = std::variant<TExercise, TCodeExercise, TTask>;

TExerciseKind TaskKind(const TTask& task);
// The level and the answer every task has.
const TTaskKey& TaskKeyOf(const TTask& task);
TExerciseKind ItemKind(const TItem& item);

// The item's text, with the answer in place of "?" when asked for:
// "45₁₀ → ?₂", "−5₁₀ → ? (дополнительный код, 8 бит)",
// "10111101₂ + 1101₈ + 111₁₆ = ?₁₀".
std::string ItemText(const TItem& item, std::string_view separator, bool withAnswer);
// "1. " and the item's text.
std::string ItemLine(int number, const TItem& item, std::string_view separator, bool withAnswer);
// The item as a printed page sets it above its answer line, numbered: a task
// that asks a question is the question alone ("1. Сколько целых чисел x
// удовлетворяют условию 73₁₆ < x < 175₈?"), any other its line.
std::string ItemPageLine(int number, const TItem& item, std::string_view separator);
// The same without its number: the question alone, or the item's text.
std::string ItemQuestion(const TItem& item, std::string_view separator);
// The answer as the line with the answer writes it: "101101", "1111 1011", "4, 68".
std::string ItemAnswerText(const TItem& item, std::string_view separator);
// The solution as the worksheet prints it, each line ending in "\n".
std::string ItemSolution(const TItem& item, std::string_view separator);
// The learner's text against the item's answer.
TVerdict CheckItem(std::string_view text, const TItem& item);
// The item as a screen reader says it.
std::string SpokenItem(const TItem& item, std::string_view separator);
// What the answer box is to hold, said when it is checked empty:
// "Введите ответ: число в системе с основанием 2.".
std::string AskedAnswer(const TItem& item);

// A task's calls, as the item's.
std::string TaskText(const TTask& task, std::string_view separator, bool withAnswer);
std::string TaskLine(int number, const TTask& task, std::string_view separator, bool withAnswer);
std::string TaskAnswerText(const TTask& task, std::string_view separator);
std::string TaskSolutionText(const TTask& task, std::string_view separator);
TVerdict CheckTaskAnswer(std::string_view text, const TTask& task);

// The solution of a ToDecimal or Groups exercise as plain text lines, each
// ending in "\n"; a FromDecimal exercise has the working of the conversion
// instead (ExerciseWorking). Throws std::invalid_argument for that kind.
std::string SolutionText(const TExercise& exercise, std::string_view separator);
// The solution of a conversion as the worksheet prints it, lines ending in
// "\n": the text of its working (WorkingText of ExerciseWorking) for a
// FromDecimal one, else SolutionText.
std::string ExerciseWorkingText(const TExercise& exercise, std::string_view separator);

} // namespace radix
