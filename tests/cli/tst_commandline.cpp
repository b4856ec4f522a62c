// The real program run with a command line, without any display: DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are taken out of its environment.

#include "identity.h"
#include "working.h"
#include "workingtext.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

struct TRun
{
    bool Finished = false; // ended by itself, neither crashed nor hung
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

// Runs the program with the arguments and input on its standard input; each
// setting is NAME=value, added to the environment. The standard output goes to
// outputFile when one is given.
TRun RunRadix(const QStringList& arguments, const QByteArray& input = {},
              const QStringList& settings = {}, const QString& outputFile = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));

    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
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
    return run;
}

const QStringList RussianLocale = {QStringLiteral("LC_ALL=ru_RU.UTF-8"),
                                   QStringLiteral("LANG=ru_RU.UTF-8")};

} // namespace

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsResultsAndMessages_data();
    void printsResultsAndMessages();
    void printsRussianHelp_data();
    void printsRussianHelp();
    void refusesUsageErrors_data();
    void refusesUsageErrors();
    void reportsLostOutput();
    void printsTheWorking_data();
    void printsTheWorking();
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
    QTest::newRow("three bases") << QStringList{"10.5"} << QByteArray() << QStringList() << 0
                                 << standard << QString();
    QTest::newRow("one base, two numbers")
        << QStringList{"--base", "3", "10.5", "0.25"} << QByteArray() << QStringList() << 0
        << QStringLiteral("3: 101.1111111111\n\n3: .0202020202\n") << QString();
    QTest::newRow("base x5, printed in decimal")
        << QStringList{"-b", "x5", "7"} << QByteArray() << QStringList() << 0
        << QStringLiteral("5: 12.\n") << QString();
    QTest::newRow("base 0x0F, printed in decimal")
        << QStringList{"--base=0x0F", "10.5"} << QByteArray() << QStringList() << 0
        << QStringLiteral("15: A.7777777777\n") << QString();
    QTest::newRow("standard input, CR LF")
        << QStringList{"-"} << QByteArray("1\n2\r\n") << QStringList() << 0
        << QStringLiteral("2: 1.\n8: 1.\n16: 1.\n\n2: 10.\n8: 2.\n16: 2.\n") << QString();
    QTest::newRow("standard input at its place, empty lines and texts skipped")
        << QStringList{"-b", "2", "1", "-", "", "5"} << QByteArray("\n2\n\r\n3") << QStringList()
        << 0 << QStringLiteral("2: 1.\n\n2: 10.\n\n2: 11.\n\n2: 101.\n") << QString();
    QTest::newRow("negative number after --")
        << QStringList{"--", "-10.5"} << QByteArray() << QStringList() << 0
        << QStringLiteral("2: -1010.1\n8: -12.4\n16: -A.8\n") << QString();
    QTest::newRow("comma locale reads the comma")
        << QStringList{"12,5"} << QByteArray() << RussianLocale << 0
        << QStringLiteral("2: 1100.1\n8: 14.4\n16: C.8\n") << QString();
    // Scripts and manuals write the point: the command line reads it in every locale.
    QTest::newRow("comma locale reads the point too")
        << QStringList{"12.5", "-b", "x5", "-", "0,5"} << QByteArray("2.5\n") << RussianLocale << 0
        << QStringLiteral("5: 22.2222222222\n\n5: 2.2222222222\n\n5: .2222222222\n") << QString();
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
    QTest::newRow("base limit") << QStringList{"-b", "16", "1"} << QByteArray() << QStringList()
                                << 1 << QString()
                                << QStringLiteral("radix:      степень  не  больше   16        \n");
    QTest::newRow("base below two")
        << QStringList{"-b", "1", "5"} << QByteArray() << QStringList() << 1 << QString()
        << QStringLiteral("radix: основание системы не меньше 2\n");
    QTest::newRow("base not an integer")
        << QStringList{"-b", "abc", "5"} << QByteArray() << QStringList() << 1 << QString()
        << QStringLiteral("radix: 'abc' is not a valid integer value.\n");
    QTest::newRow("number read before the base")
        << QStringList{"-b", "abc", "x"} << QByteArray() << QStringList() << 1 << QString()
        << QStringLiteral("radix: 'x' is not a valid floating point value.\n");
    const QString version = QStringLiteral("radix ") + QLatin1String(RadixVersion) + QLatin1Char('\n');
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray() << QStringList() << 0
                               << version << QString();
    QTest::newRow("-v") << QStringList{"-v", "10.5"} << QByteArray() << QStringList() << 0
                        << version << QString();
    // A window would abort on a platform that does not exist, and the plugin
    // loader would report every plugin it looked at.
    QTest::newRow("no platform plugin loaded")
        << QStringList{"10.5"} << QByteArray()
        << QStringList{"QT_QPA_PLATFORM=nonexistent-platform", "QT_DEBUG_PLUGINS=1"} << 0
        << standard << QString();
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
}

void tst_CommandLine::printsRussianHelp_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("-h") << QStringLiteral("-h");
}

