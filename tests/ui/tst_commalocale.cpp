// Run under a Russian locale, whose decimal separator is the comma.

#include "controls/bitbtn.h"
#include "controls/labelededit.h"
#include "desktop/translations.h"
#include "windows/workingwindow.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QTableView>

// The results keep the point while typed numbers and decimal values use the comma, so the tests
// check both signs side by side. The working's text is also compared with the output of the
// separate radix program.
class tst_CommaLocale : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls this before a test function; if it fails, that function is not run, so the
    // tests may use the windows without checking again.
    void init() { QVERIFY(OpenWindows()); }
    void cleanup() { CloseWindows(); }
    void readsTheCommaAndRefusesThePoint();
    void workingWritesDecimalsWithTheComma();
    void workingItemKeepsItsLetterAmongQtsOwn();

private:
    TWorkingWindow* openWorking(const QString& number, const QString& base);
};

void tst_CommaLocale::initTestCase()
{
    UseClassicStyle();
    LoadQtTranslations(); // Qt's own menu items in Russian, as the program shows them
    // Stops the run early under another locale: when initTestCase fails, Qt Test skips the test
    // functions, which would otherwise fail with misleading differences.
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
}

// 12,5 is 8 + 4 + 0,5, so Label4 shows 1100.1. The second input is refused, and the same text in
// Label4 afterwards shows that the old result was left alone.
void tst_CommaLocale::readsTheCommaAndRefusesThePoint()
{
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    number->setText(QStringLiteral("12,5"));
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(find<QLabel>("Label4")->text(), QStringLiteral("1100.1"));

    number->setText(QStringLiteral("12.5"));
    const TSeenBox box = WatchMessageBox([&] { QTest::keyClick(number, Qt::Key_Return); });
    QCOMPARE(box.Text, QStringLiteral("'12.5' is not a valid floating point value."));
    QCOMPARE(find<QLabel>("Label4")->text(), QStringLiteral("1100.1"));
}

// Converts in the custom mode and opens the working from the result's menu.
TWorkingWindow* tst_CommaLocale::openWorking(const QString& number, const QString& base)
{
    // This must come first: the second edit box and BitBtn3 are disabled without the custom mode,
    // and click() on a disabled button does nothing.
    find<QCheckBox>("CheckBox2")->setChecked(true);
    find<TLabeledEdit>("LabeledEdit1")->setText(number);
    find<TLabeledEdit>("LabeledEdit2")->setText(base);
    find<TBitBtn>("BitBtn3")->click();
    QMenu* menu = OpenContextMenu(find<QLabel>("Label8"));
    // QVERIFY returns without a value and cannot be used in a function that returns a pointer, so
    // a null goes back and the caller checks it.
    if (!menu)
        return nullptr;
    // The working is expected to be the last item of the menu; an item added after it would be
    // triggered instead.
    menu->actions().last()->trigger();
    // trigger() runs the action but leaves the popup open, so it is closed by hand.
    menu->close();
    return TopLevel<TWorkingWindow>();
}

