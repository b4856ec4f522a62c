// The real program run with a command line, without any display: DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are taken out of its environment. What
// needs the process itself is checked here: the exit status, the environment,
// the standard descriptors; the tables of results and messages run in
// process in tst_commandlinestreams.

#include "commandlinetesting.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace clitesting;

namespace {

struct TRun
{
    bool Finished = false; // ended by itself, neither crashed nor hung
    int ExitCode = -1;
    QString Output;
    QString Errors;
    qint64 InputLeft = 0; // bytes of the input the program did not take
};

// Runs the program with the arguments and input on its standard input; each
// setting is NAME=value, added to the environment. The standard output goes to
// outputFile when one is given. inChild runs in the child process before the
// program starts, after its standard descriptors are set up.
TRun RunRadix(const QStringList& arguments, const QByteArray& input = {},
              const QStringList& settings = {}, const QString& outputFile = {},
              const std::function<void()>& inChild = {})
{
    QProcessEnvironment environment = HeadlessEnvironment(QStringLiteral("C.UTF-8"));
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));

    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(RADIX_PROGRAM), arguments);
    TRun run;
    if (!process.waitForStarted())
        return run;
    process.write(input);
    process.closeWriteChannel();
    run.Finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    run.ExitCode = process.exitCode();
    run.Output = QString::fromUtf8(process.readAllStandardOutput());
    run.Errors = QString::fromUtf8(process.readAllStandardError());
    run.InputLeft = process.bytesToWrite();
    return run;
}

const QStringList RussianLocale = {QStringLiteral("LC_ALL=ru_RU.UTF-8"),
                                   QStringLiteral("LANG=ru_RU.UTF-8")};

// What the child does to its standard descriptors before the program starts,
// as a shell would for the redirection of the same name.
void CloseInput()
{
    close(STDIN_FILENO);
}

void CloseOutput()
{
    close(STDOUT_FILENO);
}

void CloseErrors()
{
    close(STDERR_FILENO);
}

void ReadDirectory() // < /
{
    const int directory = open("/", O_RDONLY);
    dup2(directory, STDIN_FILENO);
    close(directory);
}

// Standard output into a pipe whose reading end is closed.
void WriteToPipeWithoutReader()
{
    int ends[2];
    if (pipe(ends) == 0) {
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        close(ends[1]);
    }
}

// Standard output into a pipe that nobody reads, SIGPIPE ignored: writes fail
// with EPIPE instead of ending the program.
void WriteToClosedPipe()
{
    WriteToPipeWithoutReader();
    signal(SIGPIPE, SIG_IGN);
}

// Standard output into a pipe whose reader has gone, as after "| head -1",
// SIGPIPE as a shell leaves it.
void WriteToPipeClosedEarly()
{
    WriteToPipeWithoutReader();
    signal(SIGPIPE, SIG_DFL);
}

} // namespace

Q_DECLARE_METATYPE(std::function<void()>)

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsResultsAndMessages_data();
    void printsResultsAndMessages();
    void reportsFailedStreams_data();
    void reportsFailedStreams();
    void stopsReadingAfterAFailedWrite_data();
    void stopsReadingAfterAFailedWrite();
    void printsTheWorkingInTheLocale_data();
    void printsTheWorkingInTheLocale();
    void writesTheWorksheetWithTheRegionalSeparator();
    void endsBySigpipeOnAPipeClosedEarly();
    void saysThatNoDisplayWasFound_data();
    void saysThatNoDisplayWasFound();
    void saysThatTheDisplayCannotBeReached_data() { saysThatNoDisplayWasFound_data(); }
    void saysThatTheDisplayCannotBeReached();
    void opensThePracticeWindowWhenAlone_data();
    void opensThePracticeWindowWhenAlone();
    void printsTheExactWorkingInTheLocale();
    void writesPagesWithoutADisplay();
    void reportsAFileOfPagesItCannotWrite();
    void writesPagesIntoAFifo();
    void writesPagesIntoADevice();
    void writesPagesToStandardOutput();
    void writesAQuestionBank();
    void refusesOneFileForBothFormats();
    void warnsOfANameOfTheOtherFormat();
};

