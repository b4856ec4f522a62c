#pragma once

// --mark: the records of a class's handed-in work read, each answer marked
// afresh, and the class's table printed as text or written as CSV.

#include "exercises/record.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QCommandLineParser;
class QTextStream;

namespace commandline {

struct TOptions;

// The class table of the records (radix::ClassTable) as rows of cells, the
// one form every writer of it takes: text, CSV, a spreadsheet.
QList<QStringList> ClassTableRows(const std::vector<radix::TWorkRecord>& records);

// The rows as text: columns apart by two spaces, each as wide as its widest
// cell, and the legend of the marks after an empty line.
QString ClassTableText(const QList<QStringList>& rows);

// The rows as CSV for a spreadsheet: UTF-8 with a byte order mark, fields
// apart by semicolons, quoted as RFC 4180 says where they hold a semicolon,
// a quote or a line end, lines ending in CR LF.
QByteArray ClassTableCsv(const QList<QStringList>& rows);

// Runs --mark over the files and folders given as arguments; returns the
// exit status: 2 for a usage error, 1 when a file was left out or a file
// could not be written, else 0.
int RunMark(const QCommandLineParser& parser, const TOptions& options, QTextStream& output,
            QTextStream& errors);

} // namespace commandline
