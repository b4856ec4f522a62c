/*
 * Asks a pupil for name and class, and turns a practice session with these into a record, a file
 * name and a file. RecordFileName and WriteRecordFile both build the record through RecordOf, so
 * the name of the file and its content come from the same trimmed fields. AskPupil keeps its
 * answers in QSettings and fills them in at its next call.
 */
#include "windows/handin.h"

#include "exercises/record.h"
#include "identity.h"
#include "printing/wholefile.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

constexpr char NameKey[] = "pupil/name";
constexpr char FormKey[] = "pupil/class";

// The fields are trimmed here as well, since a TPupil need not come from AskPupil: " 8А " goes
// into the record as "8А".
radix::TWorkRecord RecordOf(const radix::TPracticeSession& session, const TPupil& pupil)
{
    return radix::SessionRecord(session, std::string("radix ") + RadixVersion,
                                pupil.Name.trimmed().toStdString(),
                                pupil.Form.trimmed().toStdString());
}

} // namespace

std::optional<TPupil> AskPupil(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PupilDialog"));
    dialog.setWindowTitle(QStringLiteral("Сдать работу"));
    auto* name = new QLineEdit(&dialog);
    name->setObjectName(QStringLiteral("PupilNameBox"));
    auto* form = new QLineEdit(&dialog);
    form->setObjectName(QStringLiteral("PupilClassBox"));
    // Both names are given outright, so the place of the settings does not depend on what the
    // application object is called.
    QSettings settings(QStringLiteral("radix"), QStringLiteral("radix"));
    name->setText(settings.value(QLatin1String(NameKey)).toString());
    form->setText(settings.value(QLatin1String(FormKey)).toString());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Сдать"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    auto* layout = new QFormLayout(&dialog);
    layout->addRow(QStringLiteral("&Фамилия, имя:"), name);
    layout->addRow(QStringLiteral("&Класс:"), form);
    layout->addRow(buttons);
    // The work is handed in under a name: without one the button waits.
    const auto enable = [&] {
        // A name of spaces alone counts as none. The class may stay empty, since only the name is
        // tested.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!name->text().trimmed().isEmpty());
    };
    QObject::connect(name, &QLineEdit::textChanged, &dialog, enable);
    // The name was filled in before the connection was made, so no signal came for it; this call
    // sets the button's first state.
    enable();
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Leaving before setValue keeps the answers remembered from last time when the pupil cancels.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const TPupil pupil{name->text().trimmed(), form->text().trimmed()};
    settings.setValue(QLatin1String(NameKey), pupil.Name);
    settings.setValue(QLatin1String(FormKey), pupil.Form);
    return pupil;
}

std::string NowText()
{
    // The clock is read once, so the time and the offset belong to the same moment even when the
    // clocks change.
    const QDateTime now = QDateTime::currentDateTime();
    // The ISO text of a plain local time has no offset. With a fixed one of 10800 seconds it ends
    // in "+03:00".
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

QString RecordFileName(const radix::TPracticeSession& session, const TPupil& pupil)
{
    return QString::fromStdString(radix::RecordFileName(RecordOf(session, pupil)));
}

QString WriteRecordFile(const QString& fileName, const radix::TPracticeSession& session,
                        const TPupil& pupil)
{
    // The record's text is complete, as UTF-8 bytes, before the writing starts.
    return printing::WriteWholeFile(
        fileName, QByteArray::fromStdString(radix::RecordText(RecordOf(session, pupil))));
}
