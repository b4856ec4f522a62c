/*
 * Practice on one variant: the items are drawn once at construction, and a record for each is kept
 * at the same index in a second vector. Check and ShowSolution change a record, and whichever
 * comes first on an item fixes its outcome. The tallies and the result line are worked out from
 * the records at each call, so they need no upkeep. The book keeps sessions by choice, so going
 * back to one finds its records.
 */
#include "exercises/session.h"

#include "exercises/exercisetexts.h"
#include "exercises/kindtable.h"

#include <algorithm>
#include <cassert>

namespace radix {

namespace {

std::vector<TItem> ItemsOf(const std::vector<TPlanItem>& planItems)
{
    std::vector<TItem> items;
    items.reserve(planItems.size());
    for (const TPlanItem& planItem : planItems)
        items.push_back(planItem.Item);
    return items;
}

} // namespace

// Members are initialised in the order the class declares them: Records takes its size from
// SessionItems, which must stay declared before it.
TPracticeSession::TPracticeSession(int variant, const TPlan& plan)
    : VariantNumber(variant), SessionPlan(plan), SessionItems(ItemsOf(PlanItems(variant, plan))),
      Records(SessionItems.size())
{
}

TPracticeSession::TPracticeSession(int variant, TExerciseKind kind, TExerciseLevel level, int count)
    : TPracticeSession(variant, SingleKindPlan(kind, level, count))
{
}

const TItemRecord& TPracticeSession::Record(std::size_t index) const
{
    assert(index < Records.size());
    return Records[index];
}

TVerdict TPracticeSession::Check(std::size_t index, std::string_view answer, std::string_view when)
{
    assert(index < Records.size());
    const TVerdict verdict = CheckItem(answer, SessionItems[index]);
    // Returning here leaves the last real attempt's answer, verdict and mistake in place, and adds
    // no event.
    if (!IsAttempt(verdict))
        return verdict;
    TItemRecord& record = Records[index];
    record.Answer = std::string(answer);
    record.Verdict = verdict;
    record.Mistake = NamedMistake(SessionItems[index], answer);
    record.Events.push_back({std::string(when), false, std::string(answer), verdict});
    // Set once: wrong then right stays WrongFirst, and a right answer after the solution stays
    // SolutionFirst.
    if (record.Outcome == TOutcome::NotTried)
        record.Outcome = verdict.IsRight() ? TOutcome::RightFirst : TOutcome::WrongFirst;
    return verdict;
}

void TPracticeSession::ShowSolution(std::size_t index, std::string_view when)
{
    assert(index < Records.size());
    TItemRecord& record = Records[index];
    // Tested before the flag is set below, or even the first showing would leave no event.
    if (!record.SolutionShown)
        record.Events.push_back({std::string(when), true, {}, std::nullopt});
    record.SolutionShown = true;
    if (record.Outcome == TOutcome::NotTried)
        record.Outcome = TOutcome::SolutionFirst;
}

int TPracticeSession::RightFirstCount() const
{
    return static_cast<int>(
        std::ranges::count(Records, TOutcome::RightFirst, &TItemRecord::Outcome));
}

int TPracticeSession::WithSolutionCount() const
{
    return static_cast<int>(std::ranges::count_if(Records, [](const TItemRecord& record) {
        // An item right at once whose solution was opened afterwards is left out, so no item is in
        // both tallies.
        return record.SolutionShown && record.Outcome != TOutcome::RightFirst;
    }));
}

std::string TPracticeSession::TallyText() const
{
    // The qualifier is needed: the member of the same name hides the free function.
    return radix::TallyText(RightFirstCount(), WithSolutionCount(), static_cast<int>(Count()));
}

std::string TPracticeSession::ResultText() const
{
    // Kind() and Level() speak for the plan's first entry alone, so they can name only a plan of a
    // single kind.
    if (IsSingleKind(SessionPlan))
        return radix::ResultText(VariantNumber, Kind(), Level(), TallyText());
    const std::string name = SessionPlan.Title.empty() ? "по плану" : SessionPlan.Title;
    return VariantTitle(VariantNumber) + ", " + name + ": " + TallyText();
}

std::string RetryText(const TVerdict& verdict, const TItem& item, std::string_view separator)
{
    assert(!IsAttempt(verdict));
    if (verdict.Reading.Fault == TAnswerFault::Empty)
        return AskedAnswer(item);
    // "Неверно: не число…" as a sentence of its own, for it is no miss.
    std::string why = VerdictText(verdict, separator);
    const std::string_view wrong = "Неверно: не ";
    if (why.starts_with(wrong))
        why = "Не " + why.substr(wrong.size());
    return why + ". " + AskedAnswer(item);
}

std::string ResultText(int variant, TExerciseKind kind, TExerciseLevel level,
                       const std::string& tally)
{
    const std::string levelPart = level != TExerciseLevel::Whole ? ", " + LevelName(level) : "";
    return VariantTitle(variant) + ", " + KindName(kind) + levelPart + ": " + tally;
}

TPracticeSession& TPracticeBook::Session(int variant, TExerciseKind kind, TExerciseLevel level)
{
    const auto key = std::tuple(variant, kind, level);
    auto found = Sessions.find(key);
    // A constructor that throws does so before the map is touched. References into a std::map
    // outlive later insertions, so sessions handed out earlier stay valid.
    if (found == Sessions.end())
        found = Sessions.emplace(key, TPracticeSession(variant, kind, level)).first;
    return found->second;
}

} // namespace radix
