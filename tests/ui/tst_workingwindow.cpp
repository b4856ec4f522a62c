/*
 * Drives the working window of a number converter through its real menus, buttons and keys, and
 * checks what it then shows. A test usually converts a number in the main window, opens the
 * working from a context menu and compares texts and table rows with a fresh run of the radix
 * library on the same number, separator and base. Some tests skip the converter and build a
 * TWorkingWindow themselves, or call the free functions for window placement and line shortening.
 * The converter, once a working window is visible, feeds later conversions to it, so the order of
 * conversions within a test decides the base it shows.
 */
#include "controls/bitbtn.h"
#include "controls/labelededit.h"
#include "desktop/windowframe.h"
#include "exact/reasontext.h"
#include "exercises/exercisetexts.h"
#include "exercises/kinds/fromdecimal.h"
#include "exercises/kinds/groups.h"
#include "exercises/kinds/todecimal.h"
#include "exercises/kindtable.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/workingviews.h"
#include "windows/workingwindow.h"
#include "windowtesting.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>

// Qt Test calls the private slots by name: a slot ending in _data fills the rows, and the slot
// without that ending runs once per row. TWindowFixture supplies find, form, about and the opening
// and closing of the windows, so tests share no window state. Data and test slots are tied by name
// alone, so renaming one without the other leaves its QFETCH without columns.
class tst_WorkingWindow : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseClassicStyle(); }
    // Runs before each row of each test, so each starts with fresh windows and no result. A
    // failure here makes Qt Test skip the test body, which could otherwise go on to use windows
    // that did not open.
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
    void itemHasAnAcceleratorOfItsOwn_data();
    void itemHasAnAcceleratorOfItsOwn();
    void numberWithoutRowsGivesTheTablesRoomAway_data();
    void numberWithoutRowsGivesTheTablesRoomAway();
    void checkLineKeepsEveryTermWhole_data();
    void checkLineKeepsEveryTermWhole();
    void cellsKeepTheDigitsWhereNeighboursDiffer_data();
    void cellsKeepTheDigitsWhereNeighboursDiffer();
    void linesBreakBetweenPiecesAndShortenNumbersLast();
    void storedValueFarFromOneShowsItsSize();
    void selectsAStepAndScrollsToIt();
    void tellsWhyBeforeTheTables_data();
    void tellsWhyBeforeTheTables();
    void choiceSwitchesToTheTypedNumber();
    void typedNumberFollowsNewConversions();
    void solutionStandsAloneUntilAConversionOpens();
    void shortenedLineKeepsItsMarks_data();
    void shortenedLineKeepsItsMarks();
    void screenReadersNameEveryTableAndLine_data();
    void screenReadersNameEveryTableAndLine();

private:
    void convertStandard(const QString& number);
    void convertCustom(const QString& number, const QString& base);
    // Converts in the mode that has the base and opens the working from its
    // result; an open working window follows instead.
    TWorkingWindow* openWorking(const QString& number, int base);
    // Opens the context menu of a widget, as the mouse or the keyboard does,
    // and returns its "Ход перевода…" item; the menu stays open.
    QAction* workingItem(QWidget* widget, QContextMenuEvent::Reason reason);
};

void tst_WorkingWindow::cleanup()
{
    // workingItem leaves its menu open and a failed check returns from the test at once, so a
    // popup can still be up here. It is closed before the windows because it belongs to one of
    // their widgets.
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
    // The box stays checked afterwards. openWorking clears it again for bases 2, 8 and 16, and so
    // do tests that return to a standard conversion. Both modes read the number from the same
    // LabeledEdit1.
    find<QCheckBox>("CheckBox2")->setChecked(true);
    find<TLabeledEdit>("LabeledEdit1")->setText(number);
    find<TLabeledEdit>("LabeledEdit2")->setText(base);
    find<TBitBtn>("BitBtn3")->click();
}

TWorkingWindow* tst_WorkingWindow::openWorking(const QString& number, int base)
{
    // Bases 2, 8 and 16 have result labels of their own and come from one standard conversion;
    // another base goes through the custom form and its Label8. Base 16, for instance, must take
    // the standard way, because the custom form refuses it.
    const char* label = base == 2    ? "Label4"
                        : base == 8  ? "Label5"
                        : base == 16 ? "Label6"
                                     : nullptr;
    if (label) {
        find<QCheckBox>("CheckBox2")->setChecked(false);
        convertStandard(number);
    } else {
        convertCustom(number, QString::number(base));
        label = "Label8";
    }
    // A visible window has already followed the conversion, so no menu is needed. It may keep its
    // own base, though: a window on base 8 still shows 8 after a call with a standard base of 2.
    // Callers that need a certain base should start with no working window open.
    TWorkingWindow* working = TopLevel<TWorkingWindow>();
    if (working && working->isVisible())
        return working;
    // The item is found in the menu of the label that holds the result, since that label decides
    // the base the window opens with. If the item is missing, nothing is triggered and the search
    // below returns whatever window exists, possibly null, for the caller to check.
    QAction* item = workingItem(find<QLabel>(label), QContextMenuEvent::Mouse);
    if (item)
        item->trigger();
    return TopLevel<TWorkingWindow>();
}

QAction* tst_WorkingWindow::workingItem(QWidget* widget, QContextMenuEvent::Reason reason)
{
    // The menu is asked for 4 pixels from the left edge at half height, which lies within the
    // widget even if its text is short. The item text includes the mnemonic marker, so changing
    // the letter in the menu means changing it here.
    return MenuItem(OpenContextMenu(widget, reason, QPoint(4, widget->height() / 2)),
                    QStringLiteral("&Ход перевода…"));
}

void tst_WorkingWindow::resultMenuOpensTheWorking_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("bases"); // those the window lets you switch to
    // One standard conversion yields three results, so each of its three labels offers all three
    // bases and differs only in the one shown first. A custom result knows just its own base,
    // hence the list with the single entry 3.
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
    QVERIFY(!TopLevel<TWorkingWindow>()); // made only when first wanted

    // The byte array made by toLatin1 lives to the end of this full expression, long enough for
    // the search. Keeping the constData pointer in a variable for later use would leave it
    // dangling.
    auto* result = find<QLabel>(label.toLatin1().constData());
    QAction* item = workingItem(result, QContextMenuEvent::Mouse);
    QVERIFY(item);
    // Collects the menu while it is still the active popup. Separators become "-", so that one
    // comparison covers the texts, their order and their grouping; an item added to the result
    // menu has to be added to the expected list as well.
    const QStringList texts = [&] {
        QStringList all;
        for (QAction* action : qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions())
            all << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return all;
    }();
    QCOMPARE(texts, (QStringList{"Копировать", "Выделить всё", "-", "&Ход перевода…"}));
    QVERIFY(item->isEnabled());
    item->trigger();

    TWorkingWindow* working = TopLevel<TWorkingWindow>();
    QVERIFY(working);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    QCOMPARE(working->windowTitle(), QStringLiteral("ход перевода"));
    // The window must not be modal, or the converter would be blocked while it shows and the
    // conversion at the end of this test could not be made by a user.
    QCOMPARE(working->windowModality(), Qt::NonModal);
    QCOMPARE(working->ShownBase(), base);
    auto* baseBox = working->findChild<QComboBox*>(QStringLiteral("BaseBox"));
    QStringList offered;
    for (int i = 0; i < baseBox->count(); ++i)
        offered << baseBox->itemText(i);
    QCOMPARE(offered, bases);
    // The expected text comes from the library with the same three inputs: the number as typed,
    // the decimal separator and the base. The comparison therefore covers the window's passing on
    // of its input, not the arithmetic itself.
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
    // Both kinds of conversion are made, the custom one last, because the menu of the number field
    // has no result label to take a base from. It opens the latest conversion: base 10 here, not
    // the base 2 that the standard one would give.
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
    QVERIFY(TopLevel<TWorkingWindow>());
    QCOMPARE(TopLevel<TWorkingWindow>()->ShownBase(), 10);
    // Base 10 brings out the difference between the typed and the stored number: the double
    // nearest to 0.3 lies slightly below it, and the working must show that double in full.
    QVERIFY(TopLevel<TWorkingWindow>()->WorkingText().contains(
        QStringLiteral("хранится как 0.299999999999999988897769753748434595763683319091796875")));
}

