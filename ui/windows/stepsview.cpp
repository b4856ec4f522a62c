#include "windows/stepsview.h"

#include "windows/workingviews.h"

#include <QHeaderView>
#include <QScrollBar>

TStepsView::TStepsView(TStepsModel* model, const QList<int>& narrowColumns, int leastRows,
                       QWidget* parent)
    : QTableView(parent), LeastRows(leastRows)
{
    setModel(model);
    setItemDelegate(new TStepsDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The delegate shortens the values; what still does not fit is cut at its end.
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
    // Tab moves on to the next control, not from cell to cell.
    setTabKeyNavigation(false);
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    for (int column : narrowColumns) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        header->resizeSection(column, header->fontMetrics().horizontalAdvance(heading) + 16);
    }
    // One row height for all rows, so long tables scroll without measuring each row.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    // The bottom stays in view while the view grows or shrinks, unless the
    // user scrolled away from it.
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (KeepsLastRows && AtLastRows)
            bar->setValue(maximum);
    });
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { AtLastRows = value == bar->maximum(); });
}

void TStepsView::SetKeepsLastRowsInView(bool keeps)
{
    KeepsLastRows = keeps;
}

void TStepsView::SetLeastRows(int rows)
{
    if (rows == LeastRows)
        return;
    LeastRows = rows;
    updateGeometry();
}

int TStepsView::HeightForRows(int rows) const
{
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    return 2 * frameWidth() + header + rows * verticalHeader()->defaultSectionSize();
}

QSize TStepsView::sizeHint() const
{
    const int rows = model() ? model()->rowCount() : 0;
    return {QTableView::sizeHint().width(), HeightForRows(rows)};
}

QSize TStepsView::minimumSizeHint() const
{
    const int rows = model() ? qMin(model()->rowCount(), LeastRows) : 0;
    return {QTableView::minimumSizeHint().width(), HeightForRows(rows)};
}

// New steps: the layout learns their height, and the view starts at the
// rows it keeps in view.
void TStepsView::reset()
{
    QTableView::reset();
    updateGeometry();
    AtLastRows = true;
    if (KeepsLastRows)
        scrollToBottom();
    else
        scrollToTop();
}
