// Long, odd and malformed pastes into both boxes: each ends in a result or one
// of the system's messages, in a box that fits the screen.

#include "controls/bitbtn.h"
#include "controls/labelededit.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>

namespace {

constexpr int MaxPaste = 32767; // an edit box's maximum length

QString Repeated(const QString& piece, int length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

} // namespace

class tst_HostileInput : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseClassicStyle(); }
    void init() { QVERIFY(OpenWindows()); }
    void cleanup() { CloseWindows(); }
    void paste_data();
    void paste();
    void clearKeepsNoUndoHistory_data();
    void clearKeepsNoUndoHistory();
};

void tst_HostileInput::paste_data()
{
    QTest::addColumn<bool>("intoBase");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // the message, without the final point; empty: none

    const QString number = QStringLiteral(" is not a valid floating point value");
    const QString integer = QStringLiteral(" is not a valid integer value");
    auto quoted = [](const QString& text, const QString& rest) {
        return QLatin1Char('\'') + text + QLatin1Char('\'') + rest;
    };

    const QString digits = Repeated(QStringLiteral("9"), MaxPaste);
    const QString fraction = QStringLiteral("0.") + Repeated(QStringLiteral("1"), MaxPaste - 2);
    const QString letters = Repeated(QStringLiteral("abc"), MaxPaste);
    const QString blanks = Repeated(QStringLiteral(" "), MaxPaste);
    const QString markup = Repeated(QStringLiteral("<b>1</b><script>x</script>"), MaxPaste);
    QTest::newRow("number: digits") << false << digits << quoted(digits, number);
    QTest::newRow("number: long fraction") << false << fraction << QString();
    QTest::newRow("number: letters") << false << letters << quoted(letters, number);
    QTest::newRow("number: blanks") << false << blanks << quoted(blanks, number);
    QTest::newRow("number: markup") << false << markup << quoted(markup, number);
    QTest::newRow("base: digits") << true << digits << quoted(digits, integer);
    QTest::newRow("base: letters") << true << letters << quoted(letters, integer);
    QTest::newRow("base: blanks") << true << blanks << QString(); // ruled out before reading
    QTest::newRow("base: markup") << true << markup << quoted(markup, integer);

    const QString odd[] = {
        QStringLiteral("12\u0001\u0007"),          // control characters
        QStringLiteral("\u202E12.5"),              // right-to-left override
        QStringLiteral("\u05D0\u05D1\u05D2"),      // Hebrew letters
        QStringLiteral("\u0661\u0662"),            // Arabic-Indic digits
        QStringLiteral("1\u0301"),                 // a combining accent
        QString::fromUtf8("\xd0\xce\xc2\xc5\xd0"), // Windows-1251 bytes read as UTF-8
        QStringLiteral("\U0001D7D9"),              // a mathematical digit outside the BMP
    };
    for (const QString& text : odd) {
        const QByteArray name = "odd " + text.toUtf8().toHex();
        QTest::newRow("number: " + name) << false << text << quoted(text, number);
        QTest::newRow("base: " + name) << true << text << quoted(text, integer);
    }
}

void tst_HostileInput::paste()
{
    QFETCH(bool, intoBase);
    QFETCH(QString, text);
    QFETCH(QString, message);

    auto* number = find<TLabeledEdit>("LabeledEdit1");
    auto* base = find<TLabeledEdit>("LabeledEdit2");
    if (intoBase) {
        find<QCheckBox>("CheckBox1")->setChecked(false);
        find<QCheckBox>("CheckBox2")->setChecked(true);
        number->setText(QStringLiteral("10.5"));
    }
    TLabeledEdit* target = intoBase ? base : number;
    target->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(target->text(), text);

    const TSeenBox box = WatchMessageBox([&] { QTest::keyClick(target, Qt::Key_Return); });
    QCOMPARE(box.Seen, !message.isEmpty());
    if (box.Seen) {
        QVERIFY2(box.Screen.contains(box.Frame), "the box leaves the screen");
        QVERIFY(box.Frame.width() <= box.Screen.width() / 2 + 100); // wrapped near half the width
        QCOMPARE(box.Format, Qt::PlainText);
        QVERIFY(box.Copied.contains(message + QLatin1Char('.'))); // copied whole
        // Shown without characters that hide or reorder text; zero width spaces
        // are the box's own places to wrap.
        for (QChar c : box.Text)
            QVERIFY2(c.category() != QChar::Other_Control &&
                         (c.category() != QChar::Other_Format || c == QChar(0x200B)),
                     qPrintable(QString::number(c.unicode(), 16)));
        QVERIFY(box.Text.size() <= 500);
    }

    // Result labels hold results or nothing, never the pasted text.
    static const QRegularExpression result(QStringLiteral("^(-?[0-9A-F]*\\.[0-9A-F]{0,10})?$"));
    for (const char* name : {"Label4", "Label5", "Label6", "Label8"}) {
        const QString shown = find<QLabel>(name)->text();
        QVERIFY2(result.match(shown).hasMatch(), qPrintable(shown.left(40)));
    }
    if (!intoBase && message.isEmpty())
        QCOMPARE(find<QLabel>("Label4")->text(), QStringLiteral(".0001110001"));
}

void tst_HostileInput::clearKeepsNoUndoHistory_data()
{
    QTest::addColumn<bool>("byButton"); // else by Esc
    QTest::newRow("Esc") << false;
    QTest::newRow("clear button") << true;
}

// Each clear after a full paste leaves both boxes empty with no undo history,
// so the cleared texts are not kept and Ctrl+Z brings none back.
void tst_HostileInput::clearKeepsNoUndoHistory()
{
    QFETCH(bool, byButton);
    find<QCheckBox>("CheckBox2")->setChecked(true);
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    auto* base = find<TLabeledEdit>("LabeledEdit2");
    const QString digits = Repeated(QStringLiteral("1234567890"), MaxPaste);
    QGuiApplication::clipboard()->setText(digits);
    for (int cycle = 0; cycle < 50; ++cycle) {
        for (TLabeledEdit* box : {number, base}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->text(), digits);
            QVERIFY(box->isUndoAvailable()); // the paste itself can be undone
        }
        if (byButton)
            find<TBitBtn>("BitBtn2")->click();
        else
            QTest::keyClick(number, Qt::Key_Escape);
        for (TLabeledEdit* box : {number, base}) {
            QCOMPARE(box->text(), QString());
            QVERIFY2(!box->isUndoAvailable(), qPrintable(box->objectName()));
        }
    }
    QTest::keyClick(number, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(number->text(), QString());
}

QTEST_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"
