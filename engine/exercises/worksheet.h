#pragma once

// A variant as a worksheet: its heading and lines, with the answers or the
// solutions, for every kind alike, and the words that a printed page puts
// around them.

#include "exercises/kind.h"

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

// What one variant of a worksheet says, for the command line to print and the
// pages to lay out alike.
struct TWorksheetSheet
{
    std::string Heading;            // WorksheetHeading
    std::vector<std::string> Lines; // ItemLine of each item
    // Each item as a pupil's page sets it above its answer line (ItemPageLine).
    std::vector<std::string> PageLines;
    // With solutions, each item's (ItemSolution); else none.
    std::vector<std::string> Solutions;
};
// Throws as VariantItems does.
TWorksheetSheet WorksheetSheet(int variant, TExerciseKind kind, TExerciseLevel level, int count,
                               std::string_view separator, bool withAnswers, bool withSolutions);

// What a printed page says around the worksheet: the subject above the
// heading, the line a pupil fills in, the room for each answer, and the
// title of the key; what to do with the exercises is TaskInWords.
std::string WorksheetSubject();
std::string PupilLine();
std::string AnswerRule();
std::string KeyTitle();

} // namespace radix
