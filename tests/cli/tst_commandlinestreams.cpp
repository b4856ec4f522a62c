// The command line run in this process through the stream overload of
// RunCommandLine: arguments, an input device, and the output and messages
// caught in strings. The test runs under C.UTF-8, so numbers read with ".".

#include "commandline/commandline.h"
#include "commandlinetesting.h"
#include "exact_reference.h"
#include "exercises/exercises.h"
#include "exercises/exercisetexts.h"
#include "exercises/kinds/fromdecimal.h"
#include "exercises/kinds/groups.h"
#include "exercises/kinds/todecimal.h"
#include "exercises/kindtable.h"
#include "exercises/worksheet.h"
#include "identity.h"
#include "memory/memorytext.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <set>

using namespace clitesting;

namespace {

// What one run leaves behind. RunOnDevices fills ExitCode and Errors, while Output is filled by
// RunRadix, so a test that calls RunOnDevices with its own stream has to read the output from its
// own target. ExitCode starts at -1, a status no test here expects, so a result that was not
// filled in cannot pass for a success.
struct TRun
{
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

// Runs the command line on these devices, its messages caught in TRun::Errors.
TRun RunOnDevices(const QStringList& arguments, QIODevice& input, QTextStream& output)
{
    TRun run;
    // The stream writes straight into the string of the result, so run must be declared before it
    // and outlive it.
    QTextStream errors(&run.Errors);
    // The program's name is put in front here, as on a real command line, so the tests pass just
    // what follows it. The input and the output stream stay the caller's: this function neither
    // opens the one nor flushes the other.
    run.ExitCode =
        RunCommandLine(QStringList{QStringLiteral("radix")} + arguments, input, output, errors);
    errors.flush();
    return run;
}

// Runs the command line with the bytes of input on its input.
TRun RunRadix(const QStringList& arguments, const QByteArray& input = {})
{
    // Without input the buffer is open but empty, so an argument "-" meets the end of the input at
    // once. That differs from a device that was not opened, which counts as a failed read and is
    // tested in reportsFailedReads.
    QBuffer inputDevice;
    inputDevice.setData(input);
    inputDevice.open(QIODevice::ReadOnly);
    // The string is declared before the stream that points to it, so it is destroyed after it. It
    // is copied into the result once the stream is flushed; copying earlier could lose text still
    // held by the stream.
    QString output;
    QTextStream outputStream(&output);
    TRun run = RunOnDevices(arguments, inputDevice, outputStream);
    outputStream.flush();
    run.Output = output;
    return run;
}

// An output that takes its first bytes and then refuses every write.
class TFillingOutput : public QIODevice
{
public:
    // The device opens itself, so a test can hand it to a QTextStream at once. A room of 0 makes
    // the very first write fail.
    explicit TFillingOutput(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    qint64 Written() const { return written_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Takes what still fits and reports that count, which may be less than was offered. With a
    // room of 100 and 60 bytes written, a write of 70 takes 40; the next one finds no room and
    // gets -1. The bytes are counted and dropped, since the tests ask how much was accepted, not
    // what it said.
    qint64 writeData(const char*, qint64 size) override
    {
        const qint64 taken = std::min(size, room_ - written_);
        if (taken <= 0)
            return -1;
        written_ += taken;
        return taken;
    }

private:
    const qint64 room_;
    qint64 written_ = 0;
};

// An input that gives its bytes and then fails to read.
class TFailingInput : public QIODevice
{
public:
    // Opened unbuffered, so QIODevice keeps no read-ahead of its own between the program and
    // readData, and the failure comes right after the last given byte. The bytes are moved into
    // the member before open() makes the device readable.
    explicit TFailingInput(QByteArray bytes) : bytes_(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Sequential, like a pipe: the device has no size or position to tell in advance how much will
    // come.
    bool isSequential() const override { return true; }

protected:
    // Hands out the bytes in pieces no larger than asked for. The error comes on the call after
    // the last byte, not with it, so the bytes before it arrive whole. With empty bytes the first
    // call already returns -1, which is the row "fails at once".
    qint64 readData(char* data, qint64 size) override
    {
        if (given_ == bytes_.size())
            return -1;
        const qint64 count = std::min(size, bytes_.size() - given_);
        std::copy_n(bytes_.constData() + given_, count, data);
        given_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray bytes_;
    qint64 given_ = 0;
};

// The line is given without its end, which is added here: Lines("10.5", 3) is
// "10.5\n10.5\n10.5\n", 15 bytes.
QByteArray Lines(const QByteArray& line, int count)
{
    return (line + '\n').repeated(count);
}

// The value of subscript digits ("₁₆" is 16).
int SubscriptValue(const QString& digits)
{
    // The subscript digits ₀ to ₉ stand next to each other in Unicode, so the distance from ₀ is
    // the digit's value: "₁₆" gives 1, then 1 * 10 + 6 = 16. Characters are not checked; the
    // callers pass what the pattern [₀-₉]+ has matched.
    int value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'₀');
    return value;
}

// Whether every character of a digit text, "." aside, is a digit of the base.
bool DigitsOfBase(const QString& text, int base)
{
    // The first base symbols are the digits of that base: for 2 "01", for 8 "01234567", for 16 the
    // whole string. Small letters and a minus sign are refused, and an empty text passes, so the
    // caller must know that there is something to check.
    const QString symbols = QStringLiteral("0123456789ABCDEF").left(base);
    return std::ranges::all_of(text, [&](QChar c) { return c == u'.' || symbols.contains(c); });
}

// The digits of a digit text, the point not counted.
qsizetype DigitCount(const QString& text)
{
    // For "1010.1" this is 6 - 1 = 5.
    return text.size() - text.count(QLatin1Char('.'));
}

// One exercise line of a worksheet, read back.
struct TExerciseLine
{
    // False when the line did not match the form; the other fields then keep their defaults and
    // mean nothing. Tests check Read before they use the rest.
    bool Read = false;
    int Number = 0;
    QString Digits;
    int FromBase = 0;
    QString Answer; // "?" without the answers
    int ToBase = 0;
    // Digits after the point that the line asks for, as in "(до 4 знаков)"; 0 when the line has no
    // such note, that is, when the answer is not cut.
    int CutDigits = 0;
};

// Splits a line such as "5. 0.3₁₀ → 0.0100₂ (до 4 знаков)" into number 5, digits 0.3, base 10,
// answer 0.0100, base 2 and 4 digits. The pattern is tied to both ends of the line, so extra text
// makes the reading fail. It is looser than a real number, since it lets several points through;
// printsTheWorksheet checks that afterwards.
TExerciseLine ReadExerciseLine(const QString& line)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d+)\\. ([0-9A-F.]+)([₀-₉]+) → (\\?|-?[0-9A-F.]+)([₀-₉]+)(?: \\(до "
                       "(\\d+) знак(?:а|ов)\\))?$"));
    // When the note about the digits is missing, its capture is empty and toInt gives 0, the value
    // CutDigits has for an answer that is not cut.
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return {};
    return {true,
            match.captured(1).toInt(),
            match.captured(2),
            SubscriptValue(match.captured(3)),
            match.captured(4),
            SubscriptValue(match.captured(5)),
            match.captured(6).toInt()};
}

// Ties together the three faces of a conversion kind: the word typed after --kind, the UTF-8 words
// the heading prints for it, and the engine's value that gives the same exercises without the
// command line.
struct TWorksheetKind
{
    const char* Option;
    const char* Name;
    radix::TExerciseKind Kind;
};
// The three kinds whose lines ReadExerciseLine understands. printsTheWorksheetsWorking_data goes
// through them by index with a fixed bound of 3, so a kind added here needs that bound changed
// too.
constexpr TWorksheetKind WorksheetKinds[] = {
    {"from-decimal", "из десятичной", radix::TExerciseKind::FromDecimal},
    {"to-decimal", "в десятичную", radix::TExerciseKind::ToDecimal},
    {"groups", "между 2, 8 и 16", radix::TExerciseKind::Groups}};

// The arguments for one variant of one kind. Answers, steps and other options are appended by the
// callers, so the same base list serves for a plain sheet and for a solved one.
QStringList WorksheetArguments(int variant, const char* kind, bool fractions)
{
    QStringList arguments{QStringLiteral("--worksheet"), QStringLiteral("--variant"),
                          QString::number(variant), QStringLiteral("--kind"),
                          QString::fromLatin1(kind)};
    if (fractions)
        arguments << QStringLiteral("--fractions");
    return arguments;
}

// Every --kind name as the user types it, and the kind it stands for.
} // namespace

class tst_CommandLineStreams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsResultsAndMessages_data();
    void printsResultsAndMessages();
    void printsRussianHelp_data();
    void printsRussianHelp();
    void refusesUsageErrors_data();
    void refusesUsageErrors();
    void printsTheWorking_data();
    void printsTheWorking();
    void workingTellsWhyBeforeTheTables();
    void printsExactResults_data();
    void printsExactResults();
    void printsTheExactWorking_data();
    void printsTheExactWorking();
    void readsLinesOfInput_data();
    void readsLinesOfInput();
    void refusesLongArgumentsAsLines_data();
    void refusesLongArgumentsAsLines();
    void showsMessagesWithoutControlCodes_data();
    void showsMessagesWithoutControlCodes();
    void stopsAtTheFirstFailedWrite_data();
    void stopsAtTheFirstFailedWrite();
    void reportsFailedReads_data();
    void reportsFailedReads();
    void printsTheWorksheet_data();
    void printsTheWorksheet();
    void printsTheSameVariantEveryTime();
    void namesARandomVariantInItsFirstLine();
    void printsTheWorksheetsWorking_data();
    void printsSeveralVariantsOfAnyCount_data();
    void printsSeveralVariantsOfAnyCount();
    void writesPagesOnlyUnderQtGui();
    void printsTheWorksheetsWorking();
    void printsNumbersInMemory_data();
    void printsNumbersInMemory();
    void printsTheCodesTheDefinitionsGive();
    void printsTheMachinesFloatingPointBits();
    void printsTheCodeWorksheets();
    void printsTheTasks_data();
    void printsTheTasks();
    void printsAPlannedVariantOfEachKindsOwnTasks();
    void readsThePlanFromAFile();
    void keepsWorksheetLinesWithinAHundredCharacters_data();
    void keepsWorksheetLinesWithinAHundredCharacters();
};

// The texts are compared whole, so the spacing of a message and the final line end count as well.
// Exit status 0 goes with results on the output and no messages, 1 with a refused number or base
// and an empty output.
void tst_CommandLineStreams::printsResultsAndMessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString standard = QStringLiteral("2: 1010.1\n8: 12.4\n16: A.8\n");
    // Without --base a number is converted to 2, 8 and 16, one line each. 10.5 is 1010.1, then 1 *
    // 8 + 2 and 4/8, then A and 8/16.
    QTest::newRow("three bases") << QStringList{"10.5"} << 0 << standard << QString();
    // Two numbers are kept apart by an empty line. 0.5 in base 3 gives the digit 1 without end, as
    // 0.5 * 3 = 1.5 leaves 0.5 again, and the result stops after ten digits. A zero whole part is
    // not written, hence ".0202020202".
    QTest::newRow("one base, two numbers")
        << QStringList{"--base", "3", "10.5", "0.25"} << 0
        << QStringLiteral("3: 101.1111111111\n\n3: .0202020202\n") << QString();
    // A base may be typed in hexadecimal, with "x" or "0x" in front, and the label shows it in
    // decimal. 7 is 1 * 5 + 2, so "12", with the point kept after a whole number.
    QTest::newRow("base x5, printed in decimal")
        << QStringList{"-b", "x5", "7"} << 0 << QStringLiteral("5: 12.\n") << QString();
    QTest::newRow("base 0x0F, printed in decimal")
        << QStringList{"--base=0x0F", "10.5"} << 0 << QStringLiteral("15: A.7777777777\n")
        << QString();
    // After "--" an argument that begins with a minus is read as a number. Without it "-10.5" is a
    // usage error, which refusesUsageErrors tests.
    QTest::newRow("negative number after --")
        << QStringList{"--", "-10.5"} << 0 << QStringLiteral("2: -1010.1\n8: -12.4\n16: -A.8\n")
        << QString();
    QTest::newRow("point locale refuses the comma")
        << QStringList{"12,5"} << 1 << QString()
        << QStringLiteral("radix: '12,5' is not a valid floating point value.\n");
    // The limit holds for a base that is typed: "-b 16" is refused, though 16 is among the bases
    // used when none is given. The message is matched with its uneven spaces.
    QTest::newRow("base limit") << QStringList{"-b", "16", "1"} << 1 << QString()
                                << QStringLiteral("radix:      степень  не  больше   16        \n");
    QTest::newRow("base below two") << QStringList{"-b", "1", "5"} << 1 << QString()
                                    << QStringLiteral("radix: основание системы не меньше 2\n");
    QTest::newRow("base not an integer")
        << QStringList{"-b", "abc", "5"} << 1 << QString()
        << QStringLiteral("radix: 'abc' is not a valid integer value.\n");
    // Both the base and the number are bad here, and the message names the number. This pins the
    // order of the two checks, which would otherwise be free to change unnoticed.
    QTest::newRow("number read before the base")
        << QStringList{"-b", "abc", "x"} << 1 << QString()
        << QStringLiteral("radix: 'x' is not a valid floating point value.\n");
    const QString version =
        QStringLiteral("radix ") + QLatin1String(RadixVersion) + QLatin1Char('\n');
    // The version is printed and the run ends with success, even with a number beside it: in the
    // second row 10.5 is not converted.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v", "10.5"} << 0 << version << QString();
}

// The texts are compared before the exit status, because the first comparison that fails ends the
// test, and a wrong text tells more than a wrong number does.
void tst_CommandLineStreams::printsResultsAndMessages()
{
    QFETCH(QStringList, arguments);

    const TRun run = RunRadix(arguments);
    QTEST(run.Output, "output");
    QTEST(run.Errors, "errors");
    QTEST(run.ExitCode, "exitCode");
}