void tst_CommandLine::printsResultsAndMessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString standard = QStringLiteral("2: 1010.1\n8: 12.4\n16: A.8\n");
    QTest::newRow("standard input, CR LF")
        << QStringList{"-"} << QByteArray("1\n2\r\n") << QStringList() << 0
        << QStringLiteral("2: 1.\n8: 1.\n16: 1.\n\n2: 10.\n8: 2.\n16: 2.\n") << QString();
    QTest::newRow("standard input at its place, empty lines skipped")
        << QStringList{"-b", "2", "1", "-", "5"} << QByteArray("\n2\n\r\n3") << QStringList() << 0
        << QStringLiteral("2: 1.\n\n2: 10.\n\n2: 11.\n\n2: 101.\n") << QString();
    // An empty argument is a number that cannot be read; the others are converted.
    QTest::newRow("an empty number") << QStringList{"-b", "2", "1", "", "5"} << QByteArray()
                                     << QStringList() << 1 << QStringLiteral("2: 1.\n\n2: 101.\n")
                                     << QStringLiteral("radix: Пустая строка — не число.\n");
    QTest::newRow("an empty number alone")
        << QStringList{""} << QByteArray() << QStringList() << 1 << QString()
        << QStringLiteral("radix: Пустая строка — не число.\n");
    QTest::newRow("comma locale reads the comma")
        << QStringList{"12,5"} << QByteArray() << RussianLocale << 0
        << QStringLiteral("2: 1100.1\n8: 14.4\n16: C.8\n") << QString();
    // Scripts and manuals write the point: the command line reads it in every locale.
    QTest::newRow("comma locale reads the point too")
        << QStringList{"12.5", "-b", "x5", "-", "0,5"} << QByteArray("2.5\n") << RussianLocale << 0
        << QStringLiteral("5: 22.2222222222\n\n5: 2.2222222222\n\n5: .2222222222\n") << QString();
    // The exact results too: the comma read, the point in the results.
    QTest::newRow("comma locale, --exact")
        << QStringList{"--exact", "-b", "3", "0,1", "10.5", "-"} << QByteArray("0,3\n")
        << RussianLocale << 0 << QStringLiteral("3: .(0022)\n\n3: 101.(1)\n\n3: .(0220)\n")
        << QString();
    QTest::newRow("comma locale refuses the point and the comma together")
        << QStringList{"1.2,5", "1,2.5"} << QByteArray() << RussianLocale << 1 << QString()
        << QStringLiteral("radix: '1.2,5' is not a valid floating point value.\n"
                          "radix: '1,2.5' is not a valid floating point value.\n");
    QTest::newRow("point locale refuses the comma")
        << QStringList{"12,5"} << QByteArray() << QStringList() << 1 << QString()
        << QStringLiteral("radix: '12,5' is not a valid floating point value.\n");
    QTest::newRow("bad numbers among good ones")
        << QStringList{"-b", "8", "1", "abc", "-", "1e309"} << QByteArray("9\n \n") << QStringList()
        << 1 << QStringLiteral("8: 1.\n\n8: 11.\n")
        << QStringLiteral("radix: 'abc' is not a valid floating point value.\n"
                          "radix: ' ' is not a valid floating point value.\n"
                          "radix: Floating point overflow.\n");
    // A base text the window's base box passes over: what reading it says,
    // for each number, as for any other base refused.
    const QString belowTwo = QStringLiteral("radix: основание системы не меньше 2\n");
    QTest::newRow("base 0") << QStringList{"-b", "0", "1", "2"} << QByteArray() << QStringList()
                            << 1 << QString() << belowTwo + belowTwo;
    for (const char* base : {"", "-2", " 5", "+5", "$A"})
        QTest::addRow("base '%s'", base)
            << QStringList{"--base", QString::fromUtf8(base), "1"} << QByteArray() << QStringList()
            << 1 << QString()
            << QStringLiteral("radix: '%1' is not a valid integer value.\n")
                   .arg(QString::fromUtf8(base));
    QTest::newRow("usage error")
        << QStringList{"--foo", "1"} << QByteArray() << QStringList() << 2 << QString()
        << QStringLiteral("radix: Неизвестный параметр «foo».\nСправка: radix --help\n");
    // With anything beside it, --practice is the command line's usage error,
    // and no platform plugin is loaded.
    QTest::newRow("--practice with a number")
        << QStringList{"--practice", "10.5"} << QByteArray()
        << QStringList{"QT_QPA_PLATFORM=nonexistent-platform", "QT_DEBUG_PLUGINS=1"} << 2
        << QString()
        << QStringLiteral(
               "radix: Параметр «--practice» открывает окно тренировки; с ним "
               "пишутся только --variant, --kind, --fractions, --plan-file и --bits.\nСправка: "
               "radix --help\n");
    QTest::newRow("a worksheet needs no platform plugin")
        << QStringList{"--worksheet", "--variant", "9999", "--kind", "groups"} << QByteArray()
        << QStringList{"QT_QPA_PLATFORM=nonexistent-platform", "QT_DEBUG_PLUGINS=1"} << 0
        << QStringLiteral("Вариант 9999: между 2, 8 и 16, целые числа\n"
                          "1. 11001₂ → ?₈\n2. B38₁₆ → ?₂\n3. 27₈ → ?₂\n4. 1010001100₂ → ?₁₆\n"
                          "5. 11000111₂ → ?₈\n6. 10110₂ → ?₁₆\n7. 627₁₆ → ?₂\n"
                          "8. 1001111₂ → ?₁₆\n9. 21₈ → ?₂\n10. 111100₂ → ?₈\n")
        << QString();
    // A window would abort on a platform that does not exist, and the plugin
    // loader would report every plugin it looked at.
    QTest::newRow("no platform plugin loaded")
        << QStringList{"10.5"} << QByteArray()
        << QStringList{"QT_QPA_PLATFORM=nonexistent-platform", "QT_DEBUG_PLUGINS=1"} << 0
        << standard << QString();

    // Hostile standard input: control codes, NUL through a pipe, lines of megabytes.
    QTest::newRow("control characters in a bad number")
        << QStringList{"-"} << QByteArray("\x1b]0;title\a\x1b[31mRED\x7f\n") << QStringList() << 1
        << QString() << InvalidNumber(QStringLiteral("\u241b]0;title\u2407\u241b[31mRED\u2421"));
    QTest::newRow("NUL inside a line")
        << QStringList{"-b", "2", "-"} << QByteArray("12\0abc\n", 7) << QStringList() << 1
        << QString() << InvalidNumber(QStringLiteral("12\u2400abc"));
    const QByteArray megabytes = QByteArray(8'000'000, '1') + "2";
    QTest::newRow("line of megabytes, then a number")
        << QStringList{"-b", "2", "-"} << megabytes + "\r\n5\n"
        << QStringList() << 1 << QStringLiteral("2: 101.\n")
        << TooLongLine(QString::fromLatin1(megabytes));
    QTest::newRow("line of megabytes, no line end")
        << QStringList{"-b", "2", "-"} << "5\n" + megabytes << QStringList() << 1
        << QStringLiteral("2: 101.\n") << TooLongLine(QString::fromLatin1(megabytes));
}

