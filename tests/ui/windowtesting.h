#pragma once

// Helpers for driving the windows from tests: the real widgets by object name,
// and message boxes that are found and closed without blocking the test.

#include "platform/windowmetrics.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

struct SeenBox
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
template <typename Action> SeenBox WatchMessageBox(Action action, Qt::Key closeKey = Qt::Key_Return)
{
    SeenBox seen;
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
