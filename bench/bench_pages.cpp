// Time to write a class set: 30 variants' pupils' pages and the key, as a
// PDF and as an OpenDocument text, from drawing the exercises to the file's
// bytes; the key with every solution; and 30 variants of a mixed test with
// its key's grid, and with the solutions too, each of which should take at
// most 0.5 s (and, from the command line, 64 MB: /usr/bin/time -v
// build/ui/radix --worksheet --plan … --variants 1-30 --answers --pdf).
// Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_pages

#include "printing/classsetpages.h"
#include "printing/opendocument.h"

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

// The plan a teacher sets a test with: conversions, columns, a code and a
// task in the exam's words, scored and marked.
printing::TClassSet ThirtyMixedVariants(bool steps)
{
    printing::TClassSet set;
    for (int variant = 1; variant <= 30; ++variant)
        set.Variants.push_back(variant);
    set.Plan.Entries = radix::ReadPlanEntries("from-decimal:2, from-decimal/fractions:1, "
                                              "arithmetic:2:2, codes/16:1:2, unknown-digit:1:3")
                           .Entries;
    set.Plan.Title = "Контрольная работа № 2";
    set.Plan.Scale = radix::ReadMarkScale("5:12, 4:9, 3:6").Scale;
    set.Answers = true;
    set.Steps = steps;
    set.Separator.push_back(',');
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
    void mixedClassSetPdf();
    void mixedClassSetPdfWithSolutions();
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

void bench_Pages::mixedClassSetPdf()
{
    const printing::TClassSet set = ThirtyMixedVariants(false);
    QVERIFY(!set.Plan.Entries.empty());
    QBENCHMARK
    {
        QVERIFY(!printing::ClassSetPdf(set).isEmpty());
    }
}

void bench_Pages::mixedClassSetPdfWithSolutions()
{
    const printing::TClassSet set = ThirtyMixedVariants(true);
    QVERIFY(!set.Plan.Entries.empty());
    QBENCHMARK
    {
        QVERIFY(!printing::ClassSetPdf(set).isEmpty());
    }
}

QTEST_MAIN(bench_Pages)
#include "bench_pages.moc"
