// The memory window on the offscreen platform, under ru_RU.UTF-8: opened from
// the number box's menu and the working window, following the conversions,
// the cell chosen, the codes and the fields as boxes, the names screen
// readers hear, colours readable in light and dark schemes, and the copy
// equal to what `radix --memory --steps` prints.

#include "commandlinerun.h"
#include "controls/bitbtn.h"
#include "controls/bitcells.h"
#include "controls/labelededit.h"
#include "desktop/contrast.h"
#include "windows/memorywindow.h"
#include "windows/workingwindow.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

namespace {

// What the command line prints for the arguments, run in this process.
QString CommandLineText(const QStringList& arguments)
{
    const TCommandLineRun run = RunCommandLineInProcess(arguments);
    // A refused run gives its failure text in place of the output, so the comparison in the
    // calling test shows why the command line failed.
    return run.Status == 0 ? run.Output : FailureText(run);
}

// The command line's option of a cell of the window's choice.
QStringList CellOptions(int cell)
{
    // The order is that of the window's cell indices, which ShownCell and ShowCell use: 0 to 3 are
    // 8, 16, 32 and 64 bits, 4 is float and 5 double. The index is not checked, so it must lie in
    // 0 to 5.
    static const QStringList options[] = {{"--bits", "8"},  {"--bits", "16"}, {"--bits", "32"},
                                          {"--bits", "64"}, {"--float"},      {"--double"}};
    return options[cell];
}

} // namespace

// Each test puts a number through the converter with convert and reads the memory window that
// results. The window is reached through openMemory, or through memoryItem where the menu itself
// is under test.
class tst_MemoryWindow : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseClassicStyle(); }
    // Runs before every test function and every data row, so no chosen cell or earlier conversion
    // carries over; when it fails, Qt Test skips the test itself.
    void init() { QVERIFY(OpenWindows()); }
    void cleanup();

    void numberMenuOpensItAfterTheWorking();
    void itemHasAnAcceleratorOfItsOwn();
    void workingWindowButtonOpensIt();
    void followsConversionsKeepingTheCellChosen();
    void copyIsWhatTheCommandLinePrints_data();
    void copyIsWhatTheCommandLinePrints();
    void codesStandOneUnderTheOtherWithTheCarries();
    void fieldsAreNamedForScreenReaders();
    void aNumberTheCellRefusesShowsWhy();
    void boxesAreReadableInLightAndDarkSchemes();

private:
    void convert(const QString& number);
    TMemoryWindow* openMemory(const QString& number);
    QAction* memoryItem();
};

void tst_MemoryWindow::cleanup()
{
    // Triggering an action from code leaves its menu open, and a failed check can leave a test
    // halfway, so a menu may still be up here. It is closed before the windows it belongs to.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    CloseWindows();
}

void tst_MemoryWindow::convert(const QString& number)
{
    find<TLabeledEdit>("LabeledEdit1")->setText(number);
    find<TBitBtn>("BitBtn1")->click();
}

// Opens the number box's menu and leaves it open, so the caller can take the menu from
// activePopupWidget. The text has to match with its ampersand and ellipsis; callers treat null as
// "no such item".
QAction* tst_MemoryWindow::memoryItem()
{
    return MenuItem(OpenContextMenu(find<TLabeledEdit>("LabeledEdit1")),
                    QStringLiteral("&Число в памяти…"));
}

// Converts first, because the menu item is disabled until there is a conversion. A memory window
// already on screen has followed that conversion and is returned as it is; otherwise the menu
// opens it. Null means the item was not found, which callers check.
TMemoryWindow* tst_MemoryWindow::openMemory(const QString& number)
{
    convert(number);
    if (TMemoryWindow* memory = TopLevel<TMemoryWindow>(); memory && memory->isVisible())
        return memory;
    QAction* item = memoryItem();
    if (!item)
        return nullptr;
    item->trigger();
    return TopLevel<TMemoryWindow>();
}

