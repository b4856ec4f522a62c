#pragma once

// The class table printed: pages of the results of a class's handed-in work,
// as the class results window prints them or saves them as PDF.

#include <QList>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace printing {

// A4 with the pages' margins, in landscape where the table's tasks do not
// fit across a portrait page.
void SetUpClassResultsPages(const QList<QStringList>& rows, QPagedPaintDevice& device);

// The rows (the first the heading, as ClassTableRows gives them) under the
// heading "Результаты класса" as tables of ruled cells, their heading rows
// repeated on every page, and the legend of the marks under them; every cell
// plain text, broken between words only, a word longer than a cell holds cut
// with "…". Where the tasks do not fit across a page of the width (points)
// beside the pupils' columns and the points and mark, they are laid out in
// groups, a table each, with those columns in every table.
std::unique_ptr<QTextDocument> ClassResultsDocument(const QList<QStringList>& rows,
                                                    qreal pageWidth);

// The document on the device's pages, as wide as they are.
void PrintClassResults(const QList<QStringList>& rows, QPagedPaintDevice& device);

} // namespace printing
