// The practice window on the offscreen platform, under ru_RU.UTF-8 so that
// fractions are written with the comma: the exercises of a variant (the same
// as the worksheet's), checking answers with the place of the first wrong
// digit, the marks and the tally, the next exercise, the solutions of each
// kind, the keyboard alone, the names screen readers hear, and where the
// window opens. The exercises named here are those of pinned variants; their
// answers are worked out by hand.

#include "commandlinerun.h"
#include "controls/bitbtn.h"
#include "controls/dialogkeys.h"
#include "controls/labelededit.h"
#include "desktop/clearplace.h"
#include "exercises/exercisetexts.h"
#include "exercises/kinds/fromdecimal.h"
#include "exercises/kinds/groups.h"
#include "exercises/kinds/todecimal.h"
#include "exercises/kindtable.h"
#include "exercises/record.h"
#include "memory/memorytext.h"
#include "windows/Unit1.h"
#include "windows/memorywindow.h"
#include "windows/practicewindow.h"
#include "windows/workingwindow.h"
#include "windowtesting.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <set>

namespace {

// The kinds and levels as the window's choosers name them.
const QString FromDecimal = QStringLiteral("из десятичной");
// These texts are also search keys: choose() looks them up with findText(), and the worksheet's
// heading is compared with them. A change of wording in the choosers has to be made here as well.
const QString ToDecimal = QStringLiteral("в десятичную");
const QString Groups = QStringLiteral("между 2, 8 и 16");
const QString Whole = QStringLiteral("целые числа");
const QString Fraction = QStringLiteral("с дробной частью");

// The worksheet's lines, printed by the command line in this process.
// The exercise of a variant into another base, numbered from 1 as the list shows it.
radix::TExercise FromDecimalExercise(int variant, const QString& level, int number)
{
    // The level is told by its text, and whatever is not the fraction text counts as whole
    // numbers. A number outside the list makes at() throw; 0 does so too, because it wraps round
    // to a huge index.
    return radix::VariantExercises(variant, radix::TExerciseKind::FromDecimal,
                                   level == Fraction ? radix::TExerciseLevel::Fraction
                                                     : radix::TExerciseLevel::Whole)
        .at(static_cast<std::size_t>(number - 1));
}

QStringList WorksheetLines(int variant, const QString& kind, bool fractions, bool answers = false,
                           const QStringList& more = {})
{
    QStringList arguments{QStringLiteral("--worksheet"), QStringLiteral("--variant"),
                          QString::number(variant), QStringLiteral("--kind"), kind};
    if (fractions)
        arguments << QStringLiteral("--fractions");
    if (answers)
        arguments << QStringLiteral("--answers");
    arguments << more;
    const TCommandLineRun run = RunCommandLineInProcess(arguments);
    if (run.Status != 0)
        return {FailureText(run)};
    QString output = run.Output;
    // Each line whole, as the window shows it: the command line breaks long
    // ones, each line it goes on with indented.
    output.replace(QStringLiteral("\n    "), QStringLiteral(" "));
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Alt and a Cyrillic letter, the accelerator of a control; QTest's keys are
// ASCII, so the letter goes with its text.
void PressAlt(QWidget* widget, char16_t upperCaseLetter)
{
    // Qt numbers a letter's key by its upper case code point, hence the upper case parameter. The
    // text of the event is the lower case letter, as typed without Shift.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(upperCaseLetter),
                        QString(QChar(upperCaseLetter)).toLower(), Qt::AltModifier);
}

} // namespace

class tst_PracticeWindow : public QObject, private TWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void takesNoAttemptOfATextThatIsNoNumber();
    void initTestCase() { UseClassicStyle(); }
    void init();
    void cleanup();

    void opensOnARandomVariant();
    void listsTheWorksheetsExercises_data();
    void listsTheWorksheetsExercises();
    void checksTheAnswer_data();
    void checksTheAnswer();
    void anEmptyAnswerIsNoAttempt();
    void talliesTheFirstAnswerOfEachExercise();
    void opensOnTheChosenVariant();
    void showsVerdictsAndExercisesWhole();
    void nextGoesOnAndKeepsEachAttempt();
    void showsTheSumOrTheGroups_data();
    void showsTheSumOrTheGroups();
    void showsTheWorkingAtTheFirstWrongDigit_data();
    void showsTheWorkingAtTheFirstWrongDigit();
    void workingWindowLeadsBackToThePractice();
    void solutionWorksOnTheTypedNumberAsFarAsTheExerciseGoes_data();
    void solutionWorksOnTheTypedNumberAsFarAsTheExerciseGoes();
    void worksWithTheKeyboardAlone();
    void tabGoesThroughEveryControl();
    void savesTheVariantShownAsAPdf();
    void printsThroughThePrintDialogWithAPreview();
    void namesForScreenReaders();
    void clearPlace_data();
    void clearPlace();
    void clearOfBoth_data();
    void holdsItsSizeAsKindsAndVerdictsChange();
    void aShortVerdictTakesItsOwnRoomAfterALongOne();
    void describesTheAnswerBoxByItsVerdict();
    void listsEachTaskByWhatTellsItApart_data();
    void listsEachTaskByWhatTellsItApart();
    void namesTheCutAfterTheSeparatorShown();
    void showsALongSolutionWithoutScrolling_data();
    void showsALongSolutionWithoutScrolling();
    void enterAfterARightAnswerGoesOn();
    void solutionLeavesTheFocusInTheAnswerBox();
    void acceleratorsWorkUnderALatinLayout();
    void clearOfBoth();
    void opensFromTheConverterClearOfItsWindows();
    void offersEveryTask_data();
    void offersEveryTask();
    void offersTheCodes_data();
    void offersTheCodes();
    void handsInTheWorkOfAPlan();

private:
    void choose(int variant, const QString& kind, const QString& level);
    void selectExercise(int number);
    void answer(const QString& text);
    QString shownVerdict() const { return child<QLabel>("VerdictLabel")->text(); }
    // The tally as one line.
    QString tally() const
    {
        return child<QLabel>("TallyLabel")->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    QString mark(int number) const;
    // The lines of the exercise list.
    QStringList listedLines() const
    {
        auto* list = child<QTreeWidget>("ExerciseList");
        QStringList lines;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            lines << list->topLevelItem(i)->text(0);
        return lines;
    }
    // The practice window's child with the object name.
    template <typename T> T* child(const char* name) const
    {
        return FindChild<T>(window.get(), name);
    }

    // The window under test, owned here. cleanup() destroys it before the remaining windows are
    // closed, and the converter test drops it early so that the practice window opened from the
    // menu is the only one.
    std::unique_ptr<TPracticeWindow> window;
};

void tst_PracticeWindow::init()
{
    window = std::make_unique<TPracticeWindow>();
    window->show();
    // Focus checks and key presses depend on this wait: without an active window
    // QApplication::focusWidget() is null. If the wait fails, Qt Test skips the body of the test
    // for this row.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_PracticeWindow::cleanup()
{
    // A test that stopped halfway can leave a menu open, and an open popup takes the keyboard and
    // mouse input meant for the windows of the next test.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    window.reset();
    CloseWindows();
}

void tst_PracticeWindow::choose(int variant, const QString& kind, const QString& level)
{
    auto* kindBox = child<QComboBox>("KindBox");
    auto* levelBox = child<QComboBox>("LevelBox");
    // The kind goes first because it decides which levels the other box offers: the codes have
    // widths in bits where the conversions have whole numbers and fractions. Looked up too early,
    // the level text could be missing from the box.
    kindBox->setCurrentIndex(kindBox->findText(kind));
    levelBox->setCurrentIndex(levelBox->findText(level));
    child<QSpinBox>("VariantBox")->setValue(variant);
    // findText() gives -1 for an unknown text and the box then shows no choice, which these
    // comparisons catch. A failed comparison leaves only this helper, so the calling test goes on
    // although it is already marked as failed.
    QCOMPARE(kindBox->currentText(), kind);
    QCOMPARE(levelBox->currentText(), level);
    QCOMPARE(window->Variant(), variant);
}

void tst_PracticeWindow::selectExercise(int number)
{
    auto* list = child<QTreeWidget>("ExerciseList");
    // Exercises are numbered from 1 here, as on the worksheet, while the list's items and
    // CurrentExercise() count from 0.
    list->setCurrentItem(list->topLevelItem(number - 1));
}

// Types the answer into the answer box, as the keyboard does, and presses Enter.
void tst_PracticeWindow::answer(const QString& text)
{
    auto* box = child<QLineEdit>("AnswerBox");
    box->setFocus();
    // Selecting first lets one Backspace empty the box, however long the earlier answer was. With
    // an empty text nothing is typed after that, and Enter is pressed on an empty box.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QString tst_PracticeWindow::mark(int number) const
{
    // Column 1 holds the mark: empty before an attempt, then ✓ or ✗. It tells how the first
    // attempt went, so a later correction does not change it.
    return child<QTreeWidget>("ExerciseList")->topLevelItem(number - 1)->text(1);
}

void tst_PracticeWindow::opensOnARandomVariant()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("тренировка"));
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(child<QSpinBox>("VariantBox")->isVisible());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("AnswerBox"));
    QCOMPARE(child<QTreeWidget>("ExerciseList")->topLevelItemCount(), 10);
    // The index counts from 0, so this is the exercise that selectExercise() and mark() call 1.
    QCOMPARE(window->CurrentExercise(), 0);
    QCOMPARE(tally(), QStringLiteral("верно с первой попытки 0 из 10; с решением 0"));
    // Twenty windows on one variant would be a fixed start, not a random one.
    std::set<int> variants;
    for (int i = 0; i < 20; ++i) {
        const TPracticeWindow another;
        QVERIFY(another.Variant() >= 1 && another.Variant() <= 9999);
        // The set keeps each number once, so its size is the count of different variants drawn.
        // Asking for two is enough to rule out a fixed start, and with an even draw from 9999
        // numbers twenty equal ones are practically impossible.
        variants.insert(another.Variant());
    }
    QVERIFY2(variants.size() > 1, "every window opened on the same variant");
}

// The window's variant N is the worksheet's variant N, line for line.
void tst_PracticeWindow::listsTheWorksheetsExercises_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("option"); // --kind
    for (int variant : {17, 18, 9999}) {
        // Pairs the window's name of a kind with the word the command line takes for it. Three
        // variants, three kinds and two levels make 18 rows, with 9999, the greatest variant the
        // window may open on, among them.
        const std::pair<QString, QString> kinds[] = {{FromDecimal, QStringLiteral("from-decimal")},
                                                     {ToDecimal, QStringLiteral("to-decimal")},
                                                     {Groups, QStringLiteral("groups")}};
        for (const auto& [kind, option] : kinds)
            for (const QString& level : {Whole, Fraction})
                QTest::addRow("%d, %s, %s", variant, qPrintable(option), qPrintable(level))
                    << variant << kind << level << option;
    }
}

void tst_PracticeWindow::listsTheWorksheetsExercises()
{
    QFETCH(int, variant);
    QFETCH(QString, kind);
    QFETCH(QString, level);
    QFETCH(QString, option);
    choose(variant, kind, level);
    const QStringList worksheet = WorksheetLines(variant, option, level == Fraction);
    // The heading and ten exercises. This has to hold before the lines below are taken by index.
    QCOMPARE(worksheet.size(), 11);
    QCOMPARE(worksheet.front(), QStringLiteral("Вариант %1: %2, %3").arg(variant).arg(kind, level));
    QCOMPARE(listedLines(), worksheet.mid(1));
    // The current exercise in textbook form is the first line without its number.
    QVERIFY2(
        worksheet[1].startsWith(QStringLiteral("1. ") + child<QLabel>("ExerciseLabel")->text()),
        qPrintable(child<QLabel>("ExerciseLabel")->text()));
    // The list was found equal to these lines, so a comma here shows that the window uses the
    // regional separator too. The heading is left out because it has a comma of its own between
    // the kind and the level.
    if (level == Fraction)
        QVERIFY2(worksheet.mid(1).join(QLatin1Char('\n')).contains(QLatin1Char(',')),
                 "fractions written with the regional separator");
}

