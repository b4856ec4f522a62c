#pragma once

// The worksheet of the tasks beside the conversions (sums, columns, records,
// endings, digits): their --kind names and their variant printed.

#include "exercises/exercises.h"

#include <optional>

class QString;
class QTextStream;

namespace commandline {

// The kind a --kind name of a task stands for ("sum", "count-digits").
std::optional<radix::TExerciseKind> ReadTaskKind(const QString& text);

// Prints the heading and the tasks of a variant one at a time, with the
// answers or the solutions when asked; the first write that fails ends it.
// Returns the exit status.
int PrintTaskWorksheet(int variant, radix::TExerciseKind kind, radix::TExerciseLevel level,
                       bool answers, bool steps, QTextStream& output, QTextStream& errors);

} // namespace commandline
