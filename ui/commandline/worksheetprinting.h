#pragma once

// The worksheet of exercises: its options read and its variant printed.

class QCommandLineParser;
class QTextStream;

namespace commandline {

struct TOptions;

// Reads the worksheet's options and prints it; a wrong value, a number, a
// base or --exact beside it are usage errors. Returns the exit status.
int RunWorksheet(const QCommandLineParser& parser, const TOptions& options, QTextStream& output,
                 QTextStream& errors);

} // namespace commandline
