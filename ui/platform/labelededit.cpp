/*
 * A line edit with a label kept just above it. The label is a sibling, not a child, so that it can
 * lie outside the edit's rectangle; it therefore has to be placed again whenever the edit moves or
 * changes parent, or the label's text or font changes.
 */
#include "labelededit.h"

#include <QEvent>
#include <QLabel>

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), label_(new QLabel(parent))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(this);
    label_->installEventFilter(this);
}

// The label stays sized to its text when its font changes, whoever changes it.
bool TLabeledEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && event->type() == QEvent::FontChange)
        placeLabel();
    return QLineEdit::eventFilter(watched, event);
}

QString TLabeledEdit::labelText() const
{
    return label_->text();
}

void TLabeledEdit::setLabelText(const QString& text)
{
    label_->setText(text);
    setAccessibleName(text);
    placeLabel();
}

QFont TLabeledEdit::labelFont() const
{
    return label_->font();
}

void TLabeledEdit::setLabelFont(const QFont& font)
{
    // The font change event reaches eventFilter(), which places the label again.
    label_->setFont(font);
}

void TLabeledEdit::placeLabel()
{
    label_->adjustSize();
    label_->move(x(), y() - LabelSpacing - label_->height());
}

void TLabeledEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

void TLabeledEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        label_->setParent(parentWidget());
        // Changing a widget's parent hides it, so the label must be shown again.
        label_->show();
        placeLabel();
    }
}
