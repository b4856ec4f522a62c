#pragma once

// The printed pages of a worksheet for a class: for each variant a pupil's
// page (the subject, the heading, the line to fill in, the task in words and
// the exercises, each with room for its answer), then, when asked, the key,
// each variant on pages of its own. One document serves the PDF, the
// OpenDocument text and the printer; its texts are the worksheet's own.
// Qt Gui, no widgets: the command line writes the pages on the offscreen
// platform, the practice window prints them.

#include "printing/classset.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace printing {

// The pages as one document, each variant's page and each variant's key
// beginning a page. Needs a QGuiApplication. Throws std::out_of_range as
// radix::VariantItems does.
std::unique_ptr<QTextDocument> ClassSetDocument(const TClassSet& set);

// Puts the device on A4 portrait with the pages' margins.
void SetUpPages(QPagedPaintDevice& device);
// Lays the document out on the device's pages, as large as they are, and
// paints every page.
void PrintPages(QTextDocument& document, QPagedPaintDevice& device);

// The class set as a PDF file, A4, its fonts embedded, written into the
// device a variant at a time: no more than one variant is laid out at once,
// whatever the size of the set.
void WriteClassSetPdf(const TClassSet& set, QIODevice& device);
// The same as bytes, for a set that is small.
QByteArray ClassSetPdf(const TClassSet& set);

// Writes the bytes to the file whole or leaves it as it was; an existing
// device or FIFO is written into, never replaced. Returns the error's text,
// empty when the file was written.
QString WriteWholeFile(const QString& fileName, const QByteArray& bytes);
// The same, the file's content written into its device by write.
QString WriteWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& write);

} // namespace printing