// The decimal values of the working take the comma the number was typed
// with, the digits of the base keep the point; the copy is what
// "radix --steps" prints, byte for byte.
void tst_CommaLocale::workingWritesDecimalsWithTheComma()
{
    TWorkingWindow* working = openWorking(QStringLiteral("10,5"), QStringLiteral("3"));
    QVERIFY(working);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    const auto* multiplications =
        working->findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    // The first product, 0,5 × 3 = 1,5: its whole part 1 is the first digit after the point, and
    // the 0,5 left over gives the same digit again.
    QCOMPARE(multiplications->model()->index(0, 1).data().toString(), QStringLiteral("1,5"));
    const QString text = working->WorkingText();
    // Ten ones after the point in base 3 make 0,49999153245…, a little less than 0,5, hence the ≈;
    // the expected value is cut after ten decimals, not rounded.
    for (const char* part :
         {"Дробная часть 0,5: ", "Результат: 101.1111111111 (основание 3)", " ≈ 10,4999915324\n"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);

    // Emptied first, so that a copy that puts nothing on the clipboard cannot pass on older text.
    QGuiApplication::clipboard()->clear();
    working->CopyWorking();
    QProcess radix;
    // The child process inherits this environment, so it runs under the same locale and can be
    // given the number with a comma.
    radix.start(QStringLiteral(RADIX_PROGRAM), {QStringLiteral("--steps"), QStringLiteral("--base"),
                                                QStringLiteral("3"), QStringLiteral("10,5")});
    QVERIFY(radix.waitForFinished(30000));
    QCOMPARE(radix.exitCode(), 0);
    // The program prints the result and a blank line before the working; the copied text starts
    // after them.
    QCOMPARE(radix.readAllStandardOutput(),
             "3: 101.1111111111\n\n" + QGuiApplication::clipboard()->text().toUtf8());

    // The typed number exactly: the copy is what "radix --steps --exact" prints.
    auto* choice = working->findChild<QComboBox*>(QStringLiteral("ConvertedBox"));
    QVERIFY(choice);
    // From here on the same window shows the exact working; the number is not converted again.
    choice->setCurrentIndex(1);
    QCOMPARE(multiplications->model()->index(0, 0).data().toString(), QStringLiteral("0,5"));
    QGuiApplication::clipboard()->clear();
    working->CopyWorking();
    const QString exact = QGuiApplication::clipboard()->text();
    // 10,5 is 21/2, and 1/2 is 1/3 + 1/9 + 1/27 + …, so the digit 1 repeats without end and is
    // written as (1).
    for (const char* part : {"Число: 10,5 = 21/2\n", "Точно в системе с основанием 3: 101,(1)₃.\n",
                             "Результат: 101.(1) (основание 3)\n"})
        QVERIFY2(exact.contains(QString::fromUtf8(part)), part);
    // The process object can be started again only because the first run has finished.
    radix.start(QStringLiteral(RADIX_PROGRAM),
                {QStringLiteral("--steps"), QStringLiteral("--exact"), QStringLiteral("--base"),
                 QStringLiteral("3"), QStringLiteral("10,5")});
    QVERIFY(radix.waitForFinished(30000));
    QCOMPARE(radix.exitCode(), 0);
    QCOMPARE(radix.readAllStandardOutput(), "3: 101.(1)\n\n" + exact.toUtf8());
}

// "Ход перевода…" is reached with Х; Qt's edit items in Russian use other letters.
void tst_CommaLocale::workingItemKeepsItsLetterAmongQtsOwn()
{
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    number->setText(QStringLiteral("5"));
    find<TBitBtn>("BitBtn1")->click();
    QMenu* menu = OpenContextMenu(number);
    QVERIFY(menu);
    QStringList letters;
    QString workingLetter;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // mnemonic() gives the letter after the ampersand as an Alt shortcut, or an empty sequence
        // for an item without one.
        letters << QKeySequence::mnemonic(action->text()).toString();
        if (action->text().contains(QStringLiteral("Ход перевода")))
            workingLetter = letters.last();
    }
    menu->close();
    QVERIFY2(menu->actions().first()->text().contains(QStringLiteral("Отменить")),
             qPrintable(menu->actions().first()->text())); // Qt's translation is there
    // 0x0425 is the Cyrillic capital Х, not the Latin X that looks the same; Qt's key codes for
    // letters are their Unicode values.
    const QString working = QKeySequence(Qt::ALT | Qt::Key(0x0425)).toString();
    QCOMPARE(workingLetter, working);
    // A second item with the same letter would make Alt+Х ambiguous, so the count must be exactly
    // one.
    QCOMPARE(letters.count(working), 1);
}

QTEST_MAIN(tst_CommaLocale)
#include "tst_commalocale.moc"
