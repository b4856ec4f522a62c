#pragma once

// The command line of the program: converts numbers given as arguments or on
// standard input and prints the results, or prints a worksheet of exercises
// or writes its pages. It needs Qt Core and the engine, never a window or a
// display; the pages need Qt Gui, on the offscreen platform.

#include "commandline/standardstreams.h"

#include <QStringList>

class QIODevice;
class QTextStream;

// Whether the program's arguments are "--practice" alone, which opens the
// practice window instead of running the command line. With other arguments
// the command line refuses it as a usage error.
bool OpensPracticeWindow(int argc, char* argv[]);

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
