#include "printing/classresults.h"

#include "exercises/classmarks.h"
#include "printing/worksheetpages.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>

namespace printing {

namespace {

// The table's columns before and after the tasks': pupil, class, variant;
// points, mark.
constexpr qsizetype ColumnsBesideTasks = 5;
// The task columns a portrait page holds beside the others at the table's size.
constexpr qsizetype PortraitTasks = 12;
constexpr qreal TablePoints = 11;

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

} // namespace

void SetUpClassResultsPages(const QList<QStringList>& rows, QPagedPaintDevice& device)
{
    SetUpPages(device);
    if (ColumnCount(rows) - ColumnsBesideTasks > PortraitTasks)
        device.setPageOrientation(QPageLayout::Landscape);
}

std::unique_ptr<QTextDocument> ClassResultsDocument(const QList<QStringList>& rows)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    font.setStyleHint(QFont::SansSerif);
    document->setDefaultFont(font);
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
    if (!rows.isEmpty() && columns > 0) {
        QTextTableFormat format;
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorder(0.75);
        format.setBorderCollapse(true);
        format.setCellPadding(3);
        format.setCellSpacing(0);
        format.setHeaderRowCount(1);
        QTextTable* table =
            cursor.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns), format);
        // The pupils' rows between the heading and the two rows of the tasks.
        const qsizetype firstSummary = std::max<qsizetype>(1, rows.size() - 2);
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                const bool bold = r == 0 || (r >= firstSummary && c == 0);
                QTextCursor cell =
                    table->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition();
                cell.insertText(rows[r][c], Characters(TablePoints, bold));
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

} // namespace printing
