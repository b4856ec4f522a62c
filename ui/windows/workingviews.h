#pragma once

// The views of the working window: the table model over the working's steps,
// the delegate that shortens its cells and a label that breaks and shortens
// a line of the working.

#include "working/working.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <vector>

class QFontMetrics;

// The divisions or the multiplications of a working, four texts a row. Rows
// are written out only when a view asks for them, so a thousand rows open at
// once and scroll smoothly. Where the rows reach the repeat, the last row's
// fraction left and the fraction of the row it is again are marked: bold on
// the tooltip colours, the repeat named in their tooltip and in their
// description for screen readers.
class TStepsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TStepsModel(radix::TStepKind kind, QObject* parent = nullptr);

    void SetWorking(const radix::TWorking* working);

    // Whether a cell is one of the two where the fraction comes back.
    bool IsRepeatCell(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const QStringList& RowTexts(int row) const;

    radix::TStepKind Kind;
    const radix::TWorking* Working = nullptr;
    QString Repeat;                        // the repeat named, or empty
    mutable std::vector<QStringList> Rows; // written out on first request
};

// The text a cell of a steps table shows in a width: the whole value where it
// fits, else its leading digits up to the first that differs from a
// neighbouring cell's (the cells above and below), "…", and as many of its
// last digits as fit, so that different values never look alike.
QString ShortenedCellText(const QString& text, const QStringList& neighbours,
                          const QFontMetrics& metrics, int width);

// Draws the cells of a steps table with ShortenedCellText.
class TStepsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text the cell shows at its present width in the view.
    QString ShownText(const QModelIndex& index, const QStyleOptionViewItem& option) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// A piece of a label's line: its text and what may be done with it to fit.
struct TLabelPiece
{
    QString Text;
    radix::TPieceKind Kind = radix::TPieceKind::Word;
    qreal Width = -1; // in the font it is shown in, where known already
};

// The lines that show the pieces in a width, at most maxLines of them: the
// pieces as they are, broken between pieces onto lines; where they do not fit,
// whole terms left out from the middle of the terms ("+ … +"), then numbers
// shortened in their middle; only where nothing else fits, the last line cut
// at its end.
QStringList ShortenedLines(const std::vector<TLabelPiece>& pieces, const QFont& font, int width,
                           int maxLines);

// A plain-text label for a line of the working, on at most maxLines lines as
// ShortenedLines breaks and shortens it; whole in its tooltip where something
// is left out, and whole to screen readers.
class TShortenedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TShortenedLabel(int maxLines, QWidget* parent = nullptr);

    void SetLine(const radix::TLine& line);
    QString FullText() const { return WholeText; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QStringList LinesFor(int width) const;
    void MeasurePieces() const;
    void Shorten();

    mutable std::vector<TLabelPiece> Pieces; // measured when first laid out in a font
    QString WholeText;
    int MaxLines;
    // The lines worked out so far, by width, in LinesFont.
    mutable QHash<int, QStringList> LinesByWidth;
    mutable QFont LinesFont;
};
