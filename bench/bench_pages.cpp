// Time to write a class set: 30 variants' pupils' pages and the key, as a
// PDF and as an OpenDocument text, from drawing the exercises to the file's
// bytes; and the key with every solution. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_pages

#include "printing/worksheetpages.h"

#include <QGuiApplication>
#include <QTest>

namespace {

printing::TClassSet ThirtyVariants(radix::TExerciseKind kind, bool steps)
{
    printing::TClassSet set;
    for (int variant = 1; variant <= 30; ++variant)
        set.Variants.push_back(variant);
    set.Plan = radix::SingleKindPlan(kind, radix::TExerciseLevel::Fraction);
    set.Answers = true;
    set.Steps = steps;
    set.Separator.push_back(','); // the comma of a Russian locale
    return set;
}

} // namespace

class bench_Pages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classSetPdf();
    void classSetOdt();
    void classSetPdfWithSolutions();
};

void bench_Pages::classSetPdf()
{
    const printing::TClassSet set = ThirtyVariants(radix::TExerciseKind::FromDecimal, false);
    QBENCHMARK
    {
        QVERIFY(!printing::ClassSetPdf(set).isEmpty());
    }
}

void bench_Pages::classSetOdt()
{
    const printing::TClassSet set = ThirtyVariants(radix::TExerciseKind::FromDecimal, false);
    QBENCHMARK
    {
        QVERIFY(!printing::ClassSetOdt(set).isEmpty());
    }
}

void bench_Pages::classSetPdfWithSolutions()
{
    const printing::TClassSet set = ThirtyVariants(radix::TExerciseKind::FromDecimal, true);
    QBENCHMARK
    {
        QVERIFY(!printing::ClassSetPdf(set).isEmpty());
    }
}

QTEST_MAIN(bench_Pages)
#include "bench_pages.moc"
