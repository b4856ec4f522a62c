#include "printing/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace printing {

QString WriteWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& write)
{
    // A device or a FIFO is written into, as cp and the shell's redirection do:
    // a file saved over it would take its place.
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile node(fileName);
        if (!node.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return node.errorString();
        write(node);
        return node.error() == QFileDevice::NoError ? QString() : node.errorString();
    }
    // Whole or not at all: the file takes the place of the old one when written.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    write(file);
    if (!file.commit())
        return file.errorString();
    return {};
}

QString WriteWholeFile(const QString& fileName, const QByteArray& bytes)
{
    return WriteWholeFile(fileName, [&bytes](QIODevice& device) { device.write(bytes); });
}

} // namespace printing
