#pragma once

// The files the command line writes, each named by an option: "-" for
// standard output, any other name a file written whole.

#include <QString>
#include <functional>

class QIODevice;
class QTextStream;

namespace commandline {

// "-" for standard output.
bool IsStandardOutput(const QString& fileName);

// Whether two names of the files to write name one file.
bool SameFile(const QString& first, const QString& second);

// Writes a file ("-" standard output: the stream's device, with nothing else
// written to it) by write; a file that cannot be written is a failure with
// its message on errors.
bool WriteOutputFile(const QString& fileName, const std::function<void(QIODevice&)>& write,
                     QTextStream& output, QTextStream& errors);

} // namespace commandline