void tst_CommandLine::printsResultsAndMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, settings);

    const TRun run = RunRadix(arguments, input, settings);
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QTEST(run.Output, "output");
    QTEST(run.Errors, "errors");
    QTEST(run.ExitCode, "exitCode");
    QVERIFY(!HoldsControlCode(run.Errors));
}

// A standard stream that is closed, full or unreadable is a failure with its
// message, never a success.
void tst_CommandLine::reportsFailedStreams_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outputFile");
    QTest::addColumn<std::function<void()>>("inChild");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString full = QStringLiteral("/dev/full");
    const std::function<void()> none;
    QTest::newRow("results > /dev/full")
        << QStringList{"10.5"} << full << none << QString() << WriteFailed;
    QTest::newRow("--help > /dev/full")
        << QStringList{"--help"} << full << none << QString() << WriteFailed;
    QTest::newRow("--version > /dev/full")
        << QStringList{"--version"} << full << none << QString() << WriteFailed;
    QTest::newRow(">&-") << QStringList{"--base", "2", "5"} << QString()
                         << std::function<void()>(CloseOutput) << QString() << WriteFailed;
    QTest::newRow("--help >&-") << QStringList{"--help"} << QString()
                                << std::function<void()>(CloseOutput) << QString() << WriteFailed;
    QTest::newRow("<&-") << QStringList{"-b", "2", "1", "-"} << QString()
                         << std::function<void()>(CloseInput) << QStringLiteral("2: 1.\n")
                         << ReadFailed;
    QTest::newRow("< /") << QStringList{"-b", "2", "1", "-"} << QString()
                         << std::function<void()>(ReadDirectory) << QStringLiteral("2: 1.\n")
                         << ReadFailed;
    // The message has nowhere to go; the results still arrive, and the status tells.
    QTest::newRow("2>&-") << QStringList{"-b", "2", "abc", "5"} << QString()
                          << std::function<void()>(CloseErrors) << QStringLiteral("2: 101.\n")
                          << QString();
}

