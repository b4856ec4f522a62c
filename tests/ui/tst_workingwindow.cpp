#include "Unit1.h"
#include "Unit2.h"
#include "controls/bitbtn.h"
#include "controls/labelededit.h"
#include "desktop/windowframe.h"
#include "windowtesting.h"
#include "working.h"
#include "workingtext.h"
#include "workingwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

class tst_WorkingWindow : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseClassicStyle(); }
    void init() { QVERIFY(OpenWindows()); }
    void cleanup();

    void resultMenuOpensTheWorking_data();
    void resultMenuOpensTheWorking();
    void numberMenuKeepsEditActionsAndOpensTheWorking_data();
    void numberMenuKeepsEditActionsAndOpensTheWorking();
    void shiftF10OpensTheFocusedControlsMenu();
    void itemIsDisabledWithoutAResult();
    void followsNewConversionsAndKeepsTheLastOnErrors();
    void copyGivesTheWholeWorking();
    void tablesHoldEveryStep();
    void tooltipTellsWhetherTheFractionWasCut();
    void aboutWindowBlocksTheWorkingWindowToo();
    void tabGoesThroughEveryControl();
    void sideBySide_data();
    void sideBySide();
    void opensBesideTheConverterClearOfItsControls();
    void opensTallEnoughForEveryRow_data();
    void opensTallEnoughForEveryRow();
    void keepsTheLastDivisionsInView_data();
    void keepsTheLastDivisionsInView();

private:
    void convertStandard(const QString& number);
    void convertCustom(const QString& number, const QString& base);
    // Converts in the mode that has the base and opens the working from its
    // result; an open working window follows instead.
    TWorkingWindow* openWorking(const QString& number, int base);
    // Opens the context menu of a widget, as the mouse or the keyboard does,
    // and returns its "Ход перевода…" item; the menu stays open.
    QAction* workingItem(QWidget* widget, QContextMenuEvent::Reason reason);
    static TWorkingWindow* workingWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* working = qobject_cast<TWorkingWindow*>(window))
                return working;
        }
        return nullptr;
    }
};

void tst_WorkingWindow::cleanup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    CloseWindows();
}

void tst_WorkingWindow::convertStandard(const QString& number)
{
    find<TLabeledEdit>("LabeledEdit1")->setText(number);
    find<TBitBtn>("BitBtn1")->click();
}

void tst_WorkingWindow::convertCustom(const QString& number, const QString& base)
{
    find<QCheckBox>("CheckBox2")->setChecked(true);
    find<TLabeledEdit>("LabeledEdit1")->setText(number);
    find<TLabeledEdit>("LabeledEdit2")->setText(base);
    find<TBitBtn>("BitBtn3")->click();
}

TWorkingWindow* tst_WorkingWindow::openWorking(const QString& number, int base)
{
    const char* label = base == 2 ? "Label4" : base == 8 ? "Label5" : base == 16 ? "Label6" : nullptr;
    if (label) {
        find<QCheckBox>("CheckBox2")->setChecked(false);
        convertStandard(number);
    } else {
        convertCustom(number, QString::number(base));
        label = "Label8";
    }
    TWorkingWindow* working = workingWindow();
    if (working && working->isVisible())
        return working;
    QAction* item = workingItem(find<QLabel>(label), QContextMenuEvent::Mouse);
    if (item)
        item->trigger();
    return workingWindow();
}

QAction* tst_WorkingWindow::workingItem(QWidget* widget, QContextMenuEvent::Reason reason)
{
    const QPoint inside(4, widget->height() / 2);
    QContextMenuEvent event(reason, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Ход перевода…"))
            return action;
    }
    return nullptr;
}

void tst_WorkingWindow::resultMenuOpensTheWorking_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("bases"); // those the window lets you switch to
    QTest::newRow("binary") << "Label4" << false << 2 << QStringList{"2", "8", "16"};
    QTest::newRow("octal") << "Label5" << false << 8 << QStringList{"2", "8", "16"};
    QTest::newRow("hexadecimal") << "Label6" << false << 16 << QStringList{"2", "8", "16"};
    QTest::newRow("custom") << "Label8" << true << 3 << QStringList{"3"};
}

