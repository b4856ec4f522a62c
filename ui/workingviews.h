#pragma once

// The views of the working window: a table model over the working's steps and
// a label that shortens a long exact value.

#include <QAbstractTableModel>
#include <QLabel>
#include <QStringList>
#include <vector>

namespace radix {
struct TWorking;
}

// The divisions or the multiplications of a working, four texts a row. Rows
// are written out only when a view asks for them, so a thousand rows open at
// once and scroll smoothly.
class TStepsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Kind
    {
        Divisions,
        Multiplications,
    };

    explicit TStepsModel(Kind kind, QObject* parent = nullptr);

    void SetWorking(const radix::TWorking* working);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const QStringList& RowTexts(int row) const;

    Kind StepsKind;
    const radix::TWorking* Working = nullptr;
    mutable std::vector<QStringList> Rows; // written out on first request
};

// A one-line plain-text label that shows a long text shortened in the middle
// with "…", whole in its tooltip and to screen readers.
class TShortenedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TShortenedLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    QString FullText() const { return WholeText; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Shorten();

    QString WholeText;
};
