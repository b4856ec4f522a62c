/*
 * Drives the converter window through its widgets and checks the labels, enabled states, focus and
 * message boxes that follow. A number typed into LabeledEdit1 goes through BitBtn1 to Label4,
 * Label5 and Label6 in bases 2, 8 and 16, or through BitBtn3 to Label8 in the base typed into
 * LabeledEdit2. The two check boxes, switched by setModes, decide which of these ways is open, so
 * a test sets the modes before it uses the controls of a group. Windows are opened anew for a test
 * function, and for a row of its data, so no state passes from one to the next. Widgets are looked
 * up by object name, and renaming one breaks the tests that use it.
 */
#include "controls/bitbtn.h"
#include "controls/labelededit.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table from which the slot of the same name takes its values, once for
// a row.
class tst_ConverterWindow : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseClassicStyle(); }
    void init() { QVERIFY(OpenWindows()); }
    void cleanup() { CloseWindows(); }

    void startsInStandardMode();
    void windowHasFixedOuterSize();
    void modeRules_data();
    void modeRules();
    void disabledGroupKeepsItsLook();
    void keyboard_data();
    void keyboard();
    void defaultFrameFollowsTheFocus();
    void tabOrder_data();
    void tabOrder();
    void standardConversionThroughTheWidgets();
    void customConversionThroughTheWidgets();
    void screenReadersTellAlikeControlsApart();
    void clearEmptiesInputsAndResults();
    void invalidNumberShowsErrorBox();
    void baseMessages_data();
    void baseMessages();
    void silentBaseTextsShowNothing();
    void markupIsShownAsPlainText();
    void cutOffResultShowsWholeInTooltip();

private:
    void setModes(bool standard, bool custom);
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
};

// Clicks a check box only if its state differs from the wanted one, so it can be called from any
// mode. A failed QCOMPARE returns from this helper only: the test is marked as failed, but the
// caller goes on.
void tst_ConverterWindow::setModes(bool standard, bool custom)
{
    // Through the mouse, as a user switches them.
    for (auto [name, wanted] : {std::pair{"CheckBox1", standard}, std::pair{"CheckBox2", custom}}) {
        // Near the left edge at half height the click lands on the box itself. The default point
        // is the middle of the widget, which may lie beyond the caption, where a check box ignores
        // clicks.
        auto* box = find<QCheckBox>(name);
        if (box->isChecked() != wanted)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCOMPARE(box->isChecked(), wanted);
    }
}

