// The class set window on the offscreen platform, under ru_RU.UTF-8: a plan
// built through its list and boxes is the plan the command line takes from
// --plan, --title and --marks, and its PDF has the command line's pages; a
// plan file opened shows in the widgets and one saved is the plan's file
// text; what the set cannot be made of is said, and the buttons that would
// make it wait; the preview follows the changes; the keyboard reaches every
// control, each named for screen readers; the window opens from the
// practice window and the converter's number menu.

#include "commandlinerun.h"
#include "core/variantnumbers.h"
#include "exercises/kindtable.h"
#include "exercises/plan.h"
#include "printing/opendocument.h"
#include "windows/practicewindow.h"
#include "windows/setwindow.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <memory>

namespace {

// A plan's entry as the test sets it through the window.
struct TEntryCase
{
    radix::TExerciseKind Kind;
    radix::TExerciseLevel Level;
    int Count;
    int Points;
};

// The plan of a test: kinds of each family, levels other than the first,
// points above one.
const TEntryCase Entries[] = {
    {radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Fraction, 2, 1},
    {radix::TExerciseKind::Groups, radix::TExerciseLevel::Whole, 3, 2},
    {radix::TExerciseKind::Codes, radix::TExerciseLevel::Bits16, 1, 3},
    {radix::TExerciseKind::Sum, radix::TExerciseLevel::Whole, 2, 2},
};
const QString PlanText =
    QStringLiteral("from-decimal/fractions:2, groups:3:2, codes/16:1:3, sum:2:2");
const QString Title = QStringLiteral("Контрольная работа № 2");
const QString Marks = QStringLiteral("5:14, 4:10, 3:6");

// The command line run in this process; its status, and its errors where it failed.
QString RunProgram(const QStringList& arguments)
{
    const TCommandLineRun run = RunCommandLineInProcess(arguments);
    return run.Status == 0 ? QString() : FailureText(run);
}

// The text of a PDF as pdftotext reads it, its pages apart by form feeds.
QString PdfText(const QString& file)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        return QStringLiteral("(pdftotext failed on %1)").arg(file);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// A PDF's bytes without the moment it was written.
QByteArray WithoutDates(QByteArray bytes)
{
    static const QRegularExpression date(QStringLiteral(R"(/CreationDate \([^)]*\))"));
    return QString::fromLatin1(bytes).remove(date).toLatin1();
}

QByteArray FileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not read)");
}

// Answers the file dialog that action opens with the file name; whether one came up.
template <typename Action> bool AnswerFileDialog(const QString& fileName, Action action)
{
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        asked = true;
        dialog->selectFile(fileName);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    action();
    return asked;
}

} // namespace

class tst_SetWindow : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { UseClassicStyle(); }
    void init();
    void cleanup();

    void buildsThePlanThroughItsWidgets();
    void savesThePdfTheCommandLineWrites();
    void previewAndPrinterPaintThePdfsPages();
    void opensAPlanFile();
    void savesThePlanFile();
    void movesAndRemovesEntries();
    void refusesWhatTheSetCannotBeMadeOf_data();
    void refusesWhatTheSetCannotBeMadeOf();
    void aBadPlanFileLeavesThePlanAndSaysWhy();
    void previewFollowsTheChanges();
    void tabGoesThroughEveryControl();
    void everyControlIsNamed();
    void acceleratorsAreEachTheirOwn();
    void opensFromThePracticeWindowAndTheConverter();

private:
    template <typename T> T* child(const char* name) const
    {
        return FindChild<T>(window.get(), name);
    }
    void addEntry(const TEntryCase& entry);
    void buildThePlan();
    radix::TPlan expectedPlan() const;

    std::unique_ptr<TSetWindow> window;
};

