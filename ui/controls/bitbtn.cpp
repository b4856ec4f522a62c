#include "bitbtn.h"

#include "enterkey.h"
#include "glyphs.h"
#include "palettes.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setIconSize(QSize(GlyphSize, GlyphSize));
    UseStandardDisabledLook();
}

void TBitBtn::setKind(Kind kind)
{
    ButtonKind = kind;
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
    setDefault(IsDefaultKind());
}

// A focused button takes Enter as well as Space, but not while Shift, Ctrl or
// Alt is held; QPushButton would click a default button for those too.
void TBitBtn::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event)) {
        if (IsPlainEnter(event) && isEnabled()) {
            click();
            event->accept();
        } else {
            event->ignore();
        }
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
        UseStandardDisabledLook();
}

// The disabled colours are fixed to the application's, so a parent that keeps
// its enabled look does not pass that on to this button.
void TBitBtn::UseStandardDisabledLook()
{
    setPalette(WithDisabledColours(palette(), QApplication::palette(this), QPalette::Disabled));
}

void UpdateDefaultFrames(QWidget* window, const TBitBtn* focused)
{
    for (TBitBtn* button : window->findChildren<TBitBtn*>())
        button->setDefault(focused ? button == focused : button->IsDefaultKind());
}