void tst_CommandLineStreams::printsRussianHelp_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("-h") << QStringLiteral("-h");
}

void tst_CommandLineStreams::printsRussianHelp()
{
    QFETCH(QString, option);

    // The number beside the option must not be converted: the output has to begin with the help,
    // and nothing may go to the messages.
    const TRun run = RunRadix({option, QStringLiteral("10.5")});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Errors, QString());
    // The program's name, not the path it was started by.
    QVERIFY2(run.Output.startsWith(QStringLiteral("Использование: radix ")),
             qPrintable(run.Output.left(200)));
    // The help is checked by pieces that a user depends on, not as a whole, so its wording can be
    // edited around them. Each piece is its own failure message. A new option or kind is covered
    // only once its name is added to this list.
    for (const char* part :
         {"Использование: radix [ПАРАМЕТРЫ] ЧИСЛО...\nПереводит десятичные числа",
          "как в окне",
          "сигналом SIGPIPE",
          "код 141",
          "--kind, --fractions, --plan-file и --bits,",
          "Число пишется с точкой или с десятичным разделителем региональных настроек",
          "Параметры:\n",
          "-h, --help",
          "-v, --version",
          "-b, --base <основание>",
          "Аргументы:\n  ЧИСЛО ",
          "после «--»",
          "Код возврата:",
          "--worksheet",
          "--variant <номер>",
          "--kind <вид>",
          "from-decimal",
          "to-decimal",
          "groups",
          "sum",
          "compare",
          "arithmetic",
          "between",
          "any-base",
          "count-digits",
          "endings",
          "unknown-digit",
          "roman",
          "algorithm",
          "choice",
          "order",
          "--fractions",
          "--answers",
          "--practice",
          "  --exact ",
          ".0(0011)",
          "первые 60",
          "«…)»",
          "длина периода"})
        QVERIFY2(run.Output.contains(QString::fromUtf8(part)), part);
    // Usual headings and phrases of an English help text. One of them would mean that a part of
    // the help was left untranslated.
    for (const char* english : {"Usage", "Options", "Arguments", "Displays"})
        QVERIFY2(!run.Output.contains(QString::fromUtf8(english)), english);
}

// Each row gives a command line and a piece of the message it must bring. refusesUsageErrors adds
// what is common to them: exit status 2, nothing on the output, and the hint at --help in the last
// line.
void tst_CommandLineStreams::refusesUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option")
        << QStringList{"--foo", "1"} << QStringLiteral("Неизвестный параметр «foo».");
    // "-10.5" looks like a group of short options, so the message has to explain the "--" instead
    // of naming an unknown option.
    QTest::newRow("negative number without --")
        << QStringList{"-10.5"} << QStringLiteral("Отрицательное число пишется после «--»");
    QTest::newRow("base without value")
        << QStringList{"1", "--base"} << QStringLiteral("Нет значения после «--base».");
    QTest::newRow("version with a value")
        << QStringList{"--version=2"} << QStringLiteral("Лишнее значение после «--version».");
    // An option given twice, whatever its values.
    const QString twice = QStringLiteral("Параметр «--%1» задан больше одного раза.");
    QTest::newRow("variant twice")
        << QStringList{"--worksheet", "--variant", "17", "--variant", "18"}
        << twice.arg(QStringLiteral("variant"));
    // The doubled option is reported although its first value is bad by itself, so doubling is
    // found before the values are judged.
    QTest::newRow("a bad variant, then a good one")
        << QStringList{"--worksheet", "--variant", "abc", "--variant", "17"}
        << twice.arg(QStringLiteral("variant"));
    // -b and --base are one option under two names. Using both counts as giving it twice, and the
    // message uses the long name.
    QTest::newRow("base by both its names")
        << QStringList{"-b", "3", "--base", "4", "1"} << twice.arg(QStringLiteral("base"));
    QTest::newRow("a flag twice") << QStringList{"--steps", "--steps", "1"}
                                  << twice.arg(QStringLiteral("steps"));
    QTest::newRow("practice twice")
        << QStringList{"--practice", "--practice"} << twice.arg(QStringLiteral("practice"));
    QTest::newRow("class set twice")
        << QStringList{"--class-set", "--class-set"} << twice.arg(QStringLiteral("class-set"));
    // An option with its value, a bare "--" and the two together all leave no number to convert.
    // The worksheet needs none, so this message belongs to conversion.
    const QString noNumber = QStringLiteral("Не задано число для перевода.");
    QTest::newRow("base without number") << QStringList{"--base", "3"} << noNumber;
    QTest::newRow("nothing after --") << QStringList{"--"} << noNumber;
    QTest::newRow("option and -- without number") << QStringList{"-b", "5", "--"} << noNumber;

    // The worksheet and its options.
    const QString refusedVariant = QStringLiteral("Номер варианта «%1» не принят: нужно целое "
                                                  "число от 1 до 9999.");
    // The numbers just outside the range, 0 and 10000, then texts a lenient integer reader could
    // let through, such as "+5", " 5" and "17.0", and one too large for 64 bits. The value is
    // joined with "=" so that the empty one still counts as given and "-1" is not taken for an
    // option.
    for (const char* variant :
         {"0", "10000", "abc", "", "+5", " 5", "1e3", "17.0", "-1", "99999999999999999999"})
        QTest::addRow("variant '%s'", variant)
            << QStringList{"--worksheet", QStringLiteral("--variant=") + QString::fromUtf8(variant)}
            << refusedVariant.arg(QString::fromUtf8(variant));
    QTest::newRow("variant without value") << QStringList{"--worksheet", "--variant"}
                                           << QStringLiteral("Нет значения после «--variant».");
    // Every kind of the table named, in its order; every kind of whole
    // numbers alone refusing --fractions.
    QStringList kindNames;
    // The names come from the kind table, so a new kind changes the expected message by itself.
    // The name is read as a C string here and in the row names below, so each name in the table
    // has to end in a NUL.
    for (const radix::TKindRow& row : radix::KindTable())
        kindNames << QString::fromUtf8(row.Option.data());
    // The last name is taken off the list because the message puts "или" before it and commas
    // between the others: a, b and c become "a, b или c". After this line kindNames is one name
    // short.
    const QString lastKind = kindNames.takeLast();
    // Names are matched exactly: a capital letter, a trailing space or an empty value is refused
    // like an unknown word.
    for (const char* kind : {"binary", "", "From-Decimal", "groups "})
        QTest::addRow("kind '%s'", kind)
            << QStringList{"--worksheet", "--kind", QString::fromUtf8(kind)}
            << QStringLiteral("Вид упражнений «%1» не принят: нужно %2 или %3.")
                   .arg(QString::fromUtf8(kind), kindNames.join(QStringLiteral(", ")), lastKind);
    // Guards the expected texts themselves: had the table been empty or in another order, the rows
    // above would be built from the wrong list.
    QVERIFY(kindNames.startsWith(QStringLiteral("from-decimal")));
    // The rows are made from the table, so a kind that has whole numbers alone is tested here as
    // soon as it is added, with no list of names to keep up.
    for (const radix::TKindRow& row : radix::KindTable())
        if (row.Levels == radix::TKindLevels::Whole)
            QTest::addRow("fractions of '%s'", row.Option.data())
                << QStringList{"--worksheet", "--kind", QString::fromUtf8(row.Option.data()),
                               "--fractions"}
                << QStringLiteral("У вида упражнений «%1» нет уровня с дробной частью.")
                       .arg(QString::fromUtf8(row.Option.data()));
    // A word processor opens OpenDocument whole: a set too large for it is refused.
    QTest::newRow("odt of 301 variants")
        << QStringList{"--worksheet", "--variants", "1-301", "--odt", "set.odt"}
        << QStringLiteral("Документ OpenDocument пишется не больше чем для 300 вариантов за раз, "
                          "а задано 301: текстовый редактор открывает его целиком; запишите его "
                          "частями или возьмите --pdf.");
    const QString refusedVariants = QStringLiteral("Номера вариантов «%1» не приняты: нужен "
                                                   "промежуток или список номеров от 1 до 9999, "
                                                   "как «1-30» или «3,7,12».");
    // Each text breaks one rule of the list: a number outside 1 to 9999, a range that runs
    // backwards, an empty item, an open end, two dashes in one item, letters, a wrong separator or
    // a leading space. The whole text is quoted back, not just the item at fault.
    for (const char* variants :
         {"", "0-3", "5-2", "1-10000", "3,,7", "3,7,", "1-", "-5", "1-2-3", "a-b", "3;7", " 3,7"})
        QTest::addRow("variants '%s'", variants)
            << QStringList{"--worksheet",
                           QStringLiteral("--variants=") + QString::fromUtf8(variants)}
            << refusedVariants.arg(QString::fromUtf8(variants));
    QTest::newRow("variant and variants")
        << QStringList{"--worksheet", "--variant", "3", "--variants", "1-3"}
        << QStringLiteral("Параметры «--variant» и «--variants» вместе не задаются.");
    // Both limits are allowed, so 4 and 31 are the nearest refused counts.
    // printsSeveralVariantsOfAnyCount prints 5 and 30 themselves.
    const QString refusedCount =
        QStringLiteral("Число упражнений «%1» не принято: нужно целое число от 5 до 30.");
    for (const char* count : {"4", "31", "0", "", "ten", "+10", "10.0"})
        QTest::addRow("count '%s'", count)
            << QStringList{"--worksheet", QStringLiteral("--count=") + QString::fromUtf8(count)}
            << refusedCount.arg(QString::fromUtf8(count));
    const QString onlyWithWorksheet =
        QStringLiteral("Параметр «--%1» действует только вместе с --worksheet.");
    // These options take a value, so the "5" is theirs and no number is left. The message must
    // still be about the missing --worksheet rather than about the missing number.
    for (const char* option : {"variants", "count", "pdf", "odt"})
        QTest::addRow("%s without worksheet", option)
            << QStringList{QStringLiteral("--") + QString::fromLatin1(option), "5"}
            << onlyWithWorksheet.arg(QString::fromLatin1(option));
    QTest::newRow("variant without worksheet")
        << QStringList{"--variant", "17", "5"} << onlyWithWorksheet.arg(QStringLiteral("variant"));
    QTest::newRow("kind without worksheet")
        << QStringList{"--kind", "groups", "5"} << onlyWithWorksheet.arg(QStringLiteral("kind"));
    QTest::newRow("fractions without worksheet")
        << QStringList{"--fractions", "5"} << onlyWithWorksheet.arg(QStringLiteral("fractions"));
    QTest::newRow("answers without worksheet")
        << QStringList{"--answers", "-"} << onlyWithWorksheet.arg(QStringLiteral("answers"));
    QTest::newRow("duplex without worksheet")
        << QStringList{"--duplex", "5"} << onlyWithWorksheet.arg(QStringLiteral("duplex"));
    // Two cases in one loop: --duplex with no pages at all, and with the other page format. An
    // empty format adds no argument, since an empty argument would be one more thing to refuse.
    for (const char* format : {"", "--odt=-"})
        QTest::addRow("duplex without pdf%s", format)
            << (QStringList{"--worksheet", "--duplex"} +
                (*format ? QStringList{QString::fromLatin1(format)} : QStringList{}))
            << QStringLiteral("Параметр «--duplex» задаётся вместе с --pdf: он раскладывает "
                              "страницы PDF для печати с двух сторон листа.");
    QTest::newRow("fractions beside the codes")
        << QStringList{"--worksheet", "--kind", "codes", "--fractions"}
        << QStringLiteral("Параметр «--fractions» не действует вместе с --kind codes.");
    // 32 is a width that --memory takes but the exercises on codes do not, so the two checks of
    // --bits cannot share one list. The empty value is refused in the same words.
    for (const char* width : {"32", "4", ""})
        QTest::addRow("codes in %s bits", width)
            << QStringList{"--worksheet", "--kind", "from-codes", "--bits",
                           QString::fromUtf8(width)}
            << QStringLiteral("Ячейка «%1» не принята: в упражнениях на коды нужно 8 или 16 бит.")
                   .arg(QString::fromUtf8(width));
    QTest::newRow("bits beside another kind")
        << QStringList{"--worksheet", "--kind", "groups", "--bits", "8"}
        << QStringLiteral("Параметр «--bits» действует с --worksheet и --practice только вместе "
                          "с --kind codes или from-codes.");
    QTest::newRow("a number beside the worksheet")
        << QStringList{"--worksheet", "10.5"}
        << QStringLiteral("С --worksheet числа не задаются: «10.5».");
    // "-" means the standard input for a conversion. Beside the worksheet it is refused like a
    // number, before anything is read.
    QTest::newRow("standard input beside the worksheet")
        << QStringList{"--worksheet", "-"}
        << QStringLiteral("С --worksheet числа не задаются: «-».");
    QTest::newRow("a base beside the worksheet")
        << QStringList{"--worksheet", "--base", "2"}
        << QStringLiteral("Параметр «--base» не действует вместе с --worksheet.");
    QTest::newRow("the exact conversion beside the worksheet")
        << QStringList{"--worksheet", "--exact"}
        << QStringLiteral("Параметр «--exact» не действует вместе с --worksheet.");
    // "--practice" alone opens the window before the command line runs; with
    // anything else it is refused, also beside --help.
    const QString practiceAlone = QStringLiteral("Параметр «--practice» открывает окно "
                                                 "тренировки; с ним пишутся только --variant, "
                                                 "--kind, --fractions, --plan-file и --bits.");
    QTest::newRow("practice with a number") << QStringList{"--practice", "10.5"} << practiceAlone;
    QTest::newRow("practice with the worksheet")
        << QStringList{"--worksheet", "--practice"} << practiceAlone;
    // --help does not win here: the refusal of --practice comes first. Compare "-v 10.5", where
    // the version does win over the number.
    QTest::newRow("practice with help") << QStringList{"--help", "--practice"} << practiceAlone;
    // A correct call for the practice window is still refused, because what this test runs is the
    // command line, which has no window to open. The row after it shows the same with options that
    // are allowed beside --practice.
    QTest::newRow("practice here") << QStringList{"--practice"} << practiceAlone;
    QTest::newRow("practice here with its variant")
        << QStringList{"--practice", "--variant", "17", "--kind", "groups", "--fractions"}
        << practiceAlone;
    // "--class-set" alone opens its window; with anything else it is refused.
    const QString classSetAlone = QStringLiteral("Параметр «--class-set» открывает окно "
                                                 "«Контрольная»; других параметров с ним не "
                                                 "пишется.");
    QTest::newRow("class set with a number") << QStringList{"--class-set", "10.5"} << classSetAlone;
    QTest::newRow("class set with the worksheet")
        << QStringList{"--worksheet", "--class-set"} << classSetAlone;
    // --plan would itself need --worksheet, but the message about --class-set has precedence, so
    // the user learns first that this option stands alone.
    QTest::newRow("class set with a plan")
        << QStringList{"--class-set", "--plan", "sum:2"} << classSetAlone;
    // Both options ask to stand alone. The message about --class-set is the one that is given.
    QTest::newRow("class set with the practice")
        << QStringList{"--practice", "--class-set"} << classSetAlone;
    QTest::newRow("class set here") << QStringList{"--class-set"} << classSetAlone;
    QTest::newRow("practice with the answers")
        << QStringList{"--practice", "--answers"} << practiceAlone;
    // A value the practice window would not take is refused as the worksheet refuses it.
    QTest::newRow("practice with a bad variant") << QStringList{"--practice", "--variant", "0"}
                                                 << QStringLiteral("Номер варианта «0» не принят");
    // With --practice the values are checked first: a bad one brings its own message and not the
    // one about the window. The four rows after it hold the same for the cell width, its kind and
    // the fractions.
    QTest::newRow("practice with a bad kind") << QStringList{"--practice", "--kind", "sums"}
                                              << QStringLiteral("Вид упражнений «sums» не принят");
    QTest::newRow("practice with a bad width")
        << QStringList{"--practice", "--kind", "codes", "--bits", "32"}
        << QStringLiteral("Ячейка «32» не принята: в упражнениях на коды нужно 8 или 16 бит.");
    QTest::newRow("practice with bits beside another kind")
        << QStringList{"--practice", "--kind", "sum", "--bits", "8"}
        << QStringLiteral("Параметр «--bits» действует с --worksheet и --practice только вместе "
                          "с --kind codes или from-codes.");
    QTest::newRow("practice with fractions beside the codes")
        << QStringList{"--practice", "--kind", "from-codes", "--fractions"}
        << QStringLiteral("Параметр «--fractions» не действует вместе с --kind from-codes.");
    QTest::newRow("practice with a value")
        << QStringList{"--practice=1"} << QStringLiteral("Лишнее значение после «--practice».");
    // A plan names the entry it does not take.
    const QStringList plan{"--worksheet", "--variant", "3", "--plan"};
    QTest::newRow("plan with an unknown kind")
        << plan + QStringList{"sum:2, sums:1"}
        << QStringLiteral("Пункт плана «sums:1» не принят: нет вида «sums».");
    QTest::newRow("plan with a level the kind lacks")
        << plan + QStringList{"between/fractions:2"}
        << QStringLiteral("Пункт плана «between/fractions:2» не принят: у вида «between» нет "
                          "уровня «fractions».");
    // 20 + 11 = 31, one more than a variant can have. Each entry alone would be within the limit,
    // so the sum is what is checked.
    QTest::newRow("plan of too many tasks")
        << plan + QStringList{"sum:20, groups:11"}
        << QStringLiteral("Заданий в плане 31, а в варианте их может быть не больше 30.");
    QTest::newRow("plan with no count")
        << plan + QStringList{"sum"} << QStringLiteral("Пункт плана «sum» не принят");
    QTest::newRow("plan beside a kind") << plan + QStringList{"sum:2", "--kind", "sum"}
                                        << QStringLiteral("параметр «--kind» не задаётся.");
    QTest::newRow("plan beside a plan file")
        << plan + QStringList{"sum:2", "--plan-file", "x"}
        << QStringLiteral("Параметры «--plan» и «--plan-file» вместе не задаются.");
    // The scale has to go from the best mark down. Here 3 stands before 5, so the whole scale is
    // quoted as refused.
    QTest::newRow("marks that rise") << plan + QStringList{"sum:4", "--marks", "3:2, 5:4"}
                                     << QStringLiteral("Шкала оценок «3:2, 5:4» не принята");
    // Four tasks with no points named are worth one each, 4 in all, so a mark that needs 5 could
    // not be reached.
    QTest::newRow("marks above the plan's points")
        << plan + QStringList{"sum:4", "--marks", "5:5"}
        << QStringLiteral("оценка «5» от 5 баллов, а в плане всего 4.");
    QTest::newRow("marks without a plan")
        << QStringList{"--worksheet", "--kind", "sum", "--marks", "5:5"}
        << QStringLiteral("Шкала оценок «--marks» задаётся вместе с --plan");
    // A plan file that cannot be read counts as a wrong command line, status 2, unlike a failed
    // read of the standard input, which ends with 1.
    QTest::newRow("plan file that is not there")
        << QStringList{"--worksheet", "--plan-file", "/nonexistent/plan.txt"}
        << QStringLiteral("Файл плана «/nonexistent/plan.txt» не прочитан");
}