void tst_ConverterWindow::startsInStandardMode()
{
    QVERIFY(find<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(!find<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(find<QGroupBox>("GroupBox2")->isEnabled());
    QVERIFY(find<TBitBtn>("BitBtn1")->isEnabled());
    QVERIFY(!find<QGroupBox>("GroupBox3")->isEnabled());
    QVERIFY(!find<TBitBtn>("BitBtn3")->isEnabled());
    // The number box has the focus from the start, so a user can type without clicking first.
    QCOMPARE(QApplication::focusWidget(), find<TLabeledEdit>("LabeledEdit1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("системы счисления"));
    QCOMPARE(find<TLabeledEdit>("LabeledEdit1")->labelText(),
             QStringLiteral("Введите основное число"));
    QCOMPARE(find<QAction>("N1")->text(), QStringLiteral("о Программе"));
}

void tst_ConverterWindow::windowHasFixedOuterSize()
{
    // frameGeometry() counts the title bar and borders, so it is the outer size that is pinned;
    // the inner area depends on how thick the frame is.
    QCOMPARE(form->frameGeometry().size(), QSize(403, 520));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    // resize() is held between the minimum and maximum size, so with both equal the request
    // changes nothing.
    form->resize(800, 800);
    QCOMPARE(form->frameGeometry().size(), QSize(403, 520));
    // The attached label stands 3 pixels above its edit box, left edges aligned.
    auto* edit = find<TLabeledEdit>("LabeledEdit1");
    QCOMPARE(edit->EditLabel()->x(), edit->x());
    // QRect::bottom() is the last row inside the label, one less than y plus height, hence the +
    // 1. A label at y 10 with height 13 has its bottom at 22, so with a spacing of 3 the edit box
    // stands at 26.
    QCOMPARE(edit->EditLabel()->geometry().bottom() + 1 + TLabeledEdit::LabelSpacing, edit->y());
}

// The two modes do not exclude each other, so all four combinations are rows, including the one
// with both off.
void tst_ConverterWindow::modeRules_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<bool>("custom");
    QTest::newRow("standard only") << true << false;
    QTest::newRow("custom only") << false << true;
    QTest::newRow("both") << true << true;
    QTest::newRow("none") << false << false;
}

void tst_ConverterWindow::modeRules()
{
    QFETCH(bool, standard);
    QFETCH(bool, custom);
    setModes(standard, custom);
    QCOMPARE(find<QGroupBox>("GroupBox2")->isEnabled(), standard);
    QCOMPARE(find<TBitBtn>("BitBtn1")->isEnabled(), standard);
    QCOMPARE(find<QGroupBox>("GroupBox3")->isEnabled(), custom);
    // isEnabled() is also false when a parent is disabled, so the edit box and the button follow
    // their group without being switched themselves.
    QCOMPARE(find<TLabeledEdit>("LabeledEdit2")->isEnabled(), custom);
    QCOMPARE(find<TBitBtn>("BitBtn3")->isEnabled(), custom);
    // Clear, the menu and the number box work in every mode.
    QVERIFY(find<TBitBtn>("BitBtn2")->isEnabled());
    QVERIFY(find<TLabeledEdit>("LabeledEdit1")->isEnabled());
    QVERIFY(find<QAction>("N1")->isEnabled());
}

void tst_ConverterWindow::disabledGroupKeepsItsLook()
{
    // With both modes off both groups are disabled, yet their labels and the edit box must keep
    // their normal colours instead of turning grey.
    setModes(false, false);
    for (const char* name : {"Label1", "Label4"}) {
        const QPalette look = find<QLabel>(name)->palette();
        // The palette holds the colours of both states, so they can be compared directly, without
        // enabling the group again.
        QCOMPARE(look.color(QPalette::Disabled, QPalette::WindowText),
                 look.color(QPalette::Active, QPalette::WindowText));
    }
    const QPalette edit = find<TLabeledEdit>("LabeledEdit2")->palette();
    QCOMPARE(edit.color(QPalette::Disabled, QPalette::Text),
             edit.color(QPalette::Active, QPalette::Text));
    // The background is checked by value as well, since a disabled edit box would otherwise
    // usually take the grey of the style.
    QCOMPARE(edit.color(QPalette::Disabled, QPalette::Base), QColor(166, 202, 240));
    // The convert button inside the group still looks disabled.
    const QPalette button = find<TBitBtn>("BitBtn3")->palette();
    // Compared with the application's palette, to show that the colours kept for the labels and
    // the edit box have not spread to the button.
    QCOMPARE(button.color(QPalette::Disabled, QPalette::ButtonText),
             QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
    // Without this the check above would prove little: in a palette with the same colour for both
    // states a disabled button would look enabled.
    QVERIFY(button.color(QPalette::Disabled, QPalette::ButtonText) !=
            button.color(QPalette::Active, QPalette::ButtonText));
    // No mouse input reaches the controls of a disabled group.
    QTest::mouseClick(find<TLabeledEdit>("LabeledEdit2"), Qt::LeftButton);
    QVERIFY(QApplication::focusWidget() != find<TLabeledEdit>("LabeledEdit2"));
}

// The rows give the modes, the widget with the focus, the key pressed and the button that must
// answer. Keys and modifiers travel as int and are cast back in keyboard().
void tst_ConverterWindow::keyboard_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("clicked"); // the button clicked, or none

    const int enter = Qt::Key_Return;
    const int esc = Qt::Key_Escape;
    const int none = Qt::NoModifier;
    // Ties a combination of modes to the button Enter reaches from a widget that is not a button.
    // With both modes on it is BitBtn3, although BitBtn1 is enabled too.
    struct TMode
    {
        const char* Name;
        bool Standard;
        bool Custom;
        const char* EnterButton;
    };
    const TMode modes[] = {{"standard", true, false, "BitBtn1"},
                           {"custom", false, true, "BitBtn3"},
                           {"both", true, true, "BitBtn3"},
                           {"none", false, false, ""}};
    // Makes 20 rows: LabeledEdit2 takes part only in the two modes with custom on, which gives 2 +
    // 3 + 3 + 2 places for the focus, each with Enter and Esc. Esc leads to BitBtn2 in all of
    // them, even with no mode on.
    for (const TMode& mode : modes) {
        for (const char* focus : {"LabeledEdit1", "CheckBox1", "LabeledEdit2"}) {
            if (QLatin1String(focus) == QLatin1String("LabeledEdit2") && !mode.Custom)
                continue; // cannot take the focus in a disabled group
            const QByteArray row = QByteArray(mode.Name) + ", focus in " + focus;
            QTest::newRow(row + ", Enter")
                << mode.Standard << mode.Custom << QString::fromLatin1(focus) << enter << none
                << QString::fromLatin1(mode.EnterButton);
            QTest::newRow(row + ", Esc")
                << mode.Standard << mode.Custom << QString::fromLatin1(focus) << esc << none
                << QStringLiteral("BitBtn2");
        }
    }
    // The Enter of the keypad has its own key code and comes with a modifier of its own, so it
    // must not be refused like Shift, Ctrl or Alt below.
    QTest::newRow("Keypad Enter") << true << false << "LabeledEdit1" << int(Qt::Key_Enter)
                                  << int(Qt::KeypadModifier) << "BitBtn1";
    // Enter and Esc count only without these modifiers. The row name holds the modifier in
    // hexadecimal: Shift gives "modifier 2000000".
    for (int held : {int(Qt::ShiftModifier), int(Qt::ControlModifier), int(Qt::AltModifier)}) {
        const QByteArray name = "modifier " + QByteArray::number(held, 16);
        QTest::newRow(name + ", Enter") << true << false << "LabeledEdit1" << enter << held << "";
        QTest::newRow(name + ", Esc") << true << false << "LabeledEdit1" << esc << held << "";
        // Nor does a focused button take Enter with a modifier.
        for (const char* button : {"BitBtn1", "BitBtn2"})
            QTest::newRow(name + ", Enter on focused " + button)
                << true << false << button << enter << held << "";
    }
    // A focused button takes Enter and Space itself; Esc still goes to the cancel button.
    QTest::newRow("focused clear, Enter")
        << true << true << "BitBtn2" << enter << none << "BitBtn2";
    // With both modes on Enter would go to BitBtn3 from the number box; the focus on BitBtn1
    // overrides that.
    QTest::newRow("focused BitBtn1, Enter")
        << true << true << "BitBtn1" << enter << none << "BitBtn1";
    QTest::newRow("focused BitBtn1, Space")
        << true << false << "BitBtn1" << int(Qt::Key_Space) << none << "BitBtn1";
    QTest::newRow("focused BitBtn3, Space")
        << false << true << "BitBtn3" << int(Qt::Key_Space) << none << "BitBtn3";
    QTest::newRow("focused BitBtn1, Esc") << true << false << "BitBtn1" << esc << none << "BitBtn2";
}

// Sends one key to the focused widget and counts the clicks of the three buttons, so a key that
// reaches the wrong button fails as surely as one that reaches none.
void tst_ConverterWindow::keyboard()
{
    QFETCH(bool, standard);
    QFETCH(bool, custom);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, clicked);

    // The modes come before the focus: a widget in a disabled group cannot take it, and clicking
    // the check boxes may move it.
    setModes(standard, custom);
    QWidget* target = form->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);

    // The spies are made after the set-up, so they count only what the key causes. QSignalSpy
    // cannot be copied or moved, hence the pointers in the map.
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3"})
        spies[QLatin1String(name)] =
            std::make_unique<QSignalSpy>(find<TBitBtn>(name), &TBitBtn::clicked);
    QSignalSpy returnPressed(find<TLabeledEdit>("LabeledEdit1"), &QLineEdit::returnPressed);

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Exactly one click for the expected button and none for the others; this also catches two
    // default buttons answering the same Enter.
    for (const auto& [name, spy] : spies)
        QCOMPARE(spy->count(), name == clicked ? 1 : 0);
    // With no mode on, Enter stays with the number box.
    if (clicked.isEmpty() && focus == QLatin1String("LabeledEdit1") && modifiers == Qt::NoModifier)
        QCOMPARE(returnPressed.count(), 1);
}

// BitBtn1 and BitBtn3 are default at the same time when both modes are on. That concerns the frame
// only: the keyboard rows show that Enter then clicks BitBtn3 alone.
void tst_ConverterWindow::defaultFrameFollowsTheFocus()
{
    setModes(true, true);
    auto* convert = find<TBitBtn>("BitBtn1");
    auto* customConvert = find<TBitBtn>("BitBtn3");
    auto* clear = find<TBitBtn>("BitBtn2");
    // No button focused: the OK buttons carry the frame.
    QVERIFY(convert->isDefault() && customConvert->isDefault() && !clear->isDefault());
    // A focused button takes the frame from the others, to match the Enter it would now receive;
    // once the focus is back in an edit box, the frame returns to both.
    clear->setFocus();
    QVERIFY(clear->isDefault() && !convert->isDefault() && !customConvert->isDefault());
    find<TLabeledEdit>("LabeledEdit1")->setFocus();
    QVERIFY(convert->isDefault() && customConvert->isDefault() && !clear->isDefault());
}

// The order lists one full round from the number box. LabeledEdit2 and BitBtn3 are missing in the
// standard row because their group is disabled and Tab passes over it.
void tst_ConverterWindow::tabOrder_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("standard") << false
                              << QStringList{"LabeledEdit1", "CheckBox1", "CheckBox2", "BitBtn2",
                                             "BitBtn1"};
    QTest::newRow("both") << true
                          << QStringList{"LabeledEdit1", "CheckBox1", "CheckBox2", "LabeledEdit2",
                                         "BitBtn3",      "BitBtn2",   "BitBtn1"};
}