void tst_CommandLine::reportsFailedStreams()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outputFile);
    QFETCH(std::function<void()>, inChild);

    if (!outputFile.isEmpty() && !QFile::exists(outputFile))
        QSKIP("This system has no /dev/full to write to.");
    const TRun run = RunRadix(arguments, QByteArray("10\n"), {}, outputFile, inChild);
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 1);
    QTEST(run.Output, "output");
    QTEST(run.Errors, "errors");
}

// After the first write that fails the program reads no more of its input:
// of megabytes of numbers it takes little more than a pipe holds.
void tst_CommandLine::stopsReadingAfterAFailedWrite_data()
{
    QTest::addColumn<QString>("outputFile");
    QTest::addColumn<std::function<void()>>("inChild");

    QTest::newRow("> /dev/full") << QStringLiteral("/dev/full") << std::function<void()>();
    QTest::newRow("closed pipe, SIGPIPE ignored")
        << QString() << std::function<void()>(WriteToClosedPipe);
}

void tst_CommandLine::stopsReadingAfterAFailedWrite()
{
    QFETCH(QString, outputFile);
    QFETCH(std::function<void()>, inChild);

    if (!outputFile.isEmpty() && !QFile::exists(outputFile))
        QSKIP("This system has no /dev/full to write to.");
    const QByteArray numbers = QByteArray("10.5\n").repeated(4'000'000); // 20 MB
    const TRun run = RunRadix({QStringLiteral("-")}, numbers, {}, outputFile, inChild);
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Errors, WriteFailed);
    const qint64 taken = numbers.size() - run.InputLeft;
    QVERIFY2(taken < 1024 * 1024, qPrintable(QString::number(taken)));
}

void tst_CommandLine::printsTheWorkingInTheLocale_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("separator"); // of the decimal values in the working
    // Decimal values with the separator the number was typed with, base digits with the point.
    QTest::newRow("comma locale, the comma")
        << QStringList{"--steps", "--base", "3", "10,5"} << "10,5" << 3 << ",";
    QTest::newRow("comma locale, the point")
        << QStringList{"--steps", "--base", "10", "0.3"} << "0.3" << 10 << ".";
}