void tst_CommandLineStreams::refusesUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // The input holds a number that could be converted, so an empty output shows that the refusal
    // stopped the run before any conversion.
    const TRun run = RunRadix(arguments, QByteArray("1\n"));
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Output, QString());
    // The message may say more than the row gives, so the row's piece is looked for between the
    // fixed beginning and the fixed last line.
    QVERIFY2(run.Errors.startsWith(QStringLiteral("radix: ")), qPrintable(run.Errors));
    QVERIFY2(run.Errors.contains(message), qPrintable(run.Errors));
    QVERIFY2(run.Errors.endsWith(QStringLiteral("\nСправка: radix --help\n")),
             qPrintable(run.Errors));
}

// The numbers and bases columns say what the arguments mean, so that the test can ask the engine
// for the same working without reading the command line itself. "x3" is base 3, and three bases
// stand in the list when no base is typed.
void tst_CommandLineStreams::printsTheWorking_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QList<int>>("bases");
    QTest::newRow("one base") << QStringList{"--steps", "--base", "10", "0.3"} << QStringList{"0.3"}
                              << QList<int>{10};
    QTest::newRow("two numbers, short option") << QStringList{"-s", "-b", "x3", "--", "-10.5", "0"}
                                               << QStringList{"-10.5", "0"} << QList<int>{3};
    QTest::newRow("three bases") << QStringList{"--steps", "255"} << QStringList{"255"}
                                 << QList<int>{2, 8, 16};
}

// Each result line is followed by the working as the working window copies it,
// each block apart from the next by an empty line.
void tst_CommandLineStreams::printsTheWorking()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, numbers);
    QFETCH(QList<int>, bases);
    // The expected text is built from the engine in the order of printing: for each number, its
    // bases in turn. The test therefore checks that the command line adds the label, the spacing
    // and the order, and leaves the engine's words as they are.
    QStringList blocks;
    for (const QString& number : numbers) {
        for (int base : bases) {
            const radix::TWorking working = radix::WorkOut(number.toStdString(), ".", base);
            blocks << QString::number(base) + QStringLiteral(": ") +
                          QString::fromStdString(working.Result) + QStringLiteral("\n\n") +
                          QString::fromStdString(radix::WorkingText(working));
        }
    }
    const TRun run = RunRadix(arguments);
    QCOMPARE(run.Errors, QString());
    QCOMPARE(run.ExitCode, 0);
    // One line end is enough to join the blocks with an empty line between them, because each
    // working ends with a line end of its own.
    QCOMPARE(run.Output, blocks.join(QLatin1Char('\n')));
    // The check at the end of the working belongs to the conversion of the stored number. The
    // tests of the exact working and of the worksheets require that it is absent.
    QVERIFY(run.Output.contains(QStringLiteral("Проверка: ")));
}

// "Почему так" comes before the tables: the number as a fraction, its binary
// period with the point it was typed with, and the stored number smaller.
void tst_CommandLineStreams::workingTellsWhyBeforeTheTables()
{
    const TRun run = RunRadix({"--steps", "--base", "10", "0.3"});
    QCOMPARE(run.ExitCode, 0);
    // 0.3 in binary: 0.6, 1.2, 0.4, 0.8, 1.6 give the digits 0, 1, 0, 0, 1 and leave 0.6 again, so
    // the period is 1001 after one 0. The position must be above 0, as the result line comes
    // first.
    const qsizetype why = run.Output.indexOf(QStringLiteral("\nПочему так\n0.3 = 3/10. "));
    QVERIFY2(why > 0, qPrintable(run.Output));
    const qsizetype fraction = run.Output.indexOf(QStringLiteral("\nДробная часть "));
    QVERIFY(fraction > why);
    // Just the text between the two headings is searched, so a phrase that stands elsewhere in the
    // working cannot satisfy the test. The stored number lies slightly below 0.3 and the digits
    // are cut, not rounded, hence .2999999999.
    const QString reasons = run.Output.mid(why, fraction - why);
    for (const char* part :
         {"бесконечная периодическая дробь 0.0(1001)₂", "оно меньше на ≈ 1.1·10⁻¹⁷.\n",
          "\nТочно в системе с основанием 10: 0.3.\n",
          "\nРезультат .2999999999 переводит хранимое число, поэтому отличается с первой цифры "
          "после точки.\n"})
        QVERIFY2(reasons.contains(QString::fromUtf8(part)), part);
}

// --exact converts the typed number, not the stored double: the period in
// parentheses, the layout, messages and exit statuses of the results.
void tst_CommandLineStreams::printsExactResults_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // 0.1 in base 2 gives 0.2, 0.4, 0.8, 1.6, 1.2 and then 0.2 again: the digits 0, 0, 0, 1, 1
    // with the repeat starting at the second, so .0(0011). In base 16 it gives 1.6, then 9.6 again
    // and again, so .1(9).
    QTest::newRow("three bases") << QStringList{"--exact", "0.1"} << QByteArray() << 0
                                 << QStringLiteral("2: .0(0011)\n8: .0(6314)\n16: .1(9)\n")
                                 << QString();
    // 0.1 in base 3 gives 0.3, 0.9, 2.7, 2.1 and is back at 0.1, so the period 0022 starts right
    // after the point and nothing stands before the parenthesis.
    QTest::newRow("one base, two numbers")
        << QStringList{"--exact", "--base", "3", "0.1", "10.5"} << QByteArray() << 0
        << QStringLiteral("3: .(0022)\n\n3: 101.(1)\n") << QString();
    // The same number without --exact gives .2999999999, the digits of the stored double, so this
    // row would show at once if the wrong number were converted.
    QTest::newRow("ends in base 10")
        << QStringList{"--exact", "--base", "10", "0.3"} << QByteArray() << 0
        << QStringLiteral("10: .3\n") << QString();
    QTest::newRow("whole number") << QStringList{"--exact", "--base", "7", "21"} << QByteArray()
                                  << 0 << QStringLiteral("7: 30.\n") << QString();
    QTest::newRow("option after the numbers")
        << QStringList{"-b", "x5", "0.5", "--exact"} << QByteArray() << 0
        << QStringLiteral("5: .(2)\n") << QString();
    QTest::newRow("negative numbers after --")
        << QStringList{"--exact", "-b", "3", "--", "-0.1", "-10.5"} << QByteArray() << 0
        << QStringLiteral("3: -.(0022)\n\n3: -101.(1)\n") << QString();
    QTest::newRow("1e20") << QStringList{"--exact", "1e20"} << QByteArray() << 0
                          << QStringLiteral(
                                 "2: 1010110101111000111010111100010110101100011000100000000000000"
                                 "000000.\n8: 12657072742654304000000.\n16: 56BC75E2D63100000.\n")
                          << QString();
    // The double nearest to 1e23 is 99999999999999991611392.
    QTest::newRow("1e23, not its double")
        << QStringList{"--exact", "-b", "10", "1e23"} << QByteArray() << 0
        << QStringLiteral("10: 100000000000000000000000.\n") << QString();
    // Zero loses its sign and is written without the point that other whole numbers keep, as in
    // "30." above.
    QTest::newRow("zero") << QStringList{"--exact", "-b", "2", "--", "-0"} << QByteArray() << 0
                          << QStringLiteral("2: 0\n") << QString();
    // The length of the period is the order of 3 modulo 10¹⁷. That is 2¹⁵ for the factor 2¹⁷ and
    // 4·5¹⁶ for the factor 5¹⁷, so together 2¹⁵·5¹⁶ = 5·10¹⁵. No run could list that many digits,
    // so the length has to come from arithmetic while the digits shown stop at 60.
    QTest::newRow("period longer than 60 digits, its length")
        << QStringList{"--exact", "-b", "3", "1e-17"} << QByteArray() << 0
        << QStringLiteral("3: .(000000000000000000000000000000000001111112012010102122000211…) "
                          "— период из 5·10¹⁵ цифр\n")
        << QString();
    // 0.333 is 333/1000, and 1000 is 2³·125. The factor 2³ gives the three digits before the
    // period, and the powers of 2 repeat modulo 125 after 100 steps, which is the length of the
    // period.
    QTest::newRow("period of 100 digits")
        << QStringList{"--exact", "-b", "2", "0.333"} << QByteArray() << 0
        << QStringLiteral("2: .010(101010011111101111100111011011001000101101000011100101011000"
                          "…) — период из 100 цифр\n")
        << QString();
    // The input mixes line ends, has an empty line and ends without a line end. The empty line is
    // skipped and leaves no gap in the output, and the last number is still converted.
    QTest::newRow("standard input")
        << QStringList{"--exact", "-b", "3", "-"} << QByteArray("0.1\r\n\n10.5\n0.75") << 0
        << QStringLiteral("3: .(0022)\n\n3: 101.(1)\n\n3: .(20)\n") << QString();
    QTest::newRow("base limit") << QStringList{"--exact", "-b", "16", "0.1"} << QByteArray() << 1
                                << QString()
                                << QStringLiteral("radix:      степень  не  больше   16        \n");
    QTest::newRow("base below two")
        << QStringList{"--exact", "-b", "1", "0.1"} << QByteArray() << 1 << QString()
        << QStringLiteral("radix: основание системы не меньше 2\n");
    // A bad number does not stop the run: 0.1 is converted between two refused ones, the messages
    // come in the order of the numbers, and the status is 1 because at least one failed. A refused
    // number leaves no empty line in the output.
    QTest::newRow("bad numbers among good ones")
        << QStringList{"--exact", "-b", "3", "abc", "0.1", "1e309", "-"} << QByteArray("x\n") << 1
        << QStringLiteral("3: .(0022)\n")
        << InvalidNumber(QStringLiteral("abc")) +
               QStringLiteral("radix: Floating point overflow.\n") +
               InvalidNumber(QStringLiteral("x"));
    QTest::newRow("point locale refuses the comma")
        << QStringList{"--exact", "0,1"} << QByteArray() << 1 << QString()
        << InvalidNumber(QStringLiteral("0,1"));
    QTest::newRow("gated base") << QStringList{"--exact", "-b", "+3", "0.1"} << QByteArray() << 1
                                << QString()
                                << QStringLiteral("radix: '+3' is not a valid integer value.\n");
    // A missing number is a usage error with status 2 here too, while a number that cannot be read
    // gives 1.
    QTest::newRow("no number") << QStringList{"--exact"} << QByteArray() << 2 << QString()
                               << QStringLiteral("radix: Не задано число для перевода.\nСправка: "
                                                 "radix --help\n");
}