void tst_WorkingWindow::shiftF10OpensTheFocusedControlsMenu()
{
    convertStandard(QStringLiteral("5"));
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    // A context menu opened by key belongs to the focused control, so the number field gets the
    // focus before the key is sent to it.
    number->setFocus();
    QTest::keyClick(number, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The working, the memory window, the practice window, then the class
    // set window close the menu.
    const QList<QAction*> items = menu->actions();
    // Guards the index size - 4 below. The program's items are counted from the end because Qt's
    // own edit actions, with their separators, stand before them and their number is Qt's affair.
    QVERIFY(items.size() > 4);
    QCOMPARE(items[items.size() - 4]->text(), QStringLiteral("&Ход перевода…"));
    QCOMPARE(items[items.size() - 3]->text(), QStringLiteral("&Число в памяти…"));
    QCOMPARE(items[items.size() - 2]->text(), QStringLiteral("&Тренировка…"));
    QCOMPARE(items.last()->text(), QStringLiteral("Ко&нтрольная…"));
    // The menu has to be gone before the next keys are sent: while it is open, activePopupWidget
    // would go on returning it and the checks for no popup would fail for the wrong reason.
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
    // Covers both ways to the working, the number field and a result label. Before any conversion
    // the item is present but disabled, so a missing item and an enabled one are told apart by two
    // separate checks that name the widget.
    for (const char* name : {"LabeledEdit1", "Label4"}) {
        QAction* item = workingItem(find<QWidget>(name), QContextMenuEvent::Mouse);
        QVERIFY2(item, name);
        QVERIFY2(!item->isEnabled(), name);
        // Each pass closes its menu, so that the next active popup is the one just opened and not
        // a leftover of the pass before.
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
    // Opening from Label5 gives base 8, which is neither the first base in the list nor the one a
    // standard conversion brings to a window showing a custom base. Staying at 8 below thus shows
    // that the window keeps the base it had.
    workingItem(find<QLabel>("Label5"), QContextMenuEvent::Mouse)->trigger();
    TWorkingWindow* working = TopLevel<TWorkingWindow>();
    QVERIFY(working && working->isVisible());
    // Compares the base and the whole text together. The text alone would tell a changed number,
    // but checking the base too catches a base box that disagrees with the tables.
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
    // Seen proves that the error was reported. Without it an unchanged window could simply mean
    // that the click had done nothing.
    QVERIFY(WatchMessageBox([&] { find<TBitBtn>("BitBtn1")->click(); }).Seen);
    QVERIFY(shows("255", 8));
    // A refused base too.
    QVERIFY(
        WatchMessageBox([&] { convertCustom(QStringLiteral("7"), QStringLiteral("16")); }).Seen);
    // The custom form was switched on and given 7 before the refusal, so this also shows that
    // edits in the converter reach the working window only through a successful conversion.
    QVERIFY(shows("255", 8));
    // A custom result brings its own base.
    convertCustom(QStringLiteral("7"), QStringLiteral("x5"));
    // The base text "x5" is taken as 5. Since 5 is not among the standard bases, the window can't
    // stay at 8 and moves to the base of the custom result.
    QVERIFY(shows("7", 5));
}

void tst_WorkingWindow::copyGivesTheWholeWorking()
{
    convertStandard(QStringLiteral("-10.5"));
    workingItem(find<QLabel>("Label4"), QContextMenuEvent::Mouse)->trigger();
    TWorkingWindow* working = TopLevel<TWorkingWindow>();
    // The key presses further down rely on shortcuts and focus, which Qt gives to the active
    // window only; being exposed would not be enough.
    QVERIFY(QTest::qWaitForWindowActive(working));
    const QString expected =
        QString::fromStdString(radix::WorkingText(radix::WorkOut("-10.5", ".", 2)));

    // Emptied before each of the two copies, so that a comparison can't succeed on text left by an
    // earlier copy.
    QGuiApplication::clipboard()->clear();
    working->findChild<QPushButton*>(QStringLiteral("CopyButton"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    // Ctrl+C also from inside a table, where a view would copy one cell.
    QGuiApplication::clipboard()->clear();
    auto* table = working->findChild<QTableView*>(QStringLiteral("DivisionsView"));
    // The table gets both the focus and a current cell, the state in which an item view handles
    // Ctrl+C itself. The window's shortcut has to win over the view, giving the whole working
    // instead of the first dividend.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    // Sent to the table rather than the window: Escape has to close the window even when a view
    // has the focus and could take the key.
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!working->isVisible());
}

void tst_WorkingWindow::tablesHoldEveryStep()
{
    // The largest double is 2^1024 - 2^971, a whole number of 1024 binary digits. Division by 2
    // yields one digit per row, so 1024 rows are expected, ending with the dividend 1, and no
    // multiplications as there is no fraction.
    convertStandard(QStringLiteral("1.7976931348623157e308"));
    workingItem(find<QLabel>("Label4"), QContextMenuEvent::Mouse)->trigger();
    TWorkingWindow* working = TopLevel<TWorkingWindow>();
    auto* divisions = working->findChild<QTableView*>(QStringLiteral("DivisionsView"));
    auto* multiplications = working->findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    QCOMPARE(divisions->model()->rowCount(), 1024);
    QCOMPARE(multiplications->model()->rowCount(), 0);
    const QModelIndex first = divisions->model()->index(0, 0);
    const QString largest = first.data().toString();
    // The first dividend is the number itself, 309 decimal digits long. The model hands out the
    // whole text; shortening happens only when the cell is drawn, so both the display role and the
    // tooltip must hold all digits.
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
    // One base 16 digit stands for four binary ones, so 1024 / 4 = 256 rows. The first row gives
    // the lowest digit, in column 3, and that is 0 because the lowest 971 bits of this number are
    // zero.
    QCOMPARE(divisions->model()->rowCount(), 256);
    QCOMPARE(divisions->model()->index(0, 3).data().toString(), QStringLiteral("0"));

    convertStandard(QStringLiteral("0.1"));
    // The window follows this conversion and stays on base 16. The stored 0.1 would run on past
    // the tenth place, where the working stops, hence ten rows. Column 1 holds the product, so the
    // first one is 16 times the stored value, slightly above 1.6.
    QCOMPARE(multiplications->model()->rowCount(), 10);
    QCOMPARE(multiplications->model()->index(0, 1).data().toString(),
             QStringLiteral("1.600000000000000088817841970012523233890533447265625"));
}

void tst_WorkingWindow::tooltipTellsWhetherTheFractionWasCut()
{
    // 0.5 in base 3 is .111… without end, so the result is cut off and the tooltip says so. In
    // base 2 it is .1 exactly. Both results land in the same Label8, so the second half also shows
    // that the earlier remark is taken back.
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
    TWorkingWindow* working = TopLevel<TWorkingWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(working));
    // The order matters: the working window is opened first and the modal window after it, so that
    // the modal one has an already visible window to block.
    form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(QApplication::activeModalWidget(), about);

    QGuiApplication::clipboard()->clear();
    auto* copy = working->findChild<QPushButton*>(QStringLiteral("CopyButton"));
    // The click is sent to the QWindow, where Qt checks for a modal window before it passes input
    // on to widgets. Calling click() on the button would fire regardless of modality and prove
    // nothing. The button's centre is mapped to window coordinates, which this form of mouseClick
    // expects.
    QTest::mouseClick(working->windowHandle(), Qt::LeftButton, {},
                      copy->mapTo(working, copy->rect().center()));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    about->close();
}

void tst_WorkingWindow::tabGoesThroughEveryControl()
{
    // 10.5 in base 2 has both a whole part and a fraction, so both tables have rows and are
    // visible. With an empty, hidden table the Tab key would pass it by and the expected order
    // would be one stop shorter.
    convertStandard(QStringLiteral("10.5"));
    workingItem(find<QLabel>("Label4"), QContextMenuEvent::Mouse)->trigger();
    TWorkingWindow* working = TopLevel<TWorkingWindow>();
    QVERIFY(QTest::qWaitForWindowActive(working));
    auto* baseBox = working->findChild<QComboBox*>(QStringLiteral("BaseBox"));
    baseBox->setFocus(Qt::TabFocusReason);
    QStringList order{QApplication::focusWidget()->objectName()};
    // There are eight controls, so eight presses come back to the first and prove the circle
    // closed. Each key goes to whatever has the focus by then; a table that used Tab to walk
    // through its cells would show up as a repeated name.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"BaseBox", "ConvertedBox", "DivisionsView", "MultiplicationsView",
                                 "PracticeButton", "MemoryButton", "CopyButton", "CloseButton",
                                 "BaseBox"}));
}

void tst_WorkingWindow::sideBySide_data()
{
    // Frames on a screen of the given size; the converter's kept part lies
    // 28 to 370 across and 40 to 450 down in its 403 x 520 frame.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("companion");
    QTest::addColumn<bool>("apart"); // whether both frames fit side by side
    // The working window's frame is 562 wide, so beside the 403 of the converter it needs 965.
    // That fits the 1024, 1280 and 1366 wide screens but not the 800 wide one.
    const QSize working(562, 780);
    // Gives the converter's frame in the middle of a screen by whole-number division: on 1280x1024
    // it starts at 438, 252. From there neither side has 562 free, so the converter has to move to
    // make room.
    const auto centred = [](QSize screen) {
        return QRect(QPoint((screen.width() - 403) / 2, (screen.height() - 520) / 2),
                     QSize(403, 520));
    };
    for (const QSize screen : {QSize(1280, 1024), QSize(1366, 768), QSize(1024, 768)})
        QTest::addRow("centred on %dx%d", screen.width(), screen.height())
            << screen << centred(screen) << working << true;
    QTest::newRow("room on the right")
        << QSize(1280, 1024) << QRect(0, 100, 403, 520) << working << true;
    QTest::newRow("room on the left")
        << QSize(1280, 1024) << QRect(877, 100, 403, 520) << working << true;
    QTest::newRow("partly off the screen")
        << QSize(1280, 1024) << QRect(-100, -50, 403, 520) << working << true;
    QTest::newRow("larger than the screen")
        << QSize(1280, 1024) << centred(QSize(1280, 1024)) << QSize(2000, 3000) << false;
    QTest::newRow("centred on 800x600")
        << QSize(800, 600) << centred(QSize(800, 600)) << working << false;
    QTest::newRow("at the right of 800x600")
        << QSize(800, 600) << QRect(397, 0, 403, 520) << working << false;
    QTest::newRow("narrow companion on 800x600")
        << QSize(800, 600) << QRect(397, 0, 403, 520) << QSize(300, 400) << false;
}

