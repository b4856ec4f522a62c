// Run under a Russian locale, whose decimal separator is the comma.

#include "controls/bitbtn.h"
#include "controls/labelededit.h"
#include "windowtesting.h"

#include <QLabel>
#include <QLocale>

class tst_CommaLocale : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { QVERIFY(OpenWindows()); }
    void cleanup() { CloseWindows(); }
    void readsTheCommaAndRefusesThePoint();
};

void tst_CommaLocale::initTestCase()
{
    UseClassicStyle();
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
}

void tst_CommaLocale::readsTheCommaAndRefusesThePoint()
{
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    number->setText(QStringLiteral("12,5"));
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(find<QLabel>("Label4")->text(), QStringLiteral("1100.1"));

    number->setText(QStringLiteral("12.5"));
    const SeenBox box = WatchMessageBox([&] { QTest::keyClick(number, Qt::Key_Return); });
    QCOMPARE(box.Text, QStringLiteral("'12.5' is not a valid floating point value."));
    QCOMPARE(find<QLabel>("Label4")->text(), QStringLiteral("1100.1"));
}

QTEST_MAIN(tst_CommaLocale)
#include "tst_commalocale.moc"