void tst_PracticeWindow::checksTheAnswer_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");

    const QString right = QStringLiteral("Верно");
    // Variant 17, whole numbers from decimal: 1. 34961 → 8891₁₆, 8. 177 → BC₁₅, 9. 778 →
    // 1100001010₂.
    QTest::newRow("right") << 17 << FromDecimal << Whole << 1 << "8891" << right;
    QTest::newRow("right in lower case") << 17 << FromDecimal << Whole << 8 << "bc" << right;
    QTest::newRow("wrong digit of the whole part")
        << 17 << FromDecimal << Whole << 1 << "8991"
        << QStringLiteral("Неверно: 2-я цифра целой части");
    QTest::newRow("first digit wrong") << 17 << FromDecimal << Whole << 2 << "83"
                                       << QStringLiteral("Неверно: 1-я цифра целой части");
    QTest::newRow("a leading zero changes nothing")
        << 17 << FromDecimal << Whole << 9 << "01100001010" << right;
    QTest::newRow("too few digits") << 17 << FromDecimal << Whole << 9 << "110000101"
                                    << QStringLiteral("Неверно: не хватает цифр в целой части");
    QTest::newRow("too many digits") << 17 << FromDecimal << Whole << 9 << "11000010100"
                                     << QStringLiteral("Неверно: лишние цифры в целой части");
    QTest::newRow("not a number in the base")
        << 17 << FromDecimal << Whole << 9 << "1100201010"
        << QStringLiteral("Неверно: не число в системе с основанием 2 — «2» на 5-м месте. Цифра "
                          "«2» не из системы с основанием 2: в ней только цифры 0 и 1.");
    QTest::newRow("remainders read top to bottom")
        << 17 << FromDecimal << Whole << 9 << "101000011"
        << QStringLiteral("Неверно: 2-я цифра целой части. Цифры в обратном порядке: остатки "
                          "читаются снизу вверх.");
    QTest::newRow("a minus too many")
        << 17 << FromDecimal << Whole << 1 << "-8891" << QStringLiteral("Неверно: лишний минус");
    // Variant 1, fractions from decimal: 1. 0,5625 → 0,44₈; 3. 0,6 → 0,66666₁₁ cut after five.
    QTest::newRow("fraction with the comma")
        << 1 << FromDecimal << Fraction << 1 << "0,44" << right;
    QTest::newRow("fraction with the point, no leading zero")
        << 1 << FromDecimal << Fraction << 1 << ".44" << right;
    QTest::newRow("wrong digit after the point")
        << 1 << FromDecimal << Fraction << 1 << "0,45"
        << QStringLiteral("Неверно: 2-я цифра после запятой");
    QTest::newRow("wrong digit after the point typed")
        << 1 << FromDecimal << Fraction << 1 << "0.45"
        << QStringLiteral("Неверно: 2-я цифра после точки");
    QTest::newRow("cut answer, all its digits")
        << 1 << FromDecimal << Fraction << 3 << "0,66666" << right;
    QTest::newRow("cut answer, a digit short")
        << 1 << FromDecimal << Fraction << 3 << "0,6666"
        << QStringLiteral("Неверно: не хватает цифр после запятой");
    QTest::newRow("cut answer rounded up") << 1 << FromDecimal << Fraction << 3 << "0,66667"
                                           << QStringLiteral("Неверно: 5-я цифра после запятой");
    QTest::newRow("cut answer, more digits than asked for")
        << 1 << FromDecimal << Fraction << 3 << "0,6666666"
        << QStringLiteral("Верно; достаточно 5 знаков");
    QTest::newRow("no whole part") << 2 << ToDecimal << Fraction << 1 << ",953125"
                                   << QStringLiteral("Неверно: нет целой части");
    // Variant 4711, whole numbers into decimal: 1. 110101₃ → 334.
    QTest::newRow("into decimal") << 4711 << ToDecimal << Whole << 1 << "334" << right;
    QTest::newRow("into decimal, digits swapped")
        << 4711 << ToDecimal << Whole << 1 << "343"
        << QStringLiteral("Неверно: 2-я цифра целой части");
    // Variant 2, fractions into decimal: 1. 37,75₈ → 31,953125.
    QTest::newRow("fraction into decimal")
        << 2 << ToDecimal << Fraction << 1 << "31.953125" << right;
    // Variant 9999, whole groups: 2. B38₁₆ → 101100111000₂.
    QTest::newRow("groups typed with blanks")
        << 9999 << Groups << Whole << 2 << "1011 0011 1000" << right;
    // Variant 500, fraction groups: 2. 60,6₈ → 110000,11₂.
    QTest::newRow("groups with a trailing zero")
        << 500 << Groups << Fraction << 2 << "110000,110" << right;
}

void tst_PracticeWindow::checksTheAnswer()
{
    QFETCH(int, variant);
    QFETCH(QString, kind);
    QFETCH(QString, level);
    QFETCH(int, exercise);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    choose(variant, kind, level);
    selectExercise(exercise);
    // The exercise starts without a mark, so the one found after the answer comes from this
    // answer.
    QCOMPARE(mark(exercise), QString());
    answer(typed);
    QCOMPARE(shownVerdict(), verdict);
    // The prefix also covers the verdict that adds how many digits are enough. The word for a
    // wrong answer begins with another letter, so it does not match.
    const bool right = verdict.startsWith(QStringLiteral("Верно"));
    QCOMPARE(mark(exercise), right ? QStringLiteral("✓") : QStringLiteral("✗"));
    QCOMPARE(tally(), right ? QStringLiteral("верно с первой попытки 1 из 10; с решением 0")
                            : QStringLiteral("верно с первой попытки 0 из 10; с решением 0"));
    // The other exercises keep no mark.
    for (int other = 1; other <= 10; ++other) {
        if (other != exercise)
            QCOMPARE(mark(other), QString());
    }
    // The answer stays in the box, to be corrected.
    QCOMPARE(child<QLineEdit>("AnswerBox")->text(), typed);
}

void tst_PracticeWindow::anEmptyAnswerIsNoAttempt()
{
    choose(17, FromDecimal, Whole);
    // Blanks alone count as empty too. The window then asks for a number in the base of the
    // exercise and records nothing, neither a mark nor a change in the tally.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        answer(blank);
        QCOMPARE(shownVerdict(), QStringLiteral("Введите ответ: число в системе с основанием 16."));
        QCOMPARE(mark(1), QString());
        QCOMPARE(tally(), QStringLiteral("верно с первой попытки 0 из 10; с решением 0"));
    }
    // Nor does it take back an attempt made before.
    answer(QStringLiteral("8891"));
    // The mark and the tally of the right answer given just before have to outlast an empty one.
    answer(QString());
    QCOMPARE(mark(1), QStringLiteral("✓"));
    QCOMPARE(tally(), QStringLiteral("верно с первой попытки 1 из 10; с решением 0"));
}

void tst_PracticeWindow::talliesTheFirstAnswerOfEachExercise()
{
    choose(17, FromDecimal, Whole);
    const auto tallied = [](int right, int withSolution) {
        return QStringLiteral("верно с первой попытки %1 из 10; с решением %2")
            .arg(right)
            .arg(withSolution);
    };
    // 1. 34961 → 8891₁₆, 2. 87 → 73₁₂, 3. 137 → A7₁₃, 4. 11 → 13₈.
    const std::pair<int, const char*> answers[] = {{1, "8891"}, {2, "73"}, {3, "A8"}, {4, "13"}};
    // The third answer is wrong on purpose: 137 = 10·13 + 7 is A7, and A8 is typed. The other
    // three are right, hence the tally of 3.
    for (const auto& [number, typed] : answers) {
        selectExercise(number);
        answer(QString::fromLatin1(typed));
    }
    QCOMPARE(tally(), tallied(3, 0));
    QCOMPARE(mark(3), QStringLiteral("✗"));
    // Corrected, it is right but not at the first answer; spoilt, it was.
    selectExercise(3);
    answer(QStringLiteral("A7"));
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    QCOMPARE(tally(), tallied(3, 0));
    QCOMPARE(mark(3), QStringLiteral("✗"));
    selectExercise(1);
    // Spoils the last digit of an exercise solved at the first try. Mark and tally stay, but this
    // is now its latest answer, and its verdict is the one expected further down when the variant
    // is shown again.
    answer(QStringLiteral("8890"));
    QCOMPARE(tally(), tallied(3, 0));
    QCOMPARE(mark(1), QStringLiteral("✓"));
    // Its solution seen first, then its answer typed: not solved, counted with the solution.
    const radix::TExercise fifth = radix::VariantExercises(17, radix::TExerciseKind::FromDecimal,
                                                           radix::TExerciseLevel::Whole)[4];
    selectExercise(5);
    // Seeing the solution before answering settles the exercise: the right answer typed after it
    // still gets its verdict, but the mark stays ✗ and the exercise counts in the second figure of
    // the tally.
    child<QPushButton>("SolutionButton")->click();
    answer(QString::fromStdString(fifth.Answer));
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    QCOMPARE(tally(), tallied(3, 1));
    QCOMPARE(mark(5), QStringLiteral("✗"));
    // Another variant, kind or level has marks of its own; coming back finds these.
    for (const auto& change : {std::function<void()>([&] { choose(18, FromDecimal, Whole); }),
                               std::function<void()>([&] { choose(17, Groups, Whole); }),
                               std::function<void()>([&] { choose(17, FromDecimal, Fraction); })}) {
        // Each change alters one of variant, kind and level and leaves the other two, so a store
        // of marks that ignored any one of them would show the old tally here.
        change();
        QCOMPARE(tally(), tallied(0, 0));
        for (int number = 1; number <= 10; ++number)
            QCOMPARE(mark(number), QString());
        QCOMPARE(window->CurrentExercise(), 0);
        QCOMPARE(shownVerdict(), QString());
        // Back at the first set, the window is on exercise 1 again. Its mark comes from the first
        // answer, 8891, and its verdict from the latest one, 8890, whose fourth digit is wrong.
        choose(17, FromDecimal, Whole);
        QCOMPARE(tally(), tallied(3, 1));
        QCOMPARE(mark(1), QStringLiteral("✓"));
        QCOMPARE(mark(3), QStringLiteral("✗"));
        QCOMPARE(shownVerdict(), QStringLiteral("Неверно: 4-я цифра целой части"));
    }
    // The result names the level only for fractions: for whole numbers the kind stands alone, as
    // the two expected texts show.
    QCOMPARE(window->ResultText(),
             QStringLiteral("Вариант 17, из десятичной: верно с первой попытки 3 из 10; "
                            "с решением 1"));
    choose(17, FromDecimal, Fraction);
    QCOMPARE(window->ResultText(), QStringLiteral("Вариант 17, из десятичной, с дробной частью: "
                                                  "верно с первой попытки 0 из 10; с решением 0"));
}