void tst_ConverterWindow::tabOrder()
{
    QFETCH(bool, custom);
    QFETCH(QStringList, order);
    setModes(true, custom);
    find<TLabeledEdit>("LabeledEdit1")->setFocus();

    QStringList forward{QApplication::focusWidget()->objectName()};
    // As many steps as there are widgets lead back to the start, so the list gets one name more
    // than the order: in standard mode 5 tabs give 6 names, the first and last both LabeledEdit1.
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, order + QStringList{order.front()}); // wraps round

    // Starts where the forward round ended, at LabeledEdit1. Names are put in front, so the list
    // reads in forward order and can be compared with the same expectation.
    QStringList backward{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        // Shift+Tab arrives from a real keyboard as Backtab with Shift held, so both are sent.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backward, order + QStringList{order.front()}); // the same ring the other way
}

// 10.5 is 8 + 2 + 1/2, which gives 1010.1; in base 8 the half is 4/8, so 12.4, and in base 16 it
// is 8/16, so A.8.
void tst_ConverterWindow::standardConversionThroughTheWidgets()
{
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    QTest::keyClicks(number, QStringLiteral("10.5"));
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(text("Label4"), QStringLiteral("1010.1"));
    QCOMPARE(text("Label5"), QStringLiteral("12.4"));
    QCOMPARE(text("Label6"), QStringLiteral("A.8"));
    // The accessible name joins the base and the value, since a screen reader would otherwise
    // speak a bare number.
    QCOMPARE(find<QLabel>("Label4")->accessibleName(), QStringLiteral("2-ичная: 1010.1"));
    QCOMPARE(find<QLabel>("Label6")->accessibleName(), QStringLiteral("16-ричная: A.8"));
    QCOMPARE(number->accessibleName(), QStringLiteral("Введите основное число"));
    QVERIFY(find<QLabel>("Label4")->textInteractionFlags() & Qt::TextSelectableByMouse);

    // keyClicks() adds to the text already there, so the old number has to go first.
    number->clear();
    QTest::keyClicks(number, QStringLiteral("-255"));
    QTest::mouseClick(find<TBitBtn>("BitBtn1"), Qt::LeftButton);
    // 255 is 15 × 16 + 15, hence FF. The sign stands in front, and a whole number keeps its final
    // point.
    QCOMPARE(text("Label6"), QStringLiteral("-FF."));
}

