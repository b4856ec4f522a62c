#pragma once

#include <QTableView>

class TStepsModel;

// A table of a working's steps that asks for the height of all its rows, and
// can keep its last rows in view: where it gets less than its rows, it shows
// them from the bottom, until the user scrolls. Its cells are shortened by
// TStepsDelegate; its value columns share the width, the narrow columns
// (remainder, digit) keep the width of their heading.
class TStepsView : public QTableView
{
    Q_OBJECT

public:
    // leastRows: the rows it shows at least, where it has as many. narrowColumns:
    // those that keep the width of their heading.
    TStepsView(TStepsModel* model, const QList<int>& narrowColumns, int leastRows,
               QWidget* parent = nullptr);

    void SetKeepsLastRowsInView(bool keeps);
    void SetLeastRows(int rows);
    // The height that shows the header and the rows whole, frame included.
    int HeightForRows(int rows) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void reset() override;

private:
    int LeastRows;
    bool KeepsLastRows = false;
    bool AtLastRows = true; // scrolled to the bottom
};