void tst_SetWindow::init()
{
    window = std::make_unique<TSetWindow>();
    window->Open();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_SetWindow::cleanup()
{
    window.reset();
    CloseWindows();
}

// Adds the kind with "Добавить" and sets its level, count and points in their boxes.
void tst_SetWindow::addEntry(const TEntryCase& entry)
{
    auto* kinds = child<QComboBox>("KindBox");
    kinds->setCurrentIndex(kinds->findData(static_cast<int>(entry.Kind)));
    child<QPushButton>("AddButton")->click();
    auto* levels = child<QComboBox>("LevelBox");
    levels->setCurrentIndex(levels->findData(static_cast<int>(entry.Level)));
    QCOMPARE(levels->currentText(), QString::fromStdString(radix::LevelName(entry.Level)));
    auto* count = child<QSpinBox>("CountBox");
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QString::number(entry.Count));
    child<QSpinBox>("PointsBox")->setValue(entry.Points);
}

void tst_SetWindow::buildThePlan()
{
    for (const TEntryCase& entry : Entries)
        addEntry(entry);
    // QTest types ASCII only: the title goes in as the keyboard's input would.
    child<QLineEdit>("TitleBox")->insert(Title);
    QTest::keyClicks(child<QLineEdit>("ScaleBox"), Marks);
    auto* variants = child<QLineEdit>("VariantsBox");
    variants->selectAll();
    QTest::keyClicks(variants, QStringLiteral("3-5,17"));
}

// The plan as the command line reads it from the same texts.
radix::TPlan tst_SetWindow::expectedPlan() const
{
    radix::TPlan plan;
    plan.Entries = radix::ReadPlanEntries(PlanText.toStdString()).Entries;
    plan.Title = Title.toStdString();
    plan.Scale = radix::ReadMarkScale(Marks.toStdString()).Scale;
    return plan;
}

void tst_SetWindow::buildsThePlanThroughItsWidgets()
{
    buildThePlan();
    QCOMPARE(window->ProblemText(), QString());
    const std::optional<printing::TClassSet> set = window->ChosenSet();
    QVERIFY(set);
    QCOMPARE(set->Plan, expectedPlan());
    QCOMPARE(QString::fromStdString(radix::PlanEntriesText(set->Plan.Entries)), PlanText);
    QCOMPARE(set->Variants, (std::vector<int>{3, 4, 5, 17}));
    QCOMPARE(set->Answers, true);
    QCOMPARE(set->Steps, false);
    QCOMPARE(set->Separator, std::string(","));
    // The list shows each entry as its row.
    auto* list = child<QTableWidget>("PlanList");
    QCOMPARE(list->rowCount(), static_cast<int>(std::size(Entries)));
    for (int row = 0; row < list->rowCount(); ++row) {
        const TEntryCase& entry = Entries[row];
        QCOMPARE(list->item(row, 0)->text(), QString::fromStdString(radix::KindName(entry.Kind)));
        QCOMPARE(list->item(row, 1)->text(), QString::fromStdString(radix::LevelName(entry.Level)));
        QCOMPARE(list->item(row, 2)->text(), QString::number(entry.Count));
        QCOMPARE(list->item(row, 3)->text(), QString::number(entry.Points));
    }
    QCOMPARE(child<QLabel>("TotalLabel")->text(),
             QStringLiteral("из ") +
                 QString::fromStdString(radix::PointsWords(radix::PlanPoints(expectedPlan()))));
}

// The window's PDF and the command line's of the same plan have the same
// pages: the same text, and the same bytes but for the moment of writing.
void tst_SetWindow::savesThePdfTheCommandLineWrites()
{
    buildThePlan();
    child<QCheckBox>("StepsBox")->setChecked(true);
    const QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("окно.pdf"));
    QVERIFY(AnswerFileDialog(saved, [&] { child<QPushButton>("PdfButton")->click(); }));
    const QString printed = folder.filePath(QStringLiteral("командная строка.pdf"));
    QCOMPARE(RunProgram({QStringLiteral("--worksheet"), QStringLiteral("--plan"), PlanText,
                         QStringLiteral("--title"), Title, QStringLiteral("--marks"), Marks,
                         QStringLiteral("--variants"), QStringLiteral("3-5,17"),
                         QStringLiteral("--answers"), QStringLiteral("--steps"),
                         QStringLiteral("--pdf"), printed}),
             QString());
    const QString text = PdfText(saved);
    QCOMPARE(text, PdfText(printed));
    // Four variants, the title on each.
    QVERIFY(text.count(Title) >= 4);
    QVERIFY(text.contains(QStringLiteral("Вариант 17")));
    QCOMPARE(WithoutDates(FileBytes(saved)), WithoutDates(FileBytes(printed)));
}

