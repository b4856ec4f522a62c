/*
 * Keeps a caption label, a sibling of the edit box, in place above it: moves of the box and
 * changes of the label's text, font or parent all end in PlaceLabel.
 */
#include "labelededit.h"

#include <QEvent>
#include <QLabel>

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), Label(new QLabel(parent))
{
    Label->setTextFormat(Qt::PlainText);
    Label->setBuddy(this);
    Label->installEventFilter(this);
}

// The label stays sized to its text when its font changes, whoever changes it.
bool TLabeledEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label && event->type() == QEvent::FontChange)
        PlaceLabel();
    return QLineEdit::eventFilter(watched, event);
}

QString TLabeledEdit::labelText() const
{
    return Label->text();
}

void TLabeledEdit::setLabelText(const QString& text)
{
    Label->setText(text);
    setAccessibleName(text);
    PlaceLabel();
}

QFont TLabeledEdit::labelFont() const
{
    return Label->font();
}

void TLabeledEdit::setLabelFont(const QFont& font)
{
    // The font change reaches eventFilter, which places the label.
    Label->setFont(font);
}

void TLabeledEdit::PlaceLabel()
{
    Label->adjustSize();
    // With the box at y 40 and a label 15 high, the label's top is 40 - 3 - 15 = 22.
    Label->move(x(), y() - LabelSpacing - Label->height());
}

void TLabeledEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void TLabeledEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        // A sibling does not follow the box to its new parent by itself, and setParent hides it,
        // hence the show.
        Label->setParent(parentWidget());
        Label->show();
        PlaceLabel();
    }
}
