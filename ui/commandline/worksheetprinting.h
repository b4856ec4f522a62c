#pragma once

// The worksheet of exercises: its options read, its variants printed or
// written as pages (--pdf, --odt).

#include <QStringList>

class QCommandLineParser;
class QTextStream;

namespace commandline {

struct TOptions;

// Whether the arguments (the program's name first) ask for pages, which
// need Qt Gui: --pdf or --odt before any "--".
bool WritesPages(const QStringList& arguments);

// Reads the worksheet's options and prints it, or writes its pages; a wrong
// value, a number, a base or --exact beside it are usage errors. Pages need
// a QGuiApplication. Returns the exit status.
int RunWorksheet(const QCommandLineParser& parser, const TOptions& options, QTextStream& output,
                 QTextStream& errors);

} // namespace commandline