// What the preview shows and the printer prints are the PDF's pages: the
// first variant's, the key and the solutions too, painted on a printer that
// writes a PDF, read the same as the command line's PDF of that variant, and
// the preview has as many pages.
void tst_SetWindow::previewAndPrinterPaintThePdfsPages()
{
    buildThePlan();
    child<QCheckBox>("StepsBox")->setChecked(true);
    const QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("командная строка.pdf"));
    QCOMPARE(
        RunProgram({QStringLiteral("--worksheet"), QStringLiteral("--plan"), PlanText,
                    QStringLiteral("--title"), Title, QStringLiteral("--marks"), Marks,
                    QStringLiteral("--variants"), QStringLiteral("3"), QStringLiteral("--answers"),
                    QStringLiteral("--steps"), QStringLiteral("--pdf"), printed}),
        QString());
    const QString expected = PdfText(printed);
    QVERIFY(expected.contains(QStringLiteral("Вариант 3")));
    auto* preview = child<QPrintPreviewWidget>("Preview");
    const QString previewed = folder.filePath(QStringLiteral("просмотр.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewed);
        emit preview->paintRequested(&printer);
    }
    QCOMPARE(PdfText(previewed), expected);
    QTRY_COMPARE(preview->pageCount(), static_cast<int>(expected.count(QLatin1Char('\f'))));
}

void tst_SetWindow::opensAPlanFile()
{
    const QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("план.txt"));
    radix::TPlan plan = expectedPlan();
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(radix::PlanFileText(plan)));
    }
    QVERIFY(AnswerFileDialog(name, [&] { child<QPushButton>("OpenPlanButton")->click(); }));
    QCOMPARE(window->ProblemText(), QString());
    QCOMPARE(window->ChosenPlan(), plan);
    QCOMPARE(child<QLineEdit>("TitleBox")->text(), Title);
    QCOMPARE(child<QLineEdit>("ScaleBox")->text(), QStringLiteral("5:14, 4:10, 3:6"));
    auto* list = child<QTableWidget>("PlanList");
    QCOMPARE(list->rowCount(), static_cast<int>(plan.Entries.size()));
    // The first entry is chosen, its boxes showing it.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(child<QComboBox>("LevelBox")->currentText(), QStringLiteral("с дробной частью"));
    QCOMPARE(child<QSpinBox>("CountBox")->value(), 2);
    list->selectRow(2);
    QCOMPARE(list->item(2, 1)->text(), QStringLiteral("16 бит"));
    QCOMPARE(child<QComboBox>("LevelBox")->currentText(), QStringLiteral("16 бит"));
    QCOMPARE(child<QSpinBox>("PointsBox")->value(), 3);
}

void tst_SetWindow::savesThePlanFile()
{
    buildThePlan();
    const QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("план.txt"));
    QVERIFY(AnswerFileDialog(name, [&] { child<QPushButton>("SavePlanButton")->click(); }));
    const QByteArray text = FileBytes(name);
    QCOMPARE(text, QByteArray::fromStdString(radix::PlanFileText(expectedPlan())));
    // And the command line reads it back as the same plan.
    const radix::TPlanReading reading = radix::ReadPlanFile(text.toStdString());
    QCOMPARE(reading.Error, std::string());
    QCOMPARE(reading.Plan, expectedPlan());
}

