// The class results window on the offscreen platform, under ru_RU.UTF-8: a
// folder of records that the engine makes as the practice window does, a
// damaged and a repeated one among them, opened as the teacher opens it; the
// table as the pupils worked, the files left out with their reasons, the CSV
// and ODS as the command line's --mark writes them, the printed page read back
// with poppler; the window reached from the class set window, its controls
// named and in the order of Tab.

#include "example_records.h"
#include "libreoffice.h"
#include "pagetesting.h"
#include "windows/classresultswindow.h"
#include "windows/setwindow.h"
#include "windowtesting.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

namespace {

using examplerecords::TStep;

void Write(const QString& fileName, const std::string& text)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The class of the docs' examples in the folder, a record damaged by hand and
// one that repeats a pupil's work.
void WriteClass(const QDir& dir)
{
    for (const examplerecords::TExampleRecord& example : examplerecords::ExampleRecords("radix"))
        Write(dir.filePath(QString::fromStdString(example.FileName)), example.Text);
    std::string damaged = radix::RecordText(examplerecords::Worked(
        "radix", "Кузнецов Олег", 6, {{TStep::Right}, {TStep::Right}, {TStep::Right}, {}}));
    // Variant 7 for 6: the sum no longer matches.
    damaged[damaged.find("Вариант: 6") + std::string_view("Вариант: ").size()] = '7';
    Write(dir.filePath(QStringLiteral("damaged.radix")), damaged);
    Write(dir.filePath(QStringLiteral("я повтор Иванова.radix")),
          radix::RecordText(examplerecords::Worked("radix", "Иванов Пётр", 3, {{TStep::Wrong}})));
}

// The table's cells as the window shows them, the header first.
QList<QStringList> ShownCells(const QTableWidget* table)
{
    QList<QStringList> rows;
    QStringList& header = rows.emplaceBack();
    for (int c = 0; c < table->columnCount(); ++c)
        header << table->horizontalHeaderItem(c)->text();
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList& row = rows.emplaceBack();
        for (int c = 0; c < table->columnCount(); ++c)
            row << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("(none)"));
    }
    return rows;
}

// What the program prints for the arguments, as bytes.
QByteArray ProgramOutput(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(RADIX_PROGRAM), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return process.readAllStandardOutput();
}

// "Page size: 595.28 x 841.89 pts (A4)" of pdfinfo.
QString PageSize(const QString& pdfFile)
{
    for (const QString& line :
         pagetesting::Printed(QStringLiteral("pdfinfo"), {pdfFile}).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Page size:")))
            return line.mid(10).trimmed();
    return {};
}

} // namespace

class tst_ClassResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void waitsForRecords();
    void showsTheClassAsThePupilsWorked();
    void writesTheTablesOfTheCommandLine();
    void printsTheTableOnA4();
    void printsAWideTableAcrossThePage();
    void opensFromTheClassSetWindow();
    void isNamedAndInTabOrder();

private:
    // A folder of the class's records for each test (WriteClass).
    std::unique_ptr<QTemporaryDir> Folder;
};

void tst_ClassResultsWindow::init()
{
    Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(Folder->isValid());
    WriteClass(QDir(Folder->path()));
}

// Before any work is opened the window says what to open, and nothing can be
// saved or printed.
void tst_ClassResultsWindow::waitsForRecords()
{
    TClassResultsWindow window;
    QVERIFY(FindChild<QLabel>(&window, "CountLabel")->text().contains(QStringLiteral("Откройте")));
    for (const char* name : {"OdsButton", "CsvButton", "PdfButton", "PrintButton"})
        QVERIFY2(!FindChild<QPushButton>(&window, name)->isEnabled(), name);
    QVERIFY(FindChild<QPushButton>(&window, "FilesButton")->isEnabled());
}