// The variant, kind and level the command line asks for.
void tst_PracticeWindow::opensOnTheChosenVariant()
{
    window->Choose(17, radix::TExerciseKind::Groups, radix::TExerciseLevel::Fraction);
    QCOMPARE(window->Variant(), 17);
    QCOMPARE(child<QComboBox>("KindBox")->currentText(), Groups);
    QCOMPARE(child<QComboBox>("LevelBox")->currentText(), Fraction);
    // The window's first line has to equal the worksheet's for the same variant, kind and level,
    // which shows that the list was filled anew and not just the choosers set.
    const QStringList worksheet = WorksheetLines(17, QStringLiteral("groups"), true);
    QCOMPARE(child<QTreeWidget>("ExerciseList")->topLevelItem(0)->text(0), worksheet.value(1));
    // Without a variant the one shown stays.
    window->Choose(std::nullopt, radix::TExerciseKind::ToDecimal, radix::TExerciseLevel::Whole);
    QCOMPARE(window->Variant(), 17);
    QCOMPARE(child<QComboBox>("KindBox")->currentText(), ToDecimal);

    // Builds a C argument vector with the program name in front and asks for the window's choice.
    // The byte arrays own the text that argv points into, so the first loop has to be finished
    // before the pointers are taken, and the arrays have to outlive the call.
    const auto choice = [](QStringList arguments) {
        arguments.prepend(QStringLiteral("radix"));
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        return PracticeWindowChoice(static_cast<int>(argv.size()), argv.data());
    };
    const auto chosen =
        choice({"--practice", "--variant", "17", "--kind", "to-decimal", "--fractions"});
    QVERIFY(chosen);
    QCOMPARE(chosen->Variant, std::optional<int>(17));
    QCOMPARE(chosen->Kind, radix::TExerciseKind::ToDecimal);
    QCOMPARE(chosen->Level, radix::TExerciseLevel::Fraction);
    // With --practice alone the variant stays unset and kind and level take their defaults, whole
    // numbers from decimal.
    const auto alone = choice({"--practice"});
    QVERIFY(alone && !alone->Variant);
    QCOMPARE(alone->Kind, radix::TExerciseKind::FromDecimal);
    QCOMPARE(alone->Level, radix::TExerciseLevel::Whole);
    // For the codes the level is a width: --bits 16 chooses it, and without --bits it is 8 bits,
    // as the next case shows.
    const auto wide = choice({"--practice", "--kind", "codes", "--bits", "16"});
    QVERIFY(wide);
    QCOMPARE(wide->Kind, radix::TExerciseKind::Codes);
    QCOMPARE(wide->Level, radix::TExerciseLevel::Bits16);
    const auto back = choice({"--practice", "--kind", "from-codes"});
    QVERIFY(back);
    QCOMPARE(back->Kind, radix::TExerciseKind::FromCodes);
    QCOMPARE(back->Level, radix::TExerciseLevel::Bits8);
    // The codes open at the level asked for, and back to a conversion at its usual one.
    window->Choose(17, radix::TExerciseKind::Codes, radix::TExerciseLevel::Bits16);
    QCOMPARE(child<QComboBox>("KindBox")->currentText(), QStringLiteral("в код"));
    QCOMPARE(child<QComboBox>("LevelBox")->currentText(), QStringLiteral("16 бит"));
    QCOMPARE(child<QTreeWidget>("ExerciseList")->topLevelItem(0)->text(0),
             WorksheetLines(17, QStringLiteral("codes"), false, false, {"--bits", "16"}).value(1));
    window->Choose(17, radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Whole);
    QCOMPARE(child<QComboBox>("LevelBox")->currentText(), Whole);
    // Two entries again means that the levels of the codes were replaced on the way back to a
    // conversion, not added to.
    QCOMPARE(child<QComboBox>("LevelBox")->count(), 2);
    // Anything else is the command line's, which refuses it.
    for (const QStringList& other :
         {QStringList{"--practice", "--variant", "0"}, QStringList{"--practice", "--answers"},
          QStringList{"--practice", "10"}, QStringList{"--variant", "17"},
          QStringList{"--practice", "--variant", "1", "--variant", "2"}, QStringList{},
          QStringList{"--practice", "--kind", "codes", "--bits", "32"},
          QStringList{"--practice", "--bits", "8"},
          QStringList{"--practice", "--kind", "codes", "--fractions"}})
        QVERIFY2(!choice(other), qPrintable(other.join(QLatin1Char(' '))));
}

// Verdicts of three lines and the longest exercise line of any variant show
// whole, neither cut nor under the buttons.
void tst_PracticeWindow::showsVerdictsAndExercisesWhole()
{
    auto* verdict = child<QLabel>("VerdictLabel");
    auto* next = child<QPushButton>("NextButton");
    const auto fitsWhole = [verdict, next] {
        return verdict->heightForWidth(verdict->width()) <= verdict->height() &&
               verdict->geometry().bottom() < next->geometry().top();
    };
    // Variant 2503, exercise 8, into base 9.
    choose(2503, FromDecimal, Whole);
    selectExercise(8);
    answer(QStringLiteral("ABCDEFABCDEG"));
    QVERIFY2(fitsWhole(), qPrintable(shownVerdict()));
    for (const char* text :
         {"Неверно: не число в системе с основанием 16 — «G» на 12-м месте",
          "Неверно: не число в системе с основанием 16 — байт 0xFF на 12-м месте",
          "Неверно: не число — второй разделитель «,» на 12-м месте",
          "Неверно: не число — минус на 12-м месте, а не в начале", "Верно; достаточно 6 знаков"}) {
        verdict->setText(QString::fromUtf8(text));
        QVERIFY2(fitsWhole(), text);
    }

    auto* list = child<QTreeWidget>("ExerciseList");
    const QFontMetrics metrics = list->fontMetrics();
    const int margins =
        2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    int widest = 0;
    QString widestLine;
    for (const radix::TKindRow& row : radix::KindTable())
        for (radix::TExerciseLevel level : radix::KindLevels(row.Kind))
            for (int variant = radix::MinVariant;
                 row.Family == radix::TKindFamily::Conversion && variant <= radix::MaxVariant;
                 ++variant) {
                const std::vector<radix::TExercise> exercises =
                    radix::VariantExercises(variant, row.Kind, level);
                for (std::size_t i = 0; i < exercises.size(); ++i) {
                    const QString line = QString::fromStdString(
                        radix::ExerciseLine(static_cast<int>(i + 1), exercises[i], ",", false));
                    if (metrics.horizontalAdvance(line) > widest) {
                        widest = metrics.horizontalAdvance(line);
                        widestLine = line;
                    }
                }
            }
    QVERIFY2(widest + margins <= list->columnWidth(0), qPrintable(widestLine));
    QVERIFY(list->columnWidth(0) + list->columnWidth(1) <= list->viewport()->width());
}

void tst_PracticeWindow::nextGoesOnAndKeepsEachAttempt()
{
    choose(17, FromDecimal, Whole);
    answer(QStringLiteral("8891"));
    auto* next = child<QPushButton>("NextButton");
    next->click();
    QCOMPARE(window->CurrentExercise(), 1);
    QCOMPARE(child<QLabel>("NumberLabel")->text(), QStringLiteral("Упражнение 2 из 10"));
    QCOMPARE(child<QLabel>("ExerciseLabel")->text(), QStringLiteral("87₁₀ → ?₁₂"));
    QCOMPARE(child<QLineEdit>("AnswerBox")->text(), QString());
    QCOMPARE(shownVerdict(), QString());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("AnswerBox"));
    // 87 is 73 in base 12, so this is wrong at the second digit. It is left so, to be found again
    // after the round through all ten.
    answer(QStringLiteral("74"));
    // From index 1 eight steps lead to index 9, the tenth exercise. They pass the others without
    // an answer, which is why the result below counts only one as right.
    for (int i = 0; i < 8; ++i)
        next->click();
    QCOMPARE(window->CurrentExercise(), 9);
    QCOMPARE(child<QLabel>("ExerciseLabel")->text(), QStringLiteral("550₁₀ → ?₃"));
    // After the tenth, the result to read to the teacher; then the first
    // again, with what was typed there.
    const TSeenBox result = WatchMessageBox([&] { next->click(); });
    QVERIFY(result.Seen);
    // Plain text keeps the box from reading any part of the result as markup.
    QCOMPARE(result.Format, Qt::PlainText);
    QCOMPARE(result.Text, QStringLiteral("Вариант 17, из десятичной: верно с первой попытки 1 "
                                         "из 10; с решением 0"));
    QCOMPARE(window->CurrentExercise(), 0);
    QCOMPARE(child<QLineEdit>("AnswerBox")->text(), QStringLiteral("8891"));
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    // Going on from the first exercise has to bring back the second with its wrong answer and
    // verdict, so both are stored for each exercise and not just for the one in view.
    next->click();
    QCOMPARE(child<QLineEdit>("AnswerBox")->text(), QStringLiteral("74"));
    QCOMPARE(shownVerdict(), QStringLiteral("Неверно: 2-я цифра целой части"));
}

void tst_PracticeWindow::showsTheSumOrTheGroups_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("solution");
    QTest::newRow("sum of a whole number")
        << 4711 << ToDecimal << Whole << 1
        << QStringLiteral("110101₃ = 1·3⁵ + 1·3⁴ + 0·3³ + 1·3² + 0·3¹ + 1·3⁰ = "
                          "243 + 81 + 0 + 9 + 0 + 1 = 334\n");
    // 7·8⁻¹ = 0,875 and 5·8⁻² = 0,078125 end, so the sum is written in decimals; the next row
    // shows what happens when they do not.
    QTest::newRow("sum of a fraction")
        << 2 << ToDecimal << Fraction << 1
        << QStringLiteral("37,75₈ = 3·8¹ + 7·8⁰ + 7·8⁻¹ + 5·8⁻² = 24 + 7 + 0,875 + 0,078125 = "
                          "31,953125\n");
    // Thirds and ninths do not end in decimal, so the terms are written as common fractions, and
    // only the last value, 5/9, is given as digits cut with an ellipsis.
    QTest::newRow("sum without end, cut")
        << 2 << ToDecimal << Fraction << 7
        << QStringLiteral("0,12₃ = 1·3⁻¹ + 2·3⁻² = 1/3 + 2/9 = 5/9 = 0,555…\n");
    QTest::newRow("groups of three")
        << 9999 << Groups << Whole << 1 << QStringLiteral("011 001₂\n  3   1₈\n");
    // Each digit stands above the last bit of its group, which takes the blanks in front: B is
    // 1011, 3 is 0011 with its leading zeros, and 8 is 1000.
    QTest::newRow("groups of four from base 16")
        << 9999 << Groups << Whole << 2 << QStringLiteral("   B    3    8₁₆\n1011 0011 1000₂\n");
    // Both parts are grouped outward from the point. The 6 after it is shown as the full group
    // 110, though the answer itself is written 110000,11.
    QTest::newRow("groups both sides of the point")
        << 500 << Groups << Fraction << 2 << QStringLiteral("  6   0,  6₈\n110 000,110₂\n");
}

void tst_PracticeWindow::showsTheSumOrTheGroups()
{
    QFETCH(int, variant);
    QFETCH(QString, kind);
    QFETCH(QString, level);
    QFETCH(int, exercise);
    QFETCH(QString, solution);
    choose(variant, kind, level);
    selectExercise(exercise);
    auto* box = child<QPlainTextEdit>("SolutionBox");
    QCOMPARE(box->toPlainText(), QString());
    answer(QStringLiteral("1"));
    child<QPushButton>("SolutionButton")->click();
    QCOMPARE(box->toPlainText() + QLatin1Char('\n'), solution);
    // The keyboard stays in the answer box.
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("AnswerBox"));
    QVERIFY(!window->SolutionWorkingWindow()); // no working window for these kinds
    // The next exercise starts without it.
    child<QPushButton>("NextButton")->click();
    QCOMPARE(box->toPlainText(), QString());
}

