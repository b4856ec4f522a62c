#include "printing/classresults.h"

#include "exercises/classmarks.h"
#include "printing/classsetpages.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>

namespace printing {

namespace {

// The pupils' columns before the tasks' (pupil, class, variant) and the
// points and the mark after them.
constexpr qsizetype PupilColumns = 3;
constexpr qsizetype MarkColumns = 2;
constexpr qreal TablePoints = 11;
constexpr qreal CellPadding = 3;
constexpr qreal Border = 0.75;
// The longest word a cell prints whole: a pupil's answer typed on and on
// would not fit any column.
constexpr qsizetype LongestWord = 16;
// The document measures in pixels of 96 to the inch, as PrintPages lays it out.
constexpr qreal LayoutDpi = 96;

QFont TableFont(bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(TablePoints);
    font.setBold(bold);
    return font;
}

QTextCharFormat Characters(qreal points, bool bold)
{
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

qsizetype ColumnCount(const QList<QStringList>& rows)
{
    qsizetype columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    return columns;
}

// The rows under the heading that count the tasks ("Верно", "Частый
// неверный ответ") begin here: their first cells are set in bold.
qsizetype FirstSummaryRow(const QList<QStringList>& rows)
{
    return std::max<qsizetype>(1, rows.size() - 2);
}

bool IsBold(const QList<QStringList>& rows, qsizetype row, qsizetype column)
{
    return row == 0 || (row >= FirstSummaryRow(rows) && column == 0);
}

QStringList Words(const QString& cell)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return cell.split(blanks, Qt::SkipEmptyParts);
}

// The cell as printed: each word longer than LongestWord cut with "…".
QString PrintedCell(const QString& cell)
{
    QStringList words = Words(cell);
    for (QString& word : words)
        if (word.size() > LongestWord)
            word = word.left(LongestWord - 1) + QChar(0x2026);
    return words.join(QLatin1Char(' '));
}

// The widths of a column in the document's pixels, with the cell's padding
// and borders: the least, its longest printed word, and the natural, its
// longest cell on one line.
struct TColumnWidths
{
    QList<qreal> Least;
    QList<qreal> Natural;
};

// A device of LayoutDpi to lay the document out and measure its text on.
QImage LayoutUnit()
{
    QImage unit(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = qRound(LayoutDpi / 0.0254);
    unit.setDotsPerMeterX(dotsPerMetre);
    unit.setDotsPerMeterY(dotsPerMetre);
    return unit;
}

TColumnWidths ColumnWidths(const QList<QStringList>& rows)
{
    QImage unit = LayoutUnit();
    const QFontMetricsF plain(TableFont(false), &unit);
    const QFontMetricsF bold(TableFont(true), &unit);
    // Padding and a border on both sides, and a few pixels for the layout's
    // rounding of the text's advances.
    const qreal edges = 2 * (CellPadding + Border) + 4;
    TColumnWidths widths{QList<qreal>(ColumnCount(rows), edges),
                         QList<qreal>(ColumnCount(rows), edges)};
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QFontMetricsF& metrics = IsBold(rows, r, c) ? bold : plain;
            const QString printed = PrintedCell(rows[r][c]);
            // The labels of the tasks' rows may take lines of their own
            // rather than widen the pupils' names.
            if (r < FirstSummaryRow(rows) || c > 0)
                widths.Natural[c] =
                    std::max(widths.Natural[c], metrics.horizontalAdvance(printed) + edges);
            for (const QString& word : Words(printed))
                widths.Least[c] =
                    std::max(widths.Least[c], metrics.horizontalAdvance(word) + edges);
        }
    return widths;
}

// The tasks' columns in groups that fit the width beside the others, each
// group its first column and its count; one group for a table without tasks.
QList<std::pair<qsizetype, qsizetype>> TaskGroups(const QList<QStringList>& rows, qreal pageWidth)
{
    const QList<qreal> widths = ColumnWidths(rows).Least;
    const qsizetype columns = widths.size();
    const qsizetype tasksEnd = std::max(PupilColumns, columns - MarkColumns);
    qreal beside = 0;
    for (qsizetype c = 0; c < columns; ++c)
        if (c < PupilColumns || c >= tasksEnd)
            beside += widths[c];
    const qreal room = pageWidth * LayoutDpi / 72 - beside;
    QList<std::pair<qsizetype, qsizetype>> groups;
    qreal taken = room; // a new group is opened before the first task
    for (qsizetype c = PupilColumns; c < tasksEnd; ++c) {
        if (groups.isEmpty() || (taken + widths[c] > room && groups.back().second > 0)) {
            groups.append({c, 0});
            taken = 0;
        }
        ++groups.back().second;
        taken += widths[c];
    }
    if (groups.isEmpty())
        groups.append({PupilColumns, 0});
    return groups;
}

qreal PageWidth(const QPagedPaintDevice& device)
{
    return device.pageLayout().paintRect(QPageLayout::Point).width();
}

// Paints the document on the device's pages, laid out at LayoutDpi on pages
// as large as the device's printable part and scaled to the device; each
// page paints its own blocks only, black whatever the screen's scheme.
void PaintDocumentPages(QTextDocument& document, QPagedPaintDevice& device)
{
    QImage unit = LayoutUnit();
    const QSizeF page = device.pageLayout().paintRect(QPageLayout::Point).size() * (LayoutDpi / 72);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    layout->setPaintDevice(&unit);
    document.setPageSize(page);
    QPainter painter(&device);
    painter.scale(device.logicalDpiX() / LayoutDpi, device.logicalDpiY() / LayoutDpi);
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            device.newPage();
        // The clip ends a unit short of the next page, whose first block
        // begins exactly there.
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        context.clip = QRectF(0, i * page.height(), page.width(), page.height() - 1);
        painter.save();
        painter.translate(0, -i * page.height());
        painter.setClipRect(context.clip);
        layout->draw(&painter, context);
        painter.restore();
    }
    layout->setPaintDevice(nullptr);
}

} // namespace

