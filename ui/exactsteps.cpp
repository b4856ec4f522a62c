/*
 * Feeds a table view with the steps of an exact working, either its divisions or its
 * multiplications, one step to a row in four columns. SetWorking resets the model and sizes an
 * empty cache of rows; data() then has RowTexts build a row's texts when a cell of it is first
 * asked for. In a multiplication table whose working repeats, two cells are highlighted and carry
 * the repeat text.
 */
#include "exactsteps.h"

#include "exactworking.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Positions in the multiplication texts that RowTexts builds; the division texts have another
// order and are never highlighted.
constexpr int FractionColumn = 0;
constexpr int LeftColumn = 3;

} // namespace

TExactStepsModel::TExactStepsModel(TStepsModel::Kind kind, QObject* parent)
    : QAbstractTableModel(parent), StepsKind(kind)
{
}

// The working is kept as a pointer and read again whenever a row is built, so it must stay alive
// until another one, or null, is set. Null leaves the table empty.
void TExactStepsModel::SetWorking(const radix::TExactWorking* working)
{
    beginResetModel();
    Working = working;
    Repeat = Working && StepsKind == TStepsModel::Kind::Multiplications
                 ? Text(radix::RepeatText(Working->Exact()))
                 : QString();
    // rowCount() reads Working, so this comes after the assignment above. The empty lists also
    // discard the texts of the previous working.
    Rows.assign(static_cast<std::size_t>(rowCount()), QStringList());
    endResetModel();
}

int TExactStepsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !Working)
        return 0;
    return static_cast<int>(StepsKind == TStepsModel::Kind::Divisions
                                ? Working->Divisions.size()
                                : Working->Exact().Rows.size());
}

int TExactStepsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

// The two cells are the last row's in LeftColumn and the repeated row's in FractionColumn. With
// six rows and RepeatedRow 2, they are row 5, column 3 and row 2, column 0.
bool TExactStepsModel::IsRepeatCell(const QModelIndex& index) const
{
    // A filled Repeat implies a working is set, and it must be checked before RepeatedRow is
    // dereferenced below.
    if (Repeat.isEmpty() || !index.isValid() || index.row() >= rowCount())
        return false;
    const auto repeated = static_cast<int>(*Working->Exact().RepeatedRow);
    return (index.column() == LeftColumn && index.row() == rowCount() - 1) ||
           (index.column() == FractionColumn && index.row() == repeated);
}

// The row must be below rowCount(), which data() checks first. An empty list marks a row not built
// yet; a built one has four texts, in the order of the headings.
const QStringList& TExactStepsModel::RowTexts(int row) const
{
    QStringList& texts = Rows.at(static_cast<std::size_t>(row));
    if (texts.isEmpty()) {
        const auto at = static_cast<std::size_t>(row);
        if (StepsKind == TStepsModel::Kind::Divisions) {
            const radix::TDivisionTexts step = radix::ExactDivisionTexts(*Working, at);
            texts = {Text(step.Dividend), Text(step.Quotient), Text(step.Remainder),
                     Text(step.Digit)};
        } else {
            const radix::TExactRowTexts step = radix::ExactRowTexts(Working->Exact(), at);
            texts = {Text(step.Fraction), Text(step.Product), Text(step.Digit), Text(step.Left)};
        }
    }
    return texts;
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
        // Background and text colours come from the same tooltip pair, so they stay readable
        // together.
        return repeat ? QGuiApplication::palette().toolTipBase() : QVariant();
    case Qt::ForegroundRole:
        return repeat ? QGuiApplication::palette().toolTipText() : QVariant();
    default:
        return {};
    }
}

QVariant TExactStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range check also protects the headings.at() below; other sections and roles get Qt's
    // default header.
    if (orientation == Qt::Vertical || role != Qt::DisplayRole || section < 0 || section >= 4)
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto& headings = StepsKind == TStepsModel::Kind::Divisions
                               ? radix::DivisionHeadings()
                               : radix::MultiplicationHeadings();
    return Text(headings.at(static_cast<std::size_t>(section)));
}
