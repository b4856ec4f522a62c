#pragma once

// The table of the kinds of exercise, one row a kind: everything else that
// lists the kinds (the options and their help, the practice window's
// chooser, the level checks, the tests that walk every kind) takes them
// from here, in the table's order.

#include "exercises/item.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// The levels a kind is set at.
enum class TKindLevels
{
    Whole,            // whole numbers only
    WholeAndFraction, // whole numbers, or numbers with a fraction
    Cells,            // a cell of 8 or of 16 bits
};

// The family of a kind: how its items are shown and drawn.
enum class TKindFamily
{
    Conversion, // a number from one base into another, TExercise
    Code,       // an integer code, TCodeExercise
    Task,       // a question with one exact answer, TTask
};

struct TKindRow
{
    TExerciseKind Kind;
    std::string_view Option; // its --kind name
    std::string_view Name;   // the worksheet's heading and the window's chooser
    std::string_view Help;   // what --help says it asks
    // The instruction a printed page opens with, and what it adds at the
    // level with fractions.
    std::string_view InWords;
    std::string_view FractionNote;
    TKindLevels Levels;
    TKindFamily Family;
    // The random stream of its variants within its family: a variant stays
    // what it is whatever kinds are added. Never change one.
    std::uint32_t Stream;
    // The items of a variant, count of them, at a level the kind has.
    std::vector<TItem> (*Draw)(std::uint32_t stream, int variant, TExerciseKind kind,
                               TExerciseLevel level, int count);
};

// Every kind, in the order the window and the help list them.
std::span<const TKindRow> KindTable();
const TKindRow& KindRow(TExerciseKind kind);
// The row of a --kind name; nullptr for none.
const TKindRow* KindRowOf(std::string_view option);

// The levels a kind is set at, its usual one first.
std::vector<TExerciseLevel> KindLevels(TExerciseKind kind);
bool KindHasLevel(TExerciseKind kind, TExerciseLevel level);
// "из десятичной", "в десятичную", "между 2, 8 и 16".
std::string KindName(TExerciseKind kind);
// "целые числа", "с дробной частью", "8 бит".
std::string LevelName(TExerciseLevel level);
// What to do with the exercises of a kind and level, as a printed page says it.
std::string TaskInWords(TExerciseKind kind, TExerciseLevel level);

// The items of a variant (MinVariant..MaxVariant) of a kind and level, count
// of them (MinExercisesPerVariant..MaxExercisesPerVariant). The first ten are
// the same whatever the count, so a longer set begins as the usual one; no
// item is set twice. Throws std::out_of_range for a variant or count outside
// its range, and std::invalid_argument for a level the kind lacks.
std::vector<TItem> VariantItems(int variant, TExerciseKind kind, TExerciseLevel level,
                                int count = ExercisesPerVariant);

// VariantItems of a conversion, code or task kind, as their own type; throws
// std::invalid_argument for a kind of another family.
std::vector<TExercise> VariantExercises(int variant, TExerciseKind kind, TExerciseLevel level,
                                        int count = ExercisesPerVariant);
std::vector<TCodeExercise> VariantCodeExercises(int variant, TExerciseKind kind,
                                                TExerciseLevel level,
                                                int count = ExercisesPerVariant);
std::vector<TTask> VariantTasks(int variant, TExerciseKind kind, TExerciseLevel level,
                                int count = ExercisesPerVariant);

} // namespace radix