void tst_CommandLine::printsRussianHelp()
{
    QFETCH(QString, option);

    const TRun run = RunRadix({option, QStringLiteral("10.5")});
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Errors, QString());
    for (const char* part :
         {"Использование: ", " [ПАРАМЕТРЫ] ЧИСЛО...\nПереводит десятичные числа",
          "Число пишется с точкой или с десятичным разделителем региональных настроек",
          "Параметры:\n", "-h, --help", "-v, --version", "-b, --base <основание>",
          "Аргументы:\n  ЧИСЛО ", "после «--»", "Код возврата:"})
        QVERIFY2(run.Output.contains(QString::fromUtf8(part)), part);
    for (const char* english : {"Usage", "Options", "Arguments", "Displays"})
        QVERIFY2(!run.Output.contains(QString::fromUtf8(english)), english);
}

void tst_CommandLine::refusesUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option")
        << QStringList{"--foo", "1"} << QStringLiteral("Неизвестный параметр «foo».");
    QTest::newRow("negative number without --")
        << QStringList{"-10.5"} << QStringLiteral("Отрицательное число пишется после «--»");
    QTest::newRow("base without value")
        << QStringList{"1", "--base"} << QStringLiteral("Нет значения после «--base».");
    QTest::newRow("version with a value")
        << QStringList{"--version=2"} << QStringLiteral("Лишнее значение после «--version».");
    const QString refusedBase = QStringLiteral("Основание системы «%1» не принято");
    for (const char* base : {"", "0", "-2", " 5", "+5", "$A"})
        QTest::addRow("gated base '%s'", base)
            << QStringList{"--base", QString::fromUtf8(base), "1"}
            << refusedBase.arg(QString::fromUtf8(base));
    const QString noNumber = QStringLiteral("Не задано число для перевода.");
    QTest::newRow("base without number") << QStringList{"--base", "3"} << noNumber;
    QTest::newRow("nothing after --") << QStringList{"--"} << noNumber;
    QTest::newRow("option and -- without number") << QStringList{"-b", "5", "--"} << noNumber;
}

void tst_CommandLine::refusesUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const TRun run = RunRadix(arguments, QByteArray("1\n"));
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Output, QString());
    QVERIFY2(run.Errors.startsWith(QStringLiteral("radix: ")), qPrintable(run.Errors));
    QVERIFY2(run.Errors.contains(message), qPrintable(run.Errors));
    QVERIFY2(run.Errors.endsWith(QStringLiteral("\nСправка: radix --help\n")),
             qPrintable(run.Errors));
}

// Results that cannot be written are a failure, not a success.
void tst_CommandLine::reportsLostOutput()
{
    const QString full = QStringLiteral("/dev/full");
    if (!QFile::exists(full))
        QSKIP("This system has no /dev/full to write to.");
    const TRun run = RunRadix({QStringLiteral("10.5")}, {}, {}, full);
    QVERIFY2(run.Finished, qPrintable(run.Errors));
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Errors, QStringLiteral("radix: Не удалось вывести результаты.\n"));
}

void tst_CommandLine::printsTheWorking_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QList<int>>("bases");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("separator"); // of the decimal values in the working
    QTest::newRow("one base") << QStringList{"--steps", "--base", "10", "0.3"} << QStringList{"0.3"}
                              << QList<int>{10} << QStringList() << ".";
    QTest::newRow("two numbers, short option")
        << QStringList{"-s", "-b", "x3", "--", "-10.5", "0"} << QStringList{"-10.5", "0"}
        << QList<int>{3} << QStringList() << ".";
    QTest::newRow("three bases") << QStringList{"--steps", "255"} << QStringList{"255"}
                                 << QList<int>{2, 8, 16} << QStringList() << ".";
    // Decimal values with the separator the number was typed with, base digits with the point.
    QTest::newRow("comma locale, the comma")
        << QStringList{"--steps", "--base", "3", "10,5"} << QStringList{"10,5"} << QList<int>{3}
        << RussianLocale << ",";
    QTest::newRow("comma locale, the point")
        << QStringList{"--steps", "--base", "10", "0.3"} << QStringList{"0.3"} << QList<int>{10}
        << RussianLocale << ".";
}

// Each result line is followed by the working as the working window copies it,
// each block apart from the next by an empty line.
void tst_CommandLine::printsTheWorking()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, numbers);
    QFETCH(QList<int>, bases);
    QFETCH(QStringList, settings);
    QFETCH(QString, separator);
    QStringList blocks;
    for (const QString& number : numbers) {
        for (int base : bases) {
            const radix::TWorking working =
                radix::WorkOut(number.toStdString(), separator.toStdString(), base);
            blocks << QString::number(base) + QStringLiteral(": ") +
                          QString::fromStdString(working.Result) + QStringLiteral("\n\n") +
                          QString::fromStdString(radix::WorkingText(working));
        }
    }
    const TRun run = RunRadix(arguments, {}, settings);
    QVERIFY(run.Finished);
    QCOMPARE(run.Errors, QString());
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Output, blocks.join(QLatin1Char('\n')));
    QVERIFY(run.Output.contains(QStringLiteral("Проверка: ")));
    if (separator == QLatin1String(",")) {
        for (const char* part : {"Число: 10,5\n", "Дробная часть 0,5: ", "  0,5           1,5",
                                 "Результат: 101.1111111111 (основание 3)",
                                 " = 10 + 29524/59049 ≈ 10,4999915324\n", "≈ 8,467543904·10⁻⁶."})
            QVERIFY2(run.Output.contains(QString::fromUtf8(part)), part);
        QVERIFY(!run.Output.contains(QStringLiteral("0.5")));
    }
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
