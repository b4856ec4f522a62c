#include "Unit1.h"
#include "Unit2.h"
#include "controls/bitbtn.h"
#include "controls/labelededit.h"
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
    void opensBesideTheConverterWhereThereIsRoom();
    void selectsAStepAndScrollsToIt();

private:
    void convertStandard(const QString& number);
    void convertCustom(const QString& number, const QString& base);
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
    // The working, then the practice window, close the menu.
    const QList<QAction*> items = menu->actions();
    QVERIFY(items.size() > 2);
    QCOMPARE(items[items.size() - 2]->text(), QStringLiteral("Ход перевода…"));
    QCOMPARE(items.last()->text(), QStringLiteral("Тренировка…"));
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
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"BaseBox", "DivisionsView", "MultiplicationsView",
                                 "PracticeButton", "CopyButton", "CloseButton", "BaseBox"}));
}

void tst_WorkingWindow::opensBesideTheConverterWhereThereIsRoom()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget converter;
    converter.setGeometry(area.left(), area.top(), 100, 100);
    TWorkingWindow working;
    working.resize(200, 150);
    working.PlaceBeside(&converter);
    QCOMPARE(working.pos(), QPoint(converter.frameGeometry().right() + 1, area.top()));

    converter.move(area.right() - converter.frameGeometry().width() + 1, area.top());
    working.PlaceBeside(&converter);
    QCOMPARE(working.pos(), QPoint(converter.frameGeometry().left() - 200, area.top()));

    // No room on either side: it stays where it was.
    const QPoint before = working.pos();
    converter.setGeometry(area.left() + 100, area.top(), area.width() - 200, 100);
    working.PlaceBeside(&converter);
    QCOMPARE(working.pos(), before);

    // Never larger than the screen.
    working.resize(area.width() * 2, area.height() * 2);
    working.PlaceBeside(&converter);
    QVERIFY(working.width() <= area.width() && working.height() <= area.height());
}

// The practice window points at the row of a wrong digit: selected, in view,
// and in the focused table; a row the table lacks selects nothing.
void tst_WorkingWindow::selectsAStepAndScrollsToIt()
{
    TWorkingWindow working;
    working.Open({QStringLiteral("1.7976931348623157e308"), ".", {2}}, 2);
    QVERIFY(QTest::qWaitForWindowActive(&working));
    auto* divisions = working.findChild<QTableView*>(QStringLiteral("DivisionsView"));
    auto* multiplications = working.findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    for (int row : {1000, 3, 1023}) {
        working.SelectStep(TWorkingWindow::TStepTable::Divisions, row);
        const QModelIndexList selected = divisions->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front().row(), row);
        QCOMPARE(divisions->currentIndex().row(), row);
        QVERIFY(divisions->viewport()->rect().contains(
            divisions->visualRect(divisions->model()->index(row, 0)).center()));
        QCOMPARE(QApplication::focusWidget(), divisions);
    }
    for (int row : {1024, -1}) {
        working.SelectStep(TWorkingWindow::TStepTable::Divisions, row);
        QVERIFY(divisions->selectionModel()->selectedRows().isEmpty());
    }
    // This number has no fraction, so no multiplications to select.
    working.SelectStep(TWorkingWindow::TStepTable::Multiplications, 0);
    QVERIFY(multiplications->selectionModel()->selectedRows().isEmpty());

    working.Open({QStringLiteral("0.1"), ".", {2}}, 2);
    working.SelectStep(TWorkingWindow::TStepTable::Multiplications, 9);
    QCOMPARE(multiplications->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(multiplications->currentIndex().row(), 9);
    QCOMPARE(QApplication::focusWidget(), multiplications);
}

QTEST_MAIN(tst_WorkingWindow)
#include "tst_workingwindow.moc"
