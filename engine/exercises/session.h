#pragma once

// A learner's practice on one variant of a kind and level: its items, each
// item's answers and verdicts, whether its solution was shown, the tally of
// the items right at the first try and the result to read to the teacher.
// The practice window shows a session and sends it what the learner does.

#include "exercises/item.h"
#include "exercises/mistakes.h"
#include "exercises/plan.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace radix {

// How an item went.
enum class TOutcome
{
    NotTried,
    RightFirst,   // the first answer checked was right
    WrongFirst,   // it was wrong
    SolutionFirst // the solution was shown before any answer was checked
};

// One thing the learner did on an item, when the caller says it was (ISO
// 8601 text, as "2025-03-14T10:05:00+03:00"): an answer checked, as typed,
// with its verdict, or the solution shown for the first time.
struct TItemEvent
{
    std::string When;
    bool Solution = false; // the solution shown; no answer then
    std::string Answer;
    std::optional<TVerdict> Verdict;
};

struct TItemRecord
{
    TOutcome Outcome = TOutcome::NotTried;
    bool SolutionShown = false;
    // The last answer checked, as typed, and its verdict.
    std::string Answer;
    std::optional<TVerdict> Verdict;
    // The usual mistake that answer shows, if it is one (NamedMistake).
    std::optional<TNamedMistake> Mistake;
    // Every answer checked and the solution shown, in order.
    std::vector<TItemEvent> Events;
};

class TPracticeSession
{
public:
    // The tasks of a variant of a plan; throws as PlanItems does.
    TPracticeSession(int variant, const TPlan& plan);
    // The variant of SingleKindPlan(kind, level, count).
    TPracticeSession(int variant, TExerciseKind kind, TExerciseLevel level,
                     int count = ExercisesPerVariant);

    int Variant() const { return VariantNumber; }
    const TPlan& Plan() const { return SessionPlan; }
    // The kind and level of the plan's first entry.
    TExerciseKind Kind() const { return SessionPlan.Entries.front().Kind; }
    TExerciseLevel Level() const { return SessionPlan.Entries.front().Level; }
    const std::vector<TItem>& Items() const { return SessionItems; }
    std::size_t Count() const { return SessionItems.size(); }
    // For index < Count().
    const TItemRecord& Record(std::size_t index) const;

    // The learner's answer to an item checked: its verdict. An empty answer
    // is no attempt: the item keeps its record, and the verdict says so
    // (IsAttempt false). An attempt is kept among its events, at when.
    TVerdict Check(std::size_t index, std::string_view answer, std::string_view when = {});
    // The item's solution shown: an item not yet tried counts as not solved.
    // The first showing is kept among its events, at when.
    void ShowSolution(std::size_t index, std::string_view when = {});

    int RightFirstCount() const;
    // The items whose solution was shown and that were not right at once.
    int WithSolutionCount() const;
    // "верно с первой попытки 7 из 10; с решением 1".
    std::string TallyText() const;
    // "Вариант 17, из десятичной: верно с первой попытки 7 из 10; с решением 1";
    // for a plan of several kinds its title, or "по плану", in the kind's place.
    std::string ResultText() const;

private:
    int VariantNumber;
    TPlan SessionPlan;
    std::vector<TItem> SessionItems;
    std::vector<TItemRecord> Records;
};

// What the window says of an answer that is no attempt (IsAttempt false):
// why it is no number, if it is not empty, and what the answer box is to hold.
// "Не число — второй разделитель «.» на 4-м месте. Введите ответ: число в
// системе с основанием 2."
std::string RetryText(const TVerdict& verdict, const TItem& item, std::string_view separator);

// What the learner reads to the teacher: "Вариант 17, из десятичной: верно с
// первой попытки 7 из 10; с решением 1", the level named after the kind
// but for whole numbers ("Вариант 17, из десятичной, с дробной частью: …",
// "Вариант 17, в код, 16 бит: …").
std::string ResultText(int variant, TExerciseKind kind, TExerciseLevel level,
                       const std::string& tally);

// The sessions of every variant, kind and level practised while the window
// is open, each kept with its marks.
class TPracticeBook
{
public:
    // The session of the choice, begun the first time it is asked for.
    // Throws as VariantItems does.
    TPracticeSession& Session(int variant, TExerciseKind kind, TExerciseLevel level);

private:
    std::map<std::tuple<int, TExerciseKind, TExerciseLevel>, TPracticeSession> Sessions;
};

} // namespace radix
