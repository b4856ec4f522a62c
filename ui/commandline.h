#pragma once

// The command line of the program: converts numbers given as arguments or on
// standard input and prints the results. It needs Qt Core and the engine only,
// never a window or a display.

#include <QStringList>

class QIODevice;
class QTextStream;

// Runs the command line over arguments (the program's name first): each number
// is converted and its results written to output; "-" reads numbers from input,
// one per line. Messages go to errors, prefixed "radix: ". Returns the exit
// status: 2 for a usage error, else 1 when a number failed, else 0.
// Needs a QCoreApplication.
int RunCommandLine(const QStringList& arguments, QIODevice& input, QTextStream& output,
                   QTextStream& errors);

// The same over the program's own arguments and standard streams, in UTF-8,
// under a QCoreApplication it creates.
int RunCommandLine(int argc, char* argv[]);