void tst_WorkingWindow::sideBySide()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, window);
    QFETCH(QSize, companion);
    QFETCH(bool, apart);
    const QRect area(QPoint(0, 0), screen);
    // QRect counts both edges as inside, so a width of 343 from 28 ends at 28 + 343 - 1 = 370, and
    // a height of 411 from 40 ends at 450. The part is given in screen coordinates and has to
    // start from the window's own corner.
    const QRect kept(window.topLeft() + QPoint(28, 40), QSize(343, 411));
    const int leastWidth = 250;
    const TSideBySide places = SideBySide(window, kept, companion, leastWidth, area);

    QCOMPARE(places.Window.size(), window.size());
    // Both frames must end up wholly on the screen, also where the converter began partly outside
    // it, as in the row that starts at -100, -50.
    QVERIFY(area.contains(places.Window));
    QVERIFY(area.contains(places.Companion));
    // On the 1366x768 screen the 780 tall companion is cut to 768, and then it can start only at 0
    // although the centred window starts at 124. The next comparison expects just that: the
    // smaller of the window's top and the screen height less the companion's height.
    QCOMPARE(places.Companion.height(), qMin(companion.height(), screen.height()));
    // Its top is the window's, or as near as the screen allows.
    QCOMPARE(places.Companion.top(),
             qMin(places.Window.top(), screen.height() - places.Companion.height()));
    // The window moves across only, and its top stays where the screen allows.
    QCOMPARE(places.Window.top(), ReachableFrame(window, area).top());
    // The kept part belongs to the window, so it is shifted by as much as the window was. Whatever
    // the room, the companion may not cover it; where the frames can't stand apart, the companion
    // may cover only the rest of the window.
    const QRect keptAfter = kept.translated(places.Window.topLeft() - window.topLeft());
    QVERIFY(!places.Companion.intersects(keptAfter));
    if (apart) {
        QVERIFY(!places.Companion.intersects(places.Window));
        QCOMPARE(places.Companion.size(), companion.boundedTo(screen));
        // Moved just enough: the companion touches the window, and the window
        // moved only where neither side had room without a move.
        const QRect reachable = ReachableFrame(window, area);
        const int width = places.Companion.width();
        // right() is the last pixel inside the frame, so right() + width is the companion's last
        // pixel and must stay below the screen width. For the window at 0 that is 402 + 562 = 964
        // on 1280. On the left, left() itself is the number of free pixels, which explains the
        // other comparison.
        const bool roomRight = reachable.right() + width < screen.width();
        const bool roomLeft = reachable.left() >= width;
        // Covers three outcomes in order of preference: to the right of an unmoved window, to its
        // left, or flush with the right edge after a move. For the centred window on 1280x1024 the
        // last applies, and the companion starts at 1280 - 562 = 718.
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
        // With the window pushed to the left edge, an 800 wide screen leaves 800 - 371 = 429
        // pixels to the right of the kept part. The 562 wide companion is narrowed to that, while
        // the 300 wide one keeps its width.
        QCOMPARE(places.Companion.width(), qMin(companion.width(), qMax(room, leastWidth)));
    }
}

void tst_WorkingWindow::opensBesideTheConverterClearOfItsControls()
{
    // A whole part and a fraction in base 7 give a working with both tables full, so the window
    // asks for a good deal of height and has to be placed with care beside the converter.
    TWorkingWindow* working = openWorking(QStringLiteral("123456789.987654321"), 7);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    const QRect area = form->screen()->availableGeometry();
    QVERIFY(area.contains(working->frameGeometry()));
    QVERIFY(area.contains(form->frameGeometry()));
    // What can be asked depends on the test machine's screen. Where both frames fit in width they
    // may not touch each other's area; on a narrower one the working window may cover the
    // converter but not the controls needed for the next conversion.
    if (form->frameGeometry().width() + working->frameGeometry().width() <= area.width()) {
        QVERIFY(!working->frameGeometry().intersects(form->frameGeometry()));
    } else {
        for (const char* name :
             {"LabeledEdit1", "BitBtn1", "BitBtn3", "Label4", "Label5", "Label6", "Label8"}) {
            auto* part = find<QWidget>(name);
            // frameGeometry is in screen coordinates, while a widget's own position is relative to
            // its parent, so each control is mapped to the screen before the comparison.
            const QRect onScreen(part->mapToGlobal(QPoint(0, 0)), part->size());
            QVERIFY2(!working->frameGeometry().intersects(onScreen), name);
        }
    }
    // The converter takes the next number while the working shows.
    convertStandard(QStringLiteral("255"));
    QCOMPARE(find<QLabel>("Label6")->text(), QStringLiteral("FF."));
    // The window showed the custom base 7, which a standard conversion doesn't offer, so it goes
    // to 2. A window already on one of the standard bases would have kept it.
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
    // Rows equal digits. 1e20 lies between 16^16 and 16^17, so it has 17 digits in base 16;
    // 123456789 lies between 7^9 and 7^10, so 10 in base 7; 5 is 101 in base 2. Fractions that
    // don't end sooner stop after ten places.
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
    // The height of the title bar and borders. height() leaves them out while the available area
    // has to hold them, so limits on height() are the area's height less this amount.
    const int frameHeight = working->frameGeometry().height() - working->height();
    // Never lower than it used to open.
    QVERIFY(working->height() >= qMin(600, area.height() - frameHeight));
    // Nor can it be made taller than the screen by its least rows.
    QVERIFY(working->minimumHeight() <= area.height() - frameHeight);
    auto* divisionsView = working->findChild<QTableView*>(QStringLiteral("DivisionsView"));
    auto* multiplicationsView =
        working->findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    QCOMPARE(divisionsView->model()->rowCount(), divisions);
    QCOMPARE(multiplicationsView->model()->rowCount(), multiplications);
    // OpeningSize is the size at which all rows would show. On a screen too low for it the window
    // must fill the height instead, and a different set of checks applies, so the outcome doesn't
    // depend on the machine.
    if (working->OpeningSize().height() > area.height() - frameHeight) {
        // Too low a screen: as tall as it allows, the last divisions in view.
        QCOMPARE(working->height(), area.height() - frameHeight);
        if (divisions > 0) {
            // The lower edge of the last row, counted from the top of the visible part of the
            // table. It either meets the lower edge of the viewport exactly, or lies above it
            // because all rows fit, in which case the first row must stand at 0.
            const int bottom = divisionsView->rowViewportPosition(divisions - 1) +
                               divisionsView->rowHeight(divisions - 1);
            QVERIFY(bottom == divisionsView->viewport()->height() ||
                    (bottom < divisionsView->viewport()->height() &&
                     divisionsView->rowViewportPosition(0) == 0));
        }
        return;
    }
    QCOMPARE(working->height(), working->OpeningSize().height());
    // With the full height available nothing may be scrolled: the first row stands at 0 and the
    // last one ends within the viewport. A table without rows is hidden altogether, as the
    // divisions are for 0.1.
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
    // These numbers have 1024, 67 and 41 binary digits. The third also has a fraction, so there
    // the multiplications compete with the divisions for the height.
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
    // Demands that the last row ends exactly at the lower edge of the viewport, so a row cut in
    // half fails as well as one scrolled away. The check on last keeps an empty table from asking
    // for the position of row -1.
    const auto lastRowsInView = [&] {
        const int last = view->model()->rowCount() - 1;
        return last >= 0 && view->rowViewportPosition(last) + view->rowHeight(last) ==
                                view->viewport()->height();
    };
    // All the multiplications, unless the screen is too low even for them.
    const auto multiplicationsWhole = [&] {
        const int rows = multiplications->model()->rowCount();
        // Equal hints mean that the table insists on the room for all its rows. If the least size
        // is smaller, the window has been allowed to squeeze this table too, and its rows can't be
        // expected to be whole.
        const bool room = multiplications->minimumSizeHint() == multiplications->sizeHint();
        return rows == 0 || !room ||
               (multiplications->rowViewportPosition(0) == 0 &&
                multiplications->rowViewportPosition(rows - 1) +
                        multiplications->rowHeight(rows - 1) <=
                    multiplications->viewport()->height());
    };
    // On opening: as tall as the screen allows, the last rows in view.
    const int room = working->screen()->availableGeometry().height() -
                     (working->frameGeometry().height() - working->height());
    // A precondition of the whole test: the working must want more height than there is. On a
    // screen tall enough for all rows the test stops here instead of passing without having
    // scrolled anything.
    QVERIFY(working->OpeningSize().height() > room);
    QCOMPARE(working->height(), room);
    // Checked with retries because layout and scrolling may finish only after the event loop has
    // run. The first row's negative position afterwards shows that rows really are hidden above.
    QTRY_VERIFY(lastRowsInView());
    QVERIFY(view->rowViewportPosition(0) < 0);
    QVERIFY(multiplicationsWhole());
    // Shrunk to the smallest and back; the rows that fit are the last ones.
    working->resize(working->width(), 0);
    // The requested height of 0 is raised to the window's minimum height, so this looks at the
    // smallest window possible. Even there the lower edge of the last row must be flush with the
    // viewport.
    QTRY_VERIFY(lastRowsInView());
    working->resize(working->width(), room * 2 / 3);
    QTRY_VERIFY(lastRowsInView());
    QVERIFY(view->rowViewportPosition(0) < 0);
    QVERIFY(multiplicationsWhole());

    // A new number of the same length starts at its last rows too, even after scrolling up.
    view->scrollToTop();
    // The window is visible, so this converts again and lets it follow. The number of rows doesn't
    // change, so a view that scrolled only on a new row count would stay at the top, and the check
    // below would catch it.
    openWorking(number, base);
    QTRY_VERIFY(lastRowsInView());
    // The user scrolls up: a resize leaves the rows that the user chose.
    view->scrollToTop();
    working->resize(working->width(), working->height() - 50);
    // Events are processed once instead of retrying. The first row is at 0 already, so a retrying
    // check would succeed at once, before the resize had any chance to move it.
    QCoreApplication::processEvents();
    QCOMPARE(view->rowViewportPosition(0), 0);
}

