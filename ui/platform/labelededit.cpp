#include "labelededit.h"

#include <QEvent>
#include <QLabel>

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), label_(new QLabel(parent))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(this);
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
    label_->setFont(font);
    placeLabel();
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
    switch (event->type()) {
    case QEvent::ParentChange:
        label_->setParent(parentWidget());
        label_->show();
        placeLabel();
        break;
    case QEvent::FontChange:
        placeLabel();
        break;
    default:
        break;
    }
}