// "Выше", "Ниже" and "Убрать" act on the entry chosen, which stays chosen.
void tst_SetWindow::movesAndRemovesEntries()
{
    buildThePlan();
    auto* list = child<QTableWidget>("PlanList");
    const auto kinds = [&] {
        std::vector<radix::TExerciseKind> order;
        for (const radix::TPlanEntry& entry : window->ChosenPlan().Entries)
            order.push_back(entry.Kind);
        return order;
    };
    using enum radix::TExerciseKind;
    list->selectRow(3);
    QVERIFY(!child<QPushButton>("DownButton")->isEnabled());
    child<QPushButton>("UpButton")->click();
    QCOMPARE(kinds(), (std::vector{FromDecimal, Groups, Sum, Codes}));
    QCOMPARE(list->currentRow(), 2);
    child<QPushButton>("UpButton")->click();
    child<QPushButton>("UpButton")->click();
    QCOMPARE(kinds(), (std::vector{Sum, FromDecimal, Groups, Codes}));
    QVERIFY(!child<QPushButton>("UpButton")->isEnabled());
    child<QPushButton>("DownButton")->click();
    QCOMPARE(kinds(), (std::vector{FromDecimal, Sum, Groups, Codes}));
    // The moved entry keeps its level, count and points.
    QCOMPARE(window->ChosenPlan().Entries[1],
             (radix::TPlanEntry{Sum, radix::TExerciseLevel::Whole, 2, 2}));
    child<QPushButton>("RemoveButton")->click();
    QCOMPARE(kinds(), (std::vector{FromDecimal, Groups, Codes}));
    QCOMPARE(list->currentRow(), 1);
    // An entry added goes after the one chosen.
    auto* kindBox = child<QComboBox>("KindBox");
    kindBox->setCurrentIndex(kindBox->findData(static_cast<int>(Sum)));
    child<QPushButton>("AddButton")->click();
    QCOMPARE(kinds(), (std::vector{FromDecimal, Groups, Sum, Codes}));
    for (int i = 0; i < 4; ++i)
        child<QPushButton>("RemoveButton")->click();
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(!child<QPushButton>("RemoveButton")->isEnabled());
    QVERIFY(!child<QSpinBox>("CountBox")->isEnabled());
}

// What is wrong, and which buttons wait for it: a plan's error leaves the
// pages and the plan file unwritten, the variants' only the pages.
void tst_SetWindow::refusesWhatTheSetCannotBeMadeOf_data()
{
    QTest::addColumn<int>("count");     // of the first entry
    QTest::addColumn<QString>("marks"); // the scale's text
    QTest::addColumn<QString>("variants");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("planTaken"); // the plan file can be saved
    QTest::addColumn<bool>("setTaken");  // the PDF and the printer
    QTest::addColumn<bool>("odtTaken");

    const auto planError = [](int count, const char* marks) {
        radix::TPlan plan;
        plan.Entries = radix::ReadPlanEntries(PlanText.toStdString()).Entries;
        plan.Entries.front().Count = count;
        plan.Title = Title.toStdString();
        plan.Scale = radix::ReadMarkScale(marks).Scale;
        return QString::fromStdString(radix::PlanError(plan));
    };
    QTest::newRow("over 30 tasks") << 25 << QStringLiteral("5:14") << QStringLiteral("1-30")
                                   << planError(25, "5:14") << false << false << false;
    QTest::newRow("a scale above the points")
        << 2 << QStringLiteral("5:18, 4:10") << QStringLiteral("1-30") << planError(2, "5:18, 4:10")
        << false << false << false;
    QTest::newRow("a scale that rises")
        << 2 << QStringLiteral("5:6, 4:10") << QStringLiteral("1-30") << planError(2, "5:6, 4:10")
        << false << false << false;
    QTest::newRow("a scale not read")
        << 2 << QStringLiteral("5-14") << QStringLiteral("1-30")
        << QString::fromStdString(radix::ReadMarkScale("5-14").Error) << false << false << false;
    QTest::newRow("variants backwards")
        << 2 << Marks << QStringLiteral("30-1") << VariantsNotTakenText(QStringLiteral("30-1"))
        << true << false << false;
    QTest::newRow("variant 0") << 2 << Marks << QStringLiteral("0,5")
                               << VariantsNotTakenText(QStringLiteral("0,5")) << true << false
                               << false;
    QTest::newRow("variants too many for ODT")
        << 2 << Marks << QStringLiteral("1-%1").arg(printing::MaxOdtVariants + 1)
        << QStringLiteral("Документ ODT пишется не больше чем для %1 вариантов за раз, а задано "
                          "%2; PDF и печать — для любого числа.")
               .arg(printing::MaxOdtVariants)
               .arg(printing::MaxOdtVariants + 1)
        << true << true << false;
    QTest::newRow("no scale") << 2 << QString()
                              << QStringLiteral("1-%1").arg(printing::MaxOdtVariants) << QString()
                              << true << true << true;
    QTest::newRow("all taken") << 2 << Marks << QStringLiteral("1-50") << QString() << true << true
                               << true;
}

