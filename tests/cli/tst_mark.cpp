// radix --mark run as a teacher runs it: records of real variants made by the
// engine as the practice window makes them, right, wrong and retried, and a
// damaged, a foreign and a repeated file among them; the class table on
// standard output, as CSV and as an OpenDocument spreadsheet that LibreOffice
// reads as the same table, the files left out named, the exit status.

#include "commandlinetesting.h"
#include "exercises/record.h"
#include "libreoffice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace clitesting;

namespace {

// What one run of the program left behind, with the two output channels kept apart so that a test
// can tell the table from the messages.
struct TRun
{
    // Stays -1 when the program did not start, did not end in time or crashed, so a comparison
    // with the statuses 0, 1 or 2 fails in those cases.
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

// Runs the program directly, without a shell, so spaces and semicolons in the arguments need no
// quoting. It waits up to 30 seconds for the end; after a failed start or a timeout the caller
// gets the default TRun with empty texts.
TRun RunRadix(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(HeadlessEnvironment(QStringLiteral("C.UTF-8")));
    process.start(QStringLiteral(RADIX_PROGRAM), arguments);
    TRun run;
    if (!process.waitForStarted() || !process.waitForFinished(30000))
        return run;
    // exitCode() means something only after a normal exit, hence the check of the status first.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = QString::fromUtf8(process.readAllStandardOutput());
    run.Errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Four tasks worth 7 points: two of 1 point, one of 2 and one of 3. The columns 1 to 4 and the "7
// из 7" of the expected tables come from these numbers, so a change here must be carried over
// there.
radix::TPlan TestPlan()
{
    radix::TPlan plan;
    plan.Entries = {{radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Whole, 2, 1},
                    {radix::TExerciseKind::Sum, radix::TExerciseLevel::Whole, 1, 2},
                    {radix::TExerciseKind::Between, radix::TExerciseLevel::Whole, 1, 3}};
    // Each pair is a mark and the least points for it: 7 points give a 5, while 0 points reach no
    // step and show as 2.
    plan.Scale = {{5, 7}, {4, 5}, {3, 3}};
    return plan;
}

enum class TWay
{
    Right,
    Wrong,
    // A wrong answer first, then the right one; the table shows such a task as "✓*" and still
    // gives its full points.
    Retried,
};

// The record of a pupil who answered every task of the variant so.
radix::TWorkRecord Worked(int variant, TWay way, const std::string& pupil)
{
    radix::TPracticeSession session(variant, TestPlan());
    for (std::size_t i = 0; i < session.Count(); ++i) {
        const std::string right = radix::ItemAnswerText(session.Items()[i], "");
        // One more digit changes any whole answer: "101" becomes "1011". The damaged record of the
        // first test also relies on this final 1.
        const std::string wrong = right + "1";
        // The two conditions overlap for Retried alone, which makes both checks. The wrong one has
        // to come first, with the earlier time.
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
    // Opened without the Text flag, so the bytes reach the disk as given. The file closes when the
    // function returns, before any run of the program reads it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// The rows of a CSV text, their fields apart by the separator, quoted as
// RFC 4180 says.
QList<QStringList> CsvRows(const QString& text, QChar separator)
{
    QList<QStringList> rows;
    // A row starts with one empty field, because row.back() needs a field to append to. Each
    // separator then adds another: "a;;b" gives three fields, the middle one empty.
    QStringList row{QString()};
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            // A doubled quote inside quotes stands for one quote, and the second is skipped:
            // "a""b" reads as a"b. This must be tested before the single quote, which ends the
            // quoted part.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                row.back() += c;
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                // Inside quotes a separator or a line end is plain text.
                row.back() += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
        } else if (c == separator) {
            row << QString();
        } else if (c == u'\n') {
            // Rows end at the line feed and a carriage return outside quotes is dropped, so both
            // kinds of line end read alike.
            rows << row;
            row = {QString()};
        } else if (c != u'\r') {
            row.back() += c;
        }
    }
    // Takes a last row that has no line end. After a final line end only the fresh row of one
    // empty field is left, and it is not counted.
    if (row != QStringList{QString()})
        rows << row;
    return rows;
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    // An unreadable file gives no bytes, so the callers' checks of its first bytes or its rows
    // fail.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cells of a line of the text table: apart by two spaces or more.
QStringList Cells(const QString& line)
{
    // A single space belongs to the cell: "7 из 7  5" splits into "7 из 7" and "5".
    return line.split(QRegularExpression(QStringLiteral(" {2,}")));
}

} // namespace

// Each marking test works in a temporary folder of its own, so the tests depend neither on each
// other nor on their order.
class tst_Mark : public QObject
{
    Q_OBJECT

private slots:
    void marksTheClassAndLeavesOutTheBadFiles();
    void writesOneTableAsCsvAndOds();
    // Qt Test pairs this with refusesUsage by the name and runs that test once for each row.
    void refusesUsage_data();
    void refusesUsage();
};

// Marks a folder of three good records, three files to be refused and one of another kind, then
// checks the messages, the text table and the CSV against the same expected cells.
void tst_Mark::marksTheClassAndLeavesOutTheBadFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    // The semicolon and the quotes force the CSV to quote this field.
    const QString quoted = QStringLiteral("Сидоров \"Сид\"; Иван");
    Write(dir.filePath(QStringLiteral("1.radix")),
          radix::RecordText(Worked(17, TWay::Right, "Иванов Пётр")));
    Write(dir.filePath(QStringLiteral("2.radix")),
          radix::RecordText(Worked(18, TWay::Wrong, "Петров Илья")));
    Write(dir.filePath(QStringLiteral("3.radix")),
          radix::RecordText(Worked(17, TWay::Retried, quoted.toStdString())));
    // A wrong answer made right by hand.
    std::string damaged = radix::RecordText(Worked(19, TWay::Wrong, "Кузнецов Олег"));
    // Finds a 1 right before a closing », as Worked ends its wrong answers, and overwrites that
    // single byte. The text keeps its length but no longer fits its checksum.
    damaged[damaged.find("1»")] = '0';
    Write(dir.filePath(QStringLiteral("4 damaged.radix")), damaged);
    // Has the suffix of a record but the contents of a plan, so it must be refused for what it
    // holds.
    Write(dir.filePath(QStringLiteral("5 foreign.radix")), "# План варианта radix\nsum:2\n");
    // The same pupil and variant as in file 1 with other answers: that is enough to be a repeat.
    // File 3 shares the variant too, but its pupil differs, so it counts.
    Write(dir.filePath(QStringLiteral("6 again.radix")),
          radix::RecordText(Worked(17, TWay::Wrong, "Иванов Пётр")));
    Write(dir.filePath(QStringLiteral("notes.txt")), "not a record");

    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    const TRun run =
        RunRadix({QStringLiteral("--mark"), folder.path(), QStringLiteral("--csv"), csv});
    // Leaving files out gives status 1, though the table is still written.
    QCOMPARE(run.ExitCode, 1);
    const QStringList errors = run.Errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One message for each of files 4, 5 and 6, in that order; notes.txt is passed over in
    // silence.
    QCOMPARE(errors.size(), 3);
    QVERIFY2(errors[0].contains(QStringLiteral("4 damaged.radix: контрольная сумма не совпадает")),
             qPrintable(run.Errors));
    QVERIFY2(errors[1].contains(QStringLiteral("5 foreign.radix: это не запись работы radix")),
             qPrintable(run.Errors));
    // The message is checked in two pieces because the path of the temporary folder may stand
    // between them.
    QVERIFY2(errors[2].contains(QStringLiteral("6 again.radix: та же работа (Иванов Пётр, вариант "
                                               "17), что в ")) &&
                 errors[2].endsWith(QStringLiteral("1.radix — работа не учтена.")),
             qPrintable(run.Errors));

    const QStringList lines = run.Output.split(QLatin1Char('\n'));
    // Six table lines and the empty piece after the last line end make seven; the check keeps the
    // indexing below within the list.
    QVERIFY2(lines.size() >= 7, qPrintable(run.Output));
    // The header, the three pupils and the count of right answers. Each task is "2 из 3" because
    // only Петров failed it; the files left out count nowhere.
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
    // The label and one cell for each of the four tasks; the wrong answers themselves are not
    // compared.
    QCOMPARE(Cells(lines[5]).size(), 5);

    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The UTF-8 byte order mark, three bytes long, which is why the text is read from byte 3 on.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList rows =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0], expected[0].join(QLatin1Char(';')));
    QCOMPARE(rows[1], expected[1].join(QLatin1Char(';')));
    // A field with a semicolon or a quote is quoted, its quotes doubled.
    QCOMPARE(rows[3], QStringLiteral("\"Сидоров \"\"Сид\"\"; Иван\";8А;17;✓*;✓*;✓*;✓*;7 из 7;5"));
    // Nine fields as in the header: the class, variant, points and mark stay empty here, whereas
    // the text table shows only the five filled cells.
    QCOMPARE(rows[4], QStringLiteral("Верно;;;2 из 3;2 из 3;2 из 3;2 из 3;;"));