void tst_WorkingWindow::itemHasAnAcceleratorOfItsOwn_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("result menu") << QStringLiteral("Label4");
    QTest::newRow("number menu") << QStringLiteral("LabeledEdit1");
}

// The letter Х opens the working from either menu; no other item of the menu has it.
void tst_WorkingWindow::itemHasAnAcceleratorOfItsOwn()
{
    QFETCH(QString, widget);
    convertStandard(QStringLiteral("10.5"));
    QAction* item =
        workingItem(find<QWidget>(widget.toLatin1().constData()), QContextMenuEvent::Mouse);
    QVERIFY(item);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // mnemonic turns the marked letter of the item text into Alt plus that letter. 0x0425 is the
    // Cyrillic Х and not the Latin X that looks the same, so a marker before the wrong one of the
    // two fails here.
    const QKeySequence letter = QKeySequence::mnemonic(item->text());
    QCOMPARE(letter, QKeySequence(Qt::ALT | Qt::Key(0x0425))); // Х
    // If two items share a letter, a menu only moves its highlight between them instead of
    // triggering one. The loop therefore compares the other items' letters, including those of
    // Qt's edit actions in the number field's menu.
    for (QAction* other : menu->actions()) {
        if (other != item)
            QVERIFY2(QKeySequence::mnemonic(other->text()) != letter, qPrintable(other->text()));
    }
    // Inside an open menu the letter alone is enough, without Alt. The event is built by hand to
    // carry the Cyrillic text "х" along with the key code, and goes to the menu that workingItem
    // has left open.
    QKeyEvent press(QEvent::KeyPress, 0x0425, Qt::NoModifier, QStringLiteral("х"));
    QApplication::sendEvent(menu, &press);
    QTRY_VERIFY(TopLevel<TWorkingWindow>() && TopLevel<TWorkingWindow>()->isVisible());
    QCOMPARE(TopLevel<TWorkingWindow>()->ShownBase(), 2);
}

void tst_WorkingWindow::numberWithoutRowsGivesTheTablesRoomAway_data()
{
    QTest::addColumn<int>("base");
    for (int base : {2, 3, 16})
        QTest::addRow("base %d", base) << base;
}

// For 0 neither table has rows: "Почему так" is no taller than for a number
// with tables, the views take no room, and the room left over lies below
// the lines rather than between them; 10.5 keeps its tables' room.
void tst_WorkingWindow::numberWithoutRowsGivesTheTablesRoomAway()
{
    QFETCH(int, base);
    // Two windows of the same kind are opened directly, without the converter, so they can stand
    // side by side. Open takes the number, its decimal separator and the bases on offer, then the
    // base to show.
    TWorkingWindow withRows;
    TWorkingWindow withoutRows;
    withRows.Open({QStringLiteral("10.5"), ".", {base}}, base);
    withoutRows.Open({QStringLiteral("0"), ".", {base}}, base);
    for (TWorkingWindow* window : {&withRows, &withoutRows}) {
        // Both get the same size, so that differences in height between their parts can come only
        // from their contents.
        window->resize(560, 600);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QCoreApplication::processEvents();
    const auto reasonHeight = [](const TWorkingWindow& window) {
        return window.findChild<QGroupBox*>(QStringLiteral("ReasonBox"))->height();
    };
    QVERIFY2(
        reasonHeight(withoutRows) <= reasonHeight(withRows),
        qPrintable(
            QStringLiteral("%1 > %2").arg(reasonHeight(withoutRows)).arg(reasonHeight(withRows))));
    for (const char* name : {"DivisionsView", "MultiplicationsView"}) {
        const auto* empty = withoutRows.findChild<QTableView*>(QLatin1String(name));
        const auto* full = withRows.findChild<QTableView*>(QLatin1String(name));
        // One row's height serves as the yardstick: an empty table may be hidden or take up to one
        // row, while a filled one must take more. It is read from the filled view but applied to
        // both.
        const int row = full->verticalHeader()->defaultSectionSize();
        QCOMPARE(empty->model()->rowCount(), 0);
        QVERIFY2(!empty->isVisible() || empty->height() <= row, name);
        QVERIFY2(full->isVisible() && full->height() > row, name);
    }
    // The lower edge of the panel holding the tables and the upper edge of the result line are
    // both mapped to the window, as their own positions are relative to different parents. The gap
    // between them may be three text lines at most; a larger one would mean that the spare room
    // sits between the lines.
    const auto* tables =
        withoutRows.findChild<QTableView*>(QStringLiteral("MultiplicationsView"))->parentWidget();
    const int tablesEnd = tables->mapTo(&withoutRows, QPoint(0, tables->height())).y();
    const int resultTop = withoutRows.findChild<QWidget*>(QStringLiteral("ResultLabel"))
                              ->mapTo(&withoutRows, QPoint(0, 0))
                              .y();
    QVERIFY2(resultTop - tablesEnd <= 3 * tables->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 .. %2").arg(tablesEnd).arg(resultTop)));
}

void tst_WorkingWindow::checkLineKeepsEveryTermWhole_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("width");
    // The width decides how many terms fit, so each number is tried in a wide, a medium and a
    // narrow window. The largest double has so many terms that some must be left out even at 560.
    for (int width : {560, 420, 300}) {
        QTest::addRow("1e20 in base 16, %d wide", width) << "1e20" << 16 << width;
        QTest::addRow("123456789.987654321 in base 7, %d wide", width)
            << "123456789.987654321" << 7 << width;
        QTest::addRow("10.5 in base 3, %d wide", width) << "10.5" << 3 << width;
    }
    QTest::newRow("largest double in base 2") << "1.7976931348623157e308" << 2 << 560;
}

// The check is broken between its pieces onto at most three lines, each in
// the label; what does not fit leaves out whole terms from the middle.
void tst_WorkingWindow::checkLineKeepsEveryTermWhole()
{
    QFETCH(QString, number);
    QFETCH(int, base);
    QFETCH(int, width);
    TWorkingWindow window;
    window.Open({number, ".", {base}}, base);
    window.resize(width, 600);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits until the window really has the width asked for. A least width above 300 would stop it
    // from shrinking, and the narrow rows would then test something else.
    QTRY_COMPARE(window.width(), width);
    QCoreApplication::processEvents();

    // The terms are taken from the library's line by their kind, not by splitting its text, so
    // they serve as an independent list to hold the shown terms against.
    const radix::TLine line = radix::WorkOut(number.toStdString(), ".", base).Lines().Check;
    QStringList terms;
    for (const radix::TLinePiece& piece : line) {
        if (piece.Kind == radix::TPieceKind::Term)
            terms << QString::fromStdString(piece.Text);
    }
    auto* label = window.findChild<TShortenedLabel*>(QStringLiteral("CheckLabel"));
    const QString whole = QString::fromStdString(radix::LineText(line));
    // Whatever is shown, the label keeps the whole line, and a screen reader gets it from the
    // accessible name rather than from the shortened text.
    QCOMPARE(label->FullText(), whole);
    QCOMPARE(label->accessibleName(), whole);

    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() <= 3, qPrintable(label->text()));
    // Every line whole in height too, its descenders and raised digits drawn.
    const QRect inked = label->fontMetrics().boundingRect(
        QRect(0, 0, label->contentsRect().width(), 10000), int(label->alignment()), label->text());
    // The text was measured in a rectangle 10000 pixels high, in effect without a limit, so inked
    // is the height it wants. If it is larger than the label's, part of the lowest line would be
    // cut off.
    QVERIFY2(
        inked.height() <= label->contentsRect().height(),
        qPrintable(
            QStringLiteral("%1 > %2").arg(inked.height()).arg(label->contentsRect().height())));
    for (const QString& shown : lines)
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                 qPrintable(shown));
    // Splitting at white space treats line breaks like blanks, so it doesn't matter where the
    // label broke the line. It relies on a term having no blanks inside.
    const QStringList words =
        label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QCOMPARE(words.value(0), QStringLiteral("Проверка:"));
    QStringList front;
    QStringList back;
    bool leftOut = false;
    // Starts after the heading word and stops at the equals sign. The ellipsis switches from the
    // first list to the second: "1·2^19 + … + 1·2^0 =" puts 1·2^19 in front and 1·2^0 in back.
    // Without an ellipsis all terms land in front.
    for (qsizetype i = 1; i < words.size() && words[i] != QLatin1String("="); ++i) {
        if (words[i] == QStringLiteral("…"))
            leftOut = true;
        else if (words[i] != QLatin1String("+"))
            (leftOut ? back : front) << words[i];
    }
    // The terms shown are the first and the last ones, each whole.
    QCOMPARE(front, terms.mid(0, front.size()));
    // The last terms are compared from the end of the list. With nothing in back, the position
    // equals the list's size and mid returns an empty list, so the same line serves a check shown
    // whole.
    QCOMPARE(back, terms.mid(terms.size() - back.size()));
    if (leftOut) {
        // An ellipsis must stand for at least one missing term; replacing nothing by it would
        // mislead. The whole line is then found in the tooltip.
        QVERIFY(front.size() + back.size() < terms.size());
        QVERIFY(label->text().contains(QStringLiteral("+ … +")));
        QCOMPARE(label->toolTip(), whole);
    } else {
        QCOMPARE(front.size(), terms.size());
    }
    if (number != QLatin1String("1.7976931348623157e308") && width == 560)
        QVERIFY2(!leftOut, qPrintable(label->text())); // it has room for every term
}