void tst_SetWindow::refusesWhatTheSetCannotBeMadeOf()
{
    QFETCH(int, count);
    QFETCH(QString, marks);
    QFETCH(QString, variants);
    QFETCH(QString, problem);
    QFETCH(bool, planTaken);
    QFETCH(bool, setTaken);
    QFETCH(bool, odtTaken);
    buildThePlan();
    child<QTableWidget>("PlanList")->selectRow(0);
    child<QSpinBox>("CountBox")->setValue(count);
    child<QLineEdit>("ScaleBox")->setText(marks);
    child<QLineEdit>("VariantsBox")->setText(variants);
    QCOMPARE(child<QLabel>("ProblemLabel")->text(), problem);
    QCOMPARE(child<QPushButton>("PdfButton")->isEnabled(), setTaken);
    QCOMPARE(child<QPushButton>("PrintButton")->isEnabled(), setTaken);
    QCOMPARE(child<QPushButton>("OdtButton")->isEnabled(), odtTaken);
    QCOMPARE(child<QPushButton>("SavePlanButton")->isEnabled(), planTaken);
    QCOMPARE(window->ChosenSet().has_value(), setTaken);
}

void tst_SetWindow::aBadPlanFileLeavesThePlanAndSaysWhy()
{
    buildThePlan();
    const QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("плохой.txt"));
    const QByteArray text = "Заголовок: Проверочная\nfrom-decimal:2\nno-such-kind:3\n";
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QVERIFY(AnswerFileDialog(name, [&] { child<QPushButton>("OpenPlanButton")->click(); }));
    const radix::TPlanReading reading = radix::ReadPlanFile(text.toStdString());
    QVERIFY(!reading.Error.empty());
    QCOMPARE(
        child<QLabel>("ProblemLabel")->text(),
        QStringLiteral("Файл плана «%1»: %2").arg(name, QString::fromStdString(reading.Error)));
    QCOMPARE(window->ChosenPlan(), expectedPlan());
    // The next edit says what is wrong now: nothing.
    child<QCheckBox>("AnswersBox")->setChecked(false);
    QCOMPARE(child<QLabel>("ProblemLabel")->text(), QString());
}

// The preview shows the first variant's pages as the set prints them: the
// pupil's page, then the key where it is asked for; none while the plan is
// not taken.
void tst_SetWindow::previewFollowsTheChanges()
{
    auto* preview = child<QPrintPreviewWidget>("Preview");
    QVERIFY(!preview->isVisible());
    QCOMPARE(preview->pageCount(), 0);
    addEntry(Entries[0]);
    QVERIFY(preview->isVisible());
    auto* answers = child<QCheckBox>("AnswersBox");
    answers->setChecked(false);
    QTRY_COMPARE(preview->pageCount(), 1);
    answers->setChecked(true);
    QTRY_COMPARE(preview->pageCount(), 2);
    // A scale above the plan's points: no pages until it is mended.
    child<QLineEdit>("ScaleBox")->setText(QStringLiteral("5:40"));
    QVERIFY(!preview->isVisible());
    child<QLineEdit>("ScaleBox")->clear();
    QVERIFY(preview->isVisible());
    QTRY_COMPARE(preview->pageCount(), 2);
    QCOMPARE(child<QLabel>("PreviewLabel")->text(), QStringLiteral("Вариант 1 на печати:"));
    child<QLineEdit>("VariantsBox")->setText(QStringLiteral("12-14"));
    QCOMPARE(child<QLabel>("PreviewLabel")->text(), QStringLiteral("Вариант 12 на печати:"));
}