void tst_WorkingWindow::resultMenuOpensTheWorking()
{
    QFETCH(QString, label);
    QFETCH(bool, custom);
    QFETCH(int, base);
    QFETCH(QStringList, bases);
    if (custom)
        convertCustom(QStringLiteral("10.5"), QStringLiteral("3"));
    else
        convertStandard(QStringLiteral("10.5"));
    QVERIFY(!workingWindow()); // made only when first wanted

    auto* result = find<QLabel>(label.toLatin1().constData());
    QAction* item = workingItem(result, QContextMenuEvent::Mouse);
    QVERIFY(item);
    const QStringList texts = [&] {
        QStringList all;
        for (QAction* action : qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions())
            all << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return all;
    }();
    QCOMPARE(texts, (QStringList{"Копировать", "Выделить всё", "-", "Ход перевода…"}));
    QVERIFY(item->isEnabled());
    item->trigger();

    TWorkingWindow* working = workingWindow();
    QVERIFY(working);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    QCOMPARE(working->windowTitle(), QStringLiteral("ход перевода"));
    QCOMPARE(working->windowModality(), Qt::NonModal);
    QCOMPARE(working->ShownBase(), base);
    auto* baseBox = working->findChild<QComboBox*>(QStringLiteral("BaseBox"));
    QStringList offered;
    for (int i = 0; i < baseBox->count(); ++i)
        offered << baseBox->itemText(i);
    QCOMPARE(offered, bases);
    QCOMPARE(working->WorkingText().toStdString(),
             radix::WorkingText(radix::WorkOut("10.5", ".", base)));
    // The converter keeps working beside it.
    convertStandard(QStringLiteral("1"));
    QCOMPARE(find<QLabel>("Label4")->text(), QStringLiteral("1."));
}

void tst_WorkingWindow::numberMenuKeepsEditActionsAndOpensTheWorking_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("mouse") << int(QContextMenuEvent::Mouse);
    QTest::newRow("keyboard") << int(QContextMenuEvent::Keyboard);
}

void tst_WorkingWindow::numberMenuKeepsEditActionsAndOpensTheWorking()
{
    QFETCH(int, reason);
    convertStandard(QStringLiteral("0.3"));
    convertCustom(QStringLiteral("0.3"), QStringLiteral("10"));
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    QAction* item = workingItem(number, QContextMenuEvent::Reason(reason));
    QVERIFY(item);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Qt's own edit actions come first (Undo, Redo, Cut, Copy, Paste, Delete, Select All).
    QVERIFY(menu->actions().size() > 8);
    QVERIFY(item->isEnabled());
    item->trigger();
    // The last conversion was the custom one.
    QVERIFY(workingWindow());
    QCOMPARE(workingWindow()->ShownBase(), 10);
    QVERIFY(workingWindow()->WorkingText().contains(
        QStringLiteral("хранится как 0.299999999999999988897769753748434595763683319091796875")));
}

void tst_WorkingWindow::shiftF10OpensTheFocusedControlsMenu()
{
    convertStandard(QStringLiteral("5"));
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    number->setFocus();
    QTest::keyClick(number, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("Ход перевода…"));
    menu->close();
    // F10 alone, or with another modifier, opens nothing.
    for (Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QTest::keyClick(number, Qt::Key_F10, held);
        QVERIFY(!QApplication::activePopupWidget());
    }
}

void tst_WorkingWindow::itemIsDisabledWithoutAResult()
{
    for (const char* name : {"LabeledEdit1", "Label4"}) {
        QAction* item = workingItem(find<QWidget>(name), QContextMenuEvent::Mouse);
        QVERIFY2(item, name);
        QVERIFY2(!item->isEnabled(), name);
        QApplication::activePopupWidget()->close();
    }
    convertStandard(QStringLiteral("5"));
    QVERIFY(workingItem(find<QLabel>("Label4"), QContextMenuEvent::Mouse)->isEnabled());
    QApplication::activePopupWidget()->close();
    // Clearing the results takes the item away again.
    find<TBitBtn>("BitBtn2")->click();
    for (const char* name : {"LabeledEdit1", "Label4"}) {
        QVERIFY2(!workingItem(find<QWidget>(name), QContextMenuEvent::Mouse)->isEnabled(), name);
        QApplication::activePopupWidget()->close();
    }
}

