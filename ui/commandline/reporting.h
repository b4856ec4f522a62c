#pragma once

// How the command line reports: its exit statuses, its messages on standard
// error and the flush that tells a failed write.

#include <QString>

class QTextStream;

namespace commandline {

enum TExitStatus
{
    ExitConverted = 0,
    ExitFailed = 1, // a number refused, or standard input or output failed
    ExitUsageError = 2,
};

// Writes "radix: " and the message to errors, shortened as in a message box
// and with control characters made visible, so no text of the user's reaches
// the terminal as a code that moves, colours or retitles it.
void PrintMessage(QTextStream& errors, const QString& message) noexcept;

// Writes out what the output holds; a write that fails is reported once, here.
bool Flushed(QTextStream& output, QTextStream& errors);

// Prints the message and where the help is; returns ExitUsageError.
int UsageError(QTextStream& errors, const QString& message);

} // namespace commandline
