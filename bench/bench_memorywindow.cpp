// Time to open the memory window: the window made, the number laid out in
// its cell, the boxes and the steps laid out and painted; for the 64-bit
// codes and the double with the longest exact values.

#include "windows/memorywindow.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

class bench_MemoryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    }
    void open_data();
    void open();
};

void bench_MemoryWindow::open_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("64-bit codes") << "-9223372036854775808";
    QTest::newRow("smallest subnormal double") << "5e-324";
    QTest::newRow("largest double") << "1.7976931348623157e308";
}

void bench_MemoryWindow::open()
{
    QFETCH(QString, number);
    const TConversionRecord conversion{number, ".", {2, 8, 16}};
    QBENCHMARK
    {
        TMemoryWindow window;
        window.Open(conversion);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.MemoryText().isEmpty());
        window.repaint();
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(bench_MemoryWindow)
#include "bench_memorywindow.moc"
