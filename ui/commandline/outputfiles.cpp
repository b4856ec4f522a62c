/*
 * Sends each output of the command line either to a named file or to standard output.
 * WriteOutputFile picks the way by the name and turns the error text that comes back into a
 * message and a bool. SameFile lets callers refuse two outputs under one name before writing.
 */
#include "commandline/outputfiles.h"

#include "commandline/reporting.h"
#include "core/messagetext.h"
#include "printing/wholefile.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QTextStream>

namespace commandline {

namespace {

// The file on standard output: the stream's device, with nothing else
// written to it.
QString WriteToOutput(QTextStream& output, const std::function<void(QIODevice&)>& write)
{
    // Text still held by the stream must go out first, or it would land after the bytes written
    // straight to the device.
    output.flush();
    QIODevice* device = output.device();
    if (!device)
        return QStringLiteral("стандартный вывод не принимает страниц");
    write(*device);
    // A file device buffers, so a failed write may show only at this flush.
    if (auto* file = qobject_cast<QFileDevice*>(device);
        file && (!file->flush() || file->error() != QFileDevice::NoError))
        return file->errorString();
    return {};
}

} // namespace

bool IsStandardOutput(const QString& fileName)
{
    return fileName == QLatin1String("-");
}

bool SameFile(const QString& first, const QString& second)
{
    if (IsStandardOutput(first) || IsStandardOutput(second))
        return first == second;
    const auto path = [](const QString& name) {
        const QFileInfo info(name);
        // An existing file is compared with its links resolved, so a link and its target match;
        // canonicalFilePath() is empty for a missing file, hence the absolute path.
        return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    };
    return path(first) == path(second);
}

bool WriteOutputFile(const QString& fileName, const std::function<void(QIODevice&)>& write,
                     QTextStream& output, QTextStream& errors)
{
    const QString error = IsStandardOutput(fileName) ? WriteToOutput(output, write)
                                                     : printing::WriteWholeFile(fileName, write);
    if (!error.isEmpty())
        PrintMessage(errors, FileNotWrittenText(fileName, error));
    return error.isEmpty();
}

} // namespace commandline