void tst_CommandLineStreams::printsExactResults()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    const TRun run = RunRadix(arguments, input);
    QTEST(run.Output, "output");
    QTEST(run.Errors, "errors");
    QTEST(run.ExitCode, "exitCode");
}

void tst_CommandLineStreams::printsTheExactWorking_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QList<int>>("bases");
    // Because the expected output is made by the same engine that the command line uses, a wrong
    // text from the engine would match itself. These literal pieces fix the wording and the
    // figures independently.
    QTest::addColumn<QStringList>("parts"); // of the output
    // The fourth row is 0.7 * 3 = 2.1: digit 2, remainder 0.1, which is the number of the first
    // row. There the table stops, and the digits of rows 1 to 4 are the period.
    QTest::newRow("repeats") << QStringList{"--steps", "--exact", "--base", "3", "0.1"}
                             << QStringList{"0.1"} << QList<int>{3}
                             << QStringList{"3: .(0022)\n\nХод перевода в систему с основанием 3: "
                                            "введённое число точно\nЧисло: 0.1 = 1/10\n",
                                            "\n4    0.7           2.1      2       0.1  ← уже было "
                                            "в строке 1\n",
                                            "\n0.1 уже было в строке 1: дальше цифры повторяются. "
                                            "Период — цифры строк 1–4: 0022.\n",
                                            "\nРезультат: .(0022) (основание 3)\nЭто в точности "
                                            "введённое число 1/10.\n"};
    // The options come before the first number and "--" after it, so a plain number and a negative
    // one are read in one call. The first ends after one multiplication, the second has no
    // fraction to multiply.
    QTest::newRow("ends, two numbers")
        << QStringList{"-s", "--exact", "-b", "10", "0.3", "--", "-2"} << QStringList{"0.3", "-2"}
        << QList<int>{10}
        << QStringList{"\n1    0.3             3      3         0\n",
                       "\nДробная часть стала равна нулю, перевод закончен.\n",
                       "\nЧисло отрицательное: переводится его модуль", "\nДробной части нет.\n"};
    QTest::newRow("three bases") << QStringList{"--exact", "--steps", "10.5"} << QStringList{"10.5"}
                                 << QList<int>{2, 8, 16}
                                 << QStringList{"\nЦифры — остатки снизу вверх: 1010\n",
                                                "\nРезультат: A.8 (основание 16)\n"};
    // Rows of thousands of digits, the text far past a stream's buffer, written as made.
    QString longFraction = QStringLiteral("0.");
    // The text starts with the two characters "0.", so the loop adds 4000 digits, and size - 2
    // counts them from 0: the first is 1, the tenth 0, then 1 again.
    while (longFraction.size() < 4002)
        longFraction += QLatin1Char("1234567890"[(longFraction.size() - 2) % 10]);
    QTest::newRow("long rows") << QStringList{"--steps", "--exact", "-b", "7", longFraction}
                               << QStringList{longFraction} << QList<int>{7}
                               << QStringList{"\n60  0.", "\nПоказаны первые 60 умножений"};
    QTest::newRow("rows cut") << QStringList{"--steps", "--exact", "-b", "3", "1e-17"}
                              << QStringList{"1e-17"} << QList<int>{3}
                              << QStringList{"\n60  ", "\nПоказаны первые 60 умножений; дальше "
                                                       "они идут так же: период из "
                                                       "5·10¹⁵ цифр, цифры периода "
                                                       "повторяются без конца.\n"};
}

// With --steps, each exact result is followed by the exact working, the
// blocks apart by empty lines as without --exact.
void tst_CommandLineStreams::printsTheExactWorking()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, numbers);
    QFETCH(QList<int>, bases);
    QFETCH(QStringList, parts);
    QStringList blocks;
    for (const QString& number : numbers) {
        for (int base : bases) {
            // TypedNumber makes the engine work on the text as it was typed, and UpToTheRepeat
            // lets it multiply until a remainder returns. Both have to match what --exact asks
            // for, or the whole comparison below would fail.
            const radix::TWorking working =
                radix::WorkOut(number.toStdString(), ".", base, radix::TConverted::TypedNumber,
                               radix::TFractionReach::UpToTheRepeat());
            blocks << QString::number(base) + QStringLiteral(": ") +
                          QString::fromStdString(radix::ExactResultText(working.Exact())) +
                          QStringLiteral("\n\n") +
                          QString::fromStdString(radix::WorkingText(working));
        }
    }
    const TRun run = RunRadix(arguments);
    QCOMPARE(run.Errors, QString());
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Output, blocks.join(QLatin1Char('\n')));
    // The reasons are given for an exact working too, but the check of the stored number has no
    // place in it.
    QVERIFY(run.Output.contains(QStringLiteral("\nПочему так\n")));
    QVERIFY(!run.Output.contains(QStringLiteral("Проверка: ")));
    for (const QString& part : parts)
        QVERIFY2(run.Output.contains(part), qPrintable(part));
}

// Lines up to the number box's length are converted, longer ones refused with
// their two ends quoted; the limit counts characters, not bytes.
void tst_CommandLineStreams::readsLinesOfInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString one = QStringLiteral("2: 1.\n");
    // Zeros followed by a 1 fill the longest line that is allowed and still have the value 1, so a
    // line cut anywhere before its end would show as a wrong result.
    const QByteArray longest = QByteArray(MaxNumberCharacters - 1, '0') + '1';
    QTest::newRow("as long as the box holds") << longest + '\n' << 0 << one << QString();
    QTest::newRow("as long as the box holds, CR LF") << longest + "\r\n" << 0 << one << QString();
    QTest::newRow("as long as the box holds, no line end") << longest << 0 << one << QString();
    // One more zero in front leaves the value at 1, so the length alone can be the reason for the
    // refusal. The 5 after it shows that the rest of the line is skipped and reading goes on with
    // the next one.
    const QByteArray tooLong = '0' + longest;
    QTest::newRow("one character more")
        << tooLong + "\r\n5\n"
        << 1 << QStringLiteral("2: 101.\n") << TooLongLine(QString::fromLatin1(tooLong));
    // The 9 at the end differs from the sevens, so the message can be right only if the true end
    // of the line was kept while its middle was passed over.
    const QByteArray far = QByteArray(100000, '7') + '9';
    QTest::newRow("far longer, then a number") << far + "\n1\n"
                                               << 1 << one << TooLongLine(QString::fromLatin1(far));
    QTest::newRow("far longer, CR LF") << far + "\r\n"
                                       << 1 << QString() << TooLongLine(QString::fromLatin1(far));
    QTest::newRow("far longer, no line end")
        << "1\n" + far << 1 << one << TooLongLine(QString::fromLatin1(far));

    // Two bytes a character: as many characters as the box holds are read whole.
    const QString cyrillic(MaxNumberCharacters, QChar(u'я'));
    // Not a number, but short enough to be read whole, so it brings the message for a bad number.
    // One character more brings the message for a long line. Counting bytes would have refused
    // both for their length.
    QTest::newRow("two-byte characters, as many as the box holds")
        << cyrillic.toUtf8() << 1 << QString() << InvalidNumber(cyrillic);
    QTest::newRow("two-byte characters, one more")
        << (cyrillic + QChar(u'я')).toUtf8() << 1 << QString()
        << TooLongLine(cyrillic + QChar(u'я'));
    // The length 8 is given because the text has a NUL inside, where a plain C string would end.
    // The NUL counts as a character of the line and is shown as ␀ in the message; the next line is
    // converted as usual.
    QTest::newRow("NUL inside a line")
        << QByteArray("12\0abc\n7", 8) << 1 << QStringLiteral("2: 111.\n")
        << InvalidNumber(QStringLiteral("12\u2400abc"));
}

void tst_CommandLineStreams::readsLinesOfInput()
{
    QFETCH(QByteArray, input);

    // Base 2 alone keeps the expected output to one line for each number; "-" sends the reading to
    // the input.
    const TRun run =
        RunRadix({QStringLiteral("-b"), QStringLiteral("2"), QStringLiteral("-")}, input);
    QTEST(run.Output, "output");
    QTEST(run.Errors, "errors");
    QTEST(run.ExitCode, "exitCode");
}

// An argument is held to the number box's length as a line of input is: the
// same refusal, message and status, and the numbers after it still converted.
void tst_CommandLineStreams::refusesLongArgumentsAsLines_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors");

    // The same texts as in readsLinesOfInput_data, here as arguments: the limit must fall at the
    // same character on both ways in.
    const QString longest = QString(MaxNumberCharacters - 1, QLatin1Char('0')) + QLatin1Char('1');
    QTest::newRow("as long as the box holds") << longest << 0 << QString();
    const QString tooLong = QLatin1Char('0') + longest;
    QTest::newRow("one character more") << tooLong << 1 << TooLongLine(tooLong);
    const QString far = QString(100000, QLatin1Char('7')) + QLatin1Char('9');
    QTest::newRow("far longer") << far << 1 << TooLongLine(far);
    const QString cyrillic(MaxNumberCharacters, QChar(u'я'));
    QTest::newRow("two-byte characters, as many as the box holds")
        << cyrillic << 1 << InvalidNumber(cyrillic);
    QTest::newRow("two-byte characters, one more")
        << cyrillic + QChar(u'я') << 1 << TooLongLine(cyrillic + QChar(u'я'));
}

void tst_CommandLineStreams::refusesLongArgumentsAsLines()
{
    QFETCH(QString, number);

    const QString five = QStringLiteral("5");
    // The 5 follows the number under test, so its result proves that a refusal did not end the
    // run. The second run reads the same two texts as lines, and the output, the messages and the
    // status of both runs must agree.
    const TRun asArgument = RunRadix({QStringLiteral("-b"), QStringLiteral("2"), number, five});
    const TRun asLine = RunRadix({QStringLiteral("-b"), QStringLiteral("2"), QStringLiteral("-")},
                                 number.toUtf8() + "\n5\n");
    QTEST(asArgument.Errors, "errors");
    QTEST(asArgument.ExitCode, "exitCode");
    QVERIFY(asArgument.Output.endsWith(QStringLiteral("2: 101.\n")));
    QCOMPARE(asArgument.Output, asLine.Output);
    QCOMPARE(asArgument.Errors, asLine.Errors);
    QCOMPARE(asArgument.ExitCode, asLine.ExitCode);
}

// What the user typed reaches the messages with its control characters as
// visible symbols and shortened as a message box shortens it.
void tst_CommandLineStreams::showsMessagesWithoutControlCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errors");

    // Escape and bell would set the title and the colour of a terminal if they were printed as
    // typed. They come out as the symbols ␛ and ␇, and the harmless characters around them stay.
    QTest::newRow("terminal title and colour")
        << QStringList{"\u001b]0;title\u0007\u001b[31mRED"}
        << InvalidNumber(QStringLiteral("\u241b]0;title\u2407\u241b[31mRED"));
    QTest::newRow("line feed, tab, DEL")
        << QStringList{"1\n2\t\u007f"} << InvalidNumber(QStringLiteral("1\u240a2\u2409\u2421"));
    // These two characters have no symbol of their own in the expected text, so both become
    // U+FFFD: the one is a control code above the ASCII range, the other turns the direction of
    // the text after it.
    QTest::newRow("C1 control and reordering")
        << QStringList{"\u009b2J\u202e1"} << InvalidNumber(QStringLiteral("\ufffd2J\ufffd1"));
    QTest::newRow("in a base") << QStringList{"-b", "1\u001b[2J", "1"}
                               << QStringLiteral(
                                      "radix: '1\u241b[2J' is not a valid integer value.\n");
    // An unknown option is quoted in the message as well, so its name has to go through the same
    // change as a number. This is the row with status 2, which is why the test asks just for a
    // status other than 0.
    QTest::newRow("in an option")
        << QStringList{"--\u001b[2J", "1"}
        << QStringLiteral("radix: Неизвестный параметр «\u241b[2J».\nСправка: radix --help\n");
    const QString letters = QStringLiteral("abc").repeated(1000);
    QTest::newRow("long text") << QStringList{letters} << InvalidNumber(letters);
}

