#include "workingviews.h"

#include "working.h"
#include "workingtext.h"

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

TStepsModel::TStepsModel(Kind kind, QObject* parent) : QAbstractTableModel(parent), StepsKind(kind)
{
}

void TStepsModel::SetWorking(const radix::TWorking* working)
{
    beginResetModel();
    Working = working;
    Rows.assign(static_cast<std::size_t>(rowCount()), QStringList());
    endResetModel();
}

int TStepsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !Working)
        return 0;
    const auto& steps = Working->Steps;
    return static_cast<int>(StepsKind == Kind::Divisions ? steps.Divisions.size()
                                                         : steps.Multiplications.size());
}

int TStepsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

const QStringList& TStepsModel::RowTexts(int row) const
{
    QStringList& texts = Rows.at(static_cast<std::size_t>(row));
    if (texts.isEmpty()) {
        const auto at = static_cast<std::size_t>(row);
        if (StepsKind == Kind::Divisions) {
            const radix::TDivisionTexts step = radix::DivisionTexts(*Working, at);
            texts = {Text(step.Dividend), Text(step.Quotient), Text(step.Remainder),
                     Text(step.Digit)};
        } else {
            const radix::TMultiplicationTexts step = radix::MultiplicationTexts(*Working, at);
            texts = {Text(step.Fraction), Text(step.Product), Text(step.Digit), Text(step.Left)};
        }
    }
    return texts;
}

QVariant TStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return RowTexts(index.row()).at(index.column());
    return {};
}

QVariant TStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList divisions = {QStringLiteral("Делимое"), QStringLiteral("Частное"),
                                          QStringLiteral("Остаток"), QStringLiteral("Цифра")};
    static const QStringList multiplications = {
        QStringLiteral("Дробь"), QStringLiteral("Произведение"), QStringLiteral("Цифра"),
        QStringLiteral("Остаётся")};
    return (StepsKind == Kind::Divisions ? divisions : multiplications).value(section);
}

TShortenedLabel::TShortenedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TShortenedLabel::SetFullText(const QString& text)
{
    WholeText = text;
    setAccessibleName(text);
    Shorten();
}

QSize TShortenedLabel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 8, QLabel::minimumSizeHint().height()};
}

QSize TShortenedLabel::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 40, QLabel::sizeHint().height()};
}

void TShortenedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Shorten();
}

void TShortenedLabel::Shorten()
{
    const QString shown = fontMetrics().elidedText(WholeText, Qt::ElideMiddle, width());
    setText(shown);
    setToolTip(shown == WholeText ? QString() : WholeText);
}