// 0.5 × 15 is 7.5, which gives the digit 7 and leaves 0.5 again, so the sevens never end and the
// result stops after ten of them. The 10 before the point is A.
void tst_ConverterWindow::customConversionThroughTheWidgets()
{
    // Needed before typing: LabeledEdit2 is disabled in the mode the window starts in.
    setModes(false, true);
    QTest::keyClicks(find<TLabeledEdit>("LabeledEdit1"), QStringLiteral("10.5"));
    QTest::keyClicks(find<TLabeledEdit>("LabeledEdit2"), QStringLiteral("15"));
    QTest::mouseClick(find<TBitBtn>("BitBtn3"), Qt::LeftButton);
    QCOMPARE(text("Label8"), QStringLiteral("A.7777777777"));
    QCOMPARE(find<QLabel>("Label8")->accessibleName(),
             QStringLiteral("пользовательские: A.7777777777"));
    QCOMPARE(find<TLabeledEdit>("LabeledEdit2")->accessibleName(),
             QStringLiteral("основание системы"));
    QCOMPARE(text("Label7"), QString());
}

// The two buttons look alike and the custom group's two lines are both empty
// at first; a screen reader names each apart, while the window shows what it
// always showed.
void tst_ConverterWindow::screenReadersTellAlikeControlsApart()
{
    setModes(true, true);
    // Asks for the name the way a screen reader gets it, through the accessibility interface. A
    // widget without one gives an empty name, which the checks below refuse.
    const auto nameOf = [](QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    };
    // Collected anew in each pass, because the name of a line can change once a result is shown.
    const auto customLines = [&] {
        QStringList names;
        for (QLabel* label : find<QGroupBox>("GroupBox3")->findChildren<QLabel*>())
            names << nameOf(label);
        return names;
    };
    // The first pass sees the empty lines, then converts at its end, so the second pass checks the
    // same rules with a result in Label8.
    for (int converted = 0; converted < 2; ++converted) {
        QStringList buttons;
        for (const char* name : {"BitBtn1", "BitBtn3"}) {
            QCOMPARE(find<TBitBtn>(name)->text(), QStringLiteral("перевести"));
            const QString said = nameOf(find<TBitBtn>(name));
            // The spoken name must begin with the visible caption and a space, so that more words
            // follow to tell the buttons apart.
            QVERIFY2(said.startsWith(QStringLiteral("перевести ")), qPrintable(said));
            buttons << said;
        }
        QVERIFY(buttons[0] != buttons[1]);

        const QStringList lines = customLines();
        // findChildren() searches all levels below the group; a label added anywhere in it changes
        // this count.
        QCOMPARE(lines.size(), 3); // Label7, Label8 and the base's caption
        for (const QString& line : lines) {
            QVERIFY2(!line.isEmpty(), qPrintable(lines.join(u'|')));
            QCOMPARE(lines.count(line), 1);
        }
        QCOMPARE(text("Label7"), QString());

        // Again with the custom result shown.
        find<TLabeledEdit>("LabeledEdit1")->setText(QStringLiteral("10.5"));
        find<TLabeledEdit>("LabeledEdit2")->setText(QStringLiteral("15"));
        find<TBitBtn>("BitBtn3")->click();
        QCOMPARE(text("Label8"), QStringLiteral("A.7777777777"));
    }
}