void tst_CommandLineStreams::showsMessagesWithoutControlCodes()
{
    QFETCH(QStringList, arguments);

    const TRun run = RunRadix(arguments);
    QTEST(run.Errors, "errors");
    // Asked of the whole message and not just of the quoted part. The limit of 440 characters then
    // shows that the argument of 3000 letters was shortened.
    QVERIFY(!HoldsControlCode(run.Errors));
    QVERIFY(run.Errors.size() <= 400 + 40);
    QVERIFY(run.ExitCode != 0);
}

// After the first write that fails, one message, and nothing more is read than
// one chunk of input.
void tst_CommandLineStreams::stopsAtTheFirstFailedWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<qint64>("room"); // bytes the output takes before it fails
    QTest::addColumn<QString>("errors");

    const QStringList standardInput{QStringLiteral("-")};
    QTest::newRow("no room") << standardInput << qint64(0) << WriteFailed;
    QTest::newRow("exact, no room") << QStringList{"--exact", "-"} << qint64(0) << WriteFailed;
    QTest::newRow("exact working, room for some")
        << QStringList{"--exact", "--steps", "-"} << qint64(3000) << WriteFailed;
    QTest::newRow("room for some results") << standardInput << qint64(100) << WriteFailed;
    // The message about the bad number comes before the failed write, because no result has been
    // written until the first good number is read from the input.
    QTest::newRow("a bad number first") << QStringList{"abc", "-"} << qint64(0)
                                        << InvalidNumber(QStringLiteral("abc")) + WriteFailed;
    QTest::newRow("--help") << QStringList{"--help"} << qint64(0) << WriteFailed;
    QTest::newRow("--version") << QStringList{"--version"} << qint64(0) << WriteFailed;
    const QStringList worksheet{QStringLiteral("--worksheet"), QStringLiteral("--variant"),
                                QStringLiteral("17")};
    QTest::newRow("worksheet, no room") << worksheet << qint64(0) << WriteFailed;
    QTest::newRow("worksheet, room for its first lines") << worksheet << qint64(100) << WriteFailed;
    QTest::newRow("worksheet with the working")
        << worksheet + QStringList{QStringLiteral("--steps")} << qint64(1000) << WriteFailed;
}

void tst_CommandLineStreams::stopsAtTheFirstFailedWrite()
{
    QFETCH(QStringList, arguments);
    QFETCH(qint64, room);

    QBuffer input;
    // Far more input than the run may touch: had it gone on after the failed write, the position
    // checked at the end would stand near 5 million.
    input.setData(Lines("10.5", 1'000'000)); // 5 MB
    input.open(QIODevice::ReadOnly);
    // The device is declared before the stream on it, so it still exists when the stream is
    // destroyed and may try to write what it holds.
    TFillingOutput output(room);
    QTextStream outputStream(&output);
    const TRun run = RunOnDevices(arguments, input, outputStream);
    QCOMPARE(run.ExitCode, 1);
    QTEST(run.Errors, "errors");
    // The room was used up to its last byte, so the failure came from the full output and not from
    // an earlier stop. The position of the input then shows that at most 64 KB of it were read.
    QCOMPARE(output.Written(), room);
    QVERIFY2(input.pos() <= 64 * 1024, qPrintable(QString::number(input.pos())));
}

void tst_CommandLineStreams::reportsFailedReads_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QByteArray>("given"); // before the read fails
    QTest::addColumn<QString>("output");

    QTest::newRow("not open") << false << QByteArray() << QStringLiteral("2: 1.\n");
    QTest::newRow("fails at once") << true << QByteArray() << QStringLiteral("2: 1.\n");
    // Of the given text the last "10" has no line end when the error comes, so it may be half of a
    // longer number and must not be converted. 10 and 11 before it are complete.
    QTest::newRow("fails after two lines")
        << true << QByteArray("10\n11\n10") << QStringLiteral("2: 1.\n\n2: 1010.\n\n2: 1011.\n");
}

// A read error is no end of input: the numbers before it are converted, the
// cut line is dropped, and the run fails with the reading message.
void tst_CommandLineStreams::reportsFailedReads()
{
    QFETCH(bool, opened);
    QFETCH(QByteArray, given);

    // Both devices exist in each row and the flag picks one. The cast gives the two sides of the
    // choice a common type, so that it yields a reference to the device itself.
    TFailingInput failing(given);
    QBuffer closed;
    QIODevice& input = opened ? static_cast<QIODevice&>(failing) : closed;
    QString output;
    QTextStream outputStream(&output);
    // The argument 1 comes before "-", so its result stands in the output in each row, even when
    // the input fails at once. A failed read does not take back what was converted.
    const TRun run = RunOnDevices(
        {QStringLiteral("-b"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("-")},
        input, outputStream);
    outputStream.flush();
    QTEST(output, "output");
    QCOMPARE(run.Errors, ReadFailed);
    QCOMPARE(run.ExitCode, 1);
}

// Every kind and level, with and without the answers: the heading, then ten
// lines in the textbook form, the digits of each number and answer those of
// its base, the bases those of the kind, and the answers where the "?" was.
void tst_CommandLineStreams::printsTheWorksheet_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fractions");
    // Two variants, three kinds and two levels make 12 rows.
    for (int variant : {17, 18})
        for (const TWorksheetKind& kind : WorksheetKinds)
            for (bool fractions : {false, true})
                QTest::addRow("%d, %s%s", variant, kind.Option, fractions ? ", fractions" : "")
                    << variant << QString::fromLatin1(kind.Option) << fractions;
}

void tst_CommandLineStreams::printsTheWorksheet()
{
    QFETCH(int, variant);
    QFETCH(QString, kind);
    QFETCH(bool, fractions);
    // Keeps the bytes of the name alive for both calls below, which take a plain pointer to them.
    const QByteArray option = kind.toLatin1();
    const TRun plain = RunRadix(WorksheetArguments(variant, option.constData(), fractions));
    const TRun answered = RunRadix(WorksheetArguments(variant, option.constData(), fractions) +
                                   QStringList{QStringLiteral("--answers")});
    for (const TRun* run : {&plain, &answered}) {
        QCOMPARE(run->Errors, QString());
        QCOMPARE(run->ExitCode, 0);
        QVERIFY(run->Output.endsWith(QLatin1Char('\n')));
    }
    const QStringList lines = plain.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList answers = answered.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The heading and ten exercises. Empty parts are skipped because the final line end leaves one
    // behind it.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(answers.size(), 11);
    // The search cannot fail, since the kind in the row came from this same table; that is why the
    // result is used without a check.
    const auto named = std::ranges::find_if(WorksheetKinds, [&](const TWorksheetKind& each) {
        return kind == QLatin1String(each.Option);
    });
    const QString heading =
        QStringLiteral("Вариант %1: %2, %3")
            .arg(variant)
            .arg(QString::fromUtf8(named->Name),
                 fractions ? QStringLiteral("с дробной частью") : QStringLiteral("целые числа"));
    QCOMPARE(lines.front(), heading);
    QCOMPARE(answers.front(), heading);

    int withPoint = 0;
    for (int i = 1; i <= 10; ++i) {
        const TExerciseLine exercise = ReadExerciseLine(lines[i]);
        const TExerciseLine withAnswer = ReadExerciseLine(answers[i]);
        QVERIFY2(exercise.Read, qPrintable(lines[i]));
        QVERIFY2(withAnswer.Read, qPrintable(answers[i]));
        QCOMPARE(exercise.Number, i);
        QCOMPARE(exercise.Answer, QStringLiteral("?"));
        // The same line but for the answer in place of "?".
        QCOMPARE(withAnswer.Number, i);
        QCOMPARE(withAnswer.Digits, exercise.Digits);
        QCOMPARE(withAnswer.FromBase, exercise.FromBase);
        QCOMPARE(withAnswer.ToBase, exercise.ToBase);
        QCOMPARE(withAnswer.CutDigits, exercise.CutDigits);
        QVERIFY2(DigitsOfBase(exercise.Digits, exercise.FromBase), qPrintable(lines[i]));
        QVERIFY2(DigitsOfBase(withAnswer.Answer, exercise.ToBase), qPrintable(answers[i]));
        // Both the number and its answer stay short enough to work by hand: twelve digits at most,
        // the point not counted, and no more than one point, which the reading pattern alone does
        // not ensure.
        for (const QString& digits : {exercise.Digits, withAnswer.Answer})
            QVERIFY2(DigitCount(digits) <= 12 && digits.count(QLatin1Char('.')) <= 1,
                     qPrintable(answers[i]));
        // Nothing trivial (0, 1, the base itself), no trailing point or zero after it.
        for (const QString& digits : {exercise.Digits, withAnswer.Answer})
            QVERIFY2(
                !QRegularExpression(QStringLiteral("^(0|1|10)$|\\.$")).match(digits).hasMatch(),
                qPrintable(answers[i]));
        // A number that is given must not end in a useless zero after the point, such as 10.50.
        // This is asked of the exercise and not of the answer.
        QVERIFY2(!QRegularExpression(QStringLiteral("\\.\\d*0$")).match(exercise.Digits).hasMatch(),
                 qPrintable(lines[i]));
        if (!fractions)
            QVERIFY2(!exercise.Digits.contains(QLatin1Char('.')) &&
                         !withAnswer.Answer.contains(QLatin1Char('.')) && exercise.CutDigits == 0,
                     qPrintable(answers[i]));
        // Counts the numbers with a point. At the level with fractions not each exercise has to
        // have one, so the count is checked only once, after the loop, to be above 0.
        withPoint += exercise.Digits.contains(QLatin1Char('.'));
        // A cut answer has as many digits after the point as the line says.
        if (exercise.CutDigits > 0)
            QCOMPARE(withAnswer.Answer.size() - withAnswer.Answer.indexOf(QLatin1Char('.')) - 1,
                     qsizetype(exercise.CutDigits));
        // From decimal and to decimal are mirror images: one side is 10, the other any base from 2
        // to 16 except 10. Groups go between 2 and 8 or 2 and 16, in both directions, but not
        // between 8 and 16 directly.
        const std::pair<int, int> bases(exercise.FromBase, exercise.ToBase);
        if (kind == QLatin1String("from-decimal"))
            QVERIFY2(bases.first == 10 && bases.second >= 2 && bases.second <= 16 &&
                         bases.second != 10,
                     qPrintable(lines[i]));
        else if (kind == QLatin1String("to-decimal"))
            QVERIFY2(bases.second == 10 && bases.first >= 2 && bases.first <= 16 &&
                         bases.first != 10,
                     qPrintable(lines[i]));
        else
            QVERIFY2((bases == std::pair(2, 8) || bases == std::pair(2, 16) ||
                      bases == std::pair(8, 2) || bases == std::pair(16, 2)),
                     qPrintable(lines[i]));
    }
    if (fractions)
        QVERIFY(withPoint > 0);
}

// A teacher names a variant to a class: its ten lines are the same on every
// run, and another variant has other ones, for each kind and level.
void tst_CommandLineStreams::printsTheSameVariantEveryTime()
{
    for (const TWorksheetKind& kind : WorksheetKinds) {
        for (bool fractions : {false, true}) {
            // Leaves out the first line, which names the variant: with it, two variants would
            // differ even if their exercises were the same.
            const auto exercises = [&](int variant) {
                const TRun run = RunRadix(WorksheetArguments(variant, kind.Option, fractions) +
                                          QStringList{QStringLiteral("--answers")});
                return run.Output.section(QLatin1Char('\n'), 1);
            };
            // This must not be empty, because two empty texts would also be equal and the
            // comparisons after it would prove nothing.
            const QString seventeen = exercises(17);
            QVERIFY(!seventeen.isEmpty());
            for (int again = 0; again < 3; ++again)
                QCOMPARE(exercises(17), seventeen);
            QVERIFY2(exercises(18) != seventeen, kind.Option);
        }
    }
}

// Without --variant the worksheet is of a random variant, which its first
// line names: --variant with that number prints it again.
void tst_CommandLineStreams::namesARandomVariantInItsFirstLine()
{
    std::set<int> variants;
    for (int run = 0; run < 8; ++run) {
        const TRun random = RunRadix({QStringLiteral("--worksheet"), QStringLiteral("--kind"),
                                      QStringLiteral("groups"), QStringLiteral("--answers")});
        QCOMPARE(random.ExitCode, 0);
        const QRegularExpressionMatch heading =
            QRegularExpression(QStringLiteral("^Вариант (\\d+): между 2, 8 и 16, целые числа\n"))
                .match(random.Output);
        QVERIFY2(heading.hasMatch(), qPrintable(random.Output));
        const int variant = heading.captured(1).toInt();
        QVERIFY(variant >= 1 && variant <= 9999);
        // The number read from the heading must bring back the whole output, answers included, so
        // a teacher can note just that number.
        QCOMPARE(random.Output, RunRadix(WorksheetArguments(variant, "groups", false) +
                                         QStringList{QStringLiteral("--answers")})
                                    .Output);
        variants.insert(variant);
    }
    // The runs need not all differ, as two of them may draw the same number. But with numbers
    // drawn evenly from 1 to 9999, eight equal ones are all but impossible, so one single value
    // means that nothing is drawn.
    QVERIFY2(variants.size() > 1, "eight runs on one variant");
}

