#pragma once

// The run over the command line's numbers that every printing shares: "-"
// reading standard input a line a number in bounded memory, the decimal
// separator each number is read with, a message for each number refused and
// the output flushed after each, the first failed write ending the run.

#include <QString>
#include <QStringList>
#include <string>

class QIODevice;
class QTextStream;

namespace commandline {

class TNumberRun
{
public:
    TNumberRun(QTextStream& output, QTextStream& errors);
    virtual ~TNumberRun() = default;
    TNumberRun(const TNumberRun&) = delete;
    TNumberRun& operator=(const TNumberRun&) = delete;

    // Prints what one number gives; an exception it throws is the number's
    // message on standard error.
    void Convert(const QString& numberText);
    // Converts each line of input; the line break is no part of the number and
    // empty lines are skipped. Reading stops when the output fails.
    void ConvertLines(QIODevice& input);
    // Flushes the results; the first write that fails is reported once and
    // ends the conversions.
    void FlushOutput();

    bool OutputFailed() const { return WriteFailed; }
    bool AnyFailed() const { return SomethingFailed; }

protected:
    // Prints what the number gives, read with DecimalSeparator.
    virtual void Print(const std::string& numberText) = 0;
    void Fail(const QString& message);

    QTextStream& Output;
    std::string DecimalSeparator;

private:
    void ConvertLine(const QString& text);
    // Scripts and manuals write numbers with the point, so a number is read
    // with the point where it has one and not the regional separator, else
    // with the regional separator; its working shows decimals with the same.
    std::string SeparatorOf(const std::string& numberText) const;

    QTextStream& Errors;
    const std::string RegionalSeparator;
    bool SomethingFailed = false;
    bool WriteFailed = false;
};

// Runs each number, "-" reading the numbers of input; returns the exit status.
int RunNumbers(const QStringList& numbers, QIODevice& input, TNumberRun& run);

} // namespace commandline