void tst_ConverterWindow::clearEmptiesInputsAndResults()
{
    setModes(true, true);
    // 12 is 110 in base 3. For the fraction 0.375 × 3 = 1.125 gives 1, then 0.125 × 3 = 0.375
    // gives 0 and brings back the start, so 10 repeats until there are ten digits.
    QTest::keyClicks(find<TLabeledEdit>("LabeledEdit1"), QStringLiteral("12.375"));
    QTest::keyClicks(find<TLabeledEdit>("LabeledEdit2"), QStringLiteral("3"));
    find<TBitBtn>("BitBtn1")->click();
    find<TBitBtn>("BitBtn3")->click();
    QCOMPARE(text("Label8"), QStringLiteral("110.1010101010"));

    // Clears by Esc in the number box instead of a click, which relies on the key reaching
    // BitBtn2.
    QTest::keyClick(find<TLabeledEdit>("LabeledEdit1"), Qt::Key_Escape);
    for (const char* name : {"LabeledEdit1", "LabeledEdit2"})
        QCOMPARE(find<TLabeledEdit>(name)->text(), QString());
    for (const char* name : {"Label4", "Label5", "Label6", "Label8"})
        QCOMPARE(text(name), QString());
    // The name drops the value and the colon too, so a screen reader does not go on reading an old
    // result.
    QCOMPARE(find<QLabel>("Label4")->accessibleName(), QStringLiteral("2-ичная"));
    QVERIFY(find<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(find<QCheckBox>("CheckBox2")->isChecked());
}

void tst_ConverterWindow::invalidNumberShowsErrorBox()
{
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    // A good number is converted first, so that there are results the failed conversion could
    // wrongly change.
    number->setText(QStringLiteral("255"));
    find<TBitBtn>("BitBtn1")->click();
    number->setText(QStringLiteral("abc"));
    // The key is pressed inside the lambda so that the watcher covers the whole time the box is
    // open and can record and close it.
    const TSeenBox box = WatchMessageBox([&] { QTest::keyClick(number, Qt::Key_Return); });
    QVERIFY(box.Seen);
    // The title is the name of this test program, not the caption of the window.
    QCOMPARE(box.Title, QStringLiteral("tst_converterwindow"));
    QCOMPARE(box.Text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QVERIFY(box.ClosedByKey);
    // Every label keeps its text, and the loop goes on.
    QCOMPARE(text("Label4"), QStringLiteral("11111111."));
    QCOMPARE(text("Label6"), QStringLiteral("FF."));

    // The number is well formed but above the largest double, about 1.8e308, so it gets a message
    // of its own instead of the one for invalid text.
    number->setText(QStringLiteral("1e309"));
    QCOMPARE(WatchMessageBox([&] { find<TBitBtn>("BitBtn1")->click(); }).Text,
             QStringLiteral("Floating point overflow."));
    // The base is looked at only on the custom way, so the modes change before the wrong base is
    // tried.
    setModes(false, true);
    number->setText(QStringLiteral("12"));
    find<TLabeledEdit>("LabeledEdit2")->setText(QStringLiteral("1.5"));
    QCOMPARE(WatchMessageBox([&] { find<TBitBtn>("BitBtn3")->click(); }).Text,
             QStringLiteral("'1.5' is not a valid integer value."));
}

void tst_ConverterWindow::baseMessages_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<QString>("message");
    const QString limit = QStringLiteral("     степень  не  больше   16        ");
    const QString belowTwo = QStringLiteral("основание системы не меньше 2");
    QTest::newRow("16, Enter") << "16" << int(Qt::Key_Return) << limit;
    // x10 is 16 in hexadecimal notation, so it gets the same message as the plain 16.
    QTest::newRow("x10, Esc") << "x10" << int(Qt::Key_Escape) << limit;
    QTest::newRow("1") << "1" << int(Qt::Key_Return) << belowTwo;
    // As a signed 32-bit number this is -1, so it falls below two instead of above the limit.
    QTest::newRow("0xFFFFFFFF") << "0xFFFFFFFF" << int(Qt::Key_Escape) << belowTwo;
}

void tst_ConverterWindow::baseMessages()
{
    QFETCH(QString, base);
    QFETCH(int, closeKey);
    QFETCH(QString, message);
    setModes(false, true);
    find<TLabeledEdit>("LabeledEdit1")->setText(QStringLiteral("10.5"));
    // Leaves a known result behind: 10 is 13 in base 7 and 0.5 × 7 = 3.5 repeats the digit 3, so
    // Label8 holds 13.3333333333 before the refused base is tried.
    find<TLabeledEdit>("LabeledEdit2")->setText(QStringLiteral("7"));
    find<TBitBtn>("BitBtn3")->click();
    const QString before = text("Label8");

    find<TLabeledEdit>("LabeledEdit2")->setText(base);
    // The key comes from the row, so that both Enter and Esc are shown to close the box.
    const TSeenBox box =
        WatchMessageBox([&] { find<TBitBtn>("BitBtn3")->click(); }, Qt::Key(closeKey));
    QVERIFY(box.Seen);
    QCOMPARE(box.Text, message); // blanks kept, no final point
    QCOMPARE(box.Title, QStringLiteral("tst_converterwindow"));
    QCOMPARE(box.Icon, QMessageBox::NoIcon);
    QCOMPARE(box.Format, Qt::PlainText);
    QVERIFY(box.ClosedByKey);
    QCOMPARE(text("Label8"), before); // nothing converted
}

void tst_ConverterWindow::silentBaseTextsShowNothing()
{
    setModes(false, true);
    // The number is invalid on purpose. No box about it appears, which shows that these base texts
    // end the conversion before the number is read.
    find<TLabeledEdit>("LabeledEdit1")->setText(QStringLiteral("abc"));
    // The value alone does not decide: +5 and 5 after a blank are dropped silently as well, and 0
    // shows nothing where 1 gets a message.
    for (const char* base : {"", "0", "-2", "+5", "$A", " 5"}) {
        find<TLabeledEdit>("LabeledEdit2")->setText(QLatin1String(base));
        const TSeenBox box = WatchMessageBox([&] { find<TBitBtn>("BitBtn3")->click(); });
        QVERIFY2(!box.Seen, base);
    }
    // Now the other way round: with the number box empty, even a base that is not a number brings
    // no box.
    find<TLabeledEdit>("LabeledEdit1")->clear();
    find<TLabeledEdit>("LabeledEdit2")->setText(QStringLiteral("abc"));
    QVERIFY(!WatchMessageBox([&] { find<TBitBtn>("BitBtn3")->click(); }).Seen);
    QCOMPARE(text("Label8"), QString());
}

void tst_ConverterWindow::markupIsShownAsPlainText()
{
    const QString markup = QStringLiteral("<b>bold</b><img src=x>");
    find<TLabeledEdit>("LabeledEdit1")->setText(markup);
    // The error message quotes the typed text, so the tags end up inside the box.
    const TSeenBox box = WatchMessageBox([&] { find<TBitBtn>("BitBtn1")->click(); });
    // In its default format a message box guesses from the text and would render the tags, hiding
    // what was typed.
    QCOMPARE(box.Format, Qt::PlainText);
    QCOMPARE(box.Text,
             QLatin1Char('\'') + markup + QStringLiteral("' is not a valid floating point value."));
    for (const char* name : {"Label4", "Label8"})
        QCOMPARE(find<QLabel>(name)->textFormat(), Qt::PlainText);
}

void tst_ConverterWindow::cutOffResultShowsWholeInTooltip()
{
    // This is 2 to the power 31, less one, so it is 31 ones in base 2, too wide for Label4, but
    // only eight digits in base 16.
    find<TLabeledEdit>("LabeledEdit1")->setText(QStringLiteral("2147483647"));
    find<TBitBtn>("BitBtn1")->click();
    const QString ones = QString(31, QLatin1Char('1')) + QLatin1Char('.');
    // text() still returns the whole result; only its display is cut off, which is why the tooltip
    // has to repeat it.
    QCOMPARE(text("Label4"), ones);
    // The whole result, then where the working is; a result that fits is not repeated.
    const QString hint = QStringLiteral("Перевод точный; ход перевода — правой кнопкой мыши");
    QCOMPARE(find<QLabel>("Label4")->toolTip(), ones + QLatin1Char('\n') + hint);
    QCOMPARE(find<QLabel>("Label6")->toolTip(), hint); // "7FFFFFFF." fits
}

// Creates the QApplication the widgets need and runs the slots. The .moc file is included below
// because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(tst_ConverterWindow)
#include "tst_converterwindow.moc"