void tst_PracticeWindow::showsTheWorkingAtTheFirstWrongDigit_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("typed"); // empty: not tried
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("table"); // where a row is selected, if any
    // A row of -1 goes with an empty table name and means that no row is to be selected in either
    // table.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");    // the digit's column in that table
    QTest::addColumn<QString>("digit"); // the right digit that row gives

    // 34961 → 8891₁₆: the divisions give 1, 9, 8, 8, the last digit first.
    QTest::newRow("second digit of the whole part")
        << 17 << Whole << 1 << "8991"
        << "34961" << 16 << "DivisionsView" << 2 << 3 << "8";
    // Division gives the digits backwards: 34961 leaves 1, 2185 leaves 9, 136 leaves 8 and 8
    // leaves 8. Of four digits the first therefore stands in row 3, the second in row 2 and the
    // last in row 0.
    QTest::newRow("first digit of the whole part")
        << 17 << Whole << 1 << "9891"
        << "34961" << 16 << "DivisionsView" << 3 << 3 << "8";
    QTest::newRow("last digit of the whole part")
        << 17 << Whole << 1 << "8892"
        << "34961" << 16 << "DivisionsView" << 0 << 3 << "1";
    // Nine digits of ten are typed, so the first one missing is the tenth. That is the first
    // division, 778 : 2 = 389 with remainder 0, in row 0.
    QTest::newRow("a digit missing") << 17 << Whole << 9 << "110000101"
                                     << "778" << 2 << "DivisionsView" << 0 << 3 << "0";
    // 0,5625 → 0,44₈: the multiplications give the digits after the point in order.
    QTest::newRow("second digit after the point")
        << 1 << Fraction << 1 << "0,45"
        << "0,5625" << 8 << "MultiplicationsView" << 1 << 2 << "4";
    // 0,6 → 0,66666₁₁, cut after five.
    QTest::newRow("the fifth digit of a cut answer missing")
        << 1 << Fraction << 3 << "0,6666"
        << "0,6" << 11 << "MultiplicationsView" << 4 << 2 << "6";
    // Without an attempt there is no wrong digit to point at, so the working opens with no row
    // selected.
    QTest::newRow("not tried") << 17 << Whole << 2 << ""
                               << "87" << 12 << "" << -1 << -1 << "";
    QTest::newRow("right") << 17 << Whole << 1 << "8891"
                           << "34961" << 16 << "" << -1 << -1 << "";
    // The four digits of the answer are all right here. The surplus one has no row in the working,
    // so nothing is selected.
    QTest::newRow("extra digits") << 17 << Whole << 1 << "88910"
                                  << "34961" << 16 << "" << -1 << -1 << "";
}

void tst_PracticeWindow::showsTheWorkingAtTheFirstWrongDigit()
{
    QFETCH(int, variant);
    QFETCH(QString, level);
    QFETCH(int, exercise);
    QFETCH(QString, typed);
    QFETCH(QString, number);
    QFETCH(int, base);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, digit);
    choose(variant, FromDecimal, level);
    selectExercise(exercise);
    if (!typed.isEmpty())
        answer(typed);
    child<QPushButton>("SolutionButton")->click();

    TWorkingWindow* working = window->SolutionWorkingWindow();
    QVERIFY(working);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    // The practice window keeps the keyboard.
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QCOMPARE(working->ShownBase(), base);
    const radix::TExercise shownExercise = FromDecimalExercise(variant, level, exercise);
    QCOMPARE(QString::fromStdString(radix::DigitTextWith(shownExercise.Number, ",")), number);
    QCOMPARE(working->WorkingText().toStdString(),
             radix::WorkingText(radix::ExerciseWorking(shownExercise, ",")));
    const QString note = child<QPlainTextEdit>("SolutionBox")->toPlainText();
    QVERIFY2(note.startsWith(QStringLiteral("Решение — в окне «решение упражнения»")),
             qPrintable(note));
    // A whole number has divisions only.
    QCOMPARE(note.contains(QStringLiteral("умножения")), level == Fraction);
    QCOMPARE(working->windowTitle(), QStringLiteral("решение упражнения"));
    for (const char* name : {"DivisionsView", "MultiplicationsView"}) {
        auto* view = working->findChild<QTableView*>(QLatin1String(name));
        const QModelIndexList selected = view->selectionModel()->selectedRows();
        if (table != QLatin1String(name)) {
            QVERIFY2(selected.isEmpty(), name);
            continue;
        }
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front().row(), row);
        QCOMPARE(view->currentIndex().row(), row);
        // The digit column of that row holds the digit the learner got wrong.
        QCOMPARE(view->model()->index(row, column).data().toString(), digit);
        // The working window's focus, once it is brought up.
        QCOMPARE(working->focusWidget(), view);
        QVERIFY2(note.contains(QStringLiteral("%1-я строка").arg(row + 1)), qPrintable(note));
    }
}

void tst_PracticeWindow::workingWindowLeadsBackToThePractice()
{
    choose(17, FromDecimal, Whole);
    child<QPushButton>("SolutionButton")->click();
    TWorkingWindow* working = window->SolutionWorkingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(working));
    // One working window, shown again for the next solution.
    child<QPushButton>("NextButton")->click();
    child<QPushButton>("SolutionButton")->click();
    QCOMPARE(window->SolutionWorkingWindow(), working);
    QCOMPARE(working->ShownBase(), 12);
    working->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(working));
    working->findChild<QPushButton*>(QStringLiteral("PracticeButton"))->click();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(working->isVisible()); // it stays open beside
}

// "Показать решение" on a conversion shows the typed number's working as far
// as the exercise goes: as many digits after the point as a cut exercise asks
// for, to the end otherwise, its result the answer, and no part that tells of
// the stored double (the choices of the base and of the number converted,
// "Почему так", the stored value, the check of its digits, the memory window).
void tst_PracticeWindow::solutionWorksOnTheTypedNumberAsFarAsTheExerciseGoes_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("exercise");
    // For the cut rows the number of digits is part of the exercise. The last two rows have
    // answers that end, one after the point and one without any fraction.
    QTest::newRow("58,7 into 14, cut after 4") << 17 << Fraction << 3;
    QTest::newRow("0,1 into 7, cut after 3") << 17 << Fraction << 1;
    QTest::newRow("0,6 into 11, cut after 5") << 1 << Fraction << 3;
    QTest::newRow("0,5625 into 8, ending") << 1 << Fraction << 1;
    QTest::newRow("34961 into 16, whole") << 17 << Whole << 1;
}

void tst_PracticeWindow::solutionWorksOnTheTypedNumberAsFarAsTheExerciseGoes()
{
    QFETCH(int, variant);
    QFETCH(QString, level);
    QFETCH(int, exercise);
    const radix::TExercise shown = FromDecimalExercise(variant, level, exercise);
    choose(variant, FromDecimal, level);
    selectExercise(exercise);
    child<QPushButton>("SolutionButton")->click();
    TWorkingWindow* working = window->SolutionWorkingWindow();
    QVERIFY(working);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    QVERIFY(working->ShowsTypedNumber());
    QCOMPARE(working->ShownBase(), shown.ToBase);

    const std::size_t point = shown.Answer.find('.');
    const qsizetype fractionDigits =
        point == std::string::npos ? 0 : static_cast<qsizetype>(shown.Answer.size() - point - 1);
    if (shown.IsCut())
        QCOMPARE(fractionDigits, shown.CutDigits);
    auto* multiplications = working->findChild<QTableView*>(QStringLiteral("MultiplicationsView"));
    QCOMPARE(multiplications->model()->rowCount(), fractionDigits);
    QString digits;
    for (int row = 0; row < multiplications->model()->rowCount(); ++row)
        digits += multiplications->model()->index(row, 2).data().toString();
    QCOMPARE(digits.toStdString(),
             point == std::string::npos ? "" : shown.Answer.substr(point + 1));
    const QString result = working->findChild<QLabel*>(QStringLiteral("ResultLabel"))->text();
    // The answer as the exercise writes it, with the window's separator.
    QCOMPARE(result, QStringLiteral("Ответ: ") +
                         QString::fromStdString(radix::DigitTextWith(shown.Answer, ",") +
                                                radix::SubscriptNumber(shown.ToBase)));

    for (const char* hidden :
         {"BaseBox", "ConvertedBox", "ReasonBox", "StoredLabel", "CheckLabel", "MemoryButton"}) {
        auto* part = working->findChild<QWidget*>(QLatin1String(hidden));
        QVERIFY2(part, hidden);
        QVERIFY2(!part->isVisible(), hidden);
    }
    QStringList shownTexts;
    for (const QLabel* label : working->findChildren<QLabel*>())
        if (label->isVisible())
            shownTexts << label->text();
    const QString text = shownTexts.join(QLatin1Char('\n')) + working->WorkingText();
    for (const QString& stored : {QStringLiteral("хранит"), QStringLiteral("хранимое"),
                                  QStringLiteral("Почему так"), QStringLiteral("Проверка")})
        QVERIFY2(!text.contains(stored), qPrintable(stored));
}

// A learner's whole round with keys only, on the focused control each time.
void tst_PracticeWindow::worksWithTheKeyboardAlone()
{
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
    };
    // Alt+В: the variant; typed digits take effect on Enter.
    PressAlt(focused(), u'В');
    QCOMPARE(focused(), child<QSpinBox>("VariantBox"));
    QTest::keyClicks(focused(), QStringLiteral("17"));
    press(Qt::Key_Return);
    QCOMPARE(window->Variant(), 17);
    // Alt+Д and Alt+У: the kind and the level stay whole numbers from decimal.
    PressAlt(focused(), u'Д');
    QCOMPARE(focused(), child<QComboBox>("KindBox"));
    PressAlt(focused(), u'У');
    QCOMPARE(focused(), child<QComboBox>("LevelBox"));
    // Alt+Ж: the list; the arrow keys choose, Enter goes to the answer.
    PressAlt(focused(), u'Ж');
    QCOMPARE(focused(), child<QTreeWidget>("ExerciseList"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(window->CurrentExercise(), 2); // 137 → A7₁₃
    press(Qt::Key_Return);
    QCOMPARE(focused(), child<QLineEdit>("AnswerBox"));
    QTest::keyClicks(focused(), QStringLiteral("a8"));
    press(Qt::Key_Return);
    QCOMPARE(shownVerdict(), QStringLiteral("Неверно: 2-я цифра целой части"));
    // Alt+Р: the working, with the row of the wrong digit in front. A
    // button's accelerator clicks it as the eye can follow, a moment later.
    // The keyboard stays in the answer box.
    PressAlt(focused(), u'Р');
    QTRY_VERIFY(window->SolutionWorkingWindow());
    TWorkingWindow* working = window->SolutionWorkingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(working));
    auto* divisions = working->findChild<QTableView*>(QStringLiteral("DivisionsView"));
    QTRY_COMPARE(focused(), child<QLineEdit>("AnswerBox"));
    QCOMPARE(divisions->currentIndex().row(), 0); // the last digit comes first
    // In the working window, Esc closes it and the practice window is in front again.
    working->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(working));
    press(Qt::Key_Escape);
    QVERIFY(!working->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Alt+О: the answer, corrected; Alt+П checks it as Enter does.
    PressAlt(focused(), u'О');
    QCOMPARE(focused(), child<QLineEdit>("AnswerBox"));
    press(Qt::Key_End); // the answer was left selected, ready to be typed over
    press(Qt::Key_Backspace);
    QTest::keyClick(focused(), Qt::Key_7);
    PressAlt(focused(), u'П');
    QTRY_COMPARE(shownVerdict(), QStringLiteral("Верно"));
    QCOMPARE(tally(), QStringLiteral("верно с первой попытки 0 из 10; с решением 1"));
    // Alt+С: the next exercise, its answer box ready.
    PressAlt(focused(), u'С');
    QTRY_COMPARE(window->CurrentExercise(), 3);
    QCOMPARE(focused(), child<QLineEdit>("AnswerBox"));
    QTest::keyClicks(focused(), QStringLiteral("13"));
    press(Qt::Key_Enter); // the keypad's Enter too
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    QCOMPARE(tally(), QStringLiteral("верно с первой попытки 1 из 10; с решением 1"));
    // Alt+З closes the window.
    PressAlt(focused(), u'З');
    QTRY_VERIFY(!window->isVisible());
}