// The locale is read once a process, so these rows need the real program.
void tst_CommandLine::printsTheWorkingInTheLocale()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, number);
    QFETCH(int, base);
    QFETCH(QString, separator);
    const radix::TWorking working =
        radix::WorkOut(number.toStdString(), separator.toStdString(), base);
    const QString expected = QString::number(base) + QStringLiteral(": ") +
                             QString::fromStdString(working.Result) + QStringLiteral("\n\n") +
                             QString::fromStdString(radix::WorkingText(working));
    const TRun run = RunRadix(arguments, {}, RussianLocale);
    QVERIFY(run.Finished);
    QCOMPARE(run.Errors, QString());
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Output, expected);
    if (separator == QLatin1String(",")) {
        for (const char* part : {"Число: 10,5\n", "Дробная часть 0,5: ", "  0,5           1,5",
                                 "Результат: 101.1111111111 (основание 3)",
                                 " = 10 + 29524/59049 ≈ 10,4999915324\n", "≈ 8,467543904·10⁻⁶."})
            QVERIFY2(run.Output.contains(QString::fromUtf8(part)), part);
        QVERIFY(!run.Output.contains(QStringLiteral("0.5")));
    }
}

// Under Russian regional settings the worksheet's fractions take the comma,
// numbers and answers alike; nothing else changes.
void tst_CommandLine::writesTheWorksheetWithTheRegionalSeparator()
{
    const QStringList arguments{QStringLiteral("--worksheet"), QStringLiteral("--variant"),
                                QStringLiteral("1"), QStringLiteral("--fractions"),
                                QStringLiteral("--answers")};
    const TRun point = RunRadix(arguments);
    const TRun comma = RunRadix(arguments, {}, RussianLocale);
    for (const TRun* run : {&point, &comma}) {
        QVERIFY2(run->Finished, qPrintable(run->Errors));
        QCOMPARE(run->ExitCode, 0);
        QCOMPARE(run->Errors, QString());
    }
    const QRegularExpression digitPointDigit(QStringLiteral("([0-9A-F])\\.([0-9A-F])"));
    QVERIFY(point.Output.contains(digitPointDigit));
    QVERIFY(!comma.Output.contains(digitPointDigit));
    QString expected = point.Output;
    expected.replace(digitPointDigit, QStringLiteral("\\1,\\2"));
    QCOMPARE(comma.Output, expected);
    // The working names the number as the worksheet writes it (variant 1 begins
    // with 0,5625); its exact values keep the point, as the working window's do.
    const TRun steps =
        RunRadix(arguments + QStringList{QStringLiteral("--steps")}, {}, RussianLocale);
    QCOMPARE(steps.ExitCode, 0);
    QVERIFY2(steps.Output.startsWith(QStringLiteral(
                 "Вариант 1: из десятичной, с дробной частью\n1. 0,5625₁₀ → 0,44₈\n\n"
                 "Ход перевода в систему с основанием 8: введённое число точно\n"
                 "Число: 0,5625 = 9/16\n")),
             qPrintable(steps.Output.left(300)));
}

// A pipe closed before the output ends the program by SIGPIPE, as it does
// any Unix program (status 141 in a shell), as the README and --help say.
void tst_CommandLine::endsBySigpipeOnAPipeClosedEarly()
{
    QProcess process;
    process.setProcessEnvironment(HeadlessEnvironment(QStringLiteral("C.UTF-8")));
    process.setChildProcessModifier(WriteToPipeClosedEarly);
    process.start(QStringLiteral(RADIX_PROGRAM),
                  {QStringLiteral("--worksheet"), QStringLiteral("--steps")});
    QVERIFY(process.waitForStarted());
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), SIGPIPE);
}

// Without a display, the window's start says so and ends with 1, before Qt's
// platform plugin would abort.
void tst_CommandLine::saysThatNoDisplayWasFound_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the converter") << QStringList();
    QTest::newRow("the practice window") << QStringList{"--practice"};
    QTest::newRow("the practice window on a variant")
        << QStringList{"--practice", "--variant", "17"};
    QTest::newRow("the class set window") << QStringList{"--class-set"};
    QTest::newRow("the class results window") << QStringList{"--mark"};
}