void tst_WorkingWindow::cellsKeepTheDigitsWhereNeighboursDiffer_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fontSize"); // in pixels; 0 for the program's own
    QTest::addColumn<bool>("lengths"); // some values differ from a neighbour in length alone
    for (int width : {560, 480}) {
        QTest::addRow("0.3 in base 10, %d wide", width) << "0.3" << 10 << width << 0 << false;
        QTest::addRow("5e-324 in base 2, %d wide", width)
            << "4.9406564584124654e-324" << 2 << width << 0 << false;
        QTest::addRow("123456789.987654321 in base 7, %d wide", width)
            << "123456789.987654321" << 7 << width << 0 << false;
    }
    // Divisions by ten: each quotient is the dividend without its last digit.
    QTest::newRow("1e22 in base 10") << "1e22" << 10 << 560 << 20 << true;
    QTest::newRow("sixteen sixes in base 10") << "6666666666666666" << 10 << 560 << 24 << true;
    QTest::newRow("0.1 in base 16, large font") << "0.1" << 16 << 560 << 24 << false;
}

// A value shown shortened keeps the digits where it differs from the cells
// above and below, so that different values never look alike; what it shows
// is its own: its first characters, pieces of it in order, its last ones.
void tst_WorkingWindow::cellsKeepTheDigitsWhereNeighboursDiffer()
{
    QFETCH(QString, number);
    QFETCH(int, base);
    QFETCH(int, width);
    QFETCH(int, fontSize);
    QFETCH(bool, lengths);
    TWorkingWindow window;
    // The font is set before the window is opened and sized, so the columns are laid out for it. A
    // font size of 0 leaves the font as it is.
    if (fontSize > 0) {
        QFont font = window.font();
        font.setPixelSize(fontSize);
        window.setFont(font);
    }
    window.Open({number, ".", {base}}, base);
    window.resize(width, 600);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.width(), width);
    QCoreApplication::processEvents();

    // These two counters keep the test from passing on nothing: if all cells fitted, the checks on
    // shortened text below would not run even once.
    int shortened = 0;
    int counted = 0;
    for (const char* name : {"DivisionsView", "MultiplicationsView"}) {
        auto* view = window.findChild<QTableView*>(QLatin1String(name));
        auto* delegate = qobject_cast<TStepsDelegate*>(view->itemDelegate());
        QVERIFY(delegate);
        const QAbstractItemModel* model = view->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            // The cell above is remembered anew in each column, because a value is told apart from
            // its neighbours in the same column only.
            QString above;
            QString aboveShown;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, column);
                // ShownText depends on the font and the room, so it gets an option like the one
                // used for drawing. visualRect supplies the cell's width, which is right also for
                // rows scrolled out of view.
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.widget = view;
                option.rect = view->visualRect(index);
                const QString text = index.data().toString();
                QString shown = delegate->ShownText(index, option);
                QVERIFY2(view->fontMetrics().horizontalAdvance(shown) <= option.rect.width(),
                         qPrintable(shown));
                // Equal values may look alike, but different ones may not. The comparison uses the
                // shown text with its count of digits, since for values such as 1e22 and 1e21 the
                // count is what differs.
                if (row > 0 && text != above)
                    QVERIFY2(shown != aboveShown, qPrintable(shown + QLatin1String(" / ") + text));
                above = text;
                aboveShown = shown;
                if (shown == text)
                    continue;
                ++shortened;
                // A count of digits at the end is the count of the value's digits.
                static const QRegularExpression count(QStringLiteral(" \\((\\d+) цифр[аы]?\\)$"));
                // The pattern accepts the three Russian word endings that go with a number. The
                // point is not a digit and isn't counted: the 23 digits of 1e22 have to be
                // announced as 23.
                if (const QRegularExpressionMatch match = count.match(shown); match.hasMatch()) {
                    QCOMPARE(match.captured(1).toInt(),
                             text.count(QRegularExpression(QStringLiteral("\\d"))));
                    // The count is taken off only after the shown text was stored for the next
                    // row. What remains consists of pieces of the value joined by ellipses, which
                    // is all the checks below can deal with.
                    shown.chop(match.capturedLength());
                    ++counted;
                }
                const QStringList parts = shown.split(QStringLiteral("…"));
                QVERIFY2(parts.size() >= 2, qPrintable(shown));
                QVERIFY2(text.startsWith(parts.first()) && text.endsWith(parts.last()),
                         qPrintable(shown));
                // Walks through the middle pieces, looking for each only after the end of the one
                // before. For 0.123456789 shown as "0.1…45…9", the search starts at 3, finds 45 at
                // 5 and goes on to 7.
                qsizetype at = parts.first().size();
                for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
                    at = text.indexOf(parts[i], at);
                    QVERIFY2(at >= 0, qPrintable(shown));
                    at += parts[i].size();
                }
                // The middle pieces must end before the last piece begins, or the same digits
                // would be shown twice. In the example 7 is not above 11 - 1 = 10.
                QVERIFY2(at <= text.size() - parts.last().size(), qPrintable(shown));
            }
        }
    }
    QVERIFY(shortened > 0); // the cases are there to be shortened
    if (lengths)
        QVERIFY(counted > 0);
}