void tst_PracticeWindow::tabGoesThroughEveryControl()
{
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"AnswerBox", "CheckButton", "SolutionButton", "NextButton",
                                 "SolutionBox", "PrintButton", "PdfButton", "OpenPlanButton",
                                 "HandInButton", "SetButton", "CloseButton", "VariantBox",
                                 "KindBox", "LevelBox", "ExerciseList", "AnswerBox"}));
}

// "Сохранить PDF…" asks for a file and writes the pupil's page of the
// variant shown, which pdftotext reads back: the worksheet's heading and
// lines, the answers nowhere.
void tst_PracticeWindow::savesTheVariantShownAsAPdf()
{
    choose(17, Groups, Fraction);
    const QTemporaryDir folder;
    // The Cyrillic name also tries a path outside ASCII.
    const QString file = folder.filePath(QStringLiteral("вариант.pdf"));
    bool asked = false;
    // Has to be set up before the click, which does not return while the dialog is open. The timer
    // fires in the dialog's own event loop, picks the file and accepts; if another window is in
    // front, asked stays false and the test fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        asked = true;
        dialog->selectFile(file);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    child<QPushButton>("PdfButton")->click();
    QVERIFY(asked);
    QProcess reader;
    // Needs pdftotext on the search path; the dash sends the text to standard output. If the
    // program cannot be started, waitForFinished() returns false and the test fails.
    reader.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished());
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    const QStringList lines = WorksheetLines(17, QStringLiteral("groups"), true);
    QCOMPARE(lines.size(), 11);
    for (const QString& line : lines)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in ") + text));
    // The same worksheet with its answers. None of these lines may stand in the file; the heading
    // is passed over, since it is not an answer.
    const QStringList answers = WorksheetLines(17, QStringLiteral("groups"), true, true);
    for (const QString& line : answers.mid(1))
        QVERIFY(!text.contains(line));
}

// "Печать…" opens Qt's print dialog with its preview of the variant's
// pages, the same as its PDF: painted on a printer that writes a PDF, the
// pages read as "Сохранить PDF…"'s, and the preview has as many.
void tst_PracticeWindow::printsThroughThePrintDialogWithAPreview()
{
    choose(9999, FromDecimal, Whole);
    const QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("вариант.pdf"));
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(saved);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    child<QPushButton>("PdfButton")->click();
    const QString printed = folder.filePath(QStringLiteral("печать.pdf"));
    int pages = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) {
            preview->updatePreview();
            pages = preview->pageCount();
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        emit dialog->paintRequested(&printer);
        dialog->reject();
    });
    child<QPushButton>("PrintButton")->click();
    const auto text = [](const QString& file) {
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), file, QStringLiteral("-")});
        return reader.waitForFinished() && reader.exitCode() == 0
                   ? QString::fromUtf8(reader.readAllStandardOutput())
                   : QString();
    };
    const QString expected = text(saved);
    QVERIFY(expected.contains(QStringLiteral("Вариант 9999")));
    QCOMPARE(text(printed), expected);
    QCOMPARE(pages, static_cast<int>(expected.count(QLatin1Char('\f'))));
}

void tst_PracticeWindow::namesForScreenReaders()
{
    choose(17, FromDecimal, Whole);
    QCOMPARE(AccessibleName(window.get()), QStringLiteral("тренировка"));
    QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
    const std::pair<const char*, const char*> names[] = {{"AnswerBox", "Ответ"},
                                                         {"VariantBox", "Вариант"},
                                                         {"ExerciseList", "Упражнения"},
                                                         {"SolutionBox", "Решение"}};
    for (const auto& [object, name] : names)
        QCOMPARE(AccessibleName(child<QWidget>(object)), QString::fromUtf8(name));
    // A combo box says its choice; its label comes with it as the one it is labelled by.
    const std::pair<const char*, const char*> labelled[] = {
        {"KindBox", "Вид:"}, {"LevelBox", "Уровень:"}, {"AnswerBox", "Ответ:"}};
    for (const auto& [object, label] : labelled) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child<QWidget>(object));
        QStringList labels;
        // Each relation is a pair of an interface and the kind of relation. Collecting all of them
        // shows that the control has exactly one label and that it is the right one.
        for (const auto& [other, relation] : face->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{QString::fromUtf8(label)});
    }
    QCOMPARE(AccessibleName(child<QComboBox>("KindBox")), FromDecimal);
    QAccessibleInterface* exercise =
        QAccessible::queryAccessibleInterface(child<QLabel>("ExerciseLabel"));
    // The name is the exercise as written, while the description says it in words, because the
    // small digits of the bases may be read badly or not at all.
    QCOMPARE(exercise->text(QAccessible::Name), QStringLiteral("34961₁₀ → ?₁₆"));
    QCOMPARE(
        exercise->text(QAccessible::Description),
        QStringLiteral("перевести 34961 из системы с основанием 10 в систему с основанием 16"));

    // Each row of the list says its exercise and its mark in words.
    QAccessibleTableInterface* list =
        QAccessible::queryAccessibleInterface(child<QTreeWidget>("ExerciseList"))->tableInterface();
    QVERIFY(list);
    // Reads a cell as a screen reader does, by row and column, both counted from 0.
    const auto said = [&](int row, int column) {
        return list->cellAt(row, column)->text(QAccessible::Name);
    };
    QCOMPARE(said(0, 0), QStringLiteral("1. 34961₁₀ → ?₁₆, не решено"));
    QCOMPARE(list->columnDescription(0), QStringLiteral("Упражнение"));
    QCOMPARE(list->columnDescription(1), QStringLiteral("Отметка"));
    answer(QStringLiteral("8891"));
    // The first cell carries the state in words after the exercise, so moving down the list is
    // enough to hear it. The mark's own cell says the word too, not the ✓ on the screen.
    QCOMPARE(said(0, 0), QStringLiteral("1. 34961₁₀ → ?₁₆, верно"));
    QCOMPARE(said(0, 1), QStringLiteral("верно"));
    selectExercise(2);
    answer(QStringLiteral("1"));
    QCOMPARE(said(1, 1), QStringLiteral("неверно"));
    // The label's name has to follow its text, so that the verdict spoken is the one shown.
    QCOMPARE(AccessibleName(child<QLabel>("VerdictLabel")), shownVerdict());
    QVERIFY(shownVerdict().startsWith(QStringLiteral("Неверно")));
}

void tst_PracticeWindow::clearPlace_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QList<QRect>>("taken");
    QTest::addColumn<QPoint>("place"); // (-1, -1): none
    const QRect screen(0, 0, 1366, 768);
    const QRect converter(481, 124, 403, 520); // centred
    const QSize practice(430, 440);
    // The first choice is the right side at the same height: 481 + 403 = 884, and 884 + 430 = 1314
    // is still within 1366.
    QTest::newRow("right of the converter")
        << practice << screen << QList<QRect>{converter} << QPoint(884, 124);
    // On the right 1303 + 430 would pass the edge at 1366, so the window goes to the left, at 900
    // - 430 = 470.
    QTest::newRow("left when the right is full")
        << practice << screen << QList<QRect>{QRect(900, 124, 403, 520)} << QPoint(470, 124);
    // At height 500 the window would end at 940, below the screen, so it is raised to 768 - 440 =
    // 328.
    QTest::newRow("raised to stay on the screen")
        << practice << screen << QList<QRect>{QRect(0, 500, 403, 260)} << QPoint(403, 328);
    // Right of the converter stands the working window, and right of that 963 + 430 is more than
    // 1280. The place below the working window is free: 600 + 400 = 1000 fits in 1024.
    QTest::newRow("clear of the converter and the working window beside it")
        << QSize(430, 400) << QRect(0, 0, 1280, 1024)
        << QList<QRect>{QRect(0, 0, 403, 520), QRect(403, 0, 560, 600)} << QPoint(403, 600);
    // The area does not begin at 0, so its right edge is at 1366 + 1280 = 2646. The window from
    // 2203 to 2633 fits, which a check against the width alone would deny.
    QTest::newRow("a second screen to the right")
        << practice << QRect(1366, 0, 1280, 1024) << QList<QRect>{QRect(1800, 200, 403, 520)}
        << QPoint(2203, 200);
    // The converter fills the height, and 254 pixels are left on each side where 430 are needed.
    QTest::newRow("no room anywhere") << practice << QRect(0, 0, 911, 512)
                                      << QList<QRect>{QRect(254, 0, 403, 512)} << QPoint(-1, -1);
    QTest::newRow("larger than the screen")
        << QSize(1500, 900) << screen << QList<QRect>{} << QPoint(-1, -1);
    // The area begins at 32, as under a panel, and the corner meant is that of the area, not of
    // the screen.
    QTest::newRow("nothing taken: the top left corner")
        << practice << QRect(0, 32, 1366, 736) << QList<QRect>{} << QPoint(0, 32);
}

void tst_PracticeWindow::clearPlace()
{
    QFETCH(QSize, outer);
    QFETCH(QRect, area);
    QFETCH(QList<QRect>, taken);
    QFETCH(QPoint, place);
    const std::optional<QPoint> found = ClearPlace(outer, area, taken);
    // No place is written as (-1, -1) in the table. That cannot be mistaken for a found one, since
    // none of the areas reaches below 0.
    QCOMPARE(found.value_or(QPoint(-1, -1)), place);
    if (found) {
        // Checks the rule itself besides the expected point: inside the area and clear of what is
        // taken. Frames that only touch do not intersect, so a window may stand directly against
        // another.
        const QRect frame(*found, outer);
        QVERIFY(area.contains(frame));
        for (const QRect& other : taken)
            QVERIFY(!other.intersects(frame));
    }
}

// The solution beside the practice window and the converter: the exercise,
// the answer, the solution and the converter's number box in view at once
// where the screen has room for them, each window whole on the screen.
void tst_PracticeWindow::clearOfBoth_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("practice");
    QTest::addColumn<QRect>("practiceKept"); // the exercise, the answer and the verdict
    QTest::addColumn<QRect>("converter");
    QTest::addColumn<QList<QRect>>("converterParts"); // inputs and results, number box
    QTest::addColumn<int>("keptPart");                // the part that stays in view; -1: none
    // Where the converter, its working window and the memory window left the
    // practice window: beside the converter, over the memory window.
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << QRect(638, 252, 471, 436)
                                 << QRect(910, 354, 187, 121) << QRect(235, 252, 403, 520)
                                 << QList<QRect>{QRect(260, 311, 349, 408),
                                                 QRect(316, 311, 223, 50)}
                                 << 0;
    QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << QRect(724, 104, 471, 436)
                                << QRect(996, 206, 187, 121) << QRect(321, 104, 403, 520)
                                << QList<QRect>{QRect(346, 163, 349, 408), QRect(402, 163, 223, 50)}
                                << 0;
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QRect(415, 124, 471, 438)
                                << QRect(687, 226, 187, 123) << QRect(12, 124, 403, 520)
                                << QList<QRect>{QRect(37, 183, 349, 408), QRect(93, 183, 223, 50)}
                                << 1;
    QTest::newRow("room beside both")
        << QRect(0, 0, 1920, 1080) << QRect(660, 280, 471, 436) << QRect(932, 382, 187, 121)
        << QRect(257, 280, 403, 520)
        << QList<QRect>{QRect(282, 339, 349, 408), QRect(338, 339, 223, 50)} << 0;
    // 1366 x 768 at 150 %: the practice window and the solution cannot lie
    // side by side.
    QTest::newRow("no room") << QRect(0, 0, 911, 512) << QRect(440, 40, 471, 472)
                             << QRect(700, 140, 190, 130) << QRect(0, 0, 403, 512)
                             << QList<QRect>{QRect(20, 50, 349, 400), QRect(76, 50, 223, 50)} << -1;
}

