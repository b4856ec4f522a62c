// Time to open the working window on the largest double in base 2, on the
// hardest numbers for "Почему так" and on the longest number the number box
// holds, with the stored number's tables and with the typed number's: the
// window made, the workings worked out, their rows laid out and painted.

#include "windows/workingwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleFactory>
#include <QTest>

class bench_Working : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    }
    void openOnLargestDouble_data();
    void openOnLargestDouble();
};

void bench_Working::openOnLargestDouble_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("typed"); // the tables of the typed number exactly
    QTest::newRow("largest double, stored") << "1.7976931348623157e308" << 2 << false;
    QTest::newRow("largest double, typed") << "1.7976931348623157e308" << 2 << true;
    // The hardest for "Почему так": twenty significant digits, exponents far out.
    QTest::newRow("twenty digits e-300, stored") << "1.2345678901234567891e-300" << 3 << false;
    QTest::newRow("twenty digits e-300, typed") << "1.2345678901234567891e-300" << 3 << true;
    QTest::newRow("twenty digits e300, typed") << "9.8765432109876543219e300" << 2 << true;
    // A paste that fills the number box: "0.1234567890123…", 32,767 characters.
    QString longest = QStringLiteral("0.");
    while (longest.size() < 32767)
        longest += QLatin1Char("1234567890"[(longest.size() - 2) % 10]);
    for (int base : {2, 3}) {
        QTest::addRow("32767 characters in base %d, stored", base) << longest << base << false;
        QTest::addRow("32767 characters in base %d, typed", base) << longest << base << true;
    }
}

void bench_Working::openOnLargestDouble()
{
    QFETCH(QString, number);
    QFETCH(int, base);
    QFETCH(bool, typed);
    const TConversionRecord conversion{number, ".", {base}};
    QBENCHMARK
    {
        TWorkingWindow window;
        if (typed)
            window.findChild<QComboBox*>(QStringLiteral("ConvertedBox"))->setCurrentIndex(1);
        window.Open(conversion, base);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.ShowsTypedNumber(), typed);
        window.repaint();
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(bench_Working)
#include "bench_working.moc"
