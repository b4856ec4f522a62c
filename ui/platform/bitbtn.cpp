/*
 * A push button whose kind sets its glyph and whether it is the window's default button. While one
 * of these buttons has the focus it alone is the default; when the focus leaves, the default goes
 * back to the buttons whose kind calls for it. The disabled colours are taken from the application
 * again after each change of parent.
 */
#include "bitbtn.h"

#include "glyphs.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent)
{
    // Qt turns auto-default on for buttons in a dialog; with it off, the default follows the
    // setDefault() calls made here.
    setAutoDefault(false);
    setIconSize(QSize(GlyphSize, GlyphSize));
    useStandardDisabledLook();
}

void TBitBtn::setKind(Kind kind)
{
    kind_ = kind;
    switch (kind) {
    case Kind::OK:
        setIcon(CheckMarkGlyph(GlyphSize));
        break;
    case Kind::Cancel:
        setIcon(CrossGlyph(GlyphSize));
        break;
    case Kind::Custom:
        setIcon(QIcon());
        break;
    }
    setDefault(isDefaultKind());
}

// A focused button takes Enter as well as Space.
void TBitBtn::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked out, so Enter on the keypad clicks too.
    const auto modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (enter && modifiers == Qt::NoModifier && isEnabled()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TBitBtn::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    UpdateDefaultFrames(window(), this);
}

void TBitBtn::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    UpdateDefaultFrames(window(), nullptr);
}

void TBitBtn::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        useStandardDisabledLook();
}

// The disabled colours are fixed to the application's, so a parent that keeps
// its enabled look does not pass that on to this button.
void TBitBtn::useStandardDisabledLook()
{
    const QPalette standard = QApplication::palette(this);
    QPalette look = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        look.setBrush(QPalette::Disabled, colorRole, standard.brush(QPalette::Disabled, colorRole));
    }
    // This sends a palette change event back to changeEvent(), which reacts only to a new parent,
    // so it does not recurse.
    setPalette(look);
}

// A null focused button restores each button's default state from its kind.
void UpdateDefaultFrames(QWidget* window, const TBitBtn* focused)
{
    for (TBitBtn* button : window->findChildren<TBitBtn*>())
        button->setDefault(focused ? button == focused : button->isDefaultKind());
}