void tst_PracticeWindow::clearOfBoth()
{
    QFETCH(QRect, area);
    QFETCH(QRect, practice);
    QFETCH(QRect, practiceKept);
    QFETCH(QRect, converter);
    QFETCH(QList<QRect>, converterParts);
    QFETCH(int, keptPart);
    const QSize solution(562, 625);
    const int leastWidth = 520;
    const std::optional<TThreeFrames> found =
        ClearOfBoth(practice, practiceKept, solution, leastWidth, converter, converterParts, area);
    QCOMPARE(found.has_value(), keptPart >= 0);
    if (!found)
        return;
    for (const QRect& frame : {found->Window, found->Companion, found->Other})
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
    QVERIFY(found->Companion.width() >= leastWidth);
    QCOMPARE(found->Companion.height(), solution.height());
    QCOMPARE(found->Window.size(), practice.size());
    QCOMPARE(found->Other.size(), converter.size());
    // The practice window's part where it went, and the converter's.
    const QRect kept = practiceKept.translated(found->Window.topLeft() - practice.topLeft());
    const QRect part =
        converterParts[keptPart].translated(found->Other.topLeft() - converter.topLeft());
    QVERIFY(!found->Companion.intersects(kept));
    QVERIFY(!found->Companion.intersects(part));
    QVERIFY(!found->Window.intersects(part));
    // The larger part wherever it can stay in view.
    if (keptPart > 0) {
        const QRect larger =
            converterParts[0].translated(found->Other.topLeft() - converter.topLeft());
        QVERIFY(found->Companion.intersects(larger) || found->Window.intersects(larger));
    }
    // Nothing moves where the solution has room beside the windows as they are.
    if (area.right() - practice.right() >= solution.width()) {
        QCOMPARE(found->Window, practice);
        QCOMPARE(found->Other, converter);
        QVERIFY(!found->Companion.intersects(practice));
    }
}

// Every kind, level and exercise with a wrong answer and the solution: the
// window never shrinks, and grows at most once after it opened, at once to
// the largest size it needs, every control whole in it.
void tst_PracticeWindow::holdsItsSizeAsKindsAndVerdictsChange()
{
    QSize opened = window->size();
    bool grown = false;
    auto* kindBox = child<QComboBox>("KindBox");
    auto* levelBox = child<QComboBox>("LevelBox");
    QSet<QString> sizes;
    for (int kind = 0; kind < kindBox->count(); ++kind) {
        kindBox->setCurrentIndex(kind);
        for (int level = 0; level < levelBox->count(); ++level) {
            levelBox->setCurrentIndex(level);
            for (int number = 1; number <= 10; number += 3) {
                selectExercise(number);
                answer(QStringLiteral("1"));
                child<QPushButton>("SolutionButton")->click();
                QApplication::processEvents();
                const QSize now = window->size();
                QVERIFY(now.width() >= opened.width() && now.height() >= opened.height());
                if (now != opened && !grown) {
                    grown = true;
                    opened = now;
                } else if (now != opened)
                    sizes << QStringLiteral("%1 x %2 at %3, %4, %5")
                                 .arg(now.width())
                                 .arg(now.height())
                                 .arg(kindBox->currentText(), levelBox->currentText())
                                 .arg(number);
                QVERIFY2(window->minimumSizeHint().width() <= now.width(),
                         qPrintable(kindBox->currentText()));
            }
        }
    }
    QVERIFY2(sizes.isEmpty(), qPrintable(QStringList(sizes.values()).join(QLatin1Char('\n'))));
}

// The answer box is described by the verdict on it, for screen readers,
// each time it changes (its change reaching the reader is tested through
// AT-SPI in tests/accessibility).
void tst_PracticeWindow::describesTheAnswerBoxByItsVerdict()
{
    choose(17, FromDecimal, Whole);
    auto* box = child<QLineEdit>("AnswerBox");
    const radix::TExercise exercise = radix::VariantExercises(17, radix::TExerciseKind::FromDecimal,
                                                              radix::TExerciseLevel::Whole)[0];
    for (const QString& text :
         {QStringLiteral("#"), QString::fromStdString(exercise.Answer) + QStringLiteral("1"),
          QString::fromStdString(exercise.Answer)}) {
        selectExercise(1);
        answer(text);
        QVERIFY(!shownVerdict().isEmpty());
        QCOMPARE(box->accessibleDescription(), shownVerdict());
    }
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    // Another exercise, not tried: no verdict, and none described.
    selectExercise(2);
    QCOMPARE(box->accessibleDescription(), QString());
}

// The verdict's room follows the verdict shown: a long one (a text that is
// no number, with what the box is to hold) takes more lines, a short one
// after it takes the two lines kept again, as it did before, and the window
// keeps the size it grew to.
void tst_PracticeWindow::aShortVerdictTakesItsOwnRoomAfterALongOne()
{
    auto* verdict = child<QLabel>("VerdictLabel");
    for (const QString& kind : {FromDecimal, QStringLiteral("неизвестная цифра")}) {
        choose(17, kind, Whole);
        selectExercise(2);
        answer(QStringLiteral("1"));
        const QString shortText = shownVerdict();
        const int shortRoom = verdict->minimumHeight();
        QVERIFY(shortText.startsWith(QStringLiteral("Неверно")));
        QVERIFY2(verdict->heightForWidth(verdict->width()) <= shortRoom, qPrintable(shortText));
        answer(QStringLiteral("#%1#%1#%1#"));
        QVERIFY2(shownVerdict().startsWith(QStringLiteral("Не число")), qPrintable(shownVerdict()));
        const int longRoom = verdict->minimumHeight();
        QVERIFY2(longRoom > shortRoom, qPrintable(shownVerdict()));
        const QSize grown = window->size();
        answer(QStringLiteral("1"));
        QCOMPARE(shownVerdict(), shortText);
        QCOMPARE(verdict->minimumHeight(), shortRoom);
        QCOMPARE(window->size(), grown);
    }
}

// The list of a variant's tasks, of every kind: no two lines look alike,
// and each fits the list's column, so that what is shown is what the pupil
// reads (the view cuts nothing more).
// A row for each task kind of the table, by its --kind name.
void AddTaskKindRows()
{
    QTest::addColumn<int>("kind");
    for (const radix::TKindRow& row : radix::KindTable())
        if (row.Family == radix::TKindFamily::Task)
            QTest::addRow("%s", row.Option.data()) << static_cast<int>(row.Kind);
}

void tst_PracticeWindow::listsEachTaskByWhatTellsItApart_data()
{
    AddTaskKindRows();
}

void tst_PracticeWindow::listsEachTaskByWhatTellsItApart()
{
    QFETCH(int, kind);
    auto* kindBox = child<QComboBox>("KindBox");
    kindBox->setCurrentIndex(kindBox->findData(kind));
    auto* list = child<QTreeWidget>("ExerciseList");
    const QFontMetrics metrics = list->fontMetrics();
    const int margins =
        2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int variant : {1, 17, 201, 256, 2503, 9999}) {
        child<QSpinBox>("VariantBox")->setValue(variant);
        const QStringList lines = listedLines();
        QCOMPARE(lines.size(), 10);
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(metrics.horizontalAdvance(lines[i]) + margins <= list->columnWidth(0),
                     qPrintable(lines[i]));
            // Told apart without the number each line begins with.
            const QString shown = lines[i].section(QLatin1Char(' '), 1);
            for (int j = 0; j < i; ++j)
                QVERIFY2(shown != lines[j].section(QLatin1Char(' '), 1),
                         qPrintable(QStringLiteral("variant %1: %2 / %3")
                                        .arg(variant)
                                        .arg(lines[j], lines[i])));
        }
    }
}

// The line under a cut exercise names the separator the exercise is
// written with: "после запятой" under a comma, "после точки" under a point
// (this test runs in both locales).
void tst_PracticeWindow::namesTheCutAfterTheSeparatorShown()
{
    const QString separator = QLocale::system().decimalPoint();
    int cuts = 0;
    for (int variant = 1; variant <= 40; ++variant) {
        const std::vector<radix::TExercise> exercises = radix::VariantExercises(
            variant, radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Fraction);
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            if (!exercises[i].IsCut())
                continue;
            choose(variant, FromDecimal, Fraction);
            selectExercise(static_cast<int>(i) + 1);
            const QString shown = child<QLabel>("ExerciseLabel")->text();
            QVERIFY2(shown.contains(separator), qPrintable(shown));
            const QString word = shown.contains(QLatin1Char(',')) ? QStringLiteral("запятой")
                                                                  : QStringLiteral("точки");
            QCOMPARE(child<QLabel>("CutLabel")->text(),
                     QStringLiteral("Ответ до %1-й цифры после %2, без округления.")
                         .arg(exercises[i].CutDigits)
                         .arg(word));
            ++cuts;
            break;
        }
    }
    QVERIFY2(cuts >= 5, "too few cut exercises were shown");
}

// A solution of many lines (a product in columns takes eleven) is shown
// whole in its box, where the screen has room for it: the box scrolls only
// where the window has grown to the screen's height.
void tst_PracticeWindow::showsALongSolutionWithoutScrolling_data()
{
    AddTaskKindRows();
}

void tst_PracticeWindow::showsALongSolutionWithoutScrolling()
{
    QFETCH(int, kind);
    const auto taskKind = static_cast<radix::TExerciseKind>(kind);
    auto* kindBox = child<QComboBox>("KindBox");
    kindBox->setCurrentIndex(kindBox->findData(kind));
    auto* box = child<QPlainTextEdit>("SolutionBox");
    const QRect room = window->screen()->availableGeometry();
    int longest = 0;
    for (int variant : {5, 17, 2503}) {
        child<QSpinBox>("VariantBox")->setValue(variant);
        const std::vector<radix::TTask> tasks =
            radix::VariantTasks(variant, taskKind, radix::KindLevels(taskKind).front());
        for (int number = 1; number <= 10; ++number) {
            selectExercise(number);
            child<QPushButton>("SolutionButton")->click();
            QApplication::processEvents();
            const QString solution = QString::fromStdString(
                radix::TaskSolutionText(tasks[static_cast<std::size_t>(number - 1)], ","));
            QCOMPARE(box->toPlainText() + QLatin1Char('\n'), solution);
            const auto lines = solution.count(QLatin1Char('\n'));
            longest = std::max(longest, static_cast<int>(lines));
            const bool whole = box->verticalScrollBar()->maximum() == 0;
            const bool screenHigh = window->frameGeometry().height() >= room.height() - 8;
            QVERIFY2(whole || screenHigh,
                     qPrintable(QStringLiteral("%1 lines, box %2 px, window %3 px")
                                    .arg(lines)
                                    .arg(box->height())
                                    .arg(window->height())));
            QVERIFY(window->frameGeometry().height() <= room.height());
        }
    }
    if (taskKind == radix::TExerciseKind::Arithmetic)
        QVERIFY2(longest >= 11, "no solution of eleven lines was tried");
}

