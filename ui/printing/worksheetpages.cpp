#include "printing/worksheetpages.h"

#include "exercises/kindtable.h"
#include "exercises/worksheet.h"
#include "printing/classsetpages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cassert>
#include <functional>

namespace printing {
namespace {

// The pages' fonts: DejaVu has the subscript digits, the arrow and the minus
// the exercises are written with; the solutions' columns need a fixed pitch.
constexpr char TextFamily[] = "DejaVu Serif";
constexpr char FixedFamily[] = "DejaVu Sans Mono";
const QMarginsF PageMargins(20, 15, 20, 15); // millimetres
// The characters of a question past which it takes five lines of a page.
constexpr qsizetype LongQuestion = 300;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QTextCharFormat Characters(qreal points, bool bold = false, bool fixed = false)
{
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(fixed ? FixedFamily : TextFamily)});
    format.setFontStyleHint(fixed ? QFont::Monospace : QFont::Serif);
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// The document measures its blocks in pixels of 96 to the inch, as Qt's
// OpenDocument writer reads them; the pages are laid out in the same unit.
constexpr qreal LayoutDpi = 96;

constexpr qreal Pixels(qreal points)
{
    return points * LayoutDpi / 72;
}

// Room above and below a block and before its lines, in points.
QTextBlockFormat Spacing(qreal top, qreal bottom, qreal indent = 0)
{
    QTextBlockFormat format;
    format.setTopMargin(Pixels(top));
    format.setBottomMargin(Pixels(bottom));
    format.setLeftMargin(Pixels(indent));
    return format;
}

// Writes the document block by block: the first block is the document's own
// empty one, each next a new one.
class TPageWriter
{
public:
    explicit TPageWriter(QTextDocument& document) : Cursor(&document) {}

    // A block of text; lines within it ("\n") stay in the one block.
    void Add(const QString& text, QTextBlockFormat block, const QTextCharFormat& characters)
    {
        if (StartsPage && !First)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        StartsPage = false;
        if (First) {
            Cursor.setBlockFormat(block);
            Cursor.setBlockCharFormat(characters);
            First = false;
        } else {
            Cursor.insertBlock(block, characters);
        }
        QString lines = text;
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
        Cursor.insertText(lines, characters);
    }

    // More text at the end of the last block, in its own characters.
    void Append(const QString& text, const QTextCharFormat& characters)
    {
        Cursor.insertText(text, characters);
    }

    // The next block begins a new page.
    void NewPage() { StartsPage = true; }

private:
    QTextCursor Cursor;
    bool First = true;
    bool StartsPage = false;
};

void AddTop(TPageWriter& writer, const std::string& title, const std::string& heading)
{
    writer.NewPage();
    writer.Add(Text(title), Spacing(0, 2), Characters(10));
    writer.Add(Text(heading), Spacing(0, 6), Characters(15, true));
}

void AddPupilsPage(TPageWriter& writer, const TClassSet& set, int variant)
{
    const radix::TWorksheetSheet sheet =
        radix::WorksheetSheet(variant, set.Plan, set.Separator, false, false);
    AddTop(writer, sheet.Title, sheet.Heading);
    writer.Add(Text(radix::PupilLine()), Spacing(8, 14), Characters(12));
    for (const radix::TSheetSection& section : sheet.Sections) {
        writer.Add(Text(section.Instruction), Spacing(0, 6), Characters(12));
        // A task may take up to four lines: the tasks are set closer and a
        // little smaller, each with its answer line right after its last
        // words, so that ten of them still fit a sheet.
        const bool inWords = radix::KindRow(section.Kind).Family == radix::TKindFamily::Task;
        const auto first = sheet.PageLines.begin() + static_cast<std::ptrdiff_t>(section.First);
        const std::vector<std::string> lines(first,
                                             first + static_cast<std::ptrdiff_t>(section.Count));
        // A question in the exam's full words takes five lines or more: those
        // are set smaller still, each with its answer line at its end.
        const bool examWords = std::ranges::any_of(
            lines, [](const std::string& line) { return Text(line).size() > LongQuestion; });
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::size_t index = section.First + i;
            const std::string line =
                sheet.Scored ? lines[i] + " " + radix::PointsText(sheet.Points[index]) : lines[i];
            if (examWords) {
                writer.Add(Text(line) + QLatin1Char(' '), Spacing(4, 0), Characters(8.5));
                writer.Append(Text(radix::AnswerRule()), Characters(10));
                continue;
            }
            if (inWords) {
                writer.Add(Text(line + " " + radix::AnswerRule()), Spacing(8, 0), Characters(10.5));
                continue;
            }
            writer.Add(Text(line), Spacing(14, 0), Characters(13));
            writer.Add(Text(radix::AnswerRule()), Spacing(16, 8, 24), Characters(12));
        }
    }
    if (const std::string scoring = radix::ScoringText(set.Plan); !scoring.empty())
        writer.Add(Text(scoring), Spacing(14, 0), Characters(11));
}