void tst_SetWindow::tabGoesThroughEveryControl()
{
    addEntry(Entries[3]);
    addEntry(Entries[0]);
    child<QTableWidget>("PlanList")->selectRow(0);
    child<QComboBox>("KindBox")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 21; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // "Выше" waits while the first entry is chosen.
    QCOMPARE(order, (QStringList{"KindBox",    "AddButton",     "PlanList",       "RemoveButton",
                                 "DownButton", "LevelBox",      "CountBox",       "PointsBox",
                                 "TitleBox",   "ScaleBox",      "VariantsBox",    "AnswersBox",
                                 "StepsBox",   "ResultsButton", "OpenPlanButton", "SavePlanButton",
                                 "PdfButton",  "OdtButton",     "PrintButton",    "CloseButton",
                                 "KindBox",    "AddButton"}));
}

// Every control that takes the focus has a name a screen reader says.
void tst_SetWindow::everyControlIsNamed()
{
    buildThePlan();
    QCOMPARE(AccessibleName(window.get()), QStringLiteral("контрольная"));
    int controls = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window.get()) ||
            widget->focusProxy() || qobject_cast<QWidget*>(widget->parent()) != window.get())
            continue;
        ++controls;
        QVERIFY2(!AccessibleName(widget).isEmpty(), widget->objectName().toUtf8().constData());
    }
    QCOMPARE(controls, 21);
    QCOMPARE(AccessibleName(child<QPushButton>("UpButton")), QStringLiteral("Выше в плане"));
    QCOMPARE(AccessibleName(child<QLineEdit>("ScaleBox")), QStringLiteral("Оценки"));
}

// Each accelerator of the window is a letter of its own, and Alt with it
// reaches its control.
void tst_SetWindow::acceleratorsAreEachTheirOwn()
{
    addEntry(Entries[1]);
    addEntry(Entries[2]);
    QHash<QChar, QString> letters;
    const auto take = [&](const QString& text, const QString& name) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0)
            return;
        const QChar letter = text.at(at + 1).toUpper();
        QVERIFY2(!letters.contains(letter),
                 qPrintable(text + QStringLiteral(" and ") + letters.value(letter)));
        letters.insert(letter, name);
    };
    for (auto* label : window->findChildren<QLabel*>())
        if (label->buddy())
            take(label->text(), label->buddy()->objectName());
    for (auto* button : window->findChildren<QAbstractButton*>())
        take(button->text(), button->objectName());
    QCOMPARE(letters.size(), 21);
    // Alt and the letter: the focus goes to the box, a check box toggles.
    for (const auto& [letter, name] : letters.asKeyValueRange()) {
        if (name.endsWith(QLatin1String("Button")))
            continue;
        auto* control = FindChild<QWidget>(window.get(), name.toLatin1().constData());
        const auto* check = qobject_cast<QCheckBox*>(control);
        const bool was = check && check->isChecked();
        QTest::sendKeyEvent(QTest::Click, window.get(), Qt::Key(letter.unicode()),
                            QString(letter).toLower(), Qt::AltModifier);
        // A check box's accelerator clicks it as it is seen pressed, a moment later.
        if (check)
            QTRY_VERIFY2(check->isChecked() != was, qPrintable(name));
        else
            QVERIFY2(control->hasFocus(), qPrintable(name));
    }
}

void tst_SetWindow::opensFromThePracticeWindowAndTheConverter()
{
    window.reset();
    {
        TPracticeWindow practice;
        practice.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&practice));
        FindChild<QPushButton>(&practice, "SetButton")->click();
        TSetWindow* opened = TopLevel<TSetWindow>();
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
    }
    QVERIFY(!TopLevel<TSetWindow>());
    QVERIFY(OpenWindows());
    QMenu* menu = OpenContextMenu(find<QWidget>("LabeledEdit1"), QContextMenuEvent::Keyboard);
    QAction* item = MenuItem(menu, QStringLiteral("Ко&нтрольная…"));
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    item->trigger();
    menu->close();
    TSetWindow* opened = TopLevel<TSetWindow>();
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    // It opens whole on the screen.
    QVERIFY(opened->screen()->availableGeometry().contains(opened->frameGeometry()));
}

QTEST_MAIN(tst_SetWindow)
#include "tst_setwindow.moc"