void tst_CommandLine::saysThatNoDisplayWasFound()
{
    QFETCH(QStringList, arguments);
    // HeadlessEnvironment takes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM away.
    const TRun run = RunRadix(arguments, {}, {QStringLiteral("QT_QPA_PLATFORM=")});
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Output, QString());
    QCOMPARE(run.Errors, QStringLiteral("radix: Не найден дисплей: окно программы открыть нельзя. "
                                        "Без окна работает командная строка: radix --help\n"));
}

// A display that is named but cannot be reached (a remote login whose
// display went away) is said so, and the program ends with 1 rather than by
// Qt's abort.
void tst_CommandLine::saysThatTheDisplayCannotBeReached()
{
    QFETCH(QStringList, arguments);
    const TRun run = RunRadix(
        arguments, {}, {QStringLiteral("QT_QPA_PLATFORM="), QStringLiteral("DISPLAY=:9173")});
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Output, QString());
    QCOMPARE(
        run.Errors,
        QStringLiteral("radix: Не удалось подключиться к дисплею :9173: окно программы открыть "
                       "нельзя. Без окна работает командная строка: radix --help\n"));
}

// "--practice" with no more than the options that choose its variant is the
// one use that opens a window: on the offscreen platform, which needs no
// display, the program loads that platform's plugin and runs until it is
// ended, printing nothing.
void tst_CommandLine::opensThePracticeWindowWhenAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("alone") << QStringList{"--practice"};
    QTest::newRow("on a variant") << QStringList{"--practice", "--variant", "17"};
    QTest::newRow("on a variant, kind and level")
        << QStringList{"--kind", "groups", "--practice", "--fractions", "--variant", "17"};
    // So does "--class-set" alone, the class set window.
    QTest::newRow("the class set window") << QStringList{"--class-set"};
    // And "--mark" without files, the class results window.
    QTest::newRow("the class results window") << QStringList{"--mark"};
}

void tst_CommandLine::opensThePracticeWindowWhenAlone()
{
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = HeadlessEnvironment(QStringLiteral("ru_RU.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(RADIX_PROGRAM), arguments);
    QVERIFY(process.waitForStarted());
    process.setReadChannel(QProcess::StandardError);
    QByteArray errors;
    while (!errors.contains("libqoffscreen") && process.state() == QProcess::Running &&
           process.waitForReadyRead(10000))
        errors += process.readAllStandardError();
    QVERIFY2(errors.contains("libqoffscreen"), errors.right(2000).constData());
    // Started, the window's event loop runs on: no usage message, no exit.
    QVERIFY(!process.waitForFinished(500));
    QCOMPARE(process.state(), QProcess::Running);
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QVERIFY(!errors.contains("Справка"));
}

// "Почему так" and the exact working write decimal values with the separator
// the number was typed with; the digits of the base keep the point.
void tst_CommandLine::printsTheExactWorkingInTheLocale()
{
    const radix::TWorking working = radix::WorkOut("10,5", ",", 3, radix::TConverted::TypedNumber,
                                                   radix::TFractionReach::UpToTheRepeat());
    const TRun exact = RunRadix({"--steps", "--exact", "-b", "3", "10,5"}, {}, RussianLocale);
    QVERIFY(exact.Finished);
    QCOMPARE(exact.Errors, QString());
    QCOMPARE(exact.ExitCode, 0);
    QCOMPARE(exact.Output, QStringLiteral("3: 101.(1)\n\n") +
                               QString::fromStdString(radix::WorkingText(working)));
    for (const char* part : {"Число: 10,5 = 21/2\n",
                             "10,5 = 21/2 хранится точно: в двоичной системе это конечная "
                             "дробь 1010,1₂",
                             "Точно в системе с основанием 3: 101,(1)₃.\n",
                             "\n1    0,5           1,5      1       0,5  ← уже было в строке 1\n",
                             "Результат: 101.(1) (основание 3)\n"})
        QVERIFY2(exact.Output.contains(QString::fromUtf8(part)), part);
    QVERIFY(!exact.Output.contains(QStringLiteral("10.5")));

    const TRun stored = RunRadix({"--steps", "--base", "10", "0,3"}, {}, RussianLocale);
    QVERIFY(stored.Finished);
    QCOMPARE(stored.ExitCode, 0);
    for (const char* part :
         {"\nПочему так\n0,3 = 3/10. В двоичной системе это бесконечная периодическая дробь "
          "0,0(1001)₂: ",
          "оно меньше на ≈ 1,1·10⁻¹⁷.\n"})
        QVERIFY2(stored.Output.contains(QString::fromUtf8(part)), part);
}

// --pdf and --odt need Qt Gui, yet no display: the program takes the
// offscreen platform itself, whatever QT_QPA_PLATFORM says, and prints nothing.
void tst_CommandLine::writesPagesWithoutADisplay()
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("set.pdf"));
    const QString odt = folder.filePath(QStringLiteral("set.odt"));
    const TRun run = RunRadix({QStringLiteral("--worksheet"), QStringLiteral("--variants"),
                               QStringLiteral("1-30"), QStringLiteral("--kind"),
                               QStringLiteral("groups"), QStringLiteral("--answers"),
                               QStringLiteral("--pdf"), pdf, QStringLiteral("--odt=") + odt},
                              {}, {QStringLiteral("QT_QPA_PLATFORM=nonexistent-platform")});
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Output, QString());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("\\nPages: +(\\d+)\\n"))
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    QVERIFY(pages.hasMatch());
    // The 30 pupils' variants, a page or more each, then the key's table.
    QVERIFY2(pages.captured(1).toInt() > 30, qPrintable(pages.captured(1)));
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), pages.captured(1), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Ответы")));
    QFile odtFile(odt);
    QVERIFY(odtFile.open(QIODevice::ReadOnly));
    QVERIFY(odtFile.read(2) == "PK"); // a zip archive, as OpenDocument is
}