// Enter on an answer found right goes on to the next exercise; it never
// checks that answer again, nor does it go on after a wrong one or after the
// answer was changed.
void tst_PracticeWindow::enterAfterARightAnswerGoesOn()
{
    choose(17, FromDecimal, Whole);
    auto* box = child<QLineEdit>("AnswerBox");
    answer(QStringLiteral("8890"));
    QVERIFY(shownVerdict().startsWith(QStringLiteral("Неверно")));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(window->CurrentExercise(), 0);
    answer(QStringLiteral("8891"));
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    const QString tallied = tally();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(window->CurrentExercise(), 1);
    QCOMPARE(tally(), tallied);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), QString());
    // Right, then changed: Enter checks the new answer.
    answer(QStringLiteral("73"));
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_2);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(window->CurrentExercise(), 1);
    QVERIFY(shownVerdict().startsWith(QStringLiteral("Неверно")));
    // After the tenth, the result, titled for the practice.
    selectExercise(10);
    answer(QString::fromStdString(FromDecimalExercise(17, Whole, 10).Answer));
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    const TSeenBox result = WatchMessageBox([&] { QTest::keyClick(box, Qt::Key_Return); });
    QVERIFY(result.Seen);
    QCOMPARE(result.Title, QStringLiteral("Тренировка"));
    QCOMPARE(window->CurrentExercise(), 0);
}

// "Показать решение" shows the solution and leaves the keyboard in the
// answer box, whichever window the solution is in.
void tst_PracticeWindow::solutionLeavesTheFocusInTheAnswerBox()
{
    auto* box = child<QLineEdit>("AnswerBox");
    for (const QString& kind : {FromDecimal, ToDecimal}) {
        choose(17, kind, Whole);
        answer(QStringLiteral("1"));
        child<QPushButton>("SolutionButton")->click();
        QTRY_VERIFY(QApplication::activeWindow() == window.get());
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY2(!child<QPlainTextEdit>("SolutionBox")->toPlainText().isEmpty(), qPrintable(kind));
    }
    QVERIFY(window->SolutionWorkingWindow() && window->SolutionWorkingWindow()->isVisible());
}

// Alt and the Latin letter on the key of a Cyrillic accelerator does what
// the accelerator does, as under a Latin keyboard layout; the Latin
// accelerator of its own, Alt+F for "Сохранить PDF", is left to it.
void tst_PracticeWindow::acceleratorsWorkUnderALatinLayout()
{
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto alt = [&](Qt::Key key) { QTest::keyClick(focused(), key, Qt::AltModifier); };
    choose(17, FromDecimal, Whole);
    alt(Qt::Key_D); // В
    QCOMPARE(focused(), child<QSpinBox>("VariantBox"));
    alt(Qt::Key_L); // Д
    QCOMPARE(focused(), child<QComboBox>("KindBox"));
    alt(Qt::Key_Semicolon); // Ж
    QCOMPARE(focused(), child<QTreeWidget>("ExerciseList"));
    alt(Qt::Key_J); // О
    QCOMPARE(focused(), child<QLineEdit>("AnswerBox"));
    QTest::keyClicks(focused(), QStringLiteral("8891"));
    QCOMPARE(child<QLineEdit>("AnswerBox")->text(), QStringLiteral("8891"));
    alt(Qt::Key_G); // П
    QTRY_COMPARE(shownVerdict(), QStringLiteral("Верно"));
    alt(Qt::Key_C); // С
    QTRY_COMPARE(window->CurrentExercise(), 1);
    answer(QStringLiteral("1"));
    alt(Qt::Key_H); // Р
    QTRY_VERIFY(window->SolutionWorkingWindow() && window->SolutionWorkingWindow()->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    // No letter is typed into the answer box on the way.
    QCOMPARE(child<QLineEdit>("AnswerBox")->text(), QStringLiteral("1"));
    QCOMPARE(CyrillicOnSameKey(QLatin1Char('h')), QChar(u'Р'));
    QCOMPARE(CyrillicOnSameKey(QLatin1Char('1')), QChar());
    alt(Qt::Key_P); // З
    QTRY_VERIFY(!window->isVisible());
}

// "Тренировка…" in the number box's menu, and the working window's button,
// open one practice window, clear of the converter and its working window.
void tst_PracticeWindow::opensFromTheConverterClearOfItsWindows()
{
    window.reset();
    QVERIFY(OpenWindows());
    const QRect area = form->screen()->availableGeometry();
    form->move(area.topLeft());
    auto* number = find<TLabeledEdit>("LabeledEdit1");
    number->setText(QStringLiteral("10"));
    find<TBitBtn>("BitBtn1")->click();

    QAction* working = MenuItem(OpenContextMenu(number, QContextMenuEvent::Keyboard),
                                QStringLiteral("&Ход перевода…"));
    QVERIFY(working);
    working->trigger();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    TWorkingWindow* workingWindow = TopLevel<TWorkingWindow>();
    QVERIFY(workingWindow && QTest::qWaitForWindowExposed(workingWindow));

    const QMenu* menu = OpenContextMenu(number, QContextMenuEvent::Keyboard);
    QVERIFY(menu);
    QAction* practice = MenuItem(menu, QStringLiteral("&Тренировка…"));
    QVERIFY(practice);
    // "Тренировка…" comes after "Ход перевода…" and "Число в памяти…", and
    // only there, "Контрольная…" last.
    const QList<QAction*> items = menu->actions();
    QVERIFY(items.size() >= 4);
    QCOMPARE(practice, items[items.size() - 2]);
    QCOMPARE(items[items.size() - 4]->text(), QStringLiteral("&Ход перевода…"));
    QCOMPARE(items[items.size() - 3]->text(), QStringLiteral("&Число в памяти…"));
    QCOMPARE(items.last()->text(), QStringLiteral("Ко&нтрольная…"));
    QVERIFY(practice->isEnabled());
    // Each item with a letter has a letter of its own.
    QSet<QChar> letters;
    for (const QAction* item : items) {
        const qsizetype at = item->text().indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= item->text().size())
            continue;
        const QChar letter = item->text().at(at + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
        letters.insert(letter);
    }
    QVERIFY(letters.contains(QChar(u'т')));
    practice->trigger();
    QCOMPARE(TopLevels<TPracticeWindow>().size(), 1);
    TPracticeWindow* opened = TopLevel<TPracticeWindow>();
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QVERIFY(area.contains(opened->frameGeometry()));
    QVERIFY(!opened->frameGeometry().intersects(form->frameGeometry()));
    QVERIFY(!opened->frameGeometry().intersects(workingWindow->frameGeometry()));

    // The working window's button brings up the same one.
    opened->hide();
    workingWindow->findChild<QPushButton*>(QStringLiteral("PracticeButton"))->click();
    QCOMPARE(TopLevels<TPracticeWindow>(), QList<TPracticeWindow*>{opened});
    QVERIFY(QTest::qWaitForWindowActive(opened));
    // The converter stays as it was, its menu bar with its one item.
    QCOMPARE(find<QLabel>("Label4")->text(), QStringLiteral("1010."));
    QCOMPARE(form->menuBar()->actions().size(), 1);
}

// The code kinds at both levels: the worksheet's lines, the question with
// its code below it, a right and a wrong answer with where it goes wrong,
// and the solution in the memory window on that number and width.
void tst_PracticeWindow::offersTheCodes_data()
{
    QTest::addColumn<radix::TExerciseKind>("kind");
    QTest::addColumn<radix::TExerciseLevel>("level");
    QTest::addColumn<QString>("option"); // --kind
    for (const radix::TKindRow& row : radix::KindTable())
        if (row.Family == radix::TKindFamily::Code)
            for (radix::TExerciseLevel level : radix::KindLevels(row.Kind))
                QTest::addRow("%s, %s", row.Option.data(), radix::LevelName(level).c_str())
                    << row.Kind << level << QString::fromUtf8(row.Option.data());
}

void tst_PracticeWindow::offersTheCodes()
{
    QFETCH(radix::TExerciseKind, kind);
    QFETCH(radix::TExerciseLevel, level);
    QFETCH(QString, option);
    const int variant = 4242;
    const int width = radix::CodeWidth(level);
    choose(variant, QString::fromStdString(radix::KindName(kind)),
           QString::fromStdString(radix::LevelName(level)));
    QVERIFY(child<QComboBox>("LevelBox")->isEnabled());
    QCOMPARE(child<QComboBox>("LevelBox")->count(), 2);
    const QStringList worksheet =
        WorksheetLines(variant, option, false, false, {"--bits", QString::number(width)});
    QCOMPARE(worksheet.size(), 11);
    QCOMPARE(listedLines(), worksheet.mid(1));
    // The lines the list cuts short are whole in their tooltips.
    auto* list = child<QTreeWidget>("ExerciseList");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        QVERIFY(list->topLevelItem(i)->toolTip(0).startsWith(worksheet[i + 1] + QLatin1Char('\n')));
    // Every line is whole in the list, wrapped within its row.
    const int margins =
        2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QRect row = list->visualItemRect(list->topLevelItem(i));
        const QRect needed = list->fontMetrics().boundingRect(
            QRect(0, 0, list->columnWidth(0) - margins, 1000), Qt::TextWordWrap, worksheet[i + 1]);
        QVERIFY2(needed.width() <= list->columnWidth(0) - margins &&
                     needed.height() <= row.height(),
                 qPrintable(worksheet[i + 1]));
    }
    auto* question = child<QLabel>("ExerciseLabel");
    const bool questionWhole =
        question->wordWrap() ? question->heightForWidth(question->width()) <= question->height()
                             : QFontMetrics(question->font()).horizontalAdvance(question->text()) <=
                                   question->contentsRect().width();
    QVERIFY2(questionWhole, qPrintable(question->text()));

    const std::vector<radix::TCodeExercise> exercises =
        radix::VariantCodeExercises(variant, kind, level);
    const auto text = [](const std::string& engineText) {
        return QString::fromStdString(engineText);
    };
    QCOMPARE(child<QLabel>("ExerciseLabel")->text().remove(QChar(0x2060)),
             text(radix::CodeQuestionText(exercises[0])));
    QCOMPARE(child<QLabel>("CutLabel")->text(), text(radix::CodeNoteText(exercises[0])));
    QVERIFY2(worksheet[1].contains(child<QLabel>("CutLabel")->text()), qPrintable(worksheet[1]));

    // The first right as the key writes it, the code typed without blanks,
    // the minus as the keyboard types it.
    QString right = text(radix::CodeAnswerText(exercises[0]));
    right.remove(QLatin1Char(' ')).replace(QChar(0x2212), QLatin1Char('-'));
    answer(right);
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    QCOMPARE(mark(1), QStringLiteral("✓"));
    // The second wrong: its third bit turned over, or the number's sign.
    selectExercise(2);
    const radix::TCodeExercise& second = exercises[1];
    if (kind == radix::TExerciseKind::Codes) {
        QString bits = text(second.Bits);
        bits[2] = bits[2] == u'0' ? u'1' : u'0';
        answer(bits);
        QCOMPARE(shownVerdict(), QStringLiteral("Неверно: 3-й бит слева"));
    } else {
        answer(QString::number(-second.Value));
        QCOMPARE(shownVerdict(), second.Value < 0 ? QStringLiteral("Неверно: не хватает минуса")
                                                  : QStringLiteral("Неверно: лишний минус"));
    }
    QCOMPARE(mark(2), QStringLiteral("✗"));
    // A code a bit short says so, whatever its bits.
    if (kind == radix::TExerciseKind::Codes) {
        answer(text(second.Bits).mid(1));
        QCOMPARE(shownVerdict(),
                 QStringLiteral("Неверно: не хватает битов, нужен код в %1 битах").arg(width));
    }

    // The third's solution before any answer: the memory window on its
    // number in its width, and the tally counts it.
    selectExercise(3);
    child<QPushButton>("SolutionButton")->click();
    TMemoryWindow* memory = window->SolutionMemoryWindow();
    QVERIFY(memory);
    QVERIFY(QTest::qWaitForWindowExposed(memory));
    QVERIFY(!window->SolutionWorkingWindow());
    QCOMPARE(memory->windowTitle(), QStringLiteral("решение упражнения"));
    QCOMPARE(memory->ShownCell(), static_cast<int>(radix::IntegerCell(width)));
    // The memory window shows the number as typed into it, with a hyphen; the
    // worksheet's solution writes it as the exercise does, with the minus sign.
    QCOMPARE(memory->MemoryText().replace(u'-', QChar(0x2212)),
             text(radix::CodeSolutionText(exercises[2])));
    QVERIFY2(memory->MemoryText().startsWith(QString::number(exercises[2].Value) +
                                             QStringLiteral(" в %1 битах\n").arg(width)),
             qPrintable(memory->MemoryText()));
    QVERIFY2(child<QPlainTextEdit>("SolutionBox")
                 ->toPlainText()
                 .startsWith(QStringLiteral("Решение — в окне «решение упражнения»")),
             qPrintable(child<QPlainTextEdit>("SolutionBox")->toPlainText()));
    QCOMPARE(mark(3), QStringLiteral("✗"));
    QCOMPARE(tally(), QStringLiteral("верно с первой попытки 1 из 10; с решением 1"));
    // The next solution in the same window, its number's cell even where a
    // smaller one holds it.
    selectExercise(4);
    child<QPushButton>("SolutionButton")->click();
    QCOMPARE(window->SolutionMemoryWindow(), memory);
    QCOMPARE(memory->ShownCell(), static_cast<int>(radix::IntegerCell(width)));
    QCOMPARE(memory->MemoryText().replace(u'-', QChar(0x2212)),
             text(radix::CodeSolutionText(exercises[3])));
    if (width == 8)
        return;
    // A 16-bit exercise on a number that 8 bits hold still shows 16 bits.
    for (int small = radix::MinVariant; small <= radix::MaxVariant; ++small) {
        const auto set = radix::VariantCodeExercises(small, kind, level);
        const auto found = std::ranges::find_if(set, [](const radix::TCodeExercise& exercise) {
            return exercise.Value > -128 && exercise.Value < 128;
        });
        if (found == set.end())
            continue;
        window->Choose(small, kind, level);
        selectExercise(static_cast<int>(found - set.begin()) + 1);
        child<QPushButton>("SolutionButton")->click();
        QCOMPARE(memory->ShownCell(), static_cast<int>(radix::TMemoryCell::Bits16));
        QCOMPARE(memory->MemoryText().replace(u'-', QChar(0x2212)),
                 text(radix::CodeSolutionText(*found)));
        return;
    }
    QFAIL("no 16-bit exercise on a number of 8 bits");
}

