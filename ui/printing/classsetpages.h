#pragma once

// A class set's pages painted on a paged device, laid out by measuring:
// each pupil's variant on pages of its own, every task with room for its
// working (ruled lines, or a squared field where it is worked in columns)
// and its answer line on one page; a variant that runs over a page repeats
// its heading and the pupil's line and numbers its sheets. Then the key: a
// grid of the answers, variants down and tasks across, on as few pages as
// fit, portrait or landscape, and with the steps each variant's solutions.
// Each text is painted once, on the page it is laid out on.

#include "printing/classset.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QPagedPaintDevice;

namespace printing {

// "лист 2 из 3", the footer of a variant's second sheet of three.
QString SheetNumberText(int sheet, int sheets);
// "Вариант 17 (продолжение)", the heading of its sheets after the first.
QString ContinuedHeading(int variant);

// Puts the device on the pages' A4 portrait with their margins, as
// PaintClassSet does: for a print dialog to begin with.
void SetUpPages(QPagedPaintDevice& device);

// Paints the pages on the device, whose page layout it sets: a PDF, a
// printer or a printer's preview, the same pages on each (on a device that
// keeps one orientation a landscape page lies turned on a portrait one).
// Needs a QGuiApplication. Throws std::out_of_range as radix::PlanItems does.
void PaintClassSet(const TClassSet& set, QPagedPaintDevice& device);

// The class set as a PDF file, A4, its fonts embedded, written into the
// device a variant at a time: no more than one variant is laid out at once,
// whatever the size of the set.
void WriteClassSetPdf(const TClassSet& set, QIODevice& device);
// The same as bytes, for a set that is small.
QByteArray ClassSetPdf(const TClassSet& set);

} // namespace printing
