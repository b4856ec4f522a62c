// Time to open the practice window: the window made with its ten exercises,
// shown, laid out and painted; and to open the working window of a solution
// from it. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_practice

#include "desktop/windowmetrics.h"
#include "windows/practicewindow.h"
#include "windows/workingwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

class bench_Practice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseClassicLook(); }
    void openWindow();
    void showTheWorking();
};

void bench_Practice::openWindow()
{
    QBENCHMARK
    {
        TPracticeWindow window;
        window.PlaceClearOfOtherWindows();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        QCoreApplication::processEvents();
    }
}

void bench_Practice::showTheWorking()
{
    TPracticeWindow window;
    window.findChild<QSpinBox*>(QStringLiteral("VariantBox"))->setValue(17);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* solution = window.findChild<QPushButton*>(QStringLiteral("SolutionButton"));
    QBENCHMARK
    {
        solution->click();
        TWorkingWindow* working = window.SolutionWorkingWindow();
        QVERIFY(QTest::qWaitForWindowExposed(working));
        working->repaint();
        QCoreApplication::processEvents();
        working->hide();
    }
}

QTEST_MAIN(bench_Practice)
#include "bench_practice.moc"