void tst_MemoryWindow::numberMenuOpensItAfterTheWorking()
{
    QAction* disabled = memoryItem();
    QVERIFY(disabled);
    QVERIFY(!disabled->isEnabled()); // no conversion yet
    // Closed so that the active popup read further down is the menu opened after the conversion,
    // not this one.
    QApplication::activePopupWidget()->close();

    convert(QStringLiteral("-5"));
    QAction* item = memoryItem();
    QVERIFY(item && item->isEnabled());
    const QList<QAction*> items =
        qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions();
    // The item's own position is looked up, so the check holds the two items next to each other
    // wherever they stand in the menu.
    const qsizetype at = items.indexOf(item);
    QCOMPARE(items.value(at - 1)->text(), QStringLiteral("&Ход перевода…"));
    item->trigger();
    TMemoryWindow* memory = TopLevel<TMemoryWindow>();
    QVERIFY(memory && memory->isVisible());
    QCOMPARE(memory->windowTitle(), QStringLiteral("Число в памяти"));
    QCOMPARE(memory->ShownCell(), 0); // 8 bits hold −5
}

// Ч opens it; no other item of the menu has the letter.
void tst_MemoryWindow::itemHasAnAcceleratorOfItsOwn()
{
    convert(QStringLiteral("10,5"));
    QAction* item = memoryItem();
    QVERIFY(item);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QKeySequence letter = QKeySequence::mnemonic(item->text());
    QCOMPARE(letter, QKeySequence(Qt::ALT | Qt::Key(0x0427))); // Ч
    for (QAction* other : menu->actions()) {
        // An item with no letter gives an empty key sequence, which differs from Alt+Ч and passes.
        if (other != item)
            QVERIFY2(QKeySequence::mnemonic(other->text()) != letter, qPrintable(other->text()));
    }
    // The event is built by hand because QTest's character keys are ASCII. It carries no Alt: an
    // open menu takes the bare letter.
    QKeyEvent press(QEvent::KeyPress, 0x0427, Qt::NoModifier, QStringLiteral("ч"));
    QApplication::sendEvent(menu, &press);
    // Polls, since the window may appear only once events are processed; the first half guards
    // against a null window until then.
    QTRY_VERIFY(TopLevel<TMemoryWindow>() && TopLevel<TMemoryWindow>()->isVisible());
    QCOMPARE(TopLevel<TMemoryWindow>()->ShownCell(), 5); // 10,5 goes to double
}

void tst_MemoryWindow::workingWindowButtonOpensIt()
{
    convert(QStringLiteral("0,1"));
    QAction* working = MenuItem(OpenContextMenu(find<TLabeledEdit>("LabeledEdit1")),
                                QStringLiteral("&Ход перевода…"));
    QVERIFY(working);
    working->trigger();
    TWorkingWindow* workingWindow = TopLevel<TWorkingWindow>();
    QVERIFY(workingWindow && workingWindow->isVisible());
    FindChild<QPushButton>(workingWindow, "MemoryButton")->click();
    TMemoryWindow* memory = TopLevel<TMemoryWindow>();
    QVERIFY(memory && memory->isVisible());
    // The newline in the expected text makes this the whole first line, not just its beginning.
    QVERIFY(memory->MemoryText().startsWith(QStringLiteral("0,1 в формате double (64 бита)\n")));
}

void tst_MemoryWindow::followsConversionsKeepingTheCellChosen()
{
    TMemoryWindow* memory = openMemory(QStringLiteral("300"));
    QVERIFY(memory);
    // 300 is beyond 255, the most that 8 bits hold even unsigned, so the next cell, index 1, is
    // taken.
    QCOMPARE(memory->ShownCell(), 1); // 16 bits
    convert(QStringLiteral("-1"));
    QCOMPARE(memory->ShownCell(), 0); // its own cell while none is chosen
    auto* cells = FindChild<QComboBox>(memory, "CellBox");
    cells->setCurrentIndex(4);
    // setCurrentIndex from code does not emit activated, the signal of a user's choice, so it is
    // emitted by hand.
    emit cells->activated(4); // float, as a click chooses it
    convert(QStringLiteral("2,5"));
    // Left to itself the window would put a fraction in double, index 5, as it does with 10,5;
    // index 4 shows that the choice won.
    QCOMPARE(memory->ShownCell(), 4);
    QVERIFY(memory->MemoryText().startsWith(QStringLiteral("2,5 в формате float (32 бита)\n")));
    QCOMPARE(FindChild<QPlainTextEdit>(memory, "StepsView")->toPlainText(), memory->MemoryText());
}

