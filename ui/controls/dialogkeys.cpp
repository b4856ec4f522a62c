#include "dialogkeys.h"

#include "bitbtn.h"
#include "enterkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

bool HandleDialogKey(QWidget* window, QKeyEvent* event)
{
    const bool enter = IsEnter(event);
    if ((!enter && event->key() != Qt::Key_Escape) || HoldsShiftCtrlOrAlt(event))
        return false;
    // findChildren lists depth first in creation order.
    for (TBitBtn* button : window->findChildren<TBitBtn*>()) {
        const bool fits = enter ? button->IsDefaultKind() : button->IsCancelKind();
        // A disabled match is passed over and the search goes on to the next button.
        if (fits && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool HandleContextMenuKey(QWidget* window, QKeyEvent* event)
{
    QWidget* focused = QApplication::focusWidget();
    // The modifiers must be Shift alone, and focus in another window is left to that window.
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier || !focused ||
        focused->window() != window)
        return false;
    // The menu opens at the text cursor where there is one, else mid-control.
    const QRect cursor = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = cursor.isValid() ? cursor.center() : focused->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
    QApplication::sendEvent(focused, &menuEvent);
    // The key counts as taken even if the control shows no menu.
    return true;
}

QPushButton* FocusOnlyButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QChar CyrillicOnSameKey(QChar latin)
{
    // The keys of QWERTY in order, and the Cyrillic letters ЙЦУКЕН puts on them.
    static const QString Latin = QStringLiteral("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.`");
    static const QString Cyrillic = QStringLiteral("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ");
    const qsizetype at = Latin.indexOf(latin.toUpper());
    return at < 0 ? QChar() : Cyrillic.at(at);
}

namespace {

// The accelerator letter of a control's text, upper case; null where none.
QChar AcceleratorOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toUpper();
        ++i; // "&&" is an ampersand
    }
    return {};
}

bool Reachable(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled();
}

// Watches the keys that reach the window's controls unmatched by any
// shortcut: Alt and a Latin letter whose Cyrillic letter on the same key is
// an accelerator of the window.
class TLatinKeys : public QObject
{
public:
    explicit TLatinKeys(QWidget* window) : QObject(window), Window(window)
    {
        QApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != Window)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || key->key() > 0x7f)
            return false;
        const QChar cyrillic = CyrillicOnSameKey(QChar(key->key()));
        return !cyrillic.isNull() && Press(cyrillic);
    }

private:
    // Does what the accelerator does; false where the window has none.
    bool Press(QChar letter)
    {
        for (QAbstractButton* button : Window->findChildren<QAbstractButton*>()) {
            if (Reachable(button) && AcceleratorOf(button->text()) == letter) {
                if (button->focusPolicy() != Qt::NoFocus)
                    button->setFocus(Qt::ShortcutFocusReason);
                button->animateClick();
                return true;
            }
        }
        for (QLabel* label : Window->findChildren<QLabel*>()) {
            QWidget* buddy = label->buddy();
            if (buddy && Reachable(label) && Reachable(buddy) &&
                AcceleratorOf(label->text()) == letter) {
                buddy->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
        return false;
    }

    QWidget* Window;
};

} // namespace

void FollowLatinKeys(QWidget* window)
{
    new TLatinKeys(window);
}
