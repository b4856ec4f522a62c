/*
 * Reads the work a class handed in, turns it into rows of text and shows, saves or prints those
 * rows. OpenRecords replaces Records and LeftOut, then ShowTable derives TableRows from them and
 * refreshes the widgets; the Write methods and the printing take TableRows, not the widgets, so
 * they put out what the last ShowTable computed. The buttons lead to slots that ask for a path and
 * pass it on to OpenRecords or, through Save, to one of the Write methods. The constructor has to
 * make the controls before it lays them out, connects them and fills them.
 */
#include "windows/classresultswindow.h"

#include "controls/dialogkeys.h"
#include "controls/messages.h"
#include "core/classrecords.h"
#include "core/messagetext.h"
#include "desktop/accessibility.h"
#include "desktop/clearplace.h"
#include "exercises/classmarks.h"
#include "printing/classresults.h"
#include "printing/opendocument.h"
#include "printing/wholefile.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The buddy makes the "&" in the text a mnemonic: Alt with that letter moves the focus to the
// buddy, which has no caption of its own to carry one.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QLabel* PlainLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Left to detect the format itself, a label would read text that looks like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

TClassResultsWindow::TClassResultsWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("ClassResultsWindow"));
    setWindowTitle(QStringLiteral("результаты класса"));
    SetAccessibleRole(this, QAccessible::Window);
    MakeControls();
    LayOut();
    connect(FilesButton, &QPushButton::clicked, this, &TClassResultsWindow::ChooseFiles);
    connect(FolderButton, &QPushButton::clicked, this, &TClassResultsWindow::ChooseFolder);
    connect(OdsButton, &QPushButton::clicked, this, &TClassResultsWindow::SaveOds);
    connect(CsvButton, &QPushButton::clicked, this, &TClassResultsWindow::SaveCsv);
    connect(PdfButton, &QPushButton::clicked, this, &TClassResultsWindow::SavePdf);
    connect(PrintButton, &QPushButton::clicked, this, &TClassResultsWindow::PrintResults);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Sets the state before anything is opened: an empty table under its header, a prompt in
    // CountLabel and the four output buttons disabled.
    ShowTable();
    FollowLatinKeys(this);
    FilesButton->setFocus();
}

// The widget pointers have no initial value in the class, so nothing may use them before this has
// run. The window is the parent of the widgets and deletes them.
void TClassResultsWindow::MakeControls()
{
    FilesButton = FocusOnlyButton(QStringLiteral("Открыть &работы…"), "FilesButton", this);
    FolderButton = FocusOnlyButton(QStringLiteral("Открыть &папку…"), "FolderButton", this);
    OdsButton = FocusOnlyButton(QStringLiteral("Сохранить &ODS…"), "OdsButton", this);
    CsvButton = FocusOnlyButton(QStringLiteral("Сохранить &CSV…"), "CsvButton", this);
    PdfButton = FocusOnlyButton(QStringLiteral("Сохранить PD&F…"), "PdfButton", this);
    PrintButton = FocusOnlyButton(QStringLiteral("Пе&чать…"), "PrintButton", this);
    CloseButton = FocusOnlyButton(QStringLiteral("За&крыть"), "CloseButton", this);
    FolderButton->setAccessibleName(QStringLiteral("Открыть папку с работами"));

    CountLabel = PlainLabel("CountLabel", this);
    ResultsTable = new QTableWidget(this);
    ResultsTable->setObjectName(QStringLiteral("ResultsTable"));
    ResultsTable->setAccessibleName(QStringLiteral("Таблица класса"));
    ResultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultsTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    ResultsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // With key navigation on, Tab would go from cell to cell and stay in the table; off, it goes
    // on to the next control in the order LayOut sets. The arrow keys still move between cells.
    ResultsTable->setTabKeyNavigation(false);
    ResultsTable->setWordWrap(false);
    ResultsTable->verticalHeader()->hide();
    ResultsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LegendLabel = PlainLabel("LegendLabel", this);
    LegendLabel->setText(QString::fromStdString(radix::ResultLegend()));

    LeftOutBox = new QPlainTextEdit(this);
    LeftOutBox->setObjectName(QStringLiteral("LeftOutBox"));
    LeftOutBox->setAccessibleName(QStringLiteral("Не учтённые работы"));
    LeftOutBox->setReadOnly(true);
    LeftOutBox->setTabChangesFocus(true);
    LeftOutBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // This has to follow setReadOnly, which sets the interaction flags itself. Selection by
    // keyboard lets a reason be copied without a mouse.
    LeftOutBox->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Room for four lines of files left out; more scroll.
    LeftOutBox->setFixedHeight(LeftOutBox->fontMetrics().lineSpacing() * 4 +
                               2 * (LeftOutBox->frameWidth() +
                                    static_cast<int>(LeftOutBox->document()->documentMargin())));
}