void tst_WorkingWindow::followsNewConversionsAndKeepsTheLastOnErrors()
{
    convertStandard(QStringLiteral("10.5"));
    workingItem(find<QLabel>("Label5"), QContextMenuEvent::Mouse)->trigger();
    TWorkingWindow* working = workingWindow();
    QVERIFY(working && working->isVisible());
    const auto shows = [&](const char* number, int base) {
        return working->ShownBase() == base &&
               working->WorkingText().toStdString() ==
                   radix::WorkingText(radix::WorkOut(number, ".", base));
    };
    QVERIFY(shows("10.5", 8));

    // A new standard result: the same base, the new number.
    convertStandard(QStringLiteral("255"));
    QVERIFY(shows("255", 8));
    // An error leaves it as it is, as it does the labels.
    find<TLabeledEdit>("LabeledEdit1")->setText(QStringLiteral("abc"));
    QVERIFY(WatchMessageBox([&] { find<TBitBtn>("BitBtn1")->click(); }).Seen);
    QVERIFY(shows("255", 8));
    // A refused base too.
    QVERIFY(
        WatchMessageBox([&] { convertCustom(QStringLiteral("7"), QStringLiteral("16")); }).Seen);
    QVERIFY(shows("255", 8));
    // A custom result brings its own base.
    convertCustom(QStringLiteral("7"), QStringLiteral("x5"));
    QVERIFY(shows("7", 5));
}

void tst_WorkingWindow::copyGivesTheWholeWorking()
{
    convertStandard(QStringLiteral("-10.5"));
    workingItem(find<QLabel>("Label4"), QContextMenuEvent::Mouse)->trigger();
    TWorkingWindow* working = workingWindow();
    QVERIFY(QTest::qWaitForWindowActive(working));
    const QString expected =
        QString::fromStdString(radix::WorkingText(radix::WorkOut("-10.5", ".", 2)));

    QGuiApplication::clipboard()->clear();
    working->findChild<QPushButton*>(QStringLiteral("CopyButton"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    // Ctrl+C also from inside a table, where a view would copy one cell.
    QGuiApplication::clipboard()->clear();
    auto* table = working->findChild<QTableView*>(QStringLiteral("DivisionsView"));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!working->isVisible());
}

void tst_WorkingWindow::tablesHoldEveryStep()
{
    convertStandard(QStringLiteral("1.7976931348623157e308"));
    workingItem(find<QLabel>("Label4"), QContextMenuEvent::Mouse)->trigger();
    TWorkingWindow* working = workingWindow();
    auto* divisions = working->findChild<QTableView*>(QStringLiteral("DivisionsView"));
    auto* multiplications = working->findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    QCOMPARE(divisions->model()->rowCount(), 1024);
    QCOMPARE(multiplications->model()->rowCount(), 0);
    const QModelIndex first = divisions->model()->index(0, 0);
    const QString largest = first.data().toString();
    QCOMPARE(largest.size(), 309);
    QVERIFY(largest.startsWith(QStringLiteral("17976931348623157")));
    QCOMPARE(first.data(Qt::ToolTipRole).toString(), largest); // whole, though shown shortened
    QCOMPARE(divisions->model()->index(1023, 0).data().toString(), QStringLiteral("1"));
    QCOMPARE(divisions->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Делимое"));

    // Switching the base shows its working.
    auto* baseBox = working->findChild<QComboBox*>(QStringLiteral("BaseBox"));
    baseBox->setCurrentIndex(baseBox->findText(QStringLiteral("16")));
    QCOMPARE(working->ShownBase(), 16);
    QCOMPARE(divisions->model()->rowCount(), 256);
    QCOMPARE(divisions->model()->index(0, 3).data().toString(), QStringLiteral("0"));

    convertStandard(QStringLiteral("0.1"));
    QCOMPARE(multiplications->model()->rowCount(), 10);
    QCOMPARE(multiplications->model()->index(0, 1).data().toString(),
             QStringLiteral("1.600000000000000088817841970012523233890533447265625"));
}

void tst_WorkingWindow::tooltipTellsWhetherTheFractionWasCut()
{
    convertCustom(QStringLiteral("10.5"), QStringLiteral("3"));
    QVERIFY(find<QLabel>("Label8")->toolTip().contains(QStringLiteral("оборвана")));
    convertCustom(QStringLiteral("10.5"), QStringLiteral("2"));
    const QString ended = find<QLabel>("Label8")->toolTip();
    QVERIFY(!ended.contains(QStringLiteral("оборвана")));
    QVERIFY(ended.contains(QStringLiteral("правой кнопкой")));
    QVERIFY(!ended.contains(QLatin1Char('\n'))); // one line
}

void tst_WorkingWindow::aboutWindowBlocksTheWorkingWindowToo()
{
    convertStandard(QStringLiteral("10.5"));
    workingItem(find<QLabel>("Label4"), QContextMenuEvent::Mouse)->trigger();
    TWorkingWindow* working = workingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(working));
    form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(QApplication::activeModalWidget(), about);

    QGuiApplication::clipboard()->clear();
    auto* copy = working->findChild<QPushButton*>(QStringLiteral("CopyButton"));
    QTest::mouseClick(working->windowHandle(), Qt::LeftButton, {},
                      copy->mapTo(working, copy->rect().center()));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    about->close();
}

void tst_WorkingWindow::tabGoesThroughEveryControl()
{
    convertStandard(QStringLiteral("10.5"));
    workingItem(find<QLabel>("Label4"), QContextMenuEvent::Mouse)->trigger();
    TWorkingWindow* working = workingWindow();
    QVERIFY(QTest::qWaitForWindowActive(working));
    auto* baseBox = working->findChild<QComboBox*>(QStringLiteral("BaseBox"));
    baseBox->setFocus(Qt::TabFocusReason);
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"BaseBox", "DivisionsView", "MultiplicationsView", "CopyButton",
                                 "CloseButton", "BaseBox"}));
}

