#pragma once

// Expected texts shared by the command-line tests, written out by hand, and
// the environment the program runs in.

#include <QChar>
#include <QProcessEnvironment>
#include <QString>

namespace clitesting {

// The most characters a line of standard input may have: the number box's.
inline constexpr int MaxNumberCharacters = 32767;

// A message as the command line prints it: whole up to 400 characters, else
// its first and last 200 around "…" (for texts without surrogate pairs).
inline QString Shown(const QString& message)
{
    if (message.size() <= 400)
        return message;
    return message.left(200) + QChar(0x2026) + message.right(200);
}

inline QString Printed(const QString& message)
{
    return QStringLiteral("radix: ") + Shown(message) + QLatin1Char('\n');
}

inline QString InvalidNumber(const QString& text)
{
    return Printed(QLatin1Char('\'') + text +
                   QStringLiteral("' is not a valid floating point value."));
}

inline QString TooLongLine(const QString& line)
{
    return Printed(QStringLiteral("Строка длиннее 32767 символов не переводится: «") + line +
                   QStringLiteral("»."));
}

inline const QString ReadFailed = QStringLiteral("radix: Не удалось прочитать стандартный ввод.\n");
inline const QString WriteFailed = QStringLiteral("radix: Не удалось вывести результаты.\n");

// Whether a text could reach a terminal as a control code: a character below
// U+0020 other than the line feed, DEL, or a C1 control.
inline bool HoldsControlCode(const QString& text)
{
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != u'\n') || (code >= 0x7F && code < 0xA0))
            return true;
    }
    return false;
}

// The test's environment without any display, so the program cannot open a
// window unasked, and with the locale given for all of the program's texts.
inline QProcessEnvironment HeadlessEnvironment(const QString& locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    return environment;
}

} // namespace clitesting