// With --steps each exercise line is followed by its working: the
// converter's for a conversion from decimal, the sum or the groups for the
// others; each exercise with its working apart from the next by an empty line.
void tst_CommandLineStreams::printsTheWorksheetsWorking_data()
{
    // The column holds an index into WorksheetKinds, from which the test takes both the typed name
    // and the engine's kind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fractions");
    QTest::addColumn<bool>("answers");
    for (int kind = 0; kind < 3; ++kind)
        for (bool fractions : {false, true})
            for (bool answers : {false, true})
                QTest::addRow("%s%s%s", WorksheetKinds[kind].Option, fractions ? ", fractions" : "",
                              answers ? ", answers" : "")
                    << kind << fractions << answers;
}

void tst_CommandLineStreams::printsTheWorksheetsWorking()
{
    QFETCH(int, kind);
    QFETCH(bool, fractions);
    QFETCH(bool, answers);
    QStringList arguments = WorksheetArguments(17, WorksheetKinds[kind].Option, fractions);
    // The answers are asked for here whatever the row says: the test needs them to compare with
    // the solutions, and puts "?" back itself where the run under test prints none.
    const TRun plain = RunRadix(arguments + QStringList{QStringLiteral("--answers")});
    const QStringList lines = plain.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 11);
    arguments << QStringLiteral("--steps");
    if (answers)
        arguments << QStringLiteral("--answers");
    const TRun steps = RunRadix(arguments);
    QCOMPARE(steps.Errors, QString());
    QCOMPARE(steps.ExitCode, 0);

    const radix::TExerciseKind exerciseKind = WorksheetKinds[kind].Kind;
    // The engine gives the same ten exercises directly. Their order has to be that of the printed
    // lines, which the loop confirms by the number and the target base before it uses one.
    const std::vector<radix::TExercise> exercises = radix::VariantExercises(
        17, exerciseKind,
        fractions ? radix::TExerciseLevel::Fraction : radix::TExerciseLevel::Whole);
    QStringList blocks;
    for (int i = 1; i <= 10; ++i) {
        const TExerciseLine line = ReadExerciseLine(lines[i]);
        QVERIFY2(line.Read, qPrintable(lines[i]));
        // For a run without answers the line is turned back: "→ 8891₁₆" becomes "→ ?₁₆". The arrow
        // is part of the searched text, so that the same digits in the number itself are not
        // touched.
        QString shown = lines[i];
        if (!answers)
            shown.replace(QStringLiteral("→ ") + line.Answer, QStringLiteral("→ ?"));
        const radix::TExercise& exercise = exercises[i - 1];
        QCOMPARE(QString::fromStdString(exercise.Number), line.Digits);
        QCOMPARE(exercise.ToBase, line.ToBase);
        // Conversions from decimal have the working of the converter, the other kinds a solution
        // text. Both are broken to the worksheet's width afterwards, so the checks below look at
        // the text before it is broken.
        const std::string working = exerciseKind == radix::TExerciseKind::FromDecimal
                                        ? radix::WorkingText(radix::ExerciseWorking(exercise, "."))
                                        : radix::SolutionText(exercise, ".");
        blocks << shown + QStringLiteral("\n\n") +
                      QString::fromStdString(
                          radix::WrappedText(working, radix::WorksheetLineWidth));
        // A conversion's solution ends in the answer, as many digits as it asks
        // for, written as the exercise writes numbers ("8891₁₆", "0.046₇"), not in
        // the results' notation.
        if (exerciseKind == radix::TExerciseKind::FromDecimal) {
            static const QRegularExpression answerLine(
                QStringLiteral("\nОтвет: ([0-9A-F]+(?:\\.[0-9A-F]+)?)([₀-₉]+)\n"));
            // The answer needs a digit before the point, so "0.046₇" matches and the results' form
            // ".046" does not. The digits and the base are compared separately with those of the
            // printed line.
            const QRegularExpressionMatch result =
                answerLine.match(QString::fromStdString(working));
            QVERIFY2(result.hasMatch(), working.c_str());
            QCOMPARE(result.captured(1), line.Answer);
            QCOMPARE(result.captured(2),
                     QString::fromStdString(radix::SubscriptNumber(line.ToBase)));
            QVERIFY2(!QString::fromStdString(working).contains(QStringLiteral("Результат")),
                     working.c_str());
        }
    }
    // The heading is followed by the first exercise with no empty line between them; from then on
    // an empty line stands between one solution and the next exercise.
    QCOMPARE(steps.Output, lines.front() + QLatin1Char('\n') + blocks.join(QLatin1Char('\n')));
    // The solutions work on the number as the exercise writes it, not on a stored double.
    for (const QString& stored : {QStringLiteral("хранит"), QStringLiteral("хранимое"),
                                  QStringLiteral("Почему так"), QStringLiteral("Проверка: ")})
        QVERIFY2(!steps.Output.contains(stored), qPrintable(stored));
}

// --variants prints each variant as --variant does, an empty line between
// two; --count sets how many exercises each has, the first ten those of the
// usual set; for the conversions and the codes alike.
void tst_CommandLineStreams::printsSeveralVariantsOfAnyCount_data()
{
    QTest::addColumn<QStringList>("kind");
    QTest::newRow("to-decimal") << QStringList{"--kind", "to-decimal"};
    QTest::newRow("codes in 16 bits") << QStringList{"--kind", "codes", "--bits", "16"};
    QTest::newRow("from-codes") << QStringList{"--kind", "from-codes"};
}

void tst_CommandLineStreams::printsSeveralVariantsOfAnyCount()
{
    QFETCH(QStringList, kind);
    const auto lines = [](const TRun& run) {
        return run.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    const QStringList one = QStringList{QStringLiteral("--worksheet")} + kind +
                            QStringList{QStringLiteral("--answers")};
    // The list mixes a single number with a range and is out of order on purpose: the variants
    // must come as typed, 12, 3, 4, and not sorted.
    const TRun listed =
        RunRadix(one + QStringList{QStringLiteral("--variants"), QStringLiteral("12,3-4")});
    QCOMPARE(listed.ExitCode, 0);
    QCOMPARE(listed.Errors, QString());
    // Built from three separate runs, so a variant inside a set cannot depend on those printed
    // before it.
    QString expected;
    for (int variant : {12, 3, 4}) {
        if (!expected.isEmpty())
            expected += QLatin1Char('\n');
        expected +=
            RunRadix(one + QStringList{QStringLiteral("--variant"), QString::number(variant)})
                .Output;
    }
    QCOMPARE(listed.Output, expected);

    const QStringList ten =
        lines(RunRadix(one + QStringList{QStringLiteral("--variant"), QStringLiteral("77")}));
    QCOMPARE(ten.size(), 11);
    // The two limits, the usual number and one in between. The 23 and 30 go past the usual ten,
    // where new exercises have to be added without changing the first ones.
    for (int count : {5, 10, 23, 30}) {
        const QStringList printed =
            lines(RunRadix(one + QStringList{QStringLiteral("--variant"), QStringLiteral("77"),
                                             QStringLiteral("--count"), QString::number(count)}));
        QCOMPARE(printed.size(), count + 1);
        // Compares the heading and the exercises that both sheets have: 6 lines for a count of 5,
        // 11 lines for the larger ones. A teacher can thus lengthen a sheet without changing what
        // was already given out.
        QCOMPARE(printed.mid(0, std::min(count, 10) + 1), ten.mid(0, std::min(count, 10) + 1));
        QVERIFY2(printed.back().startsWith(QString::number(count) + QStringLiteral(". ")),
                 qPrintable(printed.back()));
    }
}

// This test runs under a QCoreApplication: the pages are refused with a
// message, never a crash.
void tst_CommandLineStreams::writesPagesOnlyUnderQtGui()
{
    const TRun run = RunRadix(
        {QStringLiteral("--worksheet"), QStringLiteral("--pdf"), QStringLiteral("/dev/null")});
    // Status 1 and no hint at --help: the command line was right, it just cannot be carried out
    // without QGuiApplication.
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Output, QString());
    QCOMPARE(run.Errors, QStringLiteral("radix: Страницы пишутся только под QGuiApplication.\n"));
}

void tst_CommandLineStreams::printsNumbersInMemory_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // Each number gets the smallest cell that holds it. 300 is past 255 and takes 16 bits; -128
    // fits in 8 by its complement code, though the other two codes reach only to −127. The line
    // without a sign is left out for a negative number. The input is read where "-" stands,
    // between the two arguments.
    QTest::newRow("each number in its own cell, standard input too")
        << QStringList{"--memory", "300", "-", "1.5"} << QByteArray("-128\n") << 0
        << QStringLiteral("300 в 16 битах\n"
                          "прямой код: 0000 0001 0010 1100\n"
                          "обратный код: 0000 0001 0010 1100\n"
                          "дополнительный код: 0000 0001 0010 1100\n"
                          "без знака: 0000 0001 0010 1100\n"
                          "\n"
                          "-128 в 8 битах\n"
                          "прямой код: не представимо (от −127 до 127)\n"
                          "обратный код: не представимо (от −127 до 127)\n"
                          "дополнительный код: 1000 0000\n"
                          "\n"
                          "1.5 в формате double (64 бита)\n"
                          "знак: 0\n"
                          "порядок: 011 1111 1111 (1023 = 0 + 1023)\n"
                          "мантисса: 1000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 "
                          "0000\n"
                          "хранится: 1.5\n")
        << QString();
    // -2 is -1.0 * 2¹, so the sign is 1, the exponent is written as 1 + 127 = 128, and the
    // mantissa, which leaves out the leading 1, is all zeros.
    QTest::newRow("a whole number as float")
        << QStringList{"--memory", "--float", "--", "-2"} << QByteArray() << 0
        << QStringLiteral("-2 в формате float (32 бита)\n"
                          "знак: 1\n"
                          "порядок: 1000 0000 (128 = 1 + 127)\n"
                          "мантисса: 000 0000 0000 0000 0000 0000\n"
                          "хранится: -2\n")
        << QString();
    // The number is 2⁶⁴, one more than the largest that 64 bits hold without a sign. Not fitting
    // is an answer here and not an error, so the text goes to the output and the status is 0.
    QTest::newRow("beyond 64 bits")
        << QStringList{"--memory", "--bits", "64", "18446744073709551616"} << QByteArray() << 0
        << QStringLiteral("18446744073709551616 в 64 битах\n"
                          "прямой код: не представимо (от −9223372036854775807 до "
                          "9223372036854775807)\n"
                          "обратный код: не представимо (от −9223372036854775807 до "
                          "9223372036854775807)\n"
                          "дополнительный код: не представимо (от −9223372036854775808 до "
                          "9223372036854775807)\n"
                          "без знака: не представимо (от 0 до 18446744073709551615)\n")
        << QString();
    // The cell applies to each number by itself: 1.5 falls back to double with a notice on the
    // output, and the 1 after it is shown in 8 bits as asked.
    QTest::newRow("a fraction in an integer cell, shown in double, then a whole number")
        << QStringList{"--memory", "--bits", "8", "1.5", "1"} << QByteArray() << 0
        << QStringLiteral("«1.5» — не целое число, а в ячейке «8 бит» хранятся только целые; "
                          "показано, как его хранит double.\n"
                          "1.5 в формате double (64 бита)\n"
                          "знак: 0\n"
                          "порядок: 011 1111 1111 (1023 = 0 + 1023)\n"
                          "мантисса: 1000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 "
                          "0000\n"
                          "хранится: 1.5\n\n"
                          "1 в 8 битах\nпрямой код: 0000 0001\nобратный код: 0000 0001\n"
                          "дополнительный код: 0000 0001\nбез знака: 0000 0001\n")
        << QString();
    // Past the range of the format there are no bits to show, so this is an error with status 1.
    // The next argument is still looked at and brings its own message.
    QTest::newRow("beyond the range of float and double")
        << QStringList{"--memory", "--float", "1e39", "abc"} << QByteArray() << 1 << QString()
        << QStringLiteral("radix: «1e39» не представимо в формате float (от −3.4028234·10³⁸ до "
                          "3.4028234·10³⁸)\n"
                          "radix: 'abc' is not a valid floating point value.\n");
    QTest::newRow("beyond the range of double")
        << QStringList{"--memory", "1e309"} << QByteArray() << 1 << QString()
        << QStringLiteral("radix: «1e309» не представимо в формате double (от "
                          "−1.7976931·10³⁰⁸ до 1.7976931·10³⁰⁸)\n");
    // The messages are compared whole in this test, so the hint at the end has to be added for the
    // rows with status 2.
    const QString help = QStringLiteral("\nСправка: radix --help\n");
    QTest::newRow("a wrong width")
        << QStringList{"--memory", "--bits", "12", "1"} << QByteArray() << 2 << QString()
        << QStringLiteral("radix: Ячейка «12» не принята: нужно 8, 16, 32 или 64 бита.") + help;
    QTest::newRow("two cells")
        << QStringList{"--memory", "--bits", "8", "--double", "1"} << QByteArray() << 2 << QString()
        << QStringLiteral("radix: Задаётся одна ячейка: --bits, --float или --double.") + help;
    // The cells belong to --memory and --memory excludes the options of the other modes, so both
    // directions are tested: a cell without it, a base beside it and the worksheet beside it.
    QTest::newRow("a cell without --memory")
        << QStringList{"--float", "1"} << QByteArray() << 2 << QString()
        << QStringLiteral("radix: Параметр «--float» действует только вместе с --memory.") + help;
    QTest::newRow("a base beside --memory")
        << QStringList{"--memory", "-b", "2", "1"} << QByteArray() << 2 << QString()
        << QStringLiteral("radix: Параметр «--base» не действует вместе с --memory.") + help;
    QTest::newRow("--memory beside the worksheet")
        << QStringList{"--worksheet", "--memory"} << QByteArray() << 2 << QString()
        << QStringLiteral("radix: Параметр «--memory» не действует вместе с --worksheet.") + help;
    QTest::newRow("no number") << QStringList{"--memory", "--double"} << QByteArray() << 2
                               << QString() << QStringLiteral("radix: Не задано число.") + help;
}