void tst_WorkingWindow::sideBySide_data()
{
    // Frames on a screen of the given size; the converter's kept part lies
    // 28 to 370 across and 40 to 450 down in its 403 x 520 frame.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("companion");
    QTest::addColumn<bool>("apart"); // whether both frames fit side by side
    const QSize working(562, 780);
    const auto centred = [](QSize screen) {
        return QRect(QPoint((screen.width() - 403) / 2, (screen.height() - 520) / 2),
                     QSize(403, 520));
    };
    for (const QSize screen : {QSize(1280, 1024), QSize(1366, 768), QSize(1024, 768)})
        QTest::addRow("centred on %dx%d", screen.width(), screen.height())
            << screen << centred(screen) << working << true;
    QTest::newRow("room on the right") << QSize(1280, 1024) << QRect(0, 100, 403, 520) << working
                                       << true;
    QTest::newRow("room on the left") << QSize(1280, 1024) << QRect(877, 100, 403, 520)
                                      << working << true;
    QTest::newRow("partly off the screen") << QSize(1280, 1024) << QRect(-100, -50, 403, 520)
                                           << working << true;
    QTest::newRow("larger than the screen") << QSize(1280, 1024) << centred(QSize(1280, 1024))
                                            << QSize(2000, 3000) << false;
    QTest::newRow("centred on 800x600") << QSize(800, 600) << centred(QSize(800, 600)) << working
                                        << false;
    QTest::newRow("at the right of 800x600") << QSize(800, 600) << QRect(397, 0, 403, 520)
                                             << working << false;
    QTest::newRow("narrow companion on 800x600") << QSize(800, 600) << QRect(397, 0, 403, 520)
                                                 << QSize(300, 400) << false;
}

