#pragma once

#include "core/messagetext.h"

#include <QString>
#include <exception>

// The application title: the program file's name without its directory and
// without everything from its first "." on, the first character as it is and
// the rest in lower case. It captions every message box.
QString ApplicationTitle();
QString ApplicationTitleFor(const QString& programFile);

// The text as a message box shows it: control characters as visible symbols,
// characters that would reorder the text as U+FFFD, and a text too long for
// the screen cut in the middle (ShortenedMessageText, VisibleCharacter), with
// places to wrap long runs. Copying the box still gives the whole text.
QString DisplayedMessageText(const QString& text);

// A modal box with the message as plain text and one OK button, no icon,
// centred on the screen, titled with the application title or the title
// given; Enter and Esc close it, Ctrl+C copies its text.
void ShowPlainMessage(const QString& text, const QString& title = {});

// The application's error display: a critical box with the message as
// ExceptionMessageText gives it, after which the event loop goes on.
void ShowError(const QString& message);

// Runs an event handler; an exception that leaves it goes to the error display,
// so none crosses Qt's event loop.
template <typename Handler> void RunGuarded(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ShowError(ExceptionMessageText(std::current_exception()));
    }
}