// The opening buttons over the table, the files left out under it, the
// table's own buttons at the bottom; Tab goes down the window in that order.
void TClassResultsWindow::LayOut()
{
    auto* open = new QHBoxLayout;
    open->addWidget(FilesButton);
    open->addWidget(FolderButton);
    open->addWidget(CountLabel, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OdsButton);
    buttons->addWidget(CsvButton);
    buttons->addWidget(PdfButton);
    buttons->addWidget(PrintButton);
    // The stretch takes the spare width, which keeps the closing button apart at the far end.
    buttons->addStretch();
    buttons->addWidget(CloseButton);

    auto* content = new QVBoxLayout(this);
    content->addLayout(open);
    content->addWidget(BuddyLabel(QStringLiteral("&Таблица класса:"), ResultsTable, this));
    content->addWidget(ResultsTable, 1);
    content->addWidget(LegendLabel);
    content->addWidget(BuddyLabel(QStringLiteral("Не &учтены:"), LeftOutBox, this));
    content->addWidget(LeftOutBox);
    content->addLayout(buttons);

    QWidget* const order[] = {FilesButton, FolderButton, ResultsTable, LeftOutBox, OdsButton,
                              CsvButton,   PdfButton,    PrintButton,  CloseButton};
    // Each step links a control to the one before it, so nine controls take eight links, made from
    // front to back because a later call builds on the chain already there. Starting at 1 keeps
    // order[i - 1] inside the array.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TClassResultsWindow::Open()
{
    OpenClearOfOtherWindows(this, Placed, QSize(900, 600));
}

void TClassResultsWindow::OpenRecords(const QStringList& filesAndFolders)
{
    // The reading ends before a member is touched, so an exception thrown by it leaves the former
    // records and table as they were.
    TClassRecords read = ReadClassRecords(filesAndFolders);
    Records = std::move(read.Records);
    LeftOut = std::move(read.LeftOut);
    // TableRows still belongs to the former records until this call; without it a saved file would
    // hold the old class.
    ShowTable();
}

QString TClassResultsWindow::LeftOutText() const
{
    return LeftOut.join(QLatin1Char('\n'));
}

// The rows in the table, the heading row as its header; the two rows of
// the tasks set apart in bold.
void TClassResultsWindow::ShowTable()
{
    TableRows = ClassTableRows(Records);
    // value(0) gives an empty list where there are no rows at all, while indexing would go out of
    // range.
    const QStringList heading = TableRows.value(0);
    // clear() drops the items and the header texts but keeps the table's dimensions, so both
    // counts are set anew afterwards.
    ResultsTable->clear();
    ResultsTable->setColumnCount(static_cast<int>(heading.size()));
    ResultsTable->setHorizontalHeaderLabels(heading);
    const bool any = !Records.empty();
    // Without records the rows of the tasks would be empty: only the header shows.
    const qsizetype shown = any ? TableRows.size() : 1;
    // The heading is row 0 of TableRows but no row of the widget. With three pupils TableRows has
    // 1 + 3 + 2 = 6 rows: the widget gets 5, and firstSummary is 4, so rows 4 and 5 are those of
    // the tasks and land in widget rows 3 and 4. Without records shown is 1, the widget gets no
    // rows and the loop does not run.
    ResultsTable->setRowCount(static_cast<int>(shown - 1));
    const qsizetype firstSummary = TableRows.size() - 2;
    for (qsizetype r = 1; r < shown; ++r)
        for (qsizetype c = 0; c < TableRows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(TableRows[r][c]);
            // The first column holds the captions and stays left-aligned; the others are centred.
            if (c > 0)
                item->setTextAlignment(Qt::AlignCenter);
            // Only the caption of a task row turns bold; the cells after it keep the usual weight.
            if (r >= firstSummary && c == 0) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table takes ownership of the item and deletes it at the next clear().
            ResultsTable->setItem(static_cast<int>(r - 1), static_cast<int>(c), item);
        }
    // The prompt shows only while both lists are empty. If three files were opened and all were
    // left out, the count still appears, with 0 taken and 3 not, so the user sees that something
    // was read.
    CountLabel->setText(
        any || !LeftOut.isEmpty()
            ? QStringLiteral("Работ учтено: %1, не учтено: %2.")
                  .arg(Records.size())
                  .arg(LeftOut.size())
            : QStringLiteral("Откройте сданные работы (*.radix) или папку с ними."));
    LeftOutBox->setPlainText(LeftOutText());
    // The saving and printing slots do not look at Records themselves; the disabled buttons keep
    // them from being started for a class without records.
    for (QPushButton* button : {OdsButton, CsvButton, PdfButton, PrintButton})
        button->setEnabled(any);
}

QString TClassResultsWindow::WriteOds(const QString& fileName) const
{
    return printing::WriteWholeFile(fileName,
                                    printing::SpreadsheetOds(ClassTableSheetName(), TableRows));
}

QString TClassResultsWindow::WriteCsv(const QString& fileName) const
{
    return printing::WriteWholeFile(fileName, ClassTableCsv(TableRows));
}

QString TClassResultsWindow::WritePdf(const QString& fileName) const
{
    // The PDF is drawn straight into the device, so a function is passed instead of finished
    // bytes. The writer lives inside it and is gone before WriteWholeFile takes over again.
    return printing::WriteWholeFile(fileName, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setTitle(QStringLiteral("Результаты класса"));
        writer.setCreator(QStringLiteral("radix"));
        // The pages are set up before the printing, since a layout changed after painting has
        // begun no longer affects the page already started.
        printing::SetUpClassResultsPages(TableRows, writer);
        printing::PrintClassResults(TableRows, writer);
    });
}

