#pragma once

// The numbers in the computer's memory: the cell options read and each
// number's codes or floating-point layout printed.

class QCommandLineParser;
class QIODevice;
class QTextStream;

namespace commandline {

struct TOptions;

// Reads the cell options and prints each number in its cell; more than one
// cell, a wrong width, a base or --exact beside it are usage errors, a number
// the cell does not take a message. Returns the exit status.
int RunMemory(const QCommandLineParser& parser, const TOptions& options, QIODevice& input,
              QTextStream& output, QTextStream& errors);

} // namespace commandline