void tst_CommandLineStreams::printsNumbersInMemory()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    const TRun run = RunRadix(arguments, input);
    QTEST(run.Output, "output");
    QTEST(run.Errors, "errors");
    QTEST(run.ExitCode, "exitCode");
    // With the steps, each number's text is the engine's, the one the window copies.
    if (run.ExitCode == 0 && !arguments.contains(QStringLiteral("-"))) {
        // --steps is put in front because some rows hold "--", after which it would be read as a
        // number. Rows that read the input are left out, as this second run gets none, and so are
        // rows that fail.
        const TRun steps = RunRadix(QStringList{QStringLiteral("--steps")} + arguments);
        QVERIFY(steps.Output.startsWith(run.Output.section(QLatin1Char('\n'), 0, 0)));
        QVERIFY(steps.Output.contains(QStringLiteral("\nШаги\n")));
    }
}

namespace {

// The blocks the command line prints, one a number, apart by empty lines.
QStringList Blocks(const QString& output)
{
    return output.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
}

// The line of a block after its label, blanks between bit groups taken out.
QString BitsAfter(const QString& block, const QString& label)
{
    for (const QString& line : block.split(QLatin1Char('\n')))
        if (line.startsWith(label))
            return line.mid(label.size()).section(QStringLiteral(" ("), 0, 0).remove(u' ');
    return QStringLiteral("(no line %1)").arg(label);
}

QString MachineBits(std::uint64_t pattern, int from, int count)
{
    // The highest bit comes first, as in print: for the pattern 1010, from 1 and count 3 it takes
    // bits 3, 2, 1 and gives "101". from + count must not exceed 64, since a longer shift has no
    // defined result.
    QString bits;
    for (int b = from + count - 1; b >= from; --b)
        bits += ((pattern >> b) & 1U) ? u'1' : u'0';
    return bits;
}

} // namespace

// Random whole numbers of every width: the codes the definitions give,
// computed with the machine's own integers.
void tst_CommandLineStreams::printsTheCodesTheDefinitionsGive()
{
    // The seed is fixed, and the standard defines the sequence of this generator, so the numbers
    // are the same on each run and a failure can be repeated.
    std::mt19937_64 random(64);
    for (int width : {8, 16, 32, 64}) {
        QStringList numbers;
        std::vector<std::int64_t> values;
        for (int i = 0; i < 200; ++i) {
            // The size in bits is drawn first and then a number of that size. Drawing numbers
            // evenly would give hardly any small ones. With at least one bit the shift below is at
            // most 63, which is defined.
            const int bits = 1 + static_cast<int>(random() % static_cast<unsigned>(width));
            const std::uint64_t magnitude = random() >> (64 - bits);
            // Every sign and size, the ends of the cell among them.
            const bool negative = random() % 2 == 0;
            // A negative value is half the magnitude, rounded up: 255 in 8 bits gives -(127) - 1 =
            // -128, the lowest end of the cell. A positive one keeps its size, so in 8 bits it
            // reaches 255 and covers numbers that fit only without a sign. At 64 bits it is halved
            // to fit the signed type.
            const std::int64_t value =
                negative ? static_cast<std::int64_t>(0 - (magnitude >> 1)) - (magnitude & 1)
                         : static_cast<std::int64_t>(magnitude >> (bits == 64 ? 1 : 0));
            values.push_back(value);
            numbers << QString::number(value);
        }
        // The numbers follow "--" because about half of them are negative. One run takes all 200
        // of a width, so the blocks have to come back in the same order.
        const TRun run =
            RunRadix(QStringList{"--memory", "--bits", QString::number(width), "--"} + numbers);
        QCOMPARE(run.ExitCode, 0);
        const QStringList blocks = Blocks(run.Output);
        QCOMPARE(blocks.size(), values.size());
        // The lowest width bits set, 255 for 8. Shifting by 64 is not defined, so the full width
        // is written out.
        const std::uint64_t mask = width == 64 ? ~0ULL : (1ULL << width) - 1;
        // The weight of the sign bit, 128 for 8 bits. Magnitudes below it fit in the three signed
        // codes; 128 itself fits only as -128 in the complement code.
        const std::uint64_t half = 1ULL << (width - 1);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::int64_t value = values[i];
            // The sign is removed in unsigned arithmetic: the lowest 64-bit number has no positive
            // counterpart in the signed type, while here it gives 2⁶³ as it should.
            const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                      : static_cast<std::uint64_t>(value);
            const QString& block = blocks[static_cast<qsizetype>(i)];
            // BitsAfter drops the range in parentheses and the blanks, so "не представимо (от −127
            // до 127)" arrives as this single word.
            const QString none = QStringLiteral("непредставимо");
            const auto expect = [&](bool holds, std::uint64_t pattern) {
                return holds ? MachineBits(pattern & mask, 0, width) : none;
            };
            // For -5 in 8 bits the pattern is 256 - 5 = 251, 11111011. The lower bound is written
            // as -(half - 1) - 1 so that it can be computed for 64 bits as well, where half itself
            // does not fit the signed type.
            QCOMPARE(BitsAfter(block, QStringLiteral("дополнительный код: ")),
                     expect(value >= -static_cast<std::int64_t>(half - 1) - 1 &&
                                (value < 0 || magnitude < half),
                            static_cast<std::uint64_t>(value)));
            const bool signedHolds = magnitude < half;
            // The direct code sets the sign bit over the magnitude: -5 is 128 + 5, 10000101. The
            // inverse code below turns each bit of the magnitude over, 11111010; the mask in
            // expect removes the ones above the cell.
            QCOMPARE(BitsAfter(block, QStringLiteral("прямой код: ")),
                     expect(signedHolds, value < 0 ? half | magnitude : magnitude));
            QCOMPARE(BitsAfter(block, QStringLiteral("обратный код: ")),
                     expect(signedHolds, value < 0 ? ~magnitude : magnitude));
            if (value >= 0)
                QCOMPARE(BitsAfter(block, QStringLiteral("без знака: ")),
                         expect(width == 64 || magnitude <= mask, magnitude));
            else
                QVERIFY(!block.contains(QStringLiteral("без знака")));
        }
    }
}

// Random doubles and floats: the sign, exponent and mantissa bits of the
// machine's own value and its exact stored value.
void tst_CommandLineStreams::printsTheMachinesFloatingPointBits()
{
    // Again a fixed seed. Random bit patterns, rather than random numbers, reach the very small
    // and very large exponents as often as the middle ones.
    std::mt19937_64 random(754);
    for (const bool single : {false, true}) {
        QStringList numbers;
        std::vector<std::uint64_t> patterns;
        std::vector<double> values;
        while (numbers.size() < 300) {
            const std::uint64_t bits = single ? random() >> 32 : random();
            const double value =
                single ? double(std::bit_cast<float>(static_cast<std::uint32_t>(bits)))
                       : std::bit_cast<double>(bits);
            // Infinities, NaN and both zeros are drawn again, so the loop runs until 300 usable
            // numbers are found and not for a fixed number of draws.
            if (!std::isfinite(value) || value == 0)
                continue;
            char text[64];
            // Gives the shortest text that reads back as the same value. A float must be written
            // as a float: as a double it would bring digits of its widened value, and the test
            // would no longer type what a user of that format types. No NUL is written, so the
            // length comes from the returned end.
            const auto end = single ? std::to_chars(text, text + sizeof text, float(value)).ptr
                                    : std::to_chars(text, text + sizeof text, value).ptr;
            numbers << QString::fromLatin1(text, end - text);
            patterns.push_back(bits);
            values.push_back(value);
        }
        const TRun run = RunRadix(
            QStringList{"--memory", single ? QStringLiteral("--float") : QStringLiteral("--double"),
                        "--"} +
            numbers);
        QCOMPARE(run.Errors, QString());
        const QStringList blocks = Blocks(run.Output);
        QCOMPARE(blocks.size(), numbers.size());
        const int width = single ? 32 : 64;
        // The widths of the mantissa in the two formats. The exponent lies between it and the sign
        // bit: 32 - 1 - 23 = 8 bits for a float, 64 - 1 - 52 = 11 for a double.
        const int fraction = single ? 23 : 52;
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            const QString& block = blocks[i];
            const std::uint64_t pattern = patterns[static_cast<std::size_t>(i)];
            QCOMPARE(BitsAfter(block, QStringLiteral("знак: ")),
                     MachineBits(pattern, width - 1, 1));
            QCOMPARE(BitsAfter(block, QStringLiteral("порядок: ")),
                     MachineBits(pattern, fraction, width - 1 - fraction));
            QCOMPARE(BitsAfter(block, QStringLiteral("мантисса: ")),
                     MachineBits(pattern, 0, fraction));
            // The rest of the line after the label. It is judged against the double in values,
            // which holds a float exactly, since widening a float loses nothing.
            const QString stored =
                block.section(QStringLiteral("хранится: "), 1).section(u'\n', 0, 0);
            QCOMPARE(QString::fromStdString(reference::CheckStoredValue(
                         values[static_cast<std::size_t>(i)], stored.toStdString())),
                     QString());
        }
    }
}

// The code worksheets of a few variants: with the answers, each answer is
// the code or number the definitions give, worked out with the machine's
// integers; without, "?" stands in its place; with the steps, each line is
// followed by the number's codes as --memory --steps prints them.
void tst_CommandLineStreams::printsTheCodeWorksheets()
{
    // Groups 1 to 5 are the number of the line, the decimal number, the code, its name and the
    // width. The minus is the sign U+2212, not the hyphen of the keyboard.
    const QRegularExpression toCode(
        QStringLiteral("^(\\d+)\\. (−?\\d+)₁₀ → ([01 ]+|\\?) \\((прямой|обратный|дополнительный) "
                       "код, (8|16) бит\\)$"));
    // The same parts in another order: the code is group 2, its name 3, the width 4 and the
    // decimal number 5. The loop picks the groups by kind, so a change to either pattern has to be
    // followed there.
    const QRegularExpression fromCode(
        QStringLiteral("^(\\d+)\\. ([01 ]+) \\((прямой|обратный|дополнительный) код, (8|16) "
                       "бит\\) → (−?\\d+|\\?)₁₀$"));
    // The first and the last variant that are allowed, and one between them.
    for (int variant : {1, 17, 9999}) {
        for (const char* width : {"8", "16"}) {
            for (const char* kind : {"codes", "from-codes"}) {
                const QStringList arguments{"--worksheet", "--variant", QString::number(variant),
                                            "--kind",      kind,        "--bits",
                                            width};
                const TRun answered = RunRadix(arguments + QStringList{"--answers"});
                const TRun plain = RunRadix(arguments);
                QCOMPARE(answered.ExitCode, 0);
                const QStringList lines = answered.Output.split(u'\n', Qt::SkipEmptyParts);
                QCOMPARE(lines.size(), 11);
                QCOMPARE(lines.front(),
                         QStringLiteral("Вариант %1: %2, %3 бит")
                             .arg(variant)
                             .arg(QString::fromUtf8(std::string_view(kind) == "codes" ? "в код"
                                                                                      : "из кода"))
                             .arg(QLatin1String(width)));
                const QStringList questions = plain.Output.split(u'\n', Qt::SkipEmptyParts);
                QCOMPARE(questions.size(), 11);
                const int bits = QString::fromLatin1(width).toInt();
                for (int i = 1; i <= 10; ++i) {
                    const bool codes = std::string_view(kind) == "codes";
                    const QRegularExpressionMatch line =
                        (codes ? toCode : fromCode).match(lines[i]);
                    QVERIFY2(line.hasMatch(), qPrintable(lines[i]));
                    QCOMPARE(line.captured(1).toInt(), i);
                    QString decimal = line.captured(codes ? 2 : 5);
                    const QString code = line.captured(codes ? 3 : 2).remove(u' ');
                    const QString name = line.captured(codes ? 4 : 3);
                    QCOMPARE(line.captured(codes ? 5 : 4).toInt(), bits);
                    // The sign has to be noted first, because the next line takes the minus out of
                    // the text itself.
                    const bool negative = decimal.startsWith(QChar(0x2212));
                    const qint64 magnitude = decimal.remove(QChar(0x2212)).toLongLong();
                    const quint64 mask = (quint64{1} << bits) - 1;
                    // Starts from the complement code, and the two lines after it replace the
                    // pattern for the other codes of a negative number. For -5 in 8 bits that is
                    // 251, then 133 for the direct code or 250 for the inverse one. A number that
                    // is not negative has the same bits in the three codes.
                    quint64 pattern =
                        negative ? (0 - quint64(magnitude)) & mask : quint64(magnitude);
                    if (negative && name == QStringLiteral("прямой"))
                        pattern = (quint64{1} << (bits - 1)) | quint64(magnitude);
                    if (negative && name == QStringLiteral("обратный"))
                        pattern = ~quint64(magnitude) & mask;
                    // The number's own digits have no leading zeros, so 5 is "101" and has to be
                    // filled up to "00000101". The blanks between the groups were removed from the
                    // printed code before.
                    QCOMPARE(code, QString::number(pattern, 2).rightJustified(bits, u'0'));
                    // Without the answers, "?" stands where the answer stood.
                    QString asked = lines[i];
                    // Builds the question from the answered line. In a line from a code the base
                    // ₁₀ stands after the answer and stays, so it is part of both the searched
                    // text and the new one.
                    if (codes)
                        asked.replace(QStringLiteral("→ ") + line.captured(3),
                                      QStringLiteral("→ ?"));
                    else
                        asked.replace(QStringLiteral("→ ") + line.captured(5) +
                                          QStringLiteral("₁₀"),
                                      QStringLiteral("→ ?₁₀"));
                    QCOMPARE(questions[i], asked);
                }
            }
        }
    }
    const TRun steps = RunRadix({"--worksheet", "--variant", "17", "--kind", "codes", "--steps"});
    QCOMPARE(steps.ExitCode, 0);
    // With this option "^" matches at the start of each line, so the first exercise is found below
    // the heading.
    const QRegularExpression number(QStringLiteral("^1\\. (−?\\d+)₁₀"),
                                    QRegularExpression::MultilineOption);
    // The command line takes a typed hyphen, so the minus sign of the worksheet is changed before
    // the number is used as an argument.
    const QString first = number.match(steps.Output).captured(1).replace(QChar(0x2212), u'-');
    // Eight bits are named here and not for the worksheet, so the comparison also fixes 8 as the
    // width the worksheet uses when --bits is not given.
    const TRun memory = RunRadix({"--memory", "--steps", "--bits", "8", "--", first});
    // The same steps as --memory, the number written as the exercise writes it,
    // with the minus sign where --memory keeps the hyphen typed.
    QString asExercise = memory.Output;
    // The replacement works on a copy of first, because replace changes the string it is called on
    // and first is the text being searched for.
    asExercise.replace(first, QString(first).replace(u'-', QChar(0x2212)));
    // The solution must stand whole between the first exercise and the second, with an empty line
    // on either side.
    QVERIFY2(steps.Output.contains(QStringLiteral("\n\n") + asExercise + QStringLiteral("\n2. ")),
             qPrintable(steps.Output.left(400)));
    QVERIFY(!steps.Output.contains(QLatin1Char('-')));
}