void tst_WorkingWindow::sideBySide()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, window);
    QFETCH(QSize, companion);
    QFETCH(bool, apart);
    const QRect area(QPoint(0, 0), screen);
    const QRect kept(window.topLeft() + QPoint(28, 40), QSize(343, 411));
    const int leastWidth = 250;
    const TSideBySide places = SideBySide(window, kept, companion, leastWidth, area);

    QCOMPARE(places.Window.size(), window.size());
    QVERIFY(area.contains(places.Window));
    QVERIFY(area.contains(places.Companion));
    QCOMPARE(places.Companion.height(), qMin(companion.height(), screen.height()));
    // Its top is the window's, or as near as the screen allows.
    QCOMPARE(places.Companion.top(),
             qMin(places.Window.top(), screen.height() - places.Companion.height()));
    // The window moves across only, and its top stays where the screen allows.
    QCOMPARE(places.Window.top(), ReachableFrame(window, area).top());
    const QRect keptAfter = kept.translated(places.Window.topLeft() - window.topLeft());
    QVERIFY(!places.Companion.intersects(keptAfter));
    if (apart) {
        QVERIFY(!places.Companion.intersects(places.Window));
        QCOMPARE(places.Companion.size(), companion.boundedTo(screen));
        // Moved just enough: the companion touches the window, and the window
        // moved only where neither side had room without a move.
        const QRect reachable = ReachableFrame(window, area);
        const int width = places.Companion.width();
        const bool roomRight = reachable.right() + width < screen.width();
        const bool roomLeft = reachable.left() >= width;
        if (roomRight || roomLeft)
            QCOMPARE(places.Window, reachable);
        if (roomRight)
            QCOMPARE(places.Companion.left(), reachable.right() + 1);
        else if (roomLeft)
            QCOMPARE(places.Companion.right(), reachable.left() - 1);
        else
            QCOMPARE(places.Companion.right(), area.right()); // on the right, flush with the edge
    } else {
        // As wide as the room beside the kept part allows, the window moved to make the most.
        const int roomRight = screen.width() - (kept.right() + 1 - window.left());
        const int roomLeft = window.right() + 1 - kept.left();
        const int room = qMax(roomRight, roomLeft);
        QCOMPARE(places.Companion.width(),
                 qMin(companion.width(), qMax(room, leastWidth)));
    }
}

void tst_WorkingWindow::opensBesideTheConverterClearOfItsControls()
{
    TWorkingWindow* working = openWorking(QStringLiteral("123456789.987654321"), 7);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    const QRect area = form->screen()->availableGeometry();
    QVERIFY(area.contains(working->frameGeometry()));
    QVERIFY(area.contains(form->frameGeometry()));
    if (form->frameGeometry().width() + working->frameGeometry().width() <= area.width()) {
        QVERIFY(!working->frameGeometry().intersects(form->frameGeometry()));
    } else {
        for (const char* name : {"LabeledEdit1", "BitBtn1", "BitBtn3", "Label4", "Label5",
                                 "Label6", "Label8"}) {
            auto* part = find<QWidget>(name);
            const QRect onScreen(part->mapToGlobal(QPoint(0, 0)), part->size());
            QVERIFY2(!working->frameGeometry().intersects(onScreen), name);
        }
    }
    // The converter takes the next number while the working shows.
    convertStandard(QStringLiteral("255"));
    QCOMPARE(find<QLabel>("Label6")->text(), QStringLiteral("FF."));
    QCOMPARE(working->ShownBase(), 2);
    QCOMPARE(working->WorkingText().toStdString(),
             radix::WorkingText(radix::WorkOut("255", ".", 2)));
}

void tst_WorkingWindow::opensTallEnoughForEveryRow_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("multiplications");
    QTest::newRow("1e20 in base 16") << "1e20" << 16 << 17 << 0;
    QTest::newRow("123456789.987654321 in base 7") << "123456789.987654321" << 7 << 10 << 10;
    QTest::newRow("0.1 in base 3") << "0.1" << 3 << 0 << 10;
    QTest::newRow("5 in base 2") << "5" << 2 << 3 << 0;
}

