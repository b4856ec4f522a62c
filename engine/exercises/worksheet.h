#pragma once

// A variant as a worksheet: its heading and lines, with the answers or the
// solutions, for every kind of exercise and task alike, and the words that a
// printed page puts around them.

#include "exercises/exercises.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// The longest line of a worksheet printed as text, in characters: the
// command line breaks longer ones (WrappedText).
inline constexpr std::size_t WorksheetLineWidth = 100;

// The heading and the ten exercise lines of a variant, each line ending in
// "\n". Throws std::out_of_range as VariantExercises and VariantTasks do.
std::string WorksheetText(int variant, TExerciseKind kind, TExerciseLevel level,
                          std::string_view separator, bool withAnswers);

// The levels a kind is set at, its usual one first: Whole and Fraction for
// the conversions and the tasks with fractions, Whole alone for the other
// tasks, Bits8 and Bits16 for the codes.
std::vector<TExerciseLevel> KindLevels(TExerciseKind kind);

// What one variant of a worksheet says, for the command line to print and the
// pages to lay out alike.
struct TWorksheetSheet
{
    std::string Heading;            // WorksheetHeading
    std::vector<std::string> Lines; // ExerciseLine of each exercise
    // With solutions, each exercise's (ExerciseWorkingText); else none.
    std::vector<std::string> Solutions;
};
// Throws std::out_of_range as VariantExercises, VariantTasks and
// VariantCodeExercises do.
TWorksheetSheet WorksheetSheet(int variant, TExerciseKind kind, TExerciseLevel level, int count,
                               std::string_view separator, bool withAnswers,
                               bool withSolutions);

// What a printed page says around the worksheet: the subject above the
// heading, the line a pupil fills in, what to do with the exercises of a
// kind and level, the room for each answer, and the title of the key.
std::string WorksheetSubject();
std::string PupilLine();
std::string TaskInWords(TExerciseKind kind, TExerciseLevel level);
std::string AnswerRule();
std::string KeyTitle();

} // namespace radix
