#include "commandline/reporting.h"

#include "core/messagetext.h"

#include <QTextStream>

namespace commandline {

namespace {

QString WriteFailedText()
{
    return QStringLiteral("Не удалось вывести результаты.");
}

// The message as a terminal shows it: shortened as in a message box, and its
// control characters as visible symbols, so no text of the user's reaches the
// terminal as a code that moves, colours or retitles it.
QString TerminalText(const QString& message)
{
    QString shown = ShortenedMessageText(message);
    for (QChar& c : shown)
        c = VisibleCharacter(c);
    return shown;
}

} // namespace

void PrintMessage(QTextStream& errors, const QString& message) noexcept
{
    try {
        errors << QStringLiteral("radix: ") << TerminalText(message) << '\n';
        errors.flush();
    } catch (...) {
        // No memory left to build the message: a fixed text needs none.
        try {
            errors << QStringLiteral("radix: std::bad_alloc.\n");
            errors.flush();
        } catch (...) {
        }
    }
}

bool Flushed(QTextStream& output, QTextStream& errors)
{
    output.flush();
    if (output.status() == QTextStream::Ok)
        return true;
    PrintMessage(errors, WriteFailedText());
    return false;
}

int UsageError(QTextStream& errors, const QString& message)
{
    PrintMessage(errors, message);
    errors << QStringLiteral("Справка: radix --help\n");
    errors.flush();
    return ExitUsageError;
}

} // namespace commandline