// Where the screen is tall enough: every row whole in view, the window inside the screen.
void tst_WorkingWindow::opensTallEnoughForEveryRow()
{
    QFETCH(QString, number);
    QFETCH(int, base);
    QFETCH(int, divisions);
    QFETCH(int, multiplications);
    TWorkingWindow* working = openWorking(number, base);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    QVERIFY(working->screen()->availableGeometry().contains(working->frameGeometry()));
    const QRect area = working->screen()->availableGeometry();
    const int frameHeight = working->frameGeometry().height() - working->height();
    QVERIFY(working->height() >= qMin(600, area.height() - frameHeight)); // never lower than it used to open
    // Nor can it be made taller than the screen by its least rows.
    QVERIFY(working->minimumHeight() <= area.height() - frameHeight); // never lower than it used to open
    auto* divisionsView = working->findChild<QTableView*>(QStringLiteral("DivisionsView"));
    auto* multiplicationsView =
        working->findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    QCOMPARE(divisionsView->model()->rowCount(), divisions);
    QCOMPARE(multiplicationsView->model()->rowCount(), multiplications);
    if (working->OpeningSize().height() > area.height() - frameHeight) {
        // Too low a screen: as tall as it allows, the last divisions in view.
        QCOMPARE(working->height(), area.height() - frameHeight);
        if (divisions > 0) {
            const int bottom = divisionsView->rowViewportPosition(divisions - 1) +
                               divisionsView->rowHeight(divisions - 1);
            QVERIFY(bottom == divisionsView->viewport()->height() ||
                    (bottom < divisionsView->viewport()->height() &&
                     divisionsView->rowViewportPosition(0) == 0));
        }
        return;
    }
    QCOMPARE(working->height(), working->OpeningSize().height());
    for (QTableView* view : {divisionsView, multiplicationsView}) {
        const int rows = view->model()->rowCount();
        if (rows == 0) {
            QVERIFY(!view->isVisible());
            continue;
        }
        QCOMPARE(view->rowViewportPosition(0), 0);
        QVERIFY2(view->rowViewportPosition(rows - 1) + view->rowHeight(rows - 1) <=
                     view->viewport()->height(),
                 qPrintable(view->objectName()));
    }
}

void tst_WorkingWindow::keepsTheLastDivisionsInView_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    QTest::newRow("largest double in base 2") << "1.7976931348623157e308" << 2;
    QTest::newRow("1e20 in base 2") << "1e20" << 2;
    QTest::newRow("1234567890123.1 in base 2") << "1234567890123.1" << 2;
}

// Where the divisions do not fit: the last rows whole in view, whatever the
// window's height, on opening, after a resize and when it follows a new number.
void tst_WorkingWindow::keepsTheLastDivisionsInView()
{
    QFETCH(QString, number);
    QFETCH(int, base);
    TWorkingWindow* working = openWorking(number, base);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    QVERIFY(working->screen()->availableGeometry().contains(working->frameGeometry()));
    auto* view = working->findChild<QTableView*>(QStringLiteral("DivisionsView"));
    auto* multiplications = working->findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    const auto lastRowsInView = [&] {
        const int last = view->model()->rowCount() - 1;
        return last >= 0 && view->rowViewportPosition(last) + view->rowHeight(last) ==
                                view->viewport()->height();
    };
    // All the multiplications, unless the screen is too low even for them.
    const auto multiplicationsWhole = [&] {
        const int rows = multiplications->model()->rowCount();
        const bool room = multiplications->minimumSizeHint() == multiplications->sizeHint();
        return rows == 0 || !room || (multiplications->rowViewportPosition(0) == 0 &&
                             multiplications->rowViewportPosition(rows - 1) +
                                     multiplications->rowHeight(rows - 1) <=
                                 multiplications->viewport()->height());
    };
    // On opening: as tall as the screen allows, the last rows in view.
    const int room = working->screen()->availableGeometry().height() -
                     (working->frameGeometry().height() - working->height());
    QVERIFY(working->OpeningSize().height() > room);
    QCOMPARE(working->height(), room);
    QTRY_VERIFY(lastRowsInView());
    QVERIFY(view->rowViewportPosition(0) < 0);
    QVERIFY(multiplicationsWhole());
    // Shrunk to the smallest and back; the rows that fit are the last ones.
    working->resize(working->width(), 0);
    QTRY_VERIFY(lastRowsInView());
    working->resize(working->width(), room * 2 / 3);
    QTRY_VERIFY(lastRowsInView());
    QVERIFY(view->rowViewportPosition(0) < 0);
    QVERIFY(multiplicationsWhole());

    // A new number of the same length starts at its last rows too, even after scrolling up.
    view->scrollToTop();
    openWorking(number, base);
    QTRY_VERIFY(lastRowsInView());
    // The user scrolls up: a resize leaves the rows that the user chose.
    view->scrollToTop();
    working->resize(working->width(), working->height() - 50);
    QCoreApplication::processEvents();
    QCOMPARE(view->rowViewportPosition(0), 0);
}

QTEST_MAIN(tst_WorkingWindow)
#include "tst_workingwindow.moc"
