/*
 * Lays text labels in a scroll area inside a group box and asks for a height that fits every label
 * at its tallest. AddLine builds the labels once; SetLines then only changes their text. Both size
 * hints add Chrome to the labels' heights, so new text does not alter them.
 */
#include "windows/reasonbox.h"

#include "windows/workingviews.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <algorithm>

TReasonBox::TReasonBox(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    auto* lines = new QWidget;
    LinesLayout = new QVBoxLayout(lines);
    LinesLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch stays last and takes the spare height, which keeps the lines at the top.
    LinesLayout->addStretch();
    Scroller = new QScrollArea(this);
    Scroller->setFrameShape(QFrame::NoFrame);
    Scroller->setWidgetResizable(true);
    Scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lines are read whole by screen readers and in their tooltips; Tab
    // goes on to the controls.
    Scroller->setFocusPolicy(Qt::NoFocus);
    Scroller->setWidget(lines);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Scroller);
}

TShortenedLabel* TReasonBox::AddLine(int maxLines)
{
    auto* label = new TShortenedLabel(maxLines, Scroller->widget());
    // The count of labels is the new one's index, just before the stretch: the third goes in at 2.
    LinesLayout->insertWidget(static_cast<int>(Labels.size()), label);
    Labels << label;
    updateGeometry();
    return label;
}

void TReasonBox::SetLines(const std::vector<radix::TLine>& lines)
{
    // Needs an entry for each label, as at() throws on a shorter vector; further entries are
    // ignored.
    for (qsizetype i = 0; i < Labels.size(); ++i)
        Labels[i]->SetLine(lines.at(static_cast<std::size_t>(i)));
}

int TReasonBox::Chrome() const
{
    const QMargins frame = contentsMargins();
    const QMargins inner = layout()->contentsMargins();
    // Three labels have two gaps; max keeps an empty box from counting -1.
    return frame.top() + frame.bottom() + inner.top() + inner.bottom() +
           LinesLayout->spacing() * static_cast<int>(std::max<qsizetype>(0, Labels.size() - 1));
}

int TReasonBox::MostHeight() const
{
    int height = Chrome();
    // At the narrowest width every line takes its most lines.
    for (const TShortenedLabel* label : Labels)
        height += label->heightForWidth(1);
    return height;
}

int TReasonBox::FewestHeight() const
{
    return Chrome() + static_cast<int>(Labels.size()) * fontMetrics().height();
}

QSize TReasonBox::minimumSizeHint() const
{
    return {QGroupBox::minimumSizeHint().width(), std::max(FewestHeight(), MostHeight())};
}

QSize TReasonBox::sizeHint() const
{
    return {QGroupBox::sizeHint().width(), std::max(FewestHeight(), MostHeight())};
}
