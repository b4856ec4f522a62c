#pragma once

// The command line of the program: converts numbers given as arguments or on
// standard input and prints the results, or prints a worksheet of exercises
// or writes its pages. It needs Qt Core and the engine, never a window or a
// display; the pages need Qt Gui, on the offscreen platform.

#include "commandline/options.h"
#include "commandline/standardstreams.h"

#include <QStringList>
#include <optional>

class QIODevice;
class QTextStream;

// What the practice window opens on, when the program's arguments are
// "--practice" with at most --variant, --kind and --fractions, each once and
// with a value they take: that opens the practice window instead of running
// the command line. Nothing for any other arguments; the command line refuses
// --practice among them as a usage error.
std::optional<commandline::TExerciseChoice> PracticeWindowChoice(int argc, char* argv[]);

// Whether the program's arguments are "--class-set" alone, which opens the
// class set window instead of running the command line; the command line
// refuses --class-set with anything else as a usage error.
bool ClassSetWindowAsked(int argc, char* argv[]);

// Whether the program's arguments are "--mark" alone, without files, which
// opens the class results window instead of running the command line.
bool ClassResultsWindowAsked(int argc, char* argv[]);

// Says that no display was found to open a window on; returns the exit status, 1.
int ReportNoDisplay();
// The same where the display named cannot be connected to.
int ReportUnreachableDisplay(const QString& display);

// Runs the command line over arguments (the program's name first): each number
// is converted and its results written to output; "-" reads numbers from input,
// one per line, with memory bounded whatever the lines; --worksheet prints a
// variant of exercises instead. Messages go to errors,
// prefixed "radix: ", shortened and with control characters made visible. The
// first write to output that fails ends the run, with nothing more read.
// Returns the exit status: 2 for a usage error, else 1 when a number failed or
// input or output did, else 0. Needs a QCoreApplication.
int RunCommandLine(const QStringList& arguments, QIODevice& input, QTextStream& output,
                   QTextStream& errors);

// The same over the program's own arguments and standard streams, in UTF-8,
// under a QCoreApplication it creates (for --pdf and --odt a QGuiApplication
// on the offscreen platform); a standard stream that was closed at
// start (see HoldClosedStandardStreams) fails when it is read or written.
int RunCommandLine(int argc, char* argv[], const TClosedStandardStreams& closed);
