// The message functions of the platform layer: the application title, the
// final point and the text a message box shows. Pure functions, no window.

#include "controls/messages.h"
#include "numbers/conversion_error.h"

#include <QTest>
#include <new>
#include <stdexcept>

// Feeds tables of inputs to the functions that build message texts and titles and compares the
// results exactly. A slot ending in _data fills the rows, and Qt Test then runs the slot of the
// same name once per row, which reads the columns by name, so the names in both must agree. The
// shortening of long text has no table, since part of it is checked by properties of the result.
// The runner at the end makes no application object, so nothing tested here may need a window or
// an event loop.
class tst_Messages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void finalPointRule_data();
    void finalPointRule();
    void exceptionMessage_data();
    void exceptionMessage();
    void applicationTitle_data();
    void applicationTitle();
    void displayedText_data();
    void displayedText();
    void longTextKeepsBothEndsAndWholeCharacters();
};

void tst_Messages::finalPointRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // A point is added when the last character sorts after "." (0x2E), as letters and digits do.
    // The quote (0x27), "!" (0x21), the blank (0x20) and the point itself stay as they are, and
    // empty text stays empty.
    QTest::newRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::newRow("digit") << "base 16"
                           << "base 16.";
    QTest::newRow("quote") << "'a'"
                           << "'a'"; // "'" sorts before "."
    QTest::newRow("point") << "done."
                           << "done.";
    QTest::newRow("exclamation") << "stop!"
                                 << "stop!";
    QTest::newRow("blank") << "x "
                           << "x ";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Messages::finalPointRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(WithFinalPoint(message), shown);
}

void tst_Messages::exceptionMessage_data()
{
    QTest::addColumn<std::exception_ptr>("exception");
    QTest::addColumn<QString>("text");
    using radix::TConversionError;
    QTest::newRow("conversion error")
        << std::make_exception_ptr(TConversionError("'x' is not a valid floating point value"))
        << "'x' is not a valid floating point value.";
    // The length 11 is given because a string built from the bare literal would end at the NUL,
    // after '1. The expected text is one longer for the final point.
    QTest::newRow("conversion error with NUL")
        << std::make_exception_ptr(TConversionError(std::string("'1\0' is bad", 11)))
        << QString::fromUtf8("'1\0' is bad.", 12);
    QTest::newRow("conversion error with its point")
        << std::make_exception_ptr(TConversionError("done.")) << "done.";
    QTest::newRow("standard exception")
        << std::make_exception_ptr(std::runtime_error("Floating point overflow"))
        << "Floating point overflow.";
    QTest::newRow("UTF-8 what()") << std::make_exception_ptr(std::logic_error("основание 1"))
                                  << "основание 1.";
    // The text of bad_alloc::what() is left to the standard library, and this row expects the
    // wording of libstdc++ and libc++.
    QTest::newRow("no memory") << std::make_exception_ptr(std::bad_alloc()) << "std::bad_alloc.";
    // An int has no what() to ask, so a fixed text stands in for it.
    QTest::newRow("not a standard exception") << std::make_exception_ptr(42) << "Unknown error.";
}

// The one way from an exception to the text the window and the command line show.
void tst_Messages::exceptionMessage()
{
    QFETCH(std::exception_ptr, exception);
    QTEST(ExceptionMessageText(exception), "text");
}

void tst_Messages::applicationTitle_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("title");
    // The folder goes, the name ends at its first point, and after the first letter the rest turns
    // to lower case. The first letter keeps its case: rAdIx gives radix, not Radix.
    QTest::newRow("plain") << "/usr/bin/radix"
                           << "radix";
    QTest::newRow("upper case") << "/opt/RADIX.EXE"
                                << "Radix";
    QTest::newRow("mixed") << "rAdIx"
                           << "radix";
    QTest::newRow("two points") << "/tmp/My.Prog.exe"
                                << "My";
    QTest::newRow("Cyrillic") << "/tmp/ПЕРЕВОД"
                              << "Перевод";
}

void tst_Messages::applicationTitle()
{
    QFETCH(QString, programFile);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitleFor(programFile), title);
}

void tst_Messages::displayedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString message = QStringLiteral("'abc' is not a valid floating point value.");
    QTest::newRow("plain") << message << message;
    // A control character becomes its picture at U+2400 plus its code, so tab (9) gives U+2409;
    // DEL has its own at U+2421.
    QTest::newRow("control characters")
        << QStringLiteral("1\u0001\t\n\u007F") << QStringLiteral("1\u2401\u2409\u240A\u2421");
    QTest::newRow("C1 control") << QStringLiteral("a\u0085b") << QStringLiteral("a\uFFFDb");
    QTest::newRow("reordering marks") << QStringLiteral("\u202E1\u200F2\u2066\u061C")
                                      << QStringLiteral("\uFFFD1\uFFFD2\uFFFD\uFFFD");
    QTest::newRow("Cyrillic and symbols")
        << QStringLiteral("основание системы не меньше 2 \u2026 \U0001D7D9")
        << QStringLiteral("основание системы не меньше 2 \u2026 \U0001D7D9");
    const QString run(32, QLatin1Char('9'));
    QTest::newRow("run of 32") << run << run;
    // After 32 characters without a blank a zero width space gives the line a place to break.
    QTest::newRow("run of 33") << run + QLatin1Char('9') << run + QChar(0x200B) + QLatin1Char('9');
    QTest::newRow("blank ends a run")
        << run + QLatin1Char(' ') + run << run + QLatin1Char(' ') + run;
    const QString words = QStringLiteral("ab ").repeated(133) + QLatin1Char('c'); // 400 characters
    QTest::newRow("400 characters whole") << words << words;
}

void tst_Messages::displayedText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(DisplayedMessageText(text), shown);
}

void tst_Messages::longTextKeepsBothEndsAndWholeCharacters()
{
    // Blanks every third character: no break opportunity is added.
    const QString words = QStringLiteral("ab ").repeated(200);
    const QString shortened = DisplayedMessageText(words);
    // 600 characters are over the limit of 400, so 200 from each end stay around the ellipsis.
    QCOMPARE(shortened, words.left(200) + QChar(0x2026) + words.right(200));

    // Characters outside the BMP, two UTF-16 units each: no cut splits one.
    const QString digit = QStringLiteral("\U0001D7D9");
    // The leading letter puts each pair on an odd unit. A head of 200 units would end on unit 199,
    // the first half of a pair, so it has to give way by one.
    const QString digits = QLatin1Char('a') + digit.repeated(250);
    QString shown = DisplayedMessageText(digits);
    // The break places put into the long run are not part of the original, so they go before the
    // comparison.
    shown.remove(QChar(0x200B));
    const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
    QVERIFY(ellipsis > 0);
    const QString head = shown.left(ellipsis);
    const QString tail = shown.mid(ellipsis + 1);
    QVERIFY(digits.startsWith(head));
    QVERIFY(digits.endsWith(tail));
    QVERIFY(head.size() >= 198 && tail.size() >= 198);
    QVERIFY(head.size() <= 200 && tail.size() <= 200);
    // toUcs4() turns a lone surrogate into U+FFFD, so a count of 0 means that no pair was split.
    QCOMPARE(QString(head + tail).toUcs4().count(0xFFFD), 0);
    QVERIFY(!head.back().isHighSurrogate());
    QVERIFY(!tail.front().isLowSurrogate());
}

QTEST_APPLESS_MAIN(tst_Messages)
#include "tst_messages.moc"
