#pragma once

// --mark: the records of a class's handed-in work read, each answer marked
// afresh, and the class's table printed as text or written as CSV or as an
// OpenDocument spreadsheet.

#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;
class QTextStream;

namespace commandline {

struct TOptions;

// The rows (ClassTableRows) as text: columns apart by two spaces, each as
// wide as its widest cell, and the legend of the marks after an empty line.
QString ClassTableText(const QList<QStringList>& rows);

// Runs --mark over the files and folders given as arguments; returns the
// exit status: 2 for a usage error, 1 when a file was left out or a file
// could not be written, else 0. Without files it is a usage error here: alone,
// --mark opens the class results window before the command line runs.
int RunMark(const QCommandLineParser& parser, const TOptions& options, QTextStream& output,
            QTextStream& errors);

} // namespace commandline