// A file that cannot be written fails with its message; the other is written.
void tst_CommandLine::reportsAFileOfPagesItCannotWrite()
{
    const QTemporaryDir folder;
    const QString odt = folder.filePath(QStringLiteral("set.odt"));
    const QString pdf = folder.filePath(QStringLiteral("no-such-folder/set.pdf"));
    const TRun run = RunRadix({QStringLiteral("--worksheet"), QStringLiteral("--pdf"), pdf,
                               QStringLiteral("--odt"), odt});
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Errors.contains(QStringLiteral("radix: Не удалось записать «") + pdf +
                                 QStringLiteral("»: ")),
             qPrintable(run.Errors));
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(QFile::exists(odt));
}

// The question bank is written whole beside the pages, or alone on standard
// output without Qt Gui; one file named for both is refused.
void tst_CommandLine::writesAQuestionBank()
{
    const QTemporaryDir folder;
    const QString bank = folder.filePath(QStringLiteral("bank.xml"));
    const QString pdf = folder.filePath(QStringLiteral("set.pdf"));
    const TRun written =
        RunRadix({QStringLiteral("--worksheet"), QStringLiteral("--variants"),
                  QStringLiteral("3-4"), QStringLiteral("--kind"), QStringLiteral("between"),
                  QStringLiteral("--moodle"), bank, QStringLiteral("--pdf"), pdf});
    QVERIFY2(written.Finished, qPrintable(written.Errors));
    QCOMPARE(written.ExitCode, 0);
    QVERIFY(QFile::exists(pdf));
    QFile file(bank);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.count("<question type=\"category\">"), 2);
    QCOMPARE(bytes.count("<question type=\"shortanswer\">"), 20);

    const TRun output =
        RunRadix({QStringLiteral("--worksheet"), QStringLiteral("--variant"), QStringLiteral("3"),
                  QStringLiteral("--kind"), QStringLiteral("between"), QStringLiteral("--moodle"),
                  QStringLiteral("-")});
    QVERIFY2(output.Finished, qPrintable(output.Errors));
    QCOMPARE(output.ExitCode, 0);
    QVERIFY(output.Output.startsWith(QStringLiteral("<?xml")));
    QVERIFY(output.Output.contains(QStringLiteral("Вариант 3</text>")));

    const TRun refused = RunRadix({QStringLiteral("--worksheet"), QStringLiteral("--pdf"), bank,
                                   QStringLiteral("--moodle"), bank});
    QCOMPARE(refused.ExitCode, 2);
    QVERIFY2(refused.Errors.contains(QStringLiteral("«--pdf» и «--moodle» называют один файл")),
             qPrintable(refused.Errors));
}

