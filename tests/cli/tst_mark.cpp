// radix --mark run as a teacher runs it: records of real variants made by the
// engine as the practice window makes them, right, wrong and retried, and a
// damaged, a foreign and a repeated file among them; the class table on
// standard output and as CSV, the files left out named, the exit status.

#include "commandlinetesting.h"
#include "exercises/record.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace clitesting;

namespace {

struct TRun
{
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

TRun RunRadix(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(HeadlessEnvironment(QStringLiteral("C.UTF-8")));
    process.start(QStringLiteral(RADIX_PROGRAM), arguments);
    TRun run;
    if (!process.waitForStarted() || !process.waitForFinished(30000))
        return run;
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = QString::fromUtf8(process.readAllStandardOutput());
    run.Errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

radix::TPlan TestPlan()
{
    radix::TPlan plan;
    plan.Entries = {{radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Whole, 2, 1},
                    {radix::TExerciseKind::Sum, radix::TExerciseLevel::Whole, 1, 2},
                    {radix::TExerciseKind::Between, radix::TExerciseLevel::Whole, 1, 3}};
    plan.Scale = {{5, 7}, {4, 5}, {3, 3}};
    return plan;
}

enum class TWay
{
    Right,
    Wrong,
    Retried,
};

// The record of a pupil who answered every task of the variant so.
radix::TWorkRecord Worked(int variant, TWay way, const std::string& pupil)
{
    radix::TPracticeSession session(variant, TestPlan());
    for (std::size_t i = 0; i < session.Count(); ++i) {
        const std::string right = radix::ItemAnswerText(session.Items()[i], "");
        const std::string wrong = right + "1";
        if (way != TWay::Right)
            session.Check(i, wrong, "2025-03-14T10:00:00+03:00");
        if (way != TWay::Wrong)
            session.Check(i, right, "2025-03-14T10:01:00+03:00");
    }
    return radix::SessionRecord(session, "radix 1.0", pupil, "8А");
}

void Write(const QString& fileName, const std::string& text)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// The cells of a line of the text table: apart by two spaces or more.
QStringList Cells(const QString& line)
{
    return line.split(QRegularExpression(QStringLiteral(" {2,}")));
}

} // namespace

class tst_Mark : public QObject
{
    Q_OBJECT

private slots:
    void marksTheClassAndLeavesOutTheBadFiles();
    void refusesUsage_data();
    void refusesUsage();
};

void tst_Mark::marksTheClassAndLeavesOutTheBadFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    const QString quoted = QStringLiteral("Сидоров \"Сид\"; Иван");
    Write(dir.filePath(QStringLiteral("1.radix")),
          radix::RecordText(Worked(17, TWay::Right, "Иванов Пётр")));
    Write(dir.filePath(QStringLiteral("2.radix")),
          radix::RecordText(Worked(18, TWay::Wrong, "Петров Илья")));
    Write(dir.filePath(QStringLiteral("3.radix")),
          radix::RecordText(Worked(17, TWay::Retried, quoted.toStdString())));
    // A wrong answer made right by hand.
    std::string damaged = radix::RecordText(Worked(19, TWay::Wrong, "Кузнецов Олег"));
    damaged[damaged.find("1»")] = '0';
    Write(dir.filePath(QStringLiteral("4 damaged.radix")), damaged);
    Write(dir.filePath(QStringLiteral("5 foreign.radix")), "# План варианта radix\nsum:2\n");
    Write(dir.filePath(QStringLiteral("6 again.radix")),
          radix::RecordText(Worked(17, TWay::Wrong, "Иванов Пётр")));
    Write(dir.filePath(QStringLiteral("notes.txt")), "not a record");

    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    const TRun run =
        RunRadix({QStringLiteral("--mark"), folder.path(), QStringLiteral("--csv"), csv});
    QCOMPARE(run.ExitCode, 1);
    const QStringList errors = run.Errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), 3);
    QVERIFY2(errors[0].contains(QStringLiteral("4 damaged.radix: контрольная сумма не совпадает")),
             qPrintable(run.Errors));
    QVERIFY2(errors[1].contains(QStringLiteral("5 foreign.radix: это не запись работы radix")),
             qPrintable(run.Errors));
    QVERIFY2(errors[2].contains(QStringLiteral("6 again.radix: та же работа (Иванов Пётр, вариант "
                                               "17), что в ")) &&
                 errors[2].endsWith(QStringLiteral("1.radix — работа не учтена.")),
             qPrintable(run.Errors));

    const QStringList lines = run.Output.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 7, qPrintable(run.Output));
    const QStringList expected[] = {
        {QStringLiteral("Ученик"), QStringLiteral("Класс"), QStringLiteral("Вариант"),
         QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
         QStringLiteral("Баллы"), QStringLiteral("Оценка")},
        {QStringLiteral("Иванов Пётр"), QStringLiteral("8А"), QStringLiteral("17"),
         QStringLiteral("✓"), QStringLiteral("✓"), QStringLiteral("✓"), QStringLiteral("✓"),
         QStringLiteral("7 из 7"), QStringLiteral("5")},
        {QStringLiteral("Петров Илья"), QStringLiteral("8А"), QStringLiteral("18"),
         QStringLiteral("✗"), QStringLiteral("✗"), QStringLiteral("✗"), QStringLiteral("✗"),
         QStringLiteral("0 из 7"), QStringLiteral("2")},
        {quoted, QStringLiteral("8А"), QStringLiteral("17"), QStringLiteral("✓*"),
         QStringLiteral("✓*"), QStringLiteral("✓*"), QStringLiteral("✓*"), QStringLiteral("7 из 7"),
         QStringLiteral("5")},
        {QStringLiteral("Верно"), QStringLiteral("2 из 3"), QStringLiteral("2 из 3"),
         QStringLiteral("2 из 3"), QStringLiteral("2 из 3")},
    };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Cells(lines[i]), expected[i]);
    // The empty cells of the summary rows leave more room between its cells.
    QCOMPARE(Cells(lines[4]), expected[4]);
    QVERIFY(lines[5].startsWith(QStringLiteral("Частый неверный ответ")));
    QCOMPARE(Cells(lines[5]).size(), 5);

    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList rows =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0], expected[0].join(QLatin1Char(';')));
    QCOMPARE(rows[1], expected[1].join(QLatin1Char(';')));
    // A field with a semicolon or a quote is quoted, its quotes doubled.
    QCOMPARE(rows[3], QStringLiteral("\"Сидоров \"\"Сид\"\"; Иван\";8А;17;✓*;✓*;✓*;✓*;7 из 7;5"));
    QCOMPARE(rows[4], QStringLiteral("Верно;;;2 из 3;2 из 3;2 из 3;2 из 3;;"));

    // The good files alone: no message, status 0, the same rows.
    const TRun good = RunRadix({QStringLiteral("--mark"), dir.filePath(QStringLiteral("1.radix")),
                                dir.filePath(QStringLiteral("2.radix")),
                                dir.filePath(QStringLiteral("3.radix"))});
    QCOMPARE(good.Errors, QString());
    QCOMPARE(good.ExitCode, 0);
    QCOMPARE(good.Output, run.Output);
}

void tst_Mark::refusesUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("noFiles") << QStringList{QStringLiteral("--mark")}
                             << QStringLiteral("Параметру «--mark» нужны файлы");
    QTest::newRow("csvAlone") << QStringList{QStringLiteral("--csv"), QStringLiteral("a.csv")}
                              << QStringLiteral(
                                     "Параметр «--csv» действует только вместе с --mark");
    QTest::newRow("withWorksheetOption")
        << QStringList{QStringLiteral("--mark"), QStringLiteral("--kind"), QStringLiteral("sum"),
                       QStringLiteral("a.radix")}
        << QStringLiteral("Параметр «--kind» не действует вместе с --mark");
}

void tst_Mark::refusesUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const TRun run = RunRadix(arguments);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Errors.contains(error), qPrintable(run.Errors));
    QCOMPARE(run.Output, QString());
}

QTEST_GUILESS_MAIN(tst_Mark)
#include "tst_mark.moc"
