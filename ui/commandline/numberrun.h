#pragma once

// The run over the command line's numbers that every printing shares: "-"
// reading standard input a line a number in bounded memory, the decimal
// separator each number is read with, a message for each number refused and
// the results printed whenever more input is waited for, the first failed
// write ending the run.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

class QIODevice;
class QTextStream;

namespace commandline {

// Whether every byte is ASCII: such a text is its own UTF-8 and Latin-1.
bool IsAscii(std::string_view text);

class TNumberRun
{
public:
    TNumberRun(QTextStream& output, QTextStream& errors);
    virtual ~TNumberRun() = default;
    TNumberRun(const TNumberRun&) = delete;
    TNumberRun& operator=(const TNumberRun&) = delete;

    // Converts an argument, refused as a line of input is when the number box
    // would not hold it, and prints its results at once.
    void ConvertArgument(const QString& numberText);
    // Converts each line of input; the line break is no part of the number and
    // empty lines are skipped. The results so far are printed whenever more
    // input is waited for; once they cannot be, nothing more is read.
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
    void ConvertLine(const std::string& text);
    // Converts a text as long as the number box holds, and refuses a longer one.
    void ConvertText(const QString& text);
    // Prints what one number gives; an exception it throws is the number's
    // message on standard error.
    void Convert(const std::string& number);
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
