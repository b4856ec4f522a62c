#pragma once

// Converting the numbers of the command line and printing their results,
// with or without the working, of the stored double or the typed number.

#include <QStringList>
#include <optional>

class QIODevice;
class QTextStream;

namespace commandline {

// Converts each number, "-" reading the numbers of input one per line, on
// one conversion state, and prints what the converter shows; with steps
// each result is followed by its working, exact the typed number exactly.
// Returns the exit status.
int ConvertNumbers(const QStringList& numbers, const std::optional<QString>& baseText, bool steps,
                   bool exact, QIODevice& input, QTextStream& output, QTextStream& errors);

} // namespace commandline