// A text that is no number in any reading gets why and the hint, keeps the
// exercise unmarked, and the hint stays while the window grows for it.
void tst_PracticeWindow::takesNoAttemptOfATextThatIsNoNumber()
{
    choose(17, QStringLiteral("из десятичной"), Whole);
    selectExercise(2);
    answer(QStringLiteral("1?2"));
    QVERIFY2(shownVerdict().startsWith(QStringLiteral("Не число")), qPrintable(shownVerdict()));
    QVERIFY2(
        shownVerdict().contains(QStringLiteral("Введите ответ: число в системе с основанием ")),
        qPrintable(shownVerdict()));
    QCOMPARE(mark(2), QString());
    QCOMPARE(tally(), QStringLiteral("верно с первой попытки 0 из 10; с решением 0"));
}

QTEST_MAIN(tst_PracticeWindow)
// Each task kind: the worksheet's lines in the list, the task in words, its
// level chooser only where it has fractions, its answer checked and its
// solution shown in the window.
void tst_PracticeWindow::offersEveryTask_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("option");
    for (const radix::TKindRow& row : radix::KindTable())
        if (row.Family == radix::TKindFamily::Task)
            QTest::addRow("%s", row.Option.data())
                << static_cast<int>(row.Kind) << QString::fromUtf8(row.Option.data());
}

void tst_PracticeWindow::offersEveryTask()
{
    QFETCH(int, kind);
    QFETCH(QString, option);
    const auto taskKind = static_cast<radix::TExerciseKind>(kind);
    const bool fractions = radix::KindHasLevel(taskKind, radix::TExerciseLevel::Fraction);
    const QString name = QString::fromStdString(radix::KindName(taskKind));
    // From fractions of another kind: a kind of one level shows whole numbers.
    choose(17, Groups, Fraction);
    auto* kindBox = child<QComboBox>("KindBox");
    kindBox->setCurrentIndex(kindBox->findText(name));
    QCOMPARE(child<QComboBox>("LevelBox")->isEnabled(), fractions);
    QCOMPARE(child<QComboBox>("LevelBox")->currentText(), fractions ? Fraction : Whole);
    const QStringList worksheet = WorksheetLines(17, option, fractions);
    QCOMPARE(worksheet.size(), 11);
    // The worksheet's line, or where it is longer than the list, the parts of
    // it that tell it from the others; whole in its tooltip.
    auto* list = child<QTreeWidget>("ExerciseList");
    const QStringList listed = listedLines();
    QCOMPARE(listed.size(), 10);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QString& line = worksheet[i + 1];
        QVERIFY(list->topLevelItem(i)->toolTip(0).startsWith(line + QLatin1Char('\n')));
        QVERIFY2(listed[i].startsWith(QStringLiteral("%1. ").arg(i + 1)), qPrintable(listed[i]));
        qsizetype at = 0;
        for (const QString& part : listed[i].split(QChar(0x2026), Qt::SkipEmptyParts)) {
            at = line.indexOf(part.trimmed(), at);
            QVERIFY2(at >= 0, qPrintable(listed[i] + QStringLiteral(" / ") + line));
        }
    }

    const auto level = fractions ? radix::TExerciseLevel::Fraction : radix::TExerciseLevel::Whole;
    const radix::TTask task = radix::VariantTasks(17, taskKind, level)[2];
    selectExercise(3);
    QCOMPARE(child<QLabel>("ExerciseLabel")->text(),
             QString::fromStdString(radix::TaskText(task, ",", false)));
    const std::string wrong = radix::TaskAnswerText(task, ",") + "1";
    answer(QString::fromStdString(wrong));
    QCOMPARE(shownVerdict(),
             QString::fromStdString(radix::VerdictText(radix::CheckTaskAnswer(wrong, task))));
    QCOMPARE(mark(3), QStringLiteral("✗"));
    // Right at the second try: told so, but marked as its first answer was.
    answer(QString::fromStdString(radix::TaskAnswerText(task, ",")));
    QCOMPARE(shownVerdict(), QStringLiteral("Верно"));
    QCOMPARE(mark(3), QStringLiteral("✗"));
    const radix::TTask next = radix::VariantTasks(17, taskKind, level)[3];
    selectExercise(4);
    answer(QString::fromStdString(radix::TaskAnswerText(next, ",")));
    QCOMPARE(mark(4), QStringLiteral("✓"));
    QCOMPARE(tally(), QStringLiteral("верно с первой попытки 1 из 10; с решением 0"));
    selectExercise(3);
    child<QPushButton>("SolutionButton")->click();
    QCOMPARE(child<QPlainTextEdit>("SolutionBox")->toPlainText() + QLatin1Char('\n'),
             QString::fromStdString(radix::TaskSolutionText(task, ",")));
    QVERIFY(!window->SolutionWorkingWindow());
}

#include "tst_practicewindow.moc"

// A plan opened from its file gives the window its tasks; "Сдать работу…"
// asks the pupil's name and class, remembered for the next time, proposes
// the record's name and writes the record, whose answers mark as they went.
void tst_PracticeWindow::handsInTheWorkOfAPlan()
{
    const QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    radix::TPlan plan;
    plan.Title = "Контрольная работа № 1";
    plan.Entries = {{radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Whole, 2, 1},
                    {radix::TExerciseKind::Sum, radix::TExerciseLevel::Whole, 1, 2}};
    plan.Scale = {{5, 4}, {4, 3}, {3, 2}};
    const QString planFile = folder.filePath(QStringLiteral("план.txt"));
    {
        QFile file(planFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(radix::PlanFileText(plan)));
    }
    child<QSpinBox>("VariantBox")->setValue(17);
    QCOMPARE(window->OpenPlanFile(planFile), QString());
    const std::vector<radix::TPlanItem> items = radix::PlanItems(17, plan);
    QStringList lines;
    for (const radix::TPlanItem& item : items)
        lines << QString::fromStdString(radix::ItemLine(item.Number, item.Item, ",", false));
    QCOMPARE(listedLines(), lines);
    QVERIFY(!child<QComboBox>("KindBox")->isEnabled());
    QVERIFY(!child<QComboBox>("LevelBox")->isEnabled());

    selectExercise(1);
    answer(QString::fromStdString(radix::ItemAnswerText(items[0].Item, ",")));
    selectExercise(2);
    answer(QString::fromStdString(radix::ItemAnswerText(items[1].Item, ",")) + QLatin1Char('1'));
    child<QPushButton>("SolutionButton")->click();

    const QString record = folder.filePath(QStringLiteral("работа.radix"));
    QString proposed;
    QTimer::singleShot(0, [&] {
        auto* pupil = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pupil || pupil->objectName() != QLatin1String("PupilDialog"))
            return;
        FindChild<QLineEdit>(pupil, "PupilNameBox")->setText(QStringLiteral("Иванов Пётр"));
        FindChild<QLineEdit>(pupil, "PupilClassBox")->setText(QStringLiteral("8А"));
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            proposed = dialog->selectedFiles().value(0);
            dialog->selectFile(record);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QMetaObject::invokeMethod(pupil, "accept");
    });
    child<QPushButton>("HandInButton")->click();
    QVERIFY2(proposed.endsWith(QStringLiteral("/Иванов Пётр 8А вариант 17.radix")),
             qPrintable(proposed));

    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const radix::TRecordReading reading = radix::ReadRecord(file.readAll().toStdString());
    QCOMPARE(QString::fromStdString(reading.Error), QString());
    QCOMPARE(reading.Record.Pupil, std::string("Иванов Пётр"));
    QCOMPARE(reading.Record.Form, std::string("8А"));
    QCOMPARE(reading.Record.Variant, 17);
    QCOMPARE(reading.Record.Plan, plan);
    QCOMPARE(reading.Record.Tasks.size(), std::size_t{3});
    QCOMPARE(reading.Record.Tasks[1].size(), std::size_t{2});
    QVERIFY(reading.Record.Tasks[1][1].Solution);
    const QRegularExpression iso(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d)$"));
    QVERIFY2(iso.match(QString::fromStdString(reading.Record.Tasks[0][0].When)).hasMatch(),
             reading.Record.Tasks[0][0].When.c_str());
    const radix::TRecordMarks marks = radix::MarkRecord(reading.Record);
    QCOMPARE(marks.Tasks[0].Result, radix::TTaskResult::RightFirst);
    QCOMPARE(marks.Tasks[1].Result, radix::TTaskResult::Wrong);
    QCOMPARE(marks.Tasks[2].Result, radix::TTaskResult::NotAnswered);
    QCOMPARE(marks.Points, 1);
    QCOMPARE(marks.Mark, std::optional<int>(2));

    // The next time the name and class are filled in.
    QString remembered;
    QTimer::singleShot(0, [&] {
        auto* pupil = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pupil)
            return;
        remembered = FindChild<QLineEdit>(pupil, "PupilNameBox")->text() + QLatin1Char('|') +
                     FindChild<QLineEdit>(pupil, "PupilClassBox")->text();
        QMetaObject::invokeMethod(pupil, "reject");
    });
    child<QPushButton>("HandInButton")->click();
    QCOMPARE(remembered, QStringLiteral("Иванов Пётр|8А"));
}