void tst_ClassResultsWindow::showsTheClassAsThePupilsWorked()
{
    const QDir dir(Folder->path());
    TClassResultsWindow window;
    window.OpenRecords({Folder->path()});

    // Each pupil's tasks as they went: right first; retried, the solution
    // shown before the right answer; wrong, right, wrong, not answered.
    const QList<QStringList> expected = {
        {"Ученик", "Класс", "Вариант", "1", "2", "3", "4", "Баллы", "Оценка"},
        {"Иванов Пётр", "8А", "3", "✓", "✓", "✓", "✓", "5 из 5", "5"},
        {"Петрова Анна", "8А", "4", "✓*", "✓", "р", "✓", "4 из 5", "4"},
        {"Сидоров Илья", "8А", "5", "✗", "✓", "✗", "–", "1 из 5", "2"},
        {"Верно", "", "", "2 из 3", "3 из 3", "1 из 3", "2 из 3", "", ""},
    };
    const QList<QStringList> shown = ShownCells(FindChild<QTableWidget>(&window, "ResultsTable"));
    QCOMPARE(shown.size(), expected.size() + 1);
    for (qsizetype r = 0; r < expected.size(); ++r)
        QCOMPARE(shown[r], expected[r]);
    // The most frequent wrong answer of the first task: Sidorov's reversed digits.
    const QStringList wrong = shown.back();
    QCOMPARE(wrong[0], QStringLiteral("Частый неверный ответ"));
    QVERIFY2(wrong[3].endsWith(QStringLiteral(" (1)")), qPrintable(wrong.join(u'|')));
    QCOMPARE(wrong[4], QString());
    QCOMPARE(window.Rows(), shown);

    const QStringList leftOut =
        FindChild<QPlainTextEdit>(&window, "LeftOutBox")->toPlainText().split(u'\n');
    QCOMPARE(leftOut.size(), 2);
    QVERIFY2(leftOut[0].startsWith(dir.filePath(QStringLiteral("damaged.radix")) +
                                   QStringLiteral(": контрольная сумма не совпадает")),
             qPrintable(leftOut[0]));
    QVERIFY2(
        leftOut[1].contains(QStringLiteral("я повтор Иванова.radix: та же работа (Иванов Пётр, "
                                           "вариант 3), что в ")),
        qPrintable(leftOut[1]));
    QCOMPARE(leftOut.join(u'\n'), window.LeftOutText());
    QCOMPARE(FindChild<QLabel>(&window, "CountLabel")->text(),
             QStringLiteral("Работ учтено: 3, не учтено: 2."));
    for (const char* name : {"OdsButton", "CsvButton", "PdfButton", "PrintButton"})
        QVERIFY2(FindChild<QPushButton>(&window, name)->isEnabled(), name);

    // Opened again, the files given replace the table: one pupil, nothing left out.
    window.OpenRecords({dir.filePath(QStringLiteral("Иванов Пётр 8А вариант 3.radix"))});
    QCOMPARE(FindChild<QTableWidget>(&window, "ResultsTable")->rowCount(), 3);
    QCOMPARE(window.LeftOutText(), QString());
}

// The window's CSV is the command line's, byte for byte; its spreadsheet
// holds the same content.
void tst_ClassResultsWindow::writesTheTablesOfTheCommandLine()
{
    const QDir dir(Folder->path());
    TClassResultsWindow window;
    window.OpenRecords({Folder->path()});
    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    const QString ods = dir.filePath(QStringLiteral("class.ods"));
    QCOMPARE(window.WriteCsv(csv), QString());
    QCOMPARE(window.WriteOds(ods), QString());
    const QByteArray printedCsv = ProgramOutput(
        {QStringLiteral("--mark"), Folder->path(), QStringLiteral("--csv"), QStringLiteral("-")});
    QVERIFY(printedCsv.contains("Сидоров Илья"));
    QCOMPARE(FileBytes(csv), printedCsv);
    const QString printedOds = dir.filePath(QStringLiteral("printed.ods"));
    {
        QFile file(printedOds);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ProgramOutput({QStringLiteral("--mark"), Folder->path(), QStringLiteral("--ods"),
                                  QStringLiteral("-")}));
    }
    const QByteArray content = libreoffice::Member(ods, QStringLiteral("content.xml"));
    QVERIFY(content.contains("Петрова Анна"));
    QCOMPARE(libreoffice::Member(printedOds, QStringLiteral("content.xml")), content);
    // A file that cannot be written says why.
    QVERIFY(!window.WriteCsv(dir.filePath(QStringLiteral("no/such/folder/class.csv"))).isEmpty());
}

// The printed table: one A4 page, its heading, every pupil with the marks
// of the tasks, points and mark, the rows of the tasks and the legend.
void tst_ClassResultsWindow::printsTheTableOnA4()
{
    const QDir dir(Folder->path());
    TClassResultsWindow window;
    window.OpenRecords({Folder->path()});
    const QString pdf = dir.filePath(QStringLiteral("class.pdf"));
    QCOMPARE(window.WritePdf(pdf), QString());
    QCOMPARE(pagetesting::PageCount(pdf), 1);
    QVERIFY2(PageSize(pdf).startsWith(QStringLiteral("595 x 842")), qPrintable(PageSize(pdf)));
    const QStringList lines = pagetesting::PageLines(pdf, 1);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.front().simplified(), QStringLiteral("Результаты класса"));
    const QString text = pagetesting::PageText(pdf, 1);
    for (const QStringList& row : window.Rows())
        for (const QString& cell : row)
            QVERIFY2(text.contains(cell), qPrintable(cell + QStringLiteral(" in ") + text));
    for (const char* line : {"Петрова Анна 8А 4 ✓* ✓ р ✓ 4 из 5 4",
                             "Сидоров Илья 8А 5 ✗ ✓ ✗ – 1 из 5 2", "Верно 2 из 3 3 из 3 1 из 3"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("р — верно после решения")));
}

