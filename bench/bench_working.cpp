// Time to open the working window on the largest double in base 2: the window
// made, the working worked out, its 1024 division rows laid out and painted.

#include "workingwindow.h"

#include <QApplication>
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
    void openOnLargestDouble();
};

void bench_Working::openOnLargestDouble()
{
    const TConversionRecord conversion{QStringLiteral("1.7976931348623157e308"), ".", {2, 8, 16}};
    QBENCHMARK
    {
        TWorkingWindow window;
        window.Open(conversion, 2);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(bench_Working)
#include "bench_working.moc"
