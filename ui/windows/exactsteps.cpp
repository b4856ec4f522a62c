/*
 * Turns an exact working into the rows of a table view, for its divisions or for its
 * multiplications. SetWorking swaps the working inside a model reset; StepCount and WriteRow then
 * supply the rows that data reads through RowTexts, and data asks IsRepeatCell whether to add the
 * marking. Only a pointer is kept, so the working must stay alive until SetWorking is given
 * another one or null.
 */
#include "windows/exactsteps.h"

#include "working/exactworking.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Positions in the list WriteRow returns for multiplications; the two must change together.
constexpr int FractionColumn = 0;
constexpr int LeftColumn = 3;

} // namespace

TExactStepsModel::TExactStepsModel(Kind kind, QObject* parent) : TStepsTable(kind, parent) {}

void TExactStepsModel::SetWorking(const radix::TExactWorking* working)
{
    beginResetModel();
    Working = working;
    // Stays empty for divisions, which turns the marking off in that table.
    Repeat = Working && StepsKind() == Kind::Multiplications
                 ? Text(radix::RepeatText(Working->Exact()))
                 : QString();
    // Goes before endResetModel, on which the views read the rows again.
    ForgetRows();
    endResetModel();
}

int TExactStepsModel::StepCount() const
{
    if (!Working)
        return 0;
    return static_cast<int>(StepsKind() == Kind::Divisions ? Working->Divisions.size()
                                                           : Working->Exact().Rows.size());
}

bool TExactStepsModel::IsRepeatCell(const QModelIndex& index) const
{
    if (Repeat.isEmpty() || !index.isValid() || index.row() >= rowCount())
        return false;
    // A non-empty Repeat is taken to mean that RepeatedRow has a value. With three rows and
    // RepeatedRow 1, the marked cells are column 3 of row 2 and column 0 of row 1.
    const auto repeated = static_cast<int>(*Working->Exact().RepeatedRow);
    return (index.column() == LeftColumn && index.row() == rowCount() - 1) ||
           (index.column() == FractionColumn && index.row() == repeated);
}

QStringList TExactStepsModel::WriteRow(std::size_t row) const
{
    if (StepsKind() == Kind::Divisions) {
        const radix::TDivisionTexts step = radix::ExactDivisionTexts(*Working, row);
        return {Text(step.Dividend), Text(step.Quotient), Text(step.Remainder), Text(step.Digit)};
    }
    const radix::TExactRowTexts step = radix::ExactRowTexts(Working->Exact(), row);
    return {Text(step.Fraction), Text(step.Product), Text(step.Digit), Text(step.Left)};
}

QVariant TExactStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool repeat = IsRepeatCell(index);
    switch (role) {
    case Qt::DisplayRole:
        return RowTexts(index.row()).at(index.column());
    case Qt::ToolTipRole: {
        const QString text = RowTexts(index.row()).at(index.column());
        return repeat ? text + QLatin1Char('\n') + Repeat : text;
    }
    case Qt::AccessibleDescriptionRole:
        return repeat ? Repeat : QVariant();
    case Qt::FontRole:
        if (repeat) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        return repeat ? QGuiApplication::palette().toolTipBase() : QVariant();
    case Qt::ForegroundRole:
        return repeat ? QGuiApplication::palette().toolTipText() : QVariant();
    default:
        return {};
    }
}
