/*
 * Tests the about window together with the converter it opens from, using real Qt windows. Qt Test
 * runs init() and cleanup() around each test function, so the windows are opened and closed once
 * per test. The tests reach the about window through open(), then compare its state with that of
 * the converter, held in form.
 */
#include "controls/image.h"
#include "controls/labelededit.h"
#include "windowtesting.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

// QObject has to stay the first base, as moc requires.
class tst_AboutWindow : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseClassicStyle(); }
    // A failed check here makes Qt Test skip the test function itself.
    void init() { QVERIFY(OpenWindows()); }
    void cleanup() { CloseWindows(); }

    void opensFromTheMenuAndBlocksTheConverter();
    void closingReturnsToTheConverter();
    void reopensWhereItWasClosed();
    void showsBothPictures();
    void enterAndEscDoNothing();

private:
    void open();
};

void tst_AboutWindow::open()
{
    // The next line runs only once trigger() returns, so the action must show the window without
    // blocking in a nested event loop. Activation can arrive later, hence the wait.
    find<QAction>("N1")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(about));
}

void tst_AboutWindow::opensFromTheMenuAndBlocksTheConverter()
{
    QVERIFY(!about->isVisible()); // created hidden
    open();
    QCOMPARE(about->windowTitle(), QStringLiteral("о Программе"));
    QCOMPARE(about->pos(), TForm2::StoredPlace);
    QCOMPARE(about->frameGeometry().size(), QSize(401, 518));
    // Equal minimum and maximum sizes mean the window can't be resized.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));

    // The converter takes no input, yet is not disabled (which would grey it).
    QCOMPARE(QApplication::activeModalWidget(), about);
    QVERIFY(form->isEnabled());
    // A click through the window system does not reach it.
    auto* box = find<QCheckBox>("CheckBox1");
    // The click goes to the QWindow, so the point is in the converter's coordinates and modal
    // blocking applies as for real input.
    const QPoint onBox = box->mapTo(form.get(), QPoint(6, box->height() / 2));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onBox);
    // The box starts checked, so a click that got through would clear it.
    QVERIFY(box->isChecked());
}

void tst_AboutWindow::closingReturnsToTheConverter()
{
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    number->setText(QStringLiteral("10.5"));
    open();
    QVERIFY(about->close());
    QVERIFY(!about->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(number->text(), QStringLiteral("10.5"));
    auto* box = find<QCheckBox>("CheckBox1");
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      box->mapTo(form.get(), QPoint(6, box->height() / 2)));
    QVERIFY(!box->isChecked());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      box->mapTo(form.get(), QPoint(6, box->height() / 2)));
    QVERIFY(find<QCheckBox>("CheckBox1")->isChecked());
    // The converter takes input again.
    QTest::keyClick(number, Qt::Key_Return);
    // 10.5 in base 16: 10 is A, and .5 is 8/16, giving .8.
    QCOMPARE(find<QLabel>("Label6")->text(), QStringLiteral("A.8"));
}

void tst_AboutWindow::reopensWhereItWasClosed()
{
    for (int round = 0; round < 3; ++round) {
        open();
        // The place differs each round (x is 430, 440, 450), so reopening at a fixed position
        // would fail.
        const QPoint place(430 + 10 * round, 300);
        about->move(place);
        QVERIFY(about->close());
        open();
        QCOMPARE(about->pos(), place);
        QVERIFY(about->close());
    }
}

void tst_AboutWindow::showsBothPictures()
{
    auto* digits = FindChild<TImage>(about, "Image1");
    auto* bases = FindChild<TImage>(about, "Image2");
    QCOMPARE(digits->Picture().size(), QSize(325, 325));
    QCOMPARE(bases->Picture().size(), QSize(482, 267));
    QCOMPARE(digits->geometry(), QRect(72, 8, 233, 233));
    QCOMPARE(bases->geometry(), QRect(8, 256, 369, 225));

    // Stretched to fill the control exactly: the corner pixels of the picture
    // reach the corners of the control.
    open();
    const QImage shown = bases->grab().toImage();
    const QImage source = bases->Picture().toImage();
    // grab() yields device pixels, so this size assumes a device pixel ratio of 1.
    QCOMPARE(shown.size(), QSize(369, 225));
    QCOMPARE(shown.pixelColor(0, 0), source.pixelColor(0, 0));
    // Last pixels, counted from 0: 369x225 ends at (368, 224), 482x267 at (481, 266).
    QCOMPARE(shown.pixelColor(368, 224), source.pixelColor(481, 266));
}

void tst_AboutWindow::enterAndEscDoNothing()
{
    open();
    QTest::keyClick(about, Qt::Key_Escape);
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(about->isVisible());
}

QTEST_MAIN(tst_AboutWindow)
#include "tst_aboutwindow.moc"
