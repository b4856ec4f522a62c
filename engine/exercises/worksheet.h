#pragma once

// A variant as a worksheet: its heading and lines, with the answers or the
// solutions, for every kind alike, and the words that a printed page puts
// around them.

#include "exercises/kind.h"
#include "exercises/plan.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// The longest line of a worksheet printed as text, in characters: the
// command line breaks longer ones (WrappedText).
inline constexpr std::size_t WorksheetLineWidth = 100;

// "Вариант 17: из десятичной, целые числа"; a kind of one level is named
// alone: "Вариант 17: подсчёт цифр".
std::string WorksheetHeading(int variant, TExerciseKind kind, TExerciseLevel level);

// The heading and the ten exercise lines of a variant, each line ending in
// "\n". Throws as VariantItems does.
std::string WorksheetText(int variant, TExerciseKind kind, TExerciseLevel level,
                          std::string_view separator, bool withAnswers);

// A run of a variant's tasks of one kind and level, under its instruction.
struct TSheetSection
{
    TExerciseKind Kind = TExerciseKind::FromDecimal;
    TExerciseLevel Level = TExerciseLevel::Whole;
    std::string Instruction; // TaskInWords
    std::size_t First = 0;   // its first task's index in the sheet
    std::size_t Count = 0;
};

// What one variant of a worksheet says, for the command line to print and the
// pages to lay out alike.
struct TWorksheetSheet
{
    std::string Title;   // the plan's title, or WorksheetSubject
    std::string Heading; // WorksheetHeading, or the variant alone for a plan
    bool Scored = false; // whether each task shows its points
    std::vector<TSheetSection> Sections;
    std::vector<std::string> Lines; // ItemLine of each item
    // Each item as a pupil's page sets it above its answer line (ItemPageLine).
    std::vector<std::string> PageLines;
    std::vector<std::string> Answers; // ItemAnswerText of each item
    std::vector<int> Points;          // of each item
    std::vector<TItem> Items;
    // With solutions, each item's (ItemSolution); else none.
    std::vector<std::string> Solutions;
};
// The sheet of a variant of a plan. Throws as PlanItems does.
TWorksheetSheet WorksheetSheet(int variant, const TPlan& plan, std::string_view separator,
                               bool withAnswers, bool withSolutions);
// Of one kind. Throws as VariantItems does.
TWorksheetSheet WorksheetSheet(int variant, TExerciseKind kind, TExerciseLevel level, int count,
                               std::string_view separator, bool withAnswers, bool withSolutions);

// The lines under a scored variant's tasks: "Всего 12 баллов. Оценка «5» — от
// 12 баллов, «4» — от 9, «3» — от 6."; empty for a plan without points.
std::string ScoringText(const TPlan& plan);

// What a printed page says around the worksheet: the subject above the
// heading, the line a pupil fills in, the room for each answer, and the
// title of the key; what to do with the exercises is TaskInWords.
std::string WorksheetSubject();
std::string PupilLine();
std::string AnswerRule();
std::string KeyTitle();

} // namespace radix