namespace {

const QStringList OneVariantPages = {QStringLiteral("--worksheet"), QStringLiteral("--variant"),
                                     QStringLiteral("1"), QStringLiteral("--pdf")};

} // namespace

// A FIFO is written into, as the shell's redirection does, and stays a FIFO.
void tst_CommandLine::writesPagesIntoAFifo()
{
    const QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("pages"));
    QCOMPARE(mkfifo(qPrintable(fifo), 0600), 0);
    QProcess reader;
    reader.setStandardOutputFile(folder.filePath(QStringLiteral("read.pdf")));
    reader.start(QStringLiteral("cat"), {fifo});
    QVERIFY(reader.waitForStarted());
    const TRun run = RunRadix(OneVariantPages + QStringList{fifo});
    QVERIFY(reader.waitForFinished());
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 0);
    struct stat node
    {
    };
    QCOMPARE(lstat(qPrintable(fifo), &node), 0);
    QVERIFY(S_ISFIFO(node.st_mode));
    QFile read(folder.filePath(QStringLiteral("read.pdf")));
    QVERIFY(read.open(QIODevice::ReadOnly));
    QVERIFY(read.readAll().startsWith("%PDF-"));
}

// A character device, a copy of /dev/null, is written into and stays a device.
void tst_CommandLine::writesPagesIntoADevice()
{
    const QTemporaryDir folder;
    const QString device = folder.filePath(QStringLiteral("null"));
    if (mknod(qPrintable(device), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("making a device node needs root");
    const TRun run = RunRadix(OneVariantPages + QStringList{device});
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 0);
    struct stat node
    {
    };
    QCOMPARE(lstat(qPrintable(device), &node), 0);
    QVERIFY(S_ISCHR(node.st_mode));
    QCOMPARE(node.st_rdev, makedev(1, 3));
}

// "-" writes the pages to standard output, and no file named "-".
void tst_CommandLine::writesPagesToStandardOutput()
{
    const QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("output"));
    const TRun run = RunRadix(OneVariantPages + QStringList{QStringLiteral("-")}, {}, {}, output);
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 0);
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QVERIFY(!QFile::exists(QStringLiteral("-")));
}

// One file for both formats is a usage error that writes nothing.
void tst_CommandLine::refusesOneFileForBothFormats()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("same.out"));
    const QString again = folder.path() + QStringLiteral("/./same.out");
    for (const auto& [pdf, odt] :
         {std::pair{file, again}, std::pair{QStringLiteral("-"), QStringLiteral("-")}}) {
        const TRun run = RunRadix({QStringLiteral("--worksheet"), QStringLiteral("--pdf"), pdf,
                                   QStringLiteral("--odt"), odt});
        QVERIFY2(run.Finished, qPrintable(run.Errors));
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Errors.contains(QStringLiteral("называют один файл")), qPrintable(run.Errors));
        QCOMPARE(run.Output, QString());
    }
    QVERIFY(!QFile::exists(file));
}

// A PDF named .odt is written as asked, with a warning.
void tst_CommandLine::warnsOfANameOfTheOtherFormat()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("set.ODT"));
    const TRun run = RunRadix(OneVariantPages + QStringList{file});
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Errors.contains(QStringLiteral("«") + file +
                                 QStringLiteral("» записывается в формате PDF")),
             qPrintable(run.Errors));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
