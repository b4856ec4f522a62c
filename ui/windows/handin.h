#pragma once

// Handing in the work of the practice window: the pupil's name and class,
// asked once and remembered, the moment of each answer, and the record of
// the session written whole into its file.

#include "exercises/session.h"

#include <QString>
#include <optional>

class QWidget;

struct TPupil
{
    QString Name; // "Фамилия, имя"
    QString Form; // the class
};

// Asks for the pupil's name and class, those given last time filled in; the
// answer is remembered in the settings. Nothing where the pupil cancels.
std::optional<TPupil> AskPupil(QWidget* parent);

// The moment now as ISO 8601 local time with its offset,
// "2025-03-14T10:05:00+03:00".
std::string NowText();

// "Иванов Пётр 8А вариант 17.radix".
QString RecordFileName(const radix::TPracticeSession& session, const TPupil& pupil);

// Writes the session's record into the file whole, or leaves the file as it
// was; returns the error's text, empty when it was written.
QString WriteRecordFile(const QString& fileName, const radix::TPracticeSession& session,
                        const TPupil& pupil);
