#pragma once

// OpenDocument files written from scratch, for a teacher to edit: the class
// set as a text (ODT) and a table as a spreadsheet (ODS). Each is a zip
// package: "mimetype" first and stored, then the manifest, the content, the
// styles and the metadata. The text's content is written a variant at a time
// into a temporary file that the package reads back, so no more than one
// variant is held in memory whatever the size of the set.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

namespace printing {

struct TClassSet;

// The class set as an OpenDocument text on A4 pages, written into the
// device: for each variant a pupil's page, then with the answers (or the
// steps) the key as a table, a variant a row and a task a column, then with
// the steps each variant's solutions on pages of their own. The paragraphs
// are set in named styles a word processor lists; the solutions in a fixed
// pitch, their spaces kept, so that their columns stay aligned. Throws
// std::out_of_range as radix::PlanItems does, std::runtime_error when the
// temporary files cannot be written.
void WriteClassSetOdt(const TClassSet& set, QIODevice& device);
// The same as bytes, for a set that is small.
QByteArray ClassSetOdt(const TClassSet& set);
// The most variants an OpenDocument text is written for. It is written a
// variant at a time (300 of the largest kind at 30 tasks with their
// solutions peak at 28 MB, as 50 do), yet a word processor lays it out
// whole: LibreOffice takes 50 s and 300 MB to open those 300, about 5000
// pages.
inline constexpr int MaxOdtVariants = 300;

// The rows as a spreadsheet of one sheet named sheetName, the first row its
// header: a cell that is a whole number is a number, any other a text.
// Throws std::runtime_error when the temporary files cannot be written.
QByteArray SpreadsheetOds(const QString& sheetName, const QList<QStringList>& rows);

} // namespace printing