void tst_MemoryWindow::copyIsWhatTheCommandLinePrints_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("cell");
    QTest::newRow("−5 in 8 bits") << "-5" << 0;
    QTest::newRow("−128 in 8 bits") << "-128" << 0;
    QTest::newRow("200 in 8 bits") << "200" << 0;
    QTest::newRow("−32768 in 16 bits") << "-32768" << 1;
    // One more than the largest signed 64-bit number, 9223372036854775807, so it fits the cell
    // only without a sign.
    QTest::newRow("2^63 in 64 bits") << "9223372036854775808" << 3;
    QTest::newRow("0,1 as float") << "0,1" << 4;
    QTest::newRow("0,1 as double") << "0,1" << 5;
    QTest::newRow("a subnormal double") << "5e-324" << 5;
    // 16777217 is 2^24 + 1. Float keeps 24 significant bits, so it lies exactly halfway between
    // 16777216 and 16777218, and rounding to even gives 16777216.
    QTest::newRow("a tie in float") << "16777217" << 4;
    QTest::newRow("a fraction in 8 bits, shown in double") << "1e-5" << 0;
    QTest::newRow("a fraction in 32 bits, shown in double") << "-2,5" << 2;
}

void tst_MemoryWindow::copyIsWhatTheCommandLinePrints()
{
    QFETCH(QString, number);
    QFETCH(int, cell);
    TMemoryWindow* memory = openMemory(number);
    QVERIFY(memory);
    QVERIFY(QTest::qWaitForWindowActive(memory));
    memory->ShowCell(cell);
    // Emptied before each copy, so text left by an earlier one cannot pass for the result.
    QGuiApplication::clipboard()->clear();
    FindChild<QPushButton>(memory, "CopyButton")->click();
    const QString copied = QGuiApplication::clipboard()->text();
    // The "--" ends the options; without it a number such as -5 could be read as one.
    QCOMPARE(copied, CommandLineText(QStringList{"--memory", "--steps"} + CellOptions(cell) +
                                     QStringList{"--", number}));
    // Ctrl+C anywhere in the window copies the same.
    QGuiApplication::clipboard()->clear();
    // Sent to the cell chooser rather than the steps view, because a text view has a Ctrl+C of its
    // own that copies its selection.
    QTest::keyClick(FindChild<QComboBox>(memory, "CellBox"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void tst_MemoryWindow::codesStandOneUnderTheOtherWithTheCarries()
{
    TMemoryWindow* memory = openMemory(QStringLiteral("-4"));
    QVERIFY(memory);
    QStringList spoken;
    // findChildren gives the rows in the order they were added to their parent, which the expected
    // list relies on.
    for (TBitCells* row : memory->findChildren<TBitCells*>())
        spoken << AccessibleName(row);
    // Inverting 0000 0100 gives 1111 1011. Adding 1 turns bits 0 and 1 to 0 and carries into bits
    // 1 and 2, hence 0000 0110, and the result is 1111 1100.
    QCOMPARE(spoken.join(u'|'),
             (QStringList{"прямой код: 1000 0100", "обратный код: 1111 1011",
                          "переносы при прибавлении 1: 0000 0110", "дополнительный код: 1111 1100"})
                 .join(u'|'));
    // The carries row has boxes only where a carry enters.
    const QList<TBitCells*> rows = memory->findChildren<TBitCells*>();
    // One character per bit, blank where no carry enters, while the spoken name writes zeros
    // there.
    QCOMPARE(rows[2]->Fields().front().Bits, QStringLiteral("     11 "));
    QCOMPARE(rows[2]->Fields().front().Kind, TBitCells::TKind::Carry);
    // "+1" that carries nothing has no carries row: −5's inverted bits end in 0.
    convert(QStringLiteral("-5"));
    spoken.clear();
    // Looked up again, because the conversion changed the set of rows.
    for (TBitCells* row : memory->findChildren<TBitCells*>())
        spoken << AccessibleName(row);
    QCOMPARE(spoken.join(u'|'), (QStringList{"прямой код: 1000 0101", "обратный код: 1111 1010",
                                             "дополнительный код: 1111 1011"})
                                    .join(u'|'));
    for (QLabel* label : memory->findChildren<QLabel*>())
        QVERIFY2(!label->text().startsWith(QStringLiteral("переносы")), qPrintable(label->text()));
    // The codes the cell cannot hold say so, with the range.
    memory->ShowCell(0);
    // Seven bits of magnitude end at 127, so the direct code has no −128, though two's complement
    // does.
    convert(QStringLiteral("-128"));
    bool refused = false;
    for (QLabel* label : memory->findChildren<QLabel*>())
        refused |=
            AccessibleName(label) == QStringLiteral("прямой код: не представимо (от −127 до 127)");
    QVERIFY(refused);
}

void tst_MemoryWindow::fieldsAreNamedForScreenReaders()
{
    TMemoryWindow* memory = openMemory(QStringLiteral("0,1"));
    QVERIFY(memory);
    QCOMPARE(AccessibleName(FindChild<QLabel>(memory, "SignField")),
             QStringLiteral("знак: 0 — плюс"));
    // 0,1 is 1,6 · 2⁻⁴, so the field holds −4 + 1023 = 1019, in binary 011 1111 1011.
    QCOMPARE(AccessibleName(FindChild<QLabel>(memory, "ExponentField")),
             QStringLiteral("порядок: 011 1111 1011 — 1019 = −4 + 1023"));
    QVERIFY(AccessibleName(FindChild<QLabel>(memory, "MantissaField"))
                .startsWith(QStringLiteral("мантисса: 1001 1001 ")));
    // What the field means, in words: the 1 before the separator is not kept.
    QVERIFY(AccessibleName(FindChild<QLabel>(memory, "MantissaField"))
                .endsWith(QStringLiteral(" — 1, затем эти дробные биты: единица впереди не "
                                         "хранится, она есть всегда")));
    // The smallest numbers have 0 before the separator.
    convert(QStringLiteral("5e-324"));
    QVERIFY(AccessibleName(FindChild<QLabel>(memory, "MantissaField"))
                .contains(QStringLiteral(" — 0, затем эти дробные биты")));
    convert(QStringLiteral("0,1"));
    const QList<TBitCells*> rows = memory->findChildren<TBitCells*>();
    QCOMPARE(rows.size(), 2); // the cell and the dropped bits
    QStringList names;
    for (const TBitCells::TField& field : rows[0]->Fields())
        names << field.Name;
    QCOMPARE(names, (QStringList{"знак", "порядок", "мантисса"}));
    // The fraction repeats 1001 and 52 bits hold thirteen such groups, so the dropped part begins
    // with 1001 again. That is more than half of the last place kept, hence the rounding up
    // checked below.
    QCOMPARE(AccessibleName(rows[1]), QStringLiteral("отброшены: 1001 1001…"));
    QVERIFY(FindChild<QLabel>(memory, "RoundingLabel")->text().contains(QStringLiteral("вверх")));
}

// A number with a fraction in an integer cell is shown as double keeps it,
// a line above saying why; the cell chosen stays chosen, and a whole number
// after it is shown in it again. A number beyond the cell's range shows its
// error.
void tst_MemoryWindow::aNumberTheCellRefusesShowsWhy()
{
    TMemoryWindow* memory = openMemory(QStringLiteral("7"));
    QVERIFY(memory);
    auto* cells = FindChild<QComboBox>(memory, "CellBox");
    cells->setCurrentIndex(0);
    emit cells->activated(0);
    convert(QStringLiteral("1e-5"));
    auto* why = FindChild<QLabel>(memory, "OtherCellLabel");
    // isVisibleTo asks whether the label itself is hidden within the window, whatever the state of
    // the window on screen.
    QVERIFY(why->isVisibleTo(memory));
    QCOMPARE(why->text(), QStringLiteral("«1e-5» — не целое число, а в ячейке «8 бит» хранятся "
                                         "только целые; показано, как его хранит double."));
    // The message quotes what the user typed, so it must not be interpreted as markup.
    QCOMPARE(why->textFormat(), Qt::PlainText);
    QVERIFY(!FindChild<QLabel>(memory, "ErrorLabel")->isVisibleTo(memory));
    QCOMPARE(cells->currentText(), QStringLiteral("8 бит"));
    const QList<TBitCells*> rows = memory->findChildren<TBitCells*>();
    QVERIFY(!rows.isEmpty());
    QStringList names;
    for (const TBitCells::TField& field : rows[0]->Fields())
        names << field.Name;
    QCOMPARE(names, (QStringList{"знак", "порядок", "мантисса"}));
    QCOMPARE(rows[0]->Fields().size(), 3);
    QCOMPARE(rows[0]->Fields()[1].Bits.size(), 11); // double's exponent
    QCOMPARE(memory->MemoryText(),
             CommandLineText({"--memory", "--steps", "--bits", "8", "--", "1e-5"}));
    QVERIFY(memory->MemoryText().startsWith(why->text() + QLatin1Char('\n')));

    convert(QStringLiteral("-3"));
    QVERIFY(!why->isVisibleTo(memory));
    QCOMPARE(AccessibleName(memory->findChildren<TBitCells*>().front()),
             QStringLiteral("прямой код: 1000 0011"));

    // Beyond float's range: the error, in place of the boxes.
    convert(QStringLiteral("1e39"));
    // Float ends near 3,4 · 10³⁸, so 1e39 is out of its range.
    memory->ShowCell(static_cast<int>(radix::TMemoryCell::Float));
    auto* error = FindChild<QLabel>(memory, "ErrorLabel");
    QVERIFY(error->isVisibleTo(memory));
    QVERIFY(!why->isVisibleTo(memory));
    QCOMPARE(error->textFormat(), Qt::PlainText);
    QVERIFY(memory->findChildren<TBitCells*>().isEmpty());
    // With no boxes there is no text of the steps either, not the previous number's.
    QCOMPARE(memory->MemoryText(), QString());
}

void tst_MemoryWindow::boxesAreReadableInLightAndDarkSchemes()
{
    TBitCells cells;
    // Two dark text colours stand for light schemes and two light ones for dark schemes; only the
    // WindowText role is changed.
    for (const QColor& text : {QColor(Qt::black), QColor(0x20, 0x20, 0x20), QColor(Qt::white),
                               QColor(0xEE, 0xEE, 0xEE)}) {
        QPalette palette = cells.palette();
        palette.setColor(QPalette::WindowText, text);
        cells.setPalette(palette);
        // The kinds are listed by hand, so a new kind is tested only once it is added here.
        for (TBitCells::TKind kind :
             {TBitCells::TKind::Sign, TBitCells::TKind::Exponent, TBitCells::TKind::Mantissa,
              TBitCells::TKind::Value, TBitCells::TKind::Dropped, TBitCells::TKind::Carry}) {
            const double contrast = ContrastRatio(cells.TextColour(), cells.FillOf(kind));
            QVERIFY2(contrast >= ReadableContrast,
                     qPrintable(QStringLiteral("%1 on %2: %3")
                                    .arg(text.name(), cells.FillOf(kind).name())
                                    .arg(contrast)));
        }
    }
}

// Creates the QApplication that widgets need. The moc file is included after it because the
// Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_MemoryWindow)
#include "tst_memorywindow.moc"