// What a label does with a line too long for it, piece by piece.
void tst_WorkingWindow::linesBreakBetweenPiecesAndShortenNumbersLast()
{
    using radix::TPieceKind;
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // 323 zeros follow the point, so the first nonzero digit stands at the 324th place, which fits
    // the 4.94·10⁻³²⁴ further down. The number is far too long for 400 pixels, whereas the words
    // around it are not.
    const QString tiny = QStringLiteral("0.") + QString(323, QLatin1Char('0')) +
                         QStringLiteral("4940656458412465441765687928682213723651");
    const std::vector<TLabelPiece> stored = {{QStringLiteral("хранится как")},
                                             {tiny, TPieceKind::Number},
                                             {QStringLiteral("≈ 4.940656458·10⁻³²⁴")},
                                             {QStringLiteral("= 2⁻¹⁰⁷⁴")}};
    // On two lines the number is shortened just enough for the first.
    const QStringList two = ShortenedLines(stored, font, 400, 2);
    QCOMPARE(two.size(), 2);
    QVERIFY2(two[0].startsWith(QStringLiteral("хранится как 0.000")), qPrintable(two[0]));
    // The end must be the number's own last three digits, so the cut lies in the middle. Together
    // with the check above, both ends of the number are known to remain.
    QVERIFY(two[0].endsWith(QStringLiteral("651")) && two[0].contains(QStringLiteral("…")));
    QCOMPARE(two[1], QStringLiteral("≈ 4.940656458·10⁻³²⁴ = 2⁻¹⁰⁷⁴"));
    // On one line the words stay whole and the number gives way.
    const QStringList one = ShortenedLines(stored, font, 400, 1);
    QCOMPARE(one.size(), 1);
    QVERIFY2(one[0].endsWith(QStringLiteral(" ≈ 4.940656458·10⁻³²⁴ = 2⁻¹⁰⁷⁴")), qPrintable(one[0]));
    for (const QString& line : two + one)
        QVERIFY2(metrics.horizontalAdvance(line) <= 400, qPrintable(line));
    // A line with room stays whole and on one line.
    QCOMPARE(ShortenedLines({stored.front()}, font, 400, 2), QStringList{"хранится как"});

    // Terms: the first and the last stay, whole, as many as there is room for.
    std::vector<TLabelPiece> check = {{QStringLiteral("Проверка:")}};
    // Builds 1·2^19 + 1·2^18 + … + 1·2^0, with a plus before each term but the first. The sum is
    // 2^20 - 1 = 1048575. The kind of a piece decides its treatment: a term is left out whole, a
    // number is shortened inside, and pieces without a kind stay.
    for (int power = 19; power >= 0; --power) {
        if (power < 19)
            check.push_back({QStringLiteral("+")});
        check.push_back({QStringLiteral("1·2^%1").arg(power), TPieceKind::Term});
    }
    check.push_back({QStringLiteral("=")});
    check.push_back({QStringLiteral("1048575"), TPieceKind::Number});
    const QStringList shortCheck = ShortenedLines(check, font, 300, 1);
    QCOMPARE(shortCheck.size(), 1);
    QVERIFY2(shortCheck[0].startsWith(QStringLiteral("Проверка: 1·2^19 + ")),
             qPrintable(shortCheck[0]));
    QVERIFY2(shortCheck[0].endsWith(QStringLiteral(" + 1·2^0 = 1048575")),
             qPrintable(shortCheck[0]));
    QVERIFY(shortCheck[0].contains(QStringLiteral(" + … + ")));
    QVERIFY(metrics.horizontalAdvance(shortCheck[0]) <= 300);
    // More lines, more terms.
    const QStringList longerCheck = ShortenedLines(check, font, 300, 2);
    // Each shown term has one multiplication dot, so counting dots counts terms. The two lines are
    // joined first, because the terms are spread over both.
    QVERIFY(longerCheck.join(QLatin1Char(' ')).count(QStringLiteral("·")) >
            shortCheck[0].count(QStringLiteral("·")));
}

// 5e-324 stores as 2^-1074: its size and power in view, its digits in the tooltip.
void tst_WorkingWindow::storedValueFarFromOneShowsItsSize()
{
    TWorkingWindow window;
    window.Open({QStringLiteral("5e-324"), ".", {2}}, 2);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const radix::TWorking working = radix::WorkOut("5e-324", ".", 2);
    TShortenedLabel* stored = nullptr;
    // The line is looked up by how its full text begins, not by the text on display, which may be
    // shortened. This number is the smallest positive double, so its stored digits can't fit on
    // one line.
    for (auto* label : window.findChildren<TShortenedLabel*>()) {
        if (label->FullText().startsWith(QStringLiteral("хранится")))
            stored = label;
    }
    QVERIFY(stored);
    QCOMPARE(stored->FullText(), QStringLiteral("хранится как ") +
                                     QString::fromStdString(working.StoredText) +
                                     QStringLiteral(" ≈ 4.940656458·10⁻³²⁴ = 2⁻¹⁰⁷⁴"));
    // The line break must come directly before the approximate value, so that the size and the
    // power of two stand together on the last line and only the digits are shortened.
    QVERIFY2(stored->text().endsWith(QStringLiteral("\n≈ 4.940656458·10⁻³²⁴ = 2⁻¹⁰⁷⁴")),
             qPrintable(stored->text()));
    QCOMPARE(stored->toolTip(), stored->FullText());
    // The working's text holds the same line in full, ended by a line break, so copying doesn't
    // lose the digits that the label leaves out.
    QVERIFY(window.WorkingText().contains(stored->FullText() + QLatin1Char('\n')));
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
    // The window opens with the last divisions in view. Row 1000 is followed by a long way up to 3
    // and back down to 1023, the last row, so the view has to scroll in both directions.
    for (int row : {1000, 3, 1023}) {
        working.SelectStep(radix::TStepKind::Division, row);
        // Exactly one selected row shows that each call replaces the selection of the one before
        // instead of adding to it.
        const QModelIndexList selected = divisions->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front().row(), row);
        QCOMPARE(divisions->currentIndex().row(), row);
        // The middle of the row is tested against the viewport, since a row partly cut off at an
        // edge still counts as in view.
        QVERIFY(divisions->viewport()->rect().contains(
            divisions->visualRect(divisions->model()->index(row, 0)).center()));
        QCOMPARE(QApplication::focusWidget(), divisions);
    }
    // These are the nearest values outside the valid range of 0 to 1023. Row 1023 is still
    // selected from the loop above, so an empty selection also means that the old one was cleared.
    for (int row : {1024, -1}) {
        working.SelectStep(radix::TStepKind::Division, row);
        QVERIFY(divisions->selectionModel()->selectedRows().isEmpty());
    }
    // This number has no fraction, so no multiplications to select.
    working.SelectStep(radix::TStepKind::Multiplication, 0);
    QVERIFY(multiplications->selectionModel()->selectedRows().isEmpty());

    // The same window takes another number. 0.1 has ten multiplications, so 9 is their last row,
    // and the focus has to move over to the other table.
    working.Open({QStringLiteral("0.1"), ".", {2}}, 2);
    working.SelectStep(radix::TStepKind::Multiplication, 9);
    QCOMPARE(multiplications->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(multiplications->currentIndex().row(), 9);
    QCOMPARE(QApplication::focusWidget(), multiplications);
}

void tst_WorkingWindow::tellsWhyBeforeTheTables_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    // The rows cover numbers whose stored value differs from the typed one, one that is stored
    // exactly but doesn't end in base 3, and -1e-400, which lies below the smallest double of
    // about 4.9e-324 and can't be stored as anything but zero.
    QTest::newRow("0.3 in base 10") << "0.3" << 10;
    QTest::newRow("0.1 in base 2") << "0.1" << 2;
    QTest::newRow("10.5 in base 3") << "10.5" << 3;
    QTest::newRow("1e-17 in base 3") << "1e-17" << 3;
    QTest::newRow("-1e-400 in base 16") << "-1e-400" << 16;
}

// "Почему так" stands above the base and the tables, each of its three lines
// whole to screen readers and in the copy, shown within the window's width.
void tst_WorkingWindow::tellsWhyBeforeTheTables()
{
    QFETCH(QString, number);
    QFETCH(int, base);
    TWorkingWindow* working = openWorking(number, base);
    QVERIFY(working);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    QCOMPARE(working->ShownBase(), base);
    QCoreApplication::processEvents();
    // Also on a low screen, where the lines scroll rather than push the window off it.
    QVERIFY(working->screen()->availableGeometry().contains(working->frameGeometry()));
    auto* reasons = working->findChild<QGroupBox*>(QStringLiteral("ReasonBox"));
    QVERIFY(reasons && reasons->isVisible());
    QCOMPARE(reasons->title(), QStringLiteral("Почему так"));
    const radix::TExplanation explanation = radix::ExplainNumber(number.toStdString(), ".", base);
    const std::vector<std::string> lines = radix::ReasonLines(explanation);
    // The labels are numbered from 1 and the lines from 0. at() throws if the library returned
    // fewer than three lines, where plain indexing would read past the end.
    for (int i = 0; i < 3; ++i) {
        auto* label =
            reasons->findChild<TShortenedLabel*>(QStringLiteral("ReasonLabel%1").arg(i + 1));
        QVERIFY(label && label->isVisible());
        const QString whole = QString::fromStdString(lines.at(static_cast<std::size_t>(i)));
        QCOMPARE(label->FullText(), whole);
        QCOMPARE(label->accessibleName(), whole);
        for (const QString& shown : label->text().split(QLatin1Char('\n')))
            QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                     qPrintable(shown));
        // Every line whole, none cut off at its top or bottom.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }
    // The box keeps room for the most lines of any number, where the screen has it.
    if (working->height() >= working->OpeningSize().height())
        QVERIFY(reasons->height() >= reasons->sizeHint().height());
    // Positions are mapped to the window because the group box, the base box and the tables have
    // different parents. Only then does comparing them tell which stands higher.
    const auto top = [&](const char* name) {
        auto* widget = working->findChild<QWidget*>(QLatin1String(name));
        return widget->mapTo(working, QPoint(0, 0)).y();
    };
    QVERIFY(top("ReasonBox") + reasons->height() <= top("BaseBox"));
    QVERIFY(top("BaseBox") < top("MultiplicationsView"));
    // The reasons form a paragraph of their own in the copied text: an empty line comes before
    // them and a line break after.
    QVERIFY(working->WorkingText().contains(QStringLiteral("\n\n") +
                                            QString::fromStdString(radix::ReasonText(explanation)) +
                                            QLatin1Char('\n')));
}

namespace {

// The texts of a table's cells, row by row.
QList<QStringList> CellTexts(const QTableView* view)
{
    // Reads the model, not the drawing, so shortened cells come out whole. Divisions have
    // dividend, quotient, remainder and digit; multiplications have fraction, product, digit and
    // the fraction left.
    QList<QStringList> rows;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells;
    }
    return rows;
}

