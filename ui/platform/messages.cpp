/*
 * Shows modal message boxes titled after the running program's file; errors get an icon and a
 * final point, plain messages get neither.
 */
#include "messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationTitle() { return ApplicationTitleFor(QCoreApplication::applicationFilePath()); }

QString ApplicationTitleFor(const QString& programFile)
{
    // The part before the first dot: "/opt/RADIX.bin" gives "RADIX", then "Radix".
    const QString name = QFileInfo(programFile).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString WithFinalPoint(const QString& message)
{
    // Compares character codes: letters and digits lie above "." and get one; a final "." or "!"
    // does not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

void ShowMessageBox(QMessageBox::Icon icon, const QString& text)
{
    // No parent: the box is application modal and centred on the screen.
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

void ShowPlainMessage(const QString& text) { ShowMessageBox(QMessageBox::NoIcon, text); }

void ShowError(const QString& message) { ShowMessageBox(QMessageBox::Critical, WithFinalPoint(message)); }
