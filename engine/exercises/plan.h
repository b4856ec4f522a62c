#pragma once

// The plan of a variant as a teacher sets a test: kinds in order, each at a
// level with its count of tasks and the points of each, a title and a
// marking scale. A variant's tasks of a kind are that kind's own variant:
// each kind keeps its random stream, so a mixed variant N and the drill of
// variant N agree. A plan is written as a small text a person can edit.

#include "exercises/item.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// The most tasks a variant of a plan has, and of one entry.
inline constexpr int MaxPlanTasks = 30;
inline constexpr int MaxTaskPoints = 10;

struct TPlanEntry
{
    TExerciseKind Kind = TExerciseKind::FromDecimal;
    TExerciseLevel Level = TExerciseLevel::Whole;
    int Count = 1;
    int Points = 1; // of each task

    bool operator==(const TPlanEntry&) const = default;
};

// A mark given from Points up.
struct TMarkStep
{
    int Mark = 5;
    int Points = 0;

    bool operator==(const TMarkStep&) const = default;
};

struct TPlan
{
    std::vector<TPlanEntry> Entries;
    std::string Title; // empty: the pages' usual subject
    // Highest mark first, each from fewer points than the one before.
    std::vector<TMarkStep> Scale;
    // Whether the pages show points: a plan's do, a one-kind worksheet's not.
    bool Scored = true;

    bool operator==(const TPlan&) const = default;
};

// The plan of a worksheet of one kind: count (MinExercisesPerVariant ..
// MaxExercisesPerVariant) tasks of it, no points shown.
TPlan SingleKindPlan(TExerciseKind kind, TExerciseLevel level, int count = ExercisesPerVariant);
// Whether the plan is of one kind and level only.
bool IsSingleKind(const TPlan& plan);

int PlanTaskCount(const TPlan& plan);
int PlanPoints(const TPlan& plan);
// The mark of the points by the scale; below its last step "2"; none
// without a scale.
std::optional<int> MarkFor(const TPlan& plan, int points);

// One task of a variant of a plan: its entry in the plan and its number
// from 1 across the variant.
struct TPlanItem
{
    std::size_t Entry = 0;
    int Number = 1;
    TItem Item;
};
// The tasks of a variant (MinVariant..MaxVariant): an entry's tasks are the
// first ones of its kind and level's own variant, the next entry of the same
// kind and level going on where the last one stopped. Throws
// std::out_of_range for a variant outside its range and std::invalid_argument
// for a plan that CheckPlan refuses.
std::vector<TPlanItem> PlanItems(int variant, const TPlan& plan);

// What is wrong with a plan, as a usage error says it naming the entry;
// empty when nothing is: a level its kind lacks, a count outside 1..30 or
// a total above 30, points outside 1..10, a scale that does not fall or
// asks for more points than the plan has.
std::string PlanError(const TPlan& plan);

// An entry as the plan's text writes it: "from-decimal/fractions:1:2",
// the points left out where they are 1, the level where it is the kind's
// usual one.
std::string PlanEntryText(const TPlanEntry& entry);
// "from-decimal:2, arithmetic:2:2".
std::string PlanEntriesText(const std::vector<TPlanEntry>& entries);
// "5:12, 4:9, 3:6".
std::string MarkScaleText(const std::vector<TMarkStep>& scale);

// The entries a text of them lists (kind[/level]:count[:points], apart by
// commas), or the error naming the first entry not taken.
struct TPlanEntriesReading
{
    std::vector<TPlanEntry> Entries;
    std::string Error;
};
TPlanEntriesReading ReadPlanEntries(std::string_view text);

// The scale a text gives ("5:12, 4:9, 3:6", mark:points), or its error.
struct TMarkScaleReading
{
    std::vector<TMarkStep> Scale;
    std::string Error;
};
TMarkScaleReading ReadMarkScale(std::string_view text);

// The plan as a file a person reads and edits: a comment line, then
// "Заголовок: …", "Оценки: …" and an entry a line.
std::string PlanFileText(const TPlan& plan);
// A plan file's text read back, checked as PlanError checks; the error names
// the line not taken.
struct TPlanReading
{
    TPlan Plan;
    std::string Error;
};
TPlanReading ReadPlanFile(std::string_view text);

// "1 балл", "2 балла", "5 баллов", "11 баллов", "21 балл".
std::string PointsWords(int points);
// "от 1 балла", "от 12 баллов", "от 21 балла".
std::string FromPointsWords(int points);
// "(1 балл)", "(2 балла)", "(5 баллов)".
std::string PointsText(int points);

} // namespace radix
