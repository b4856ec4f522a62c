/*
 * Carries a call made on any item down to the function for the concrete exercise or task it holds.
 * An item is a variant of three families, and a task is itself a variant, so a task item is
 * unpacked twice: first by a set of lambdas, one a family, then by a generic lambda whose inner
 * call is chosen by overload on the task's own type. The numbered lines are built on the
 * unnumbered texts, so wording is changed in one place. No state is kept between calls: the result
 * depends on the arguments alone.
 */
#include "exercises/item.h"

#include "exercises/exercisetexts.h"
#include "exercises/kinds/fromdecimal.h"
#include "exercises/kinds/groups.h"
#include "exercises/kinds/todecimal.h"
#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"
#include "working/workingtext.h"

#include <stdexcept>

namespace radix {
namespace {

// The call for each family of items: a conversion, a code exercise, a task.
template <typename... TCalls> struct TOverloaded : TCalls...
{
    using TCalls::operator()...;
};
// Clang before 17 deduces an aggregate's arguments only with a guide.
template <typename... TCalls> TOverloaded(TCalls...) -> TOverloaded<TCalls...>;

} // namespace

TExerciseKind TaskKind(const TTask& task)
{
    return std::visit([](const auto& kindTask) { return kindTask.Kind; }, task);
}

// The reference points into the task passed in, so it must not outlive that task.
const TTaskKey& TaskKeyOf(const TTask& task)
{
    // The written return type makes each alternative convert to its TTaskKey base. With a deduced
    // type the lambda would return a copy of a different type for each kind, and std::visit would
    // not compile.
    return std::visit([](const auto& kindTask) -> const TTaskKey& { return kindTask; }, task);
}

TExerciseKind ItemKind(const TItem& item)
{
    // Each family must have its lambda here: an alternative added to TItem without one stops the
    // build instead of being passed over at run time.
    return std::visit(TOverloaded{[](const TExercise& exercise) { return exercise.Kind; },
                                  [](const TCodeExercise& exercise) { return exercise.Kind; },
                                  [](const TTask& task) { return TaskKind(task); }},
                      item);
}

std::string TaskText(const TTask& task, std::string_view separator, bool withAnswer)
{
    // The inner call is resolved on the kind's type, not on TTask. A new kind needs an overload of
    // its own or one for its base: without it the task would convert back to TTask and this
    // function would call itself without end. The same holds for the answer, solution and check
    // calls below.
    return std::visit(
        [&](const auto& kindTask) { return TaskText(kindTask, separator, withAnswer); }, task);
}

std::string TaskLine(int number, const TTask& task, std::string_view separator, bool withAnswer)
{
    return std::to_string(number) + ". " + TaskText(task, separator, withAnswer);
}

std::string TaskAnswerText(const TTask& task, std::string_view separator)
{
    // A kind whose answer is no number (an IP address) writes it in its room;
    // the others take the key's.
    return std::visit([&](const auto& kindTask) { return TaskAnswerText(kindTask, separator); },
                      task);
}

std::string TaskSolutionText(const TTask& task, std::string_view separator)
{
    return std::visit([&](const auto& kindTask) { return TaskSolutionText(kindTask, separator); },
                      task);
}

// Hands the text to the kind's check as it stands; the handling of a base written after the number
// is added in CheckItem.
TVerdict CheckTaskAnswer(std::string_view text, const TTask& task)
{
    return std::visit([&](const auto& kindTask) { return CheckTaskAnswer(text, kindTask); }, task);
}

std::string SolutionText(const TExercise& exercise, std::string_view separator)
{
    // The place value sum is one line and gets its "\n" here, while the grouping text is returned
    // as it comes.
    if (exercise.Kind == TExerciseKind::ToDecimal)
        return PlaceValueSumLine(exercise, separator) + "\n";
    if (exercise.Kind == TExerciseKind::Groups)
        return GroupingLines(exercise, separator);
    throw std::invalid_argument("a conversion from decimal has its working instead");
}

std::string ExerciseWorkingText(const TExercise& exercise, std::string_view separator)
{
    // FromDecimal is taken out first, since SolutionText throws for that kind.
    if (exercise.Kind == TExerciseKind::FromDecimal)
        return WorkingText(ExerciseWorking(exercise, separator));
    return SolutionText(exercise, separator);
}

std::string ItemText(const TItem& item, std::string_view separator, bool withAnswer)
{
    return std::visit(
        TOverloaded{
            [&](const TExercise& exercise) {
                return withAnswer ? AnswerText(exercise, separator)
                                  : ExerciseText(exercise, separator);
            },
            [&](const TCodeExercise& exercise) { return CodeExerciseText(exercise, withAnswer); },
            [&](const TTask& task) { return TaskText(task, separator, withAnswer); }},
        item);
}

std::string ItemLine(int number, const TItem& item, std::string_view separator, bool withAnswer)
{
    // Number 3 gives "3. " before the text; the number is not checked.
    return std::to_string(number) + ". " + ItemText(item, separator, withAnswer);
}

std::string ItemPageLine(int number, const TItem& item, std::string_view separator)
{
    return std::to_string(number) + ". " + ItemQuestion(item, separator);
}

std::string ItemQuestion(const TItem& item, std::string_view separator)
{
    const auto* task = std::get_if<TTask>(&item);
    // Conversions and code exercises have no separate question, so their text with "?" in place of
    // the answer serves.
    if (!task)
        return ItemText(item, separator, false);
    // A kind whose text asks a question has it without its "Ответ: ?".
    return std::visit(
        [&](const auto& kindTask) {
            // Decided for each kind at compile time by whether TaskQuestion can be called on it,
            // so a kind joins by declaring that function in its header. An overload taking TTask
            // must not be added: every kind converts to TTask and would then pass this test.
            if constexpr (requires { TaskQuestion(kindTask, separator); })
                return TaskQuestion(kindTask, separator);
            else
                return TaskText(kindTask, separator, false);
        },
        *task);
}

std::string ItemAnswerText(const TItem& item, std::string_view separator)
{
    return std::visit(
        TOverloaded{
            [&](const TExercise& exercise) { return DigitTextWith(exercise.Answer, separator); },
            [](const TCodeExercise& exercise) { return CodeAnswerText(exercise); },
            [&](const TTask& task) { return TaskAnswerText(task, separator); }},
        item);
}

std::string ItemSolution(const TItem& item, std::string_view separator)
{
    return std::visit(
        TOverloaded{
            [&](const TExercise& exercise) { return ExerciseWorkingText(exercise, separator); },
            [](const TCodeExercise& exercise) { return CodeSolutionText(exercise); },
            [&](const TTask& task) { return TaskSolutionText(task, separator); }},
        item);
}

// An answer may be written with its base after it, as on paper ("93₁₀",
// "627(14)"); the kind's check judges the number.
TVerdict CheckItem(std::string_view text, const TItem& item)
{
    return std::visit(
        TOverloaded{[&](const TExercise& exercise) {
                        // The base that may follow the number is the one converted into: for "45₁₀
                        // → ?₂" it is 2. The lambda receives the number as n and judges that, not
                        // the whole text.
                        return CheckWithWrittenBase(text, exercise.ToBase, [&](std::string_view n) {
                            return CheckAnswer(n, exercise);
                        });
                    },
                    [&](const TCodeExercise& exercise) {
                        // The answer to Codes is a code in binary digits; for FromCodes it is the
                        // decimal number.
                        const int base = exercise.Kind == TExerciseKind::Codes ? 2 : 10;
                        return CheckWithWrittenBase(text, base, [&](std::string_view n) {
                            return CheckCodeAnswer(n, exercise);
                        });
                    },
                    [&](const TTask& task) {
                        // Visited here rather than through the TTask overload of CheckTaskAnswer,
                        // because WrittenAnswerBase also needs the kind's own type.
                        return std::visit(
                            [&](const auto& kindTask) {
                                return CheckWithWrittenBase(text, WrittenAnswerBase(kindTask),
                                                            [&](std::string_view n) {
                                                                return CheckTaskAnswer(n, kindTask);
                                                            });
                            },
                            task);
                    }},
        item);
}

std::string SpokenItem(const TItem& item, std::string_view separator)
{
    // A task has no spoken form of its own here: its ordinary text, without the answer, is used.
    return std::visit(
        TOverloaded{[&](const TExercise& exercise) { return SpokenExercise(exercise, separator); },
                    [](const TCodeExercise& exercise) { return SpokenCodeExercise(exercise); },
                    [&](const TTask& task) { return TaskText(task, separator, false); }},
        item);
}

std::string AskedAnswer(const TItem& item)
{
    // A conversion's prompt depends on the target base alone, so two exercises into base 2 ask in
    // the same words.
    return std::visit(
        TOverloaded{[](const TExercise& exercise) { return AskedNumber(exercise.ToBase); },
                    [](const TCodeExercise& exercise) { return AskedCodeAnswer(exercise); },
                    [](const TTask& task) {
                        return std::visit(
                            [](const auto& kindTask) { return AskedTaskAnswer(kindTask); }, task);
                    }},
        item);
}

} // namespace radix
