#pragma once

// The class table printed: a page of the results of a class's handed-in
// work, as the class results window prints it or saves it as PDF.

#include <QList>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace printing {

// A4 with the pages' margins, in landscape where the table has more task
// columns than a portrait page holds.
void SetUpClassResultsPages(const QList<QStringList>& rows, QPagedPaintDevice& device);

// The rows (the first the heading, as ClassTableRows gives them) under the
// heading "Результаты класса" as a table of ruled cells whose heading row
// repeats on every page, and the legend of the marks under it; every cell
// plain text. Laid out on the device with PrintPages.
std::unique_ptr<QTextDocument> ClassResultsDocument(const QList<QStringList>& rows);

} // namespace printing
