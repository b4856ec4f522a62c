#pragma once

// The tables of the typed number's exact working: its divisions, and its
// multiplications as fractions over its denominator, the cells where a
// fraction comes back marked.

#include "windows/workingviews.h"

namespace radix {
struct TExactWorking;
}

// The divisions or the multiplications of an exact working, four texts a row,
// written out when a view first asks for a row. Where the rows reach the
// repeat, the last row's fraction left and the fraction of the row it is
// again are marked: bold on the tooltip colours, the repeat named in their
// tooltip and in their description for screen readers.
class TExactStepsModel : public TStepsTable
{
    Q_OBJECT

public:
    explicit TExactStepsModel(Kind kind, QObject* parent = nullptr);

    void SetWorking(const radix::TExactWorking* working);

    // Whether a cell is one of the two where the fraction comes back.
    bool IsRepeatCell(const QModelIndex& index) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int StepCount() const override;
    QStringList WriteRow(std::size_t row) const override;

    const radix::TExactWorking* Working = nullptr;
    QString Repeat; // the repeat named, or empty
};
