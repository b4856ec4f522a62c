#pragma once

// Helpers for driving the windows from tests: both windows made as start-up
// makes them, the real widgets by object name, and message boxes that are
// found and closed without blocking the test.

#include "desktop/windowmetrics.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <memory>

// What a screen reader hears as the object's name; empty where it has no
// accessible interface.
inline QString AccessibleName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// The child of parent with the object name; the test program stops when there
// is none, so a renamed widget cannot pass a test unseen.
template <typename T> T* FindChild(const QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// The top-level widgets of type T.
template <typename T> QList<T*> TopLevels()
{
    QList<T*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* each = qobject_cast<T*>(window))
            found << each;
    }
    return found;
}

// The first top-level widget of type T, or none.
template <typename T> T* TopLevel()
{
    const QList<T*> found = TopLevels<T>();
    return found.isEmpty() ? nullptr : found.front();
}

// Opens the context menu of widget as the mouse or the keyboard does, at the
// point inside it, and returns the menu that came up (none when none did);
// the menu stays open.
inline QMenu* OpenContextMenu(QWidget* widget,
                              QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse,
                              QPoint inside = QPoint(4, 4))
{
    QContextMenuEvent event(reason, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The item of menu with the text, or none (also when there is no menu).
inline QAction* MenuItem(const QMenu* menu, const QString& text)
{
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Base of a window test (after QObject): OpenWindows() in init() makes the
// converter and the hidden about window it opens from its menu, and shows the
// converter; CloseWindows() in cleanup() destroys both.
class TWindowFixture
{
protected:
    // Whether the converter became the active window.
    [[nodiscard]] bool OpenWindows()
    {
        form = std::make_unique<TForm1>();
        about = new TForm2;
        form->SetAboutWindow(about); // the converter owns it
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }

    void CloseWindows()
    {
        form.reset();
        about = nullptr;
    }

    // The converter's child with the object name.
    template <typename T> T* find(const char* name) const { return FindChild<T>(form.get(), name); }

    std::unique_ptr<TForm1> form;
    TForm2* about = nullptr; // owned by form
};

struct TSeenBox
{
    bool Seen = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    Qt::TextFormat Format = Qt::AutoText;
    bool ClosedByKey = false;
    QRect Frame;    // where the box stood
    QRect Screen;   // the available area of its screen
    QString Copied; // what Ctrl+C put on the clipboard
};

// Runs action; a message box it opens is recorded and closed with closeKey.
template <typename Action>
TSeenBox WatchMessageBox(Action action, Qt::Key closeKey = Qt::Key_Return)
{
    TSeenBox seen;
    QTimer::singleShot(0, [&seen, closeKey] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.Seen = true;
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Format = box->textFormat();
        seen.Frame = box->frameGeometry();
        seen.Screen = box->screen()->availableGeometry();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        seen.Copied = QGuiApplication::clipboard()->text();
        QTest::keyClick(box, closeKey);
        seen.ClosedByKey = !box->isVisible();
        if (box->isVisible())
            box->done(QMessageBox::Ok); // never leave the test blocked
    });
    action();
    QCoreApplication::processEvents(); // fires the check when no box came up
    return seen;
}

inline void UseClassicStyle()
{
    UseClassicLook(); // the program's own look, fonts included
}
