#pragma once

#include <QString>
#include <exception>

// The texts of messages, shared by the windows' message boxes and the command
// line: Qt Core only.

// The message with "." appended when its last character sorts after ".".
QString WithFinalPoint(const QString& message);

// The message of an exception as the user sees it, with its final point: the
// text of a conversion error, what() of another standard exception, else
// "Unknown error". Builds it without letting an exception out.
QString ExceptionMessageText(const std::exception_ptr& exception) noexcept;

// Longest text a message shows whole.
inline constexpr qsizetype MaxShownCharacters = 400;

// The text whole up to MaxShownCharacters; a longer one keeps its beginning and
// end, half of that each, around "…", and no cut splits a surrogate pair.
QString ShortenedMessageText(const QString& text);

// A character as a message shows it, as radix::VisibleCodePoint says: control
// characters as visible symbols of the Control Pictures block, C1 controls and
// characters that would reorder, break or hide the text as U+FFFD, every other
// character as it is.
QChar VisibleCharacter(QChar c);

// "Не удалось записать «FILE»: REASON.", for a file the program was asked to write.
QString FileNotWrittenText(const QString& fileName, const QString& reason);
