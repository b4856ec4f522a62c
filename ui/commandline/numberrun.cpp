#include "commandline/numberrun.h"

#include "commandline/linereader.h"
#include "commandline/reporting.h"
#include "core/messagetext.h"
#include "core/regionalsettings.h"

#include <QIODevice>
#include <QTextStream>
#include <algorithm>
#include <exception>
#include <string_view>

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

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TNumberRun::TNumberRun(QTextStream& output, QTextStream& errors)
    : Output(output), DecimalSeparator(SystemDecimalSeparator()), Errors(errors),
      RegionalSeparator(DecimalSeparator)
{
}

void TNumberRun::ConvertArgument(const QString& numberText)
{
    // The converter does nothing on an empty box; here it is a number that
    // cannot be read.
    if (numberText.isEmpty())
        Fail(QStringLiteral("Пустая строка — не число."));
    else
        ConvertText(numberText);
    FlushOutput();
}

void TNumberRun::ConvertLines(QIODevice& input)
{
    if (!input.isReadable()) {
        Fail(ReadFailedText());
        return;
    }
    radix::TLineReader reader(
        [this, &input](char* buffer, std::size_t size) -> std::ptrdiff_t {
            FlushOutput();
            if (WriteFailed)
                return -1; // stops the reader; Fail reports nothing after the write
            return static_cast<std::ptrdiff_t>(input.read(buffer, static_cast<qint64>(size)));
        },
        MaxLineBytes, QuotedEndBytes);
    radix::TInputLine line;
    while (!WriteFailed && reader.NextLine(line)) {
        if (line.TooLong)
            Fail(TooLongLineText(QString::fromStdString(line.Head) + QChar(0x2026) +
                                 QString::fromStdString(line.Tail)));
        else if (!line.Text.empty())
            ConvertLine(line.Text);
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
    FlushOutput();    // the results so far come before the message
    if (!WriteFailed) // a failed write's message is the last
        PrintMessage(Errors, message);
}

// A line of ASCII is its own UTF-8 and no longer in characters than in
// bytes, so it goes to the engine as it is; any other line is decoded, as
// the number box would hold it, and counted in the box's characters.
void TNumberRun::ConvertLine(const std::string& text)
{
    if (IsAscii(text) && text.size() <= static_cast<std::size_t>(MaxNumberCharacters))
        Convert(text);
    else
        ConvertText(QString::fromStdString(text));
}

void TNumberRun::ConvertText(const QString& text)
{
    if (text.size() > MaxNumberCharacters)
        Fail(TooLongLineText(text));
    else
        Convert(text.toStdString());
}

void TNumberRun::Convert(const std::string& number)
{
    DecimalSeparator = SeparatorOf(number);
    try {
        Print(number);
    } catch (...) {
        Fail(ExceptionMessageText(std::current_exception()));
    }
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
            run.ConvertArgument(number);
    }
    run.FlushOutput();
    return run.AnyFailed() ? ExitFailed : ExitConverted;
}

} // namespace commandline