void SetUpClassResultsPages(const QList<QStringList>& rows, QPagedPaintDevice& device)
{
    SetUpPages(device);
    if (TaskGroups(rows, PageWidth(device)).size() > 1)
        device.setPageOrientation(QPageLayout::Landscape);
}

std::unique_ptr<QTextDocument> ClassResultsDocument(const QList<QStringList>& rows, qreal pageWidth)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setDefaultFont(TableFont(false));
    // A cell too narrow for its text breaks it between words, never inside one.
    QTextOption wrap = document->defaultTextOption();
    wrap.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(wrap);
    const QString title = QStringLiteral("Результаты класса");
    document->setMetaInformation(QTextDocument::DocumentTitle, title);

    QTextCursor cursor(document.get());
    QTextBlockFormat heading;
    heading.setBottomMargin(8);
    cursor.setBlockFormat(heading);
    cursor.insertText(title, Characters(16, true));

    const qsizetype columns = ColumnCount(rows);
    const qsizetype tasksEnd = std::max(PupilColumns, columns - MarkColumns);
    const TColumnWidths widths = ColumnWidths(rows);
    for (const auto& [first, count] : TaskGroups(rows, pageWidth)) {
        // The columns of this table: the pupils', the group's tasks, the marks.
        QList<qsizetype> shown;
        for (qsizetype c = 0; c < columns; ++c)
            if (c < PupilColumns || (c >= first && c < first + count) || c >= tasksEnd)
                shown << c;
        // Each column as wide as its longest cell where the page holds them
        // so, else narrower in proportion, never below its longest word.
        qreal least = 0;
        qreal natural = 0;
        for (qsizetype c : shown) {
            least += widths.Least[c];
            natural += widths.Natural[c];
        }
        const qreal room = pageWidth * LayoutDpi / 72;
        const qreal share =
            natural > least ? std::clamp((room - least) / (natural - least), 0.0, 1.0) : 1.0;
        QList<QTextLength> constraints;
        // A constraint is the width of a cell's text: the padding and the
        // borders come on top.
        for (qsizetype c : shown)
            constraints << QTextLength(QTextLength::FixedLength,
                                       widths.Least[c] +
                                           share * (widths.Natural[c] - widths.Least[c]) -
                                           2 * (CellPadding + Border));
        QTextTableFormat format;
        format.setColumnWidthConstraints(constraints);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorder(Border);
        format.setBorderBrush(Qt::black);
        format.setCellPadding(CellPadding);
        format.setCellSpacing(0);
        format.setHeaderRowCount(1);
        format.setTopMargin(6);
        QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()),
                                               static_cast<int>(shown.size()), format);
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const qsizetype c = shown[i];
                QTextCursor cell =
                    table->cellAt(static_cast<int>(r), static_cast<int>(i)).firstCursorPosition();
                cell.insertText(PrintedCell(rows[r].value(c)),
                                Characters(TablePoints, IsBold(rows, r, c)));
            }
        cursor.movePosition(QTextCursor::End);
    }
    QTextBlockFormat legend;
    legend.setTopMargin(8);
    cursor.insertBlock(legend);
    cursor.insertText(QString::fromStdString(radix::ResultLegend()),
                      Characters(TablePoints, false));
    return document;
}

void PrintClassResults(const QList<QStringList>& rows, QPagedPaintDevice& device)
{
    PaintDocumentPages(*ClassResultsDocument(rows, PageWidth(device)), device);
}

} // namespace printing
