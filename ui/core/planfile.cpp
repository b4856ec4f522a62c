/*
 * Reads a plan file in three steps, opening, size and content, and returns the text of the first
 * that fails.
 */
#include "core/planfile.h"

#include <QByteArray>
#include <QFile>

namespace {

// The largest plan file read: a plan of 30 entries takes under 2 kB.
constexpr qint64 MaxPlanFileBytes = 64 * 1024;

} // namespace

QString ReadPlanFromFile(const QString& fileName, radix::TPlan& plan)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Файл плана «%1» не прочитан: %2.").arg(fileName, file.errorString());
    // One byte past the limit is asked for, so a result of 65537 bytes shows the file is too large
    // without reading it all.
    const QByteArray text = file.read(MaxPlanFileBytes + 1);
    if (text.size() > MaxPlanFileBytes)
        return QStringLiteral("Файл плана «%1» не принят: он больше %2 КБ, а план — несколько "
                              "строк.")
            .arg(fileName)
            .arg(MaxPlanFileBytes / 1024);
    const radix::TPlanReading reading = radix::ReadPlanFile(text.toStdString());
    if (!reading.Error.empty())
        return QStringLiteral("Файл плана «%1»: %2")
            .arg(fileName, QString::fromStdString(reading.Error));
    // Reached only without an error, so a failed call leaves the caller's plan as it was.
    plan = reading.Plan;
    return {};
}