// Twenty tasks do not fit a portrait page beside the names: the page lies
// across, and the table stays whole on it.
void tst_ClassResultsWindow::printsAWideTableAcrossThePage()
{
    radix::TPlan plan = examplerecords::ExamplePlan();
    plan.Entries = {{radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Whole, 20, 1}};
    plan.Scale.clear();
    const QDir dir(Folder->path());
    const std::vector<std::vector<TStep>> right(20, {TStep::Right});
    const QString record = dir.filePath(QStringLiteral("wide.radix"));
    Write(record,
          radix::RecordText(examplerecords::Worked("radix", "Иванов Пётр", 8, right, plan)));
    TClassResultsWindow window;
    window.OpenRecords({record});
    QCOMPARE(window.Rows().front().size(), 25);
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    QCOMPARE(window.WritePdf(pdf), QString());
    QCOMPARE(pagetesting::PageCount(pdf), 1);
    QVERIFY2(PageSize(pdf).startsWith(QStringLiteral("842 x 595")), qPrintable(PageSize(pdf)));
    // Every task's column is on the page, none cut off at its edge.
    const QString text = pagetesting::PageText(pdf, 1);
    // The tables, without the legend under them.
    const QStringList words = text.left(text.indexOf(QStringLiteral("✓ — "))).split(u' ');
    for (int task = 1; task <= 20; ++task)
        QVERIFY2(words.contains(QString::number(task)), qPrintable(words.join(u' ')));
    QVERIFY2(words.join(u' ').contains(QStringLiteral("20 из 20")), qPrintable(words.join(u' ')));
    QCOMPARE(words.count(QStringLiteral("✓")), 20);
}

// "Результаты класса…" of the class set window opens the window, once.
void tst_ClassResultsWindow::opensFromTheClassSetWindow()
{
    TSetWindow setWindow;
    setWindow.Open();
    QVERIFY(TopLevels<TClassResultsWindow>().isEmpty());
    auto* button = FindChild<QPushButton>(&setWindow, "ResultsButton");
    QCOMPARE(button->text(), QStringLiteral("Резул&ьтаты класса…"));
    button->click();
    QCOMPARE(TopLevels<TClassResultsWindow>().size(), 1);
    auto* results = TopLevel<TClassResultsWindow>();
    QVERIFY(results->isVisible());
    QCOMPARE(results->windowTitle(), QStringLiteral("результаты класса"));
    results->close();
    button->click();
    QCOMPARE(TopLevels<TClassResultsWindow>().size(), 1);
    QVERIFY(results->isVisible());
}

// Tab walks the window from the opening buttons through the table and the
// files left out to the table's own buttons; every control has a name a
// screen reader says, and the window opens within the screen.
void tst_ClassResultsWindow::isNamedAndInTabOrder()
{
    TClassResultsWindow window;
    window.OpenRecords({Folder->path()});
    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
    const char* const order[] = {"FilesButton", "FolderButton", "ResultsTable",
                                 "LeftOutBox",  "OdsButton",    "CsvButton",
                                 "PdfButton",   "PrintButton",  "CloseButton"};
    QWidget* focused = FindChild<QWidget>(&window, order[0]);
    QCOMPARE(QApplication::focusWidget(), focused);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(order[i]));
    }
    for (const char* name : order) {
        QWidget* control = FindChild<QWidget>(&window, name);
        auto* button = qobject_cast<QPushButton*>(control);
        const QString spoken = button && control->accessibleName().isEmpty()
                                   ? button->text()
                                   : control->accessibleName();
        QVERIFY2(!spoken.isEmpty(), name);
    }
    // Alt+П opens nothing here but takes the focus to its button's action:
    // the accelerators are set on the buttons.
    QCOMPARE(FindChild<QPushButton>(&window, "FolderButton")->text(),
             QStringLiteral("Открыть &папку…"));
}

QTEST_MAIN(tst_ClassResultsWindow)
#include "tst_classresultswindow.moc"