    // The good files alone: no message, status 0, the same rows.
    const TRun good = RunRadix({QStringLiteral("--mark"), dir.filePath(QStringLiteral("1.radix")),
                                dir.filePath(QStringLiteral("2.radix")),
                                dir.filePath(QStringLiteral("3.radix"))});
    QCOMPARE(good.Errors, QString());
    QCOMPARE(good.ExitCode, 0);
    // Equal texts show that the refused files changed nothing, the summary counts included.
    QCOMPARE(good.Output, run.Output);
}

// The table written at once as CSV and as ODS: LibreOffice's own CSV of the
// spreadsheet holds the same table, cell for cell; "--ods -" puts the same
// spreadsheet on standard output in place of the text.
void tst_Mark::writesOneTableAsCsvAndOds()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    Write(dir.filePath(QStringLiteral("1.radix")),
          radix::RecordText(Worked(17, TWay::Right, "Иванов Пётр")));
    // The name needs quoting in CSV, so it tests both the writing and the reading back.
    Write(dir.filePath(QStringLiteral("2.radix")),
          radix::RecordText(Worked(18, TWay::Wrong, "Петров \"Илья\"; 2")));
    Write(dir.filePath(QStringLiteral("3.radix")),
          radix::RecordText(Worked(9999, TWay::Retried, "Сидорова Анна")));
    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    const QString ods = dir.filePath(QStringLiteral("class.ods"));
    const TRun run = RunRadix({QStringLiteral("--mark"), folder.path(), QStringLiteral("--csv"),
                               csv, QStringLiteral("--ods"), ods});
    QCOMPARE(run.Errors, QString());
    QCOMPARE(run.ExitCode, 0);
    // The text table is printed beside the files.
    QVERIFY2(run.Output.contains(QStringLiteral("Сидорова Анна")), qPrintable(run.Output));
    const QByteArray csvBytes = FileBytes(csv);
    QVERIFY(csvBytes.startsWith("\xEF\xBB\xBF"));
    // Split by CsvRows, since a plain split at semicolons would cut the second pupil's name in
    // two.
    const QList<QStringList> table = CsvRows(QString::fromUtf8(csvBytes.mid(3)), u';');
    QCOMPARE(table.size(), 6);
    QCOMPARE(table[2][0], QStringLiteral("Петров \"Илья\"; 2"));
    // The variant must stay plain digits, with no grouping of thousands.
    QCOMPARE(table[3][2], QStringLiteral("9999"));

    // The bytes as the program wrote them on standard output, and nothing else.
    QProcess process;
    // RunRadix is no use here: it decodes the output as UTF-8, which would spoil binary data. The
    // folder by now also holds class.csv and class.ods, which must not disturb the run.
    process.setProcessEnvironment(HeadlessEnvironment(QStringLiteral("C.UTF-8")));
    process.start(QStringLiteral(RADIX_PROGRAM), {QStringLiteral("--mark"), folder.path(),
                                                  QStringLiteral("--ods"), QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString shown = dir.filePath(QStringLiteral("standard.ods"));
    QFile file(shown);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(process.readAllStandardOutput());
    // Closing flushes the buffered bytes before the file is opened again for reading.
    file.close();
    // An ODS file is a ZIP archive and starts with this signature; any text printed ahead of it
    // would show here.
    QVERIFY(FileBytes(shown).startsWith("PK\x03\x04"));
    const QByteArray content = libreoffice::Member(ods, QStringLiteral("content.xml"));
    QVERIFY(content.contains("Сидорова Анна"));
    // Only the member with the cells is compared, not the archives byte for byte.
    QCOMPARE(libreoffice::Member(shown, QStringLiteral("content.xml")), content);

    // Stands after the checks that do without LibreOffice, so they have already run.
    REQUIRE_LIBREOFFICE();
    // Semicolons apart, text in quotes where needed, UTF-8.
    const QString converted = libreoffice::Converted(
        folder, ods, QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1"),
        QStringLiteral("csv"));
    QVERIFY(!converted.isEmpty());
    const QList<QStringList> sheet = CsvRows(QString::fromUtf8(FileBytes(converted)), u';');
    // Must precede the loop, which indexes both tables by the same row.
    QCOMPARE(sheet.size(), table.size());
    for (qsizetype r = 0; r < table.size(); ++r)
        QCOMPARE(sheet[r], table[r]);
}

void tst_Mark::refusesUsage_data()
{
    // Each row holds a full argument list and a part of the message it must bring. The files named
    // are never created, as the refusal concerns the arguments alone.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // Alone, without files, --mark opens the class results window.
    QTest::newRow("noFiles") << QStringList{QStringLiteral("--mark"), QStringLiteral("--csv"),
                                            QStringLiteral("a.csv")}
                             << QStringLiteral("Параметру «--mark» с --csv или --ods нужны файлы");
    QTest::newRow("odsAlone") << QStringList{QStringLiteral("--ods"), QStringLiteral("a.ods")}
                              << QStringLiteral(
                                     "Параметр «--ods» действует только вместе с --mark");
    // "t" and "./t" are two spellings of one path, so comparing the arguments as text would not be
    // enough.
    QTest::newRow("oneFileForBoth")
        << QStringList{QStringLiteral("--mark"), QStringLiteral("a.radix"), QStringLiteral("--csv"),
                       QStringLiteral("t"),      QStringLiteral("--ods"),   QStringLiteral("./t")}
        << QStringLiteral("Параметры «--csv» и «--ods» называют один файл «./t»");
    QTest::newRow("bothOnStandardOutput")
        << QStringList{QStringLiteral("--mark"), QStringLiteral("a.radix"), QStringLiteral("--csv"),
                       QStringLiteral("-"),      QStringLiteral("--ods"),   QStringLiteral("-")}
        << QStringLiteral("Параметры «--csv» и «--ods» называют один файл «-»");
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
    // Status 2 sets a refused command line apart from the 1 of a run that left files out.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Errors.contains(error), qPrintable(run.Errors));
    // Nothing may reach standard output, where a caller expects a table.
    QCOMPARE(run.Output, QString());
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Mark)
#include "tst_mark.moc"
