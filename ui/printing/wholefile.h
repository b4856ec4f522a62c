#pragma once

// Writing a file whole or not at all, as the pages, the OpenDocument files
// and the records are saved.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace printing {

// Writes the bytes to the file whole or leaves it as it was; an existing
// device or FIFO is written into, never replaced. Returns the error's text,
// empty when the file was written.
QString WriteWholeFile(const QString& fileName, const QByteArray& bytes);
// The same, the file's content written into its device by write.
QString WriteWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& write);

} // namespace printing