void TClassResultsWindow::ChooseFiles()
{
    const QStringList files =
        QFileDialog::getOpenFileNames(this, QStringLiteral("Открыть работы"), QString(),
                                      QStringLiteral("Работы radix (*.radix);;Все файлы (*)"));
    // An empty list means that the dialog was cancelled; the table shown then stays.
    if (!files.isEmpty())
        RunGuarded([&] { OpenRecords(files); });
}

void TClassResultsWindow::ChooseFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Открыть папку с работами"));
    // A folder goes the same way as files, as a list with one entry; an empty path is a cancelled
    // dialog.
    if (!folder.isEmpty())
        RunGuarded([&] { OpenRecords({folder}); });
}

// The pointer to a const member lets the three formats share one dialog and one way of reporting
// errors. A further format needs only a writer that returns an empty text on success and a slot
// that passes it here.
void TClassResultsWindow::Save(const QString& title, const QString& name, const QString& filter,
                               QString (TClassResultsWindow::*write)(const QString&) const)
{
    RunGuarded([&] {
        const QString fileName = QFileDialog::getSaveFileName(this, title, name, filter);
        // The dialog was cancelled: nothing is written and no message appears.
        if (fileName.isEmpty())
            return;
        if (const QString error = (this->*write)(fileName); !error.isEmpty())
            ShowError(FileNotWrittenText(fileName, error));
    });
}

void TClassResultsWindow::SaveOds()
{
    // The name is only a proposal in the dialog; WriteOds gets the path the user settles on.
    Save(QStringLiteral("Сохранить ODS"), QStringLiteral("результаты.ods"),
         QStringLiteral("Электронная таблица OpenDocument (*.ods)"),
         &TClassResultsWindow::WriteOds);
}

void TClassResultsWindow::SaveCsv()
{
    Save(QStringLiteral("Сохранить CSV"), QStringLiteral("результаты.csv"),
         QStringLiteral("CSV (*.csv)"), &TClassResultsWindow::WriteCsv);
}

void TClassResultsWindow::SavePdf()
{
    Save(QStringLiteral("Сохранить PDF"), QStringLiteral("результаты.pdf"),
         QStringLiteral("PDF (*.pdf)"), &TClassResultsWindow::WritePdf);
}

void TClassResultsWindow::PrintResults()
{
    RunGuarded([this] {
        QPrinter printer;
        // The printer is set up before the dialog opens, so the dialog starts from the page
        // settings of this table. It stores the user's choices in the same printer, and setting up
        // again after it could undo them.
        printing::SetUpClassResultsPages(TableRows, printer);
        QPrintDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        if (dialog.exec() == QDialog::Accepted)
            printing::PrintClassResults(TableRows, printer);
    });
}