// Makes a main function with a QCoreApplication and no windows or fonts. writesPagesOnlyUnderQtGui
// depends on this: under a graphical application its refusal would not come.
QTEST_GUILESS_MAIN(tst_CommandLineStreams)
// The tasks' worksheets: the heading and the lines the engine writes, the
// answer in place of "?" with --answers, each solution after its line with
// --steps, for every task kind and level.
void tst_CommandLineStreams::printsTheTasks_data()
{
    // The engine's kind travels as an int, a type the table of Qt Test can hold without being
    // registered, and is cast back in the test. The row for fractions is made only for a kind that
    // has that level.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("engineKind");
    QTest::addColumn<bool>("fractions");
    for (const radix::TKindRow& row : radix::KindTable())
        for (bool fractions : {false, true})
            if (row.Family == radix::TKindFamily::Task &&
                (!fractions || row.Levels == radix::TKindLevels::WholeAndFraction))
                QTest::addRow("%s%s", row.Option.data(), fractions ? ", fractions" : "")
                    << QString::fromUtf8(row.Option.data()) << static_cast<int>(row.Kind)
                    << fractions;
}

void tst_CommandLineStreams::printsTheTasks()
{
    QFETCH(QString, kind);
    QFETCH(int, engineKind);
    QFETCH(bool, fractions);
    const auto level = fractions ? radix::TExerciseLevel::Fraction : radix::TExerciseLevel::Whole;
    const std::vector<radix::TTask> tasks =
        radix::VariantTasks(17, static_cast<radix::TExerciseKind>(engineKind), level);
    // The bytes from qPrintable live until the end of this statement, which is long enough, since
    // WorksheetArguments makes its own string of them.
    QStringList arguments = WorksheetArguments(17, qPrintable(kind), fractions);
    // Three forms: 0 is the bare sheet, 1 has the answers, 2 has the answers and the solutions.
    for (int form = 0; form < 3; ++form) {
        const bool answers = form > 0;
        const bool steps = form == 2;
        QStringList blocks;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            // The line is broken to the worksheet's width before it is compared, as a task in
            // words can be longer than that. A solution comes after an empty line.
            QString block = QString::fromStdString(radix::WrappedText(
                                radix::TaskLine(static_cast<int>(i + 1), tasks[i], ".", answers),
                                radix::WorksheetLineWidth)) +
                            QLatin1Char('\n');
            if (steps)
                block += QLatin1Char('\n') +
                         QString::fromStdString(radix::WrappedText(
                             radix::TaskSolutionText(tasks[i], "."), radix::WorksheetLineWidth));
            blocks << block;
        }
        const TRun run = RunRadix(
            arguments + (answers ? QStringList{QStringLiteral("--answers")} : QStringList()) +
            (steps ? QStringList{QStringLiteral("--steps")} : QStringList()));
        QCOMPARE(run.Errors, QString());
        QCOMPARE(run.ExitCode, 0);
        // A block already ends with a line end. Without solutions the tasks follow each other
        // directly; with them one more line end makes the empty line between a solution and the
        // next task.
        QCOMPARE(run.Output, QString::fromStdString(radix::WorksheetHeading(
                                 17, static_cast<radix::TExerciseKind>(engineKind), level)) +
                                 QLatin1Char('\n') +
                                 blocks.join(steps ? QStringLiteral("\n") : QString()));
    }
}

namespace {

// The tasks a worksheet prints, each with its broken lines put together again
// and its number left out.
QStringList PrintedTasks(const QString& output)
{
    // A line that starts with a number, a point and a blank begins a task. Headings and
    // instructions do not match it.
    static const QRegularExpression number(QStringLiteral("^\\d+\\. "));
    QStringList tasks;
    bool inTask = false;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        // A broken line goes on after four blanks: "3. abc" followed by "    def" becomes "abc
        // def". The same indent under an instruction is passed over, because inTask is false
        // there, so the text of an instruction cannot get into the task before it.
        const bool goesOn = line.startsWith(QStringLiteral("    "));
        if (goesOn && inTask)
            tasks.back() += QLatin1Char(' ') + line.mid(4);
        else if (!goesOn)
            inTask = line.contains(number);
        if (!goesOn && inTask)
            tasks << QString(line).remove(number);
    }
    return tasks;
}

} // namespace

// A mixed variant's tasks of each kind are those of the kind's own variant
// of the same number, in order, each with its points; each kind's
// instruction stands before its run, the scoring under the tasks.
void tst_CommandLineStreams::printsAPlannedVariantOfEachKindsOwnTasks()
{
    // One entry of the plan. Points are for each task, not for the entry as a whole.
    struct TEntry
    {
        QString Kind;
        bool Fractions;
        int Count;
        int Points;
    };
    // from-decimal stands twice, once for each level, and each entry takes its tasks from the
    // start of its own level's variant. The points add up to 2 + 1 + 4 + 2 + 3 + 2 = 14, the total
    // expected under the tasks.
    const std::vector<TEntry> entries = {
        {"from-decimal", false, 2, 1}, {"from-decimal", true, 1, 1},   {"arithmetic", false, 2, 2},
        {"codes", false, 1, 2},        {"unknown-digit", false, 1, 3}, {"sum", true, 2, 1}};
    QStringList plan;
    // Writes an entry as kind, level, count and points: the second becomes
    // "from-decimal/fractions:1:1".
    for (const TEntry& entry : entries)
        plan << QStringLiteral("%1%2:%3:%4")
                    .arg(entry.Kind, entry.Fractions ? QStringLiteral("/fractions") : QString())
                    .arg(entry.Count)
                    .arg(entry.Points);
    for (int variant : {4, 2027}) {
        const TRun run =
            RunRadix({"--worksheet", "--variant", QString::number(variant), "--answers", "--plan",
                      plan.join(QStringLiteral(", ")), "--title", "Контрольная работа № 2",
                      "--marks", "5:12, 4:9, 3:6"});
        QCOMPARE(run.Errors, QString());
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Output.startsWith(
            QStringLiteral("Контрольная работа № 2\nВариант %1\n").arg(variant)));
        QVERIFY(run.Output.endsWith(QStringLiteral(
            "Всего 14 баллов. Оценка «5» — от 12 баллов, «4» — от 9, «3» — от 6.\n")));
        QStringList expected;
        // Each entry is checked against a run of its kind alone with the same variant number, of
        // which it must take the first Count tasks. The note of the points is added after the
        // answer.
        for (const TEntry& entry : entries) {
            const TRun own =
                RunRadix(WorksheetArguments(variant, qPrintable(entry.Kind), entry.Fractions) +
                         QStringList{QStringLiteral("--answers")});
            QCOMPARE(own.ExitCode, 0);
            // The entries here have 1, 2 or 3 points, for which these two word forms are enough.
            const QString points = entry.Points == 1
                                       ? QStringLiteral(" (1 балл)")
                                       : QStringLiteral(" (%1 балла)").arg(entry.Points);
            for (const QString& task : PrintedTasks(own.Output).mid(0, entry.Count))
                expected << task + points;
        }
        QCOMPARE(PrintedTasks(run.Output), expected);
        // Puts the broken lines together first, as an instruction may be split between two lines
        // and would then not be found.
        const QString joined =
            QString(run.Output).replace(QStringLiteral("\n    "), QStringLiteral(" "));
        // arithmetic has two tasks in the plan but its instruction must appear once, so it stands
        // before the run of tasks and not before each one.
        for (const char* kind : {"arithmetic", "codes", "unknown-digit"})
            QCOMPARE(joined.count(QString::fromStdString(radix::TaskInWords(
                         radix::KindRowOf(kind)->Kind,
                         radix::KindLevels(radix::KindRowOf(kind)->Kind).front()))),
                     1);
    }
}

// A plan file gives the same variant as the plan on the command line, its
// title and scale with it; --title overrides the file's.
void tst_CommandLineStreams::readsThePlanFromAFile()
{
    // The folder is removed with its contents when the object is destroyed, also when a check ends
    // the test early. The name of the file has Cyrillic letters, so it must pass through the
    // arguments unharmed.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("план.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A line with "#" is a comment; the title and the marks have lines with their own labels; each
    // entry has a line to itself, where the command line separates them by commas. The plan is
    // worth 2 + 2 = 4 points, just what the mark 5 asks for.
    file.write("# 8 класс\nЗаголовок: Самостоятельная работа\nОценки: 5:4, 4:3\n"
               "groups:2\nroman:1:2\n");
    // Closed before the run, so that the text is in the file when the command line opens it by its
    // name.
    file.close();
    const QStringList variant{"--worksheet", "--variant", "12"};
    const TRun fromFile = RunRadix(variant + QStringList{"--plan-file", file.fileName()});
    const TRun given =
        RunRadix(variant + QStringList{"--plan", "groups:2, roman:1:2", "--title",
                                       "Самостоятельная работа", "--marks", "5:4, 4:3"});
    QCOMPARE(fromFile.Errors, QString());
    QCOMPARE(fromFile.ExitCode, 0);
    QCOMPARE(fromFile.Output, given.Output);
    const TRun retitled =
        RunRadix(variant + QStringList{"--plan-file", file.fileName(), "--title", "Зачёт"});
    QVERIFY(retitled.Output.startsWith(QStringLiteral("Зачёт\nВариант 12\n")));
}

// Every line of a worksheet with its answers and solutions, of every kind and
// level, is at most 100 characters long; the lines broken to fit it, put
// together again, still hold every exercise with its answer whole.
void tst_CommandLineStreams::keepsWorksheetLinesWithinAHundredCharacters_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("engineKind");
    QTest::addColumn<bool>("fractions");
    // Goes through the whole table, conversions, codes and tasks alike, so a new kind is held to
    // the width without a change here.
    for (const radix::TKindRow& row : radix::KindTable()) {
        for (bool fractions : {false, true}) {
            if (!fractions || row.Levels == radix::TKindLevels::WholeAndFraction)
                QTest::addRow("%s%s", row.Option.data(), fractions ? ", fractions" : "")
                    << QString::fromUtf8(row.Option.data()) << static_cast<int>(row.Kind)
                    << fractions;
        }
    }
}

void tst_CommandLineStreams::keepsWorksheetLinesWithinAHundredCharacters()
{
    QFETCH(QString, kind);
    QFETCH(int, engineKind);
    QFETCH(bool, fractions);
    // Many variants, because a line that is too long may come up only with rare numbers. They are
    // printed in one run, with answers and solutions, which make the longest lines.
    constexpr int Variants = 500;
    QStringList arguments{QStringLiteral("--worksheet"),
                          QStringLiteral("--variants"),
                          QStringLiteral("1-%1").arg(Variants),
                          QStringLiteral("--kind"),
                          kind,
                          QStringLiteral("--answers"),
                          QStringLiteral("--steps")};
    if (fractions)
        arguments << QStringLiteral("--fractions");
    const TRun run = RunRadix(arguments);
    QCOMPARE(run.Errors, QString());
    QCOMPARE(run.ExitCode, 0);
    // The characters are counted as UTF-32 code points. The size of a QString counts UTF-16 units,
    // which is more for characters outside the basic plane.
    for (const QString& line : run.Output.split(QLatin1Char('\n')))
        QVERIFY2(line.toStdU32String().size() <= radix::WorksheetLineWidth, qPrintable(line));

    QString whole = run.Output;
    // A broken line goes on after four blanks, so replacing the line end and the blanks by one
    // blank restores it. This also joins other indented lines, which does no harm, since just the
    // exercise lines are looked for.
    whole.replace(QStringLiteral("\n    "), QStringLiteral(" "));
    const QStringList lines = whole.split(QLatin1Char('\n'));
    const auto itemKind = static_cast<radix::TExerciseKind>(engineKind);
    // The usual level of the kind, or the one with fractions.
    const radix::TExerciseLevel level = radix::KindLevels(itemKind)[fractions ? 1 : 0];
    for (int variant = 1; variant <= Variants; ++variant) {
        std::vector<std::string> answerLines;
        // The engine makes the items again without the command line, and each line with its answer
        // must be found as a whole line. Its place in the output is not checked here.
        const std::vector<radix::TItem> items = radix::VariantItems(variant, itemKind, level);
        for (std::size_t i = 0; i < items.size(); ++i)
            answerLines.push_back(radix::ItemLine(static_cast<int>(i + 1), items[i], ".", true));
        for (const std::string& answerLine : answerLines)
            QVERIFY2(lines.contains(QString::fromStdString(answerLine)),
                     qPrintable(QStringLiteral("variant %1: %2")
                                    .arg(variant)
                                    .arg(QString::fromStdString(answerLine))));
    }
}

#include "tst_commandlinestreams.moc"