void AddKey(TPageWriter& writer, const TClassSet& set, int variant)
{
    const radix::TWorksheetSheet sheet =
        radix::WorksheetSheet(variant, set.Plan, set.Separator, true, set.Steps);
    AddTop(writer, radix::KeyTitle(), sheet.Heading);
    for (std::size_t i = 0; i < sheet.Lines.size(); ++i) {
        writer.Add(Text(sheet.Lines[i]), Spacing(set.Steps ? 12 : 5, 0), Characters(12));
        if (set.Steps) {
            // Without its last line end, which would be an empty line.
            writer.Add(Text(sheet.Solutions[i]).chopped(1), Spacing(4, 0, 12),
                       Characters(8.5, false, true));
        }
    }
}

std::unique_ptr<QTextDocument> EmptyDocument()
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    QFont font(QString::fromLatin1(TextFamily), 12);
    font.setStyleHint(QFont::Serif);
    document->setDefaultFont(font);
    document->setMetaInformation(QTextDocument::DocumentTitle, Text(radix::WorksheetSubject()));
    return document;
}

// Paints documents one after another on a device's pages, each document's
// pages beginning a page: a class set a variant at a time, so that no more
// than one variant is laid out at once.
class TPagePainter
{
public:
    explicit TPagePainter(QPagedPaintDevice& device) : Device(device), Painter(&device)
    {
        // Laid out at LayoutDpi on pages as large as the device's printable
        // part, then scaled to the device: the document paints at its true size.
        const int dotsPerMetre = qRound(LayoutDpi / 0.0254);
        Unit.setDotsPerMeterX(dotsPerMetre);
        Unit.setDotsPerMeterY(dotsPerMetre);
        Page = device.pageLayout().paintRect(QPageLayout::Point).size() * (LayoutDpi / 72);
        Painter.scale(device.logicalDpiX() / LayoutDpi, device.logicalDpiY() / LayoutDpi);
    }

    void Paint(QTextDocument& document)
    {
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        layout->setPaintDevice(&Unit);
        document.setPageSize(Page);
        for (int i = 0; i < document.pageCount(); ++i) {
            if (!First)
                Device.newPage();
            First = false;
            // Each page's own blocks only: the clip ends a unit short of the
            // next page, whose first block begins exactly there.
            QAbstractTextDocumentLayout::PaintContext context;
            // Black on the paper whatever the colour scheme of the screen.
            context.palette.setColor(QPalette::Text, Qt::black);
            context.clip = QRectF(0, i * Page.height(), Page.width(), Page.height() - 1);
            Painter.save();
            Painter.translate(0, -i * Page.height());
            Painter.setClipRect(context.clip);
            layout->draw(&Painter, context);
            Painter.restore();
        }
        layout->setPaintDevice(nullptr);
    }

private:
    QPagedPaintDevice& Device;
    QPainter Painter;
    QImage Unit{1, 1, QImage::Format_Mono};
    QSizeF Page;
    bool First = true;
};

} // namespace

std::unique_ptr<QTextDocument> ClassSetDocument(const TClassSet& set)
{
    std::unique_ptr<QTextDocument> document = EmptyDocument();
    TPageWriter writer(*document);
    for (int variant : set.Variants)
        AddPupilsPage(writer, set, variant);
    if (set.Answers || set.Steps) {
        for (int variant : set.Variants)
            AddKey(writer, set, variant);
    }
    return document;
}

void SetUpPages(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins,
                                     QPageLayout::Millimeter));
}

void PrintPages(QTextDocument& document, QPagedPaintDevice& device)
{
    TPagePainter(device).Paint(document);
}

void WriteClassSetPdf(const TClassSet& set, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setTitle(Text(radix::WorksheetSubject()));
    writer.setCreator(QStringLiteral("radix"));
    PaintClassSet(set, writer);
}

QByteArray ClassSetPdf(const TClassSet& set)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteClassSetPdf(set, buffer);
    return bytes;
}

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
