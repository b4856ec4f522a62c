#include "commandline/numberrun.h"

#include "commandline/linereader.h"
#include "commandline/reporting.h"
#include "core/messagetext.h"
#include "core/regionalsettings.h"

#include <QIODevice>
#include <QTextStream>
#include <exception>

namespace commandline {

namespace {

// The most characters the window's number box holds (a line edit's maximum
// length). A line of standard input longer than that is refused without being
// held whole, so memory stays bounded whatever the stream.
constexpr qsizetype MaxNumberCharacters = 32767;
// Each UTF-16 unit the box counts takes at most three bytes of UTF-8: a line of
// more bytes is too long before it is decoded.
constexpr std::size_t MaxLineBytes = 3 * MaxNumberCharacters;
// What is kept of each end of a longer line: the characters a message quotes
// (half of MaxShownCharacters each), at up to four bytes a character.
constexpr std::size_t QuotedEndBytes = 4 * (MaxShownCharacters / 2);

QString ReadFailedText()
{
    return QStringLiteral("Не удалось прочитать стандартный ввод.");
}

QString TooLongLineText(const QString& line)
{
    return QStringLiteral("Строка длиннее %1 символов не переводится: «").arg(MaxNumberCharacters) +
           line + QStringLiteral("».");
}

} // namespace

TNumberRun::TNumberRun(QTextStream& output, QTextStream& errors)
    : Output(output), DecimalSeparator(SystemDecimalSeparator()), Errors(errors),
      RegionalSeparator(DecimalSeparator)
{
}

void TNumberRun::Convert(const QString& numberText)
{
    const std::string number = numberText.toStdString();
    DecimalSeparator = SeparatorOf(number);
    try {
        Print(number);
    } catch (...) {
        Fail(ExceptionMessageText(std::current_exception()));
    }
    FlushOutput();
}

void TNumberRun::ConvertLines(QIODevice& input)
{
    if (!input.isReadable()) {
        Fail(ReadFailedText());
        return;
    }
    radix::TLineReader reader(
        [&input](char* buffer, std::size_t size) {
            return static_cast<std::ptrdiff_t>(input.read(buffer, static_cast<qint64>(size)));
        },
        MaxLineBytes, QuotedEndBytes);
    radix::TInputLine line;
    while (!WriteFailed && reader.NextLine(line)) {
        if (line.TooLong)
            Fail(TooLongLineText(QString::fromStdString(line.Head) + QChar(0x2026) +
                                 QString::fromStdString(line.Tail)));
        else if (!line.Text.empty())
            ConvertLine(QString::fromStdString(line.Text));
    }
    if (reader.Failed())
        Fail(ReadFailedText());
}

void TNumberRun::FlushOutput()
{
    if (WriteFailed || Flushed(Output, Errors))
        return;
    WriteFailed = true;
    SomethingFailed = true;
}

void TNumberRun::Fail(const QString& message)
{
    SomethingFailed = true;
    FlushOutput(); // the results so far come before the message
    PrintMessage(Errors, message);
}

void TNumberRun::ConvertLine(const QString& text)
{
    if (text.size() > MaxNumberCharacters)
        Fail(TooLongLineText(text));
    else
        Convert(text);
}

std::string TNumberRun::SeparatorOf(const std::string& numberText) const
{
    const bool point = numberText.find('.') != std::string::npos;
    return point && numberText.find(RegionalSeparator) == std::string::npos ? std::string(".")
                                                                            : RegionalSeparator;
}

int RunNumbers(const QStringList& numbers, QIODevice& input, TNumberRun& run)
{
    for (const QString& number : numbers) {
        if (run.OutputFailed())
            break;
        if (number == QLatin1Char('-'))
            run.ConvertLines(input);
        else
            run.Convert(number);
    }
    run.FlushOutput();
    return run.AnyFailed() ? ExitFailed : ExitConverted;
}

} // namespace commandline