// The cells drawn in bold, as "row,column".
QStringList BoldCells(const QTableView* view)
{
    QStringList bold;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            // A cell without special looks returns no font at all, so validity is checked first.
            // The view would use its own font for such a cell.
            const QVariant font = model->index(row, column).data(Qt::FontRole);
            if (font.isValid() && font.value<QFont>().bold())
                bold << QStringLiteral("%1,%2").arg(row).arg(column);
        }
    }
    return bold;
}

TShortenedLabel* LabelStarting(QWidget* window, const QString& start)
{
    // Returns the first match or null. It compares the full text, since the shown one may have an
    // ellipsis within the part asked for.
    for (auto* label : window->findChildren<TShortenedLabel*>()) {
        if (label->FullText().startsWith(start))
            return label;
    }
    return nullptr;
}

QLabel* PlainLabelStarting(QWidget* window, const QString& start)
{
    // A search for QLabel also finds the labels derived from it, so the shortening ones are
    // skipped by their type. Those are left to LabelStarting, which knows that their shown text
    // may differ from the full one.
    for (auto* label : window->findChildren<QLabel*>()) {
        if (!qobject_cast<TShortenedLabel*>(label) && label->text().startsWith(start))
            return label;
    }
    return nullptr;
}

} // namespace

// The choice "Переводится", reached with its letter: the stored number by
// default, the typed number exactly on the keyboard's Down; the tables then
// show fractions over its denominator, the repeat marked and named.
void tst_WorkingWindow::choiceSwitchesToTheTypedNumber()
{
    TWorkingWindow* working = openWorking(QStringLiteral("0.1"), 3);
    QVERIFY(QTest::qWaitForWindowActive(working));
    auto* choice = working->findChild<QComboBox*>(QStringLiteral("ConvertedBox"));
    QVERIFY(choice);
    QCOMPARE(choice->count(), 2);
    QCOMPARE(choice->itemText(0), QStringLiteral("хранимое число (как в результатах)"));
    QCOMPARE(choice->itemText(1), QStringLiteral("введённое число точно"));
    QCOMPARE(choice->currentIndex(), 0);
    QVERIFY(!working->ShowsTypedNumber());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(choice);
    QVERIFY(accessible);
    // Screen readers find the choice by its label and hear what is chosen.
    QStringList labels;
    // The relation is asked of the combo box, and the answer lists the objects that label it. An
    // empty list would mean that the caption is merely drawn beside the box without being tied to
    // it.
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{"Переводится:"});
    QCOMPARE(accessible->text(QAccessible::Value), choice->itemText(0));
    auto* multiplications = working->findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    // Before the switch the first fraction is the stored one, with its long tail of digits. The
    // typed number starts from plain 0.1, so this cell tells the two modes apart.
    QCOMPARE(multiplications->model()->index(0, 0).data().toString(),
             QStringLiteral("0.1000000000000000055511151231257827021181583404541015625"));
    QVERIFY(BoldCells(multiplications).isEmpty());

    // Alt+П gives the choice the focus, Down takes the typed number.
    QTest::sendKeyEvent(QTest::Click, working, Qt::Key(0x041F), QStringLiteral("п"),
                        Qt::AltModifier);
    // The shortcut only moves the focus; the chosen entry changes with the arrow key sent next,
    // which must go to the box once it has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), choice);
    QTest::keyClick(choice, Qt::Key_Down);
    QVERIFY(working->ShowsTypedNumber());
    // Traced for base 3: 0.1 · 3 = 0.3 gives digit 0, 0.3 · 3 = 0.9 gives 0, 0.9 · 3 = 2.7 gives 2
    // and leaves 0.7, 0.7 · 3 = 2.1 gives 2 and leaves 0.1. That is the fraction of the first row,
    // so the rows stop and 0022 repeats.
    QCOMPARE(CellTexts(multiplications), (QList<QStringList>{{"0.1", "0.3", "0", "0.3"},
                                                             {"0.3", "0.9", "0", "0.9"},
                                                             {"0.9", "2.7", "2", "0.7"},
                                                             {"0.7", "2.1", "2", "0.1"}}));
    // The fraction left in the last row is the first row's fraction.
    QCOMPARE(BoldCells(multiplications), (QStringList{"0,0", "3,3"}));
    const QString repeat = QStringLiteral("0.1 уже было в строке 1: дальше цифры повторяются");
    const QAbstractItemModel* model = multiplications->model();
    // The two cells holding the repeated fraction carry the same remark for screen readers and at
    // the end of the tooltip, so the repeat isn't told by colour and bold type alone.
    for (const QModelIndex& marked : {model->index(3, 3), model->index(0, 0)}) {
        QCOMPARE(marked.data(Qt::AccessibleDescriptionRole).toString(), repeat);
        QVERIFY(marked.data(Qt::ToolTipRole).toString().endsWith(repeat));
        QVERIFY(marked.data(Qt::BackgroundRole).isValid());
    }
    // The first cell of the last row is not part of the pair. It shows that the marks belong to
    // single cells and not to the rows they stand in.
    QVERIFY(!model->index(3, 0).data(Qt::AccessibleDescriptionRole).isValid());
    QVERIFY(!model->index(3, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(multiplications->horizontalHeader()->sectionResizeMode(2), QHeaderView::Fixed);
    QLabel* end = PlainLabelStarting(working, repeat);
    QVERIFY(end && end->isVisible());
    QCOMPARE(end->text(), repeat + QStringLiteral(". Период — цифры строк 1–4: 0022."));
    auto* result = working->findChild<TShortenedLabel*>(QStringLiteral("ResultLabel"));
    QCOMPARE(result->FullText(), QStringLiteral("Результат: .(0022) (основание 3)"));
    // The check and the stored value concern the double, which takes no part in the exact working,
    // so both lines are hidden while the typed number is chosen.
    QVERIFY(!working->findChild<QWidget*>(QStringLiteral("CheckLabel"))->isVisible());
    QVERIFY(!working->findChild<QWidget*>(QStringLiteral("StoredLabel"))->isVisible());
    QVERIFY(LabelStarting(working, QStringLiteral("Число: 0.1 = 1/10")));
    QVERIFY(LabelStarting(working, QStringLiteral("Это в точности введённое число 1/10."))
                ->isVisible());

    // The copy is the exact working, as --steps --exact prints it.
    const QString exact = QString::fromStdString(radix::WorkingText(radix::WorkOut(
        "0.1", ".", 3, radix::TConverted::TypedNumber, radix::TFractionReach::UpToTheRepeat())));
    QCOMPARE(working->WorkingText(), exact);
    QGuiApplication::clipboard()->clear();
    working->findChild<QPushButton*>(QStringLiteral("CopyButton"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), exact);

    // Up again: the stored number, as in the results.
    QTest::keyClick(choice, Qt::Key_Up);
    QVERIFY(!working->ShowsTypedNumber());
    // The stored 0.1 is cut after ten places again. Its digits 0022002200 are the period twice and
    // a half, but without a repeated fraction nothing is marked or put in parentheses.
    QCOMPARE(multiplications->model()->rowCount(), 10);
    QVERIFY(BoldCells(multiplications).isEmpty());
    QCOMPARE(result->FullText(), QStringLiteral("Результат: .0022002200 (основание 3)"));
    QVERIFY(working->findChild<QWidget*>(QStringLiteral("CheckLabel"))->isVisible());
    QCOMPARE(working->WorkingText().toStdString(),
             radix::WorkingText(radix::WorkOut("0.1", ".", 3)));
}

// The typed number stays chosen while the window follows new conversions,
// its divisions those of the typed whole part.
void tst_WorkingWindow::typedNumberFollowsNewConversions()
{
    TWorkingWindow* working = openWorking(QStringLiteral("0.1"), 3);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    auto* choice = working->findChild<QComboBox*>(QStringLiteral("ConvertedBox"));
    // Index 1 is the typed number. It is chosen once here and not touched again, so the later
    // checks of ShowsTypedNumber show that the choice outlives new numbers and bases.
    choice->setCurrentIndex(1);
    auto* divisions = working->findChild<QTableView*>(QStringLiteral("DivisionsView"));
    auto* multiplications = working->findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    auto* result = working->findChild<TShortenedLabel*>(QStringLiteral("ResultLabel"));

    convertCustom(QStringLiteral("10.5"), QStringLiteral("3"));
    QVERIFY(working->ShowsTypedNumber());
    QCOMPARE(result->FullText(), QStringLiteral("Результат: 101.(1) (основание 3)"));
    QCOMPARE(
        CellTexts(divisions),
        (QList<QStringList>{{"10", "3", "1", "1"}, {"3", "1", "0", "0"}, {"1", "0", "1", "1"}}));
    // 0.5 · 3 = 1.5 gives digit 1 and leaves 0.5 again, so the period is complete after a single
    // row. Both marked cells then lie in that row, at its two ends.
    QCOMPARE(CellTexts(multiplications), (QList<QStringList>{{"0.5", "1.5", "1", "0.5"}}));
    QCOMPARE(BoldCells(multiplications), (QStringList{"0,0", "0,3"}));
    QVERIFY(BoldCells(divisions).isEmpty());

    // A standard conversion brings base 2: 0.3's period from the second row.
    find<QCheckBox>("CheckBox2")->setChecked(false);
    convertStandard(QStringLiteral("0.3"));
    QCOMPARE(working->ShownBase(), 2);
    QVERIFY(working->ShowsTypedNumber());
    // The fractions run 0.3, 0.6, 0.2, 0.4, 0.8 and back to 0.6. The repeat therefore begins in
    // the second row, which gives the marks 1,0 and 4,3, and the first digit 0 stays outside the
    // parentheses.
    QCOMPARE(multiplications->model()->rowCount(), 5);
    QCOMPARE(BoldCells(multiplications), (QStringList{"1,0", "4,3"}));
    QCOMPARE(result->FullText(), QStringLiteral("Результат: .0(1001) (основание 2)"));
    QCOMPARE(working->WorkingText().toStdString(),
             radix::WorkingText(radix::WorkOut("0.3", ".", 2, radix::TConverted::TypedNumber,
                                               radix::TFractionReach::UpToTheRepeat())));
    // The base box switches between the exact workings too.
    auto* baseBox = working->findChild<QComboBox*>(QStringLiteral("BaseBox"));
    baseBox->setCurrentIndex(baseBox->findText(QStringLiteral("16")));
    // 0.3 · 16 = 4.8 gives 4, then 0.8 · 16 = 12.8 gives C and leaves 0.8 again, so C alone
    // repeats.
    QCOMPARE(result->FullText(), QStringLiteral("Результат: .4(C) (основание 16)"));

    // 1e23 divides as typed, not as its double 99999999999999991611392.
    convertStandard(QStringLiteral("1e23"));
    // The dividend is 1 with 23 zeros. A double passed along the way would show here as a dividend
    // beginning with 9.
    QCOMPARE(divisions->model()->index(0, 0).data().toString(),
             QStringLiteral("100000000000000000000000"));
    QCOMPARE(multiplications->model()->rowCount(), 0);
    QVERIFY(!multiplications->isVisible());
}

// A solution shows its working alone, without the choices and the lines of
// a conversion; a conversion opened after it has them all again.
void tst_WorkingWindow::solutionStandsAloneUntilAConversionOpens()
{
    TWorkingWindow window;
    // The exercise turns 0.1 from base 10 into base 7 with three digits after the point, which is
    // why the table is expected to have three rows and not to run until the fraction repeats.
    radix::TWorking solution = radix::ExerciseWorking(
        radix::MakeExercise(radix::TExerciseKind::FromDecimal, 10, 7, "0.1", 3), ",");
    // The text is taken before the working is moved into the window, because a moved-from object
    // can't be relied on to hold its contents.
    const std::string solutionText = radix::WorkingText(solution);
    window.OpenSolution(std::move(solution));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto shown = [&](const char* name) {
        return window.findChild<QWidget*>(QLatin1String(name))->isVisible();
    };
    QCOMPARE(window.WorkingText().toStdString(), solutionText);
    QCOMPARE(window.ShownBase(), 7);
    QVERIFY(window.ShowsTypedNumber());
    QCOMPARE(
        window.findChild<QTableView*>(QStringLiteral("MultiplicationsView"))->model()->rowCount(),
        3);
    for (const char* name : {"BaseBox", "ConvertedBox", "ReasonBox", "MemoryButton", "StoredLabel"})
        QVERIFY2(!shown(name), name);

    window.Open({QStringLiteral("0,1"), ",", {2, 7}}, 7);
    // The solution showed the typed number, for which the stored line stays hidden. Choosing the
    // stored number explicitly makes the expected text definite and lets StoredLabel be among the
    // parts that must be visible again.
    window.findChild<QComboBox*>(QStringLiteral("ConvertedBox"))->setCurrentIndex(0);
    QCOMPARE(window.WorkingText().toStdString(), radix::WorkingText(radix::WorkOut("0,1", ",", 7)));
    for (const char* name : {"BaseBox", "ConvertedBox", "ReasonBox", "MemoryButton", "StoredLabel"})
        QVERIFY2(shown(name), name);
    QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("BaseBox"))->count(), 2);
}

void tst_WorkingWindow::shortenedLineKeepsItsMarks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("shortened");
    // 0.987654321 has the denominator 10^9, and its binary digits repeat only after 4·5^8 =
    // 1562500 places, so the result can't fit. By contrast .0(1001) for 0.3 is short enough for
    // any usual window and serves as the opposite case.
    QTest::newRow("exact 123456789.987654321 in base 2")
        << "123456789.987654321" << 2 << true << "Результат:" << true;
    QTest::newRow("1e-17's reason") << "1e-17" << 2 << false << "Точно в системе" << true;
    QTest::newRow("0.3's result fits") << "0.3" << 2 << true << "Результат:" << false;
}

// A line too long for the window is shortened inside its runs of digits: the
// point, the commas, both parentheses and the base's subscript stay, and the
// tooltip holds the line whole; a line that fits is shown as it is.
void tst_WorkingWindow::shortenedLineKeepsItsMarks()
{
    QFETCH(QString, number);
    QFETCH(int, base);
    QFETCH(bool, typed);
    QFETCH(QString, start);
    QFETCH(bool, shortened);
    TWorkingWindow* working = openWorking(number, base);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    // The choice is set for both kinds of row. It has to come before the label is looked up, since
    // the result line of the typed number differs from that of the stored one.
    working->findChild<QComboBox*>(QStringLiteral("ConvertedBox"))->setCurrentIndex(typed ? 1 : 0);
    QCoreApplication::processEvents();
    TShortenedLabel* label = LabelStarting(working, start);
    QVERIFY(label);
    const QString whole = label->FullText();
    const QString shown = label->text();
    QCOMPARE(shown.contains(QStringLiteral("…")), shortened);
    // A tooltip appears only where something was left out; a line shown whole has none.
    QCOMPARE(label->toolTip(), shortened ? whole : QString());
    if (!shortened)
        QCOMPARE(shown, whole);
    // Equal counts mean that no mark fell into a shortened stretch. The subscript in the list is
    // that of base 2, which is why the rows of this test all use base 2.
    for (const QChar mark : QStringLiteral(".,()₂"))
        QVERIFY2(shown.count(mark) == whole.count(mark), qPrintable(shown));
    int open = 0;
    for (const QChar c : shown) {
        // Keeps the number of parentheses still open: one more for an opening one, one less for a
        // closing one. It may not fall below 0 and must end at 0, which catches a wrong order that
        // equal counts would let through.
        open += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        QVERIFY2(open >= 0, qPrintable(shown));
    }
    QCOMPARE(open, 0);
}

// Supplies main with an application object and runs the slots. The moc output has to be included
// here because the Q_OBJECT class is declared in a source file. The slot bodies further down
// belong to the same class, as their order in the source doesn't matter.
QTEST_MAIN(tst_WorkingWindow)
#include "tst_workingwindow.moc"

void tst_WorkingWindow::screenReadersNameEveryTableAndLine_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    // 0.1 leaves the divisions empty and 255 the multiplications, so the hidden tables get their
    // turn; the other two numbers have rows in both.
    QTest::newRow("10.5 in 2") << QStringLiteral("10.5") << 2;
    QTest::newRow("0.1 in 16") << QStringLiteral("0.1") << 16;
    QTest::newRow("255 in 7") << QStringLiteral("255") << 7;
    QTest::newRow("-2.25 in 8") << QStringLiteral("-2.25") << 8;
}

// A screen reader says what each table and line is, even a hidden one left
// empty (it still finds it in the window), and tells the two tables apart.
void tst_WorkingWindow::screenReadersNameEveryTableAndLine()
{
    QFETCH(QString, number);
    QFETCH(int, base);
    TWorkingWindow* working = openWorking(number, base);
    QVERIFY(working);
    // A widget without an accessible interface yields an empty name, so it fails the checks below
    // with a readable result instead of a null pointer being followed.
    const auto nameOf = [](QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    };
    const QString divisions = nameOf(working->findChild<QTableView*>("DivisionsView"));
    const QString multiplications = nameOf(working->findChild<QTableView*>("MultiplicationsView"));
    QVERIFY(!divisions.isEmpty());
    QVERIFY(!multiplications.isEmpty());
    QVERIFY(divisions != multiplications);
    int labels = 0;
    for (QLabel* label : working->findChildren<QLabel*>()) {
        ++labels;
        // Shortening labels only need a name here, because theirs is the full line and may differ
        // from the text on display. For plain labels the name must equal the text without the "&"
        // that marks the shortcut letter, which isn't meant to be read out.
        const QString name = nameOf(label);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(label->objectName() + label->text()));
        // A label with a text is read as that text.
        if (!label->text().isEmpty() && !qobject_cast<TShortenedLabel*>(label))
            QCOMPARE(name, QString(label->text()).remove(u'&'));
    }
    // A lower bound that keeps the loop honest: if the search found no labels, nothing would have
    // been checked.
    QVERIFY(labels >= 10);
}
