/*
 * Edits the plan of a class test, previews it and sends it to a PDF, ODT or plan file or to a
 * printer. Plan.Entries holds the entries, while the title, mark scale, variants and options stay
 * in their boxes until ChosenPlan and ChosenSet gather them. User edits reach FollowEdit, which
 * drops an old file error and calls FollowChange to refresh the messages, buttons and preview
 * timer. Code that shows an entry or a plan blocks the controls' signals, so that shown values are
 * not taken for edits. A list row and its entry share one index.
 */
#include "windows/setwindow.h"

#include "controls/dialogkeys.h"
#include "controls/messages.h"
#include "core/messagetext.h"
#include "core/planfile.h"
#include "core/regionalsettings.h"
#include "core/variantnumbers.h"
#include "desktop/accessibility.h"
#include "desktop/clearplace.h"
#include "exercises/kindtable.h"
#include "printing/classsetpages.h"
#include "printing/opendocument.h"
#include "printing/wholefile.h"
#include "windows/classresultswindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

// The order is shared by the header labels in MakeControls and the texts array in ShowEntries, so
// a new column has to be added in all three. ColumnCount stays last to give their number.
enum TPlanColumn
{
    KindColumn,
    LevelColumn,
    CountColumn,
    PointsColumn,
    ColumnCount,
};

// How long the preview waits after a change for the next one.
constexpr int PreviewDelay = 250; // ms
// The rows the plan's list shows at least.
constexpr int ShownEntries = 5;

// Takes the text as UTF-8; toStdString turns the boxes' text back the same way.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The letter after & in the text becomes a shortcut that moves the focus to the buddy, so the
// buddy has to exist before its label.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// The range starts at 1, so neither a count nor the points of an entry can be set to zero here.
QSpinBox* NumberBox(const char* name, const QString& spoken, int high, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(spoken);
    box->setRange(1, high);
    return box;
}

// The example is a placeholder, seen only while the box is empty; text() does not return it.
QLineEdit* LineBox(const char* name, const QString& spoken, const QString& example, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(spoken);
    box->setPlaceholderText(example);
    return box;
}

} // namespace

// The steps depend on their order: LayOut and Connect use controls made before them, and
// connecting after MakeControls keeps the starting texts and checks from calling FollowEdit.
// ShowEntries(-1) and FollowChange then bring the entry boxes, buttons and messages in line with
// the empty plan.
TSetWindow::TSetWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("SetWindow"));
    setWindowTitle(QStringLiteral("контрольная"));
    SetAccessibleRole(this, QAccessible::Window);
    DecimalSeparator = SystemDecimalSeparator();
    Plan.Scored = true;

    MakeControls();
    MakeButtons();
    LayOut();
    Connect();
    SizeThePlanList();
    ShowEntries(-1);
    FollowChange();
    FollowLatinKeys(this);
    KindBox->setFocus();
}

// The unique pointers delete their QPrinter and TClassResultsWindow here, where both types are
// complete.
TSetWindow::~TSetWindow() = default;

void TSetWindow::MakeControls()
{
    KindBox = new QComboBox(this);
    KindBox->setObjectName(QStringLiteral("KindBox"));
    KindBox->setAccessibleName(QStringLiteral("Вид заданий"));
    // Each item carries its kind as a number, which AddEntry casts back, so the order of the box
    // does not matter to the plan.
    for (const radix::TKindRow& row : radix::KindTable())
        KindBox->addItem(Text(radix::KindName(row.Kind)), static_cast<int>(row.Kind));

    PlanList = new QTableWidget(0, ColumnCount, this);
    PlanList->setObjectName(QStringLiteral("PlanList"));
    PlanList->setAccessibleName(QStringLiteral("План"));
    PlanList->setHorizontalHeaderLabels({QStringLiteral("Вид"), QStringLiteral("Уровень"),
                                         QStringLiteral("Заданий"), QStringLiteral("Баллы")});
    PlanList->setSelectionBehavior(QAbstractItemView::SelectRows);
    PlanList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are for reading only: an entry is changed through the boxes under the list, and
    // ChangeSelectedEntry writes the cells.
    PlanList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Otherwise Tab would walk from cell to cell and the order set in LayOut would stop at the
    // list.
    PlanList->setTabKeyNavigation(false);
    PlanList->setWordWrap(false);
    PlanList->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    PlanList->horizontalHeader()->setSectionResizeMode(KindColumn, QHeaderView::Stretch);
    for (int column : {LevelColumn, CountColumn, PointsColumn})
        PlanList->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Without a horizontal bar a row too wide would be cut off, so SizeThePlanList sets a minimum
    // width that holds the longest names.
    PlanList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    LevelBox = new QComboBox(this);
    LevelBox->setObjectName(QStringLiteral("LevelBox"));
    LevelBox->setAccessibleName(QStringLiteral("Уровень"));
    CountBox = NumberBox("CountBox", QStringLiteral("Заданий"), radix::MaxPlanTasks, this);
    PointsBox =
        NumberBox("PointsBox", QStringLiteral("Баллов за задание"), radix::MaxTaskPoints, this);

    TitleBox =
        LineBox("TitleBox", QStringLiteral("Заголовок"), QStringLiteral("Системы счисления"), this);
    ScaleBox =
        LineBox("ScaleBox", QStringLiteral("Оценки"), QStringLiteral("5:12, 4:9, 3:6"), this);
    ScaleBox->setToolTip(QStringLiteral("Оценка:баллы от высшей, через запятую; меньше баллов — "
                                        "оценка 2. Пусто — без оценок."));
    TotalLabel = new QLabel(this);
    TotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    TotalLabel->setTextFormat(Qt::PlainText);
    VariantsBox = LineBox("VariantsBox", QStringLiteral("Варианты"), QStringLiteral("1-30"), this);
    // Set before Connect, so this first text does not count as an edit.
    VariantsBox->setText(QStringLiteral("1-30"));
    VariantsBox->setToolTip(QStringLiteral("Промежуток или список номеров от %1 до %2: «1-30», "
                                           "«3,7,12»")
                                .arg(radix::MinVariant)
                                .arg(radix::MaxVariant));
    AnswersBox = new QCheckBox(QStringLiteral("с о&тветами"), this);
    AnswersBox->setObjectName(QStringLiteral("AnswersBox"));
    AnswersBox->setChecked(true);
    StepsBox = new QCheckBox(QStringLiteral("с р&ешениями"), this);
    StepsBox->setObjectName(QStringLiteral("StepsBox"));

    ProblemLabel = new QLabel(this);
    ProblemLabel->setObjectName(QStringLiteral("ProblemLabel"));
    ProblemLabel->setTextFormat(Qt::PlainText);
    ProblemLabel->setWordWrap(true);
    ProblemLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = ProblemLabel->font();
    bold.setBold(true);
    ProblemLabel->setFont(bold);
    // Room for three lines is held even while there is no message, so that a short one coming or
    // going does not move the boxes above.
    ProblemLabel->setMinimumHeight(ProblemLabel->fontMetrics().lineSpacing() * 3);

    PreviewLabel = new QLabel(this);
    PreviewLabel->setObjectName(QStringLiteral("PreviewLabel"));
    PreviewLabel->setTextFormat(Qt::PlainText);
    // The preview widget does not own a printer handed to it, so the window keeps it for as long
    // as the preview may draw on it. PrintSet makes a printer of its own.
    PreviewPrinter = std::make_unique<QPrinter>();
    printing::SetUpPages(*PreviewPrinter);
    Preview = new QPrintPreviewWidget(PreviewPrinter.get(), this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setAccessibleName(QStringLiteral("Просмотр страниц"));
    Preview->setViewMode(QPrintPreviewWidget::AllPagesView);
    Preview->setZoomMode(QPrintPreviewWidget::FitInView);
    // Small enough that the window fits a screen of 1024 pixels at 150 %.
    Preview->setMinimumSize(150, 150);
    // Hidden while there is nothing to show, keeping its room.
    QSizePolicy kept = Preview->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    Preview->setSizePolicy(kept);
    PreviewTimer = new QTimer(this);
    // One timeout for each start; FollowChange starts it again at every change.
    PreviewTimer->setSingleShot(true);
    PreviewTimer->setInterval(PreviewDelay);
}

// Enter belongs to the box or list that has it; a button takes it only with the focus.
void TSetWindow::MakeButtons()
{
    AddButton = FocusOnlyButton(QStringLiteral("&Добавить"), "AddButton", this);
    RemoveButton = FocusOnlyButton(QStringLiteral("&Убрать"), "RemoveButton", this);
    UpButton = FocusOnlyButton(QStringLiteral("В&ыше"), "UpButton", this);
    DownButton = FocusOnlyButton(QStringLiteral("Ни&же"), "DownButton", this);
    OpenPlanButton = FocusOnlyButton(QStringLiteral("Открыть п&лан…"), "OpenPlanButton", this);
    SavePlanButton = FocusOnlyButton(QStringLiteral("Со&хранить план…"), "SavePlanButton", this);
    PdfButton = FocusOnlyButton(QStringLiteral("&Сохранить PDF…"), "PdfButton", this);
    OdtButton = FocusOnlyButton(QStringLiteral("Сохран&ить ODT…"), "OdtButton", this);
    PrintButton = FocusOnlyButton(QStringLiteral("Пе&чать…"), "PrintButton", this);
    ResultsButton = FocusOnlyButton(QStringLiteral("Резул&ьтаты класса…"), "ResultsButton", this);
    CloseButton = FocusOnlyButton(QStringLiteral("За&крыть"), "CloseButton", this);
    // Screen readers hear what the entry buttons do to the plan.
    RemoveButton->setAccessibleName(QStringLiteral("Убрать из плана"));
    UpButton->setAccessibleName(QStringLiteral("Выше в плане"));
    DownButton->setAccessibleName(QStringLiteral("Ниже в плане"));
    AddButton->setAccessibleName(QStringLiteral("Добавить в план"));
}

// The plan and its entry's boxes on the left, the set's boxes below them,
// the preview on the right, the files' buttons at the bottom; Tab goes
// down the left side, then along the buttons.
void TSetWindow::LayOut()
{
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(BuddyLabel(QStringLiteral("&Вид:"), KindBox, this));
    // The stretch gives the box the spare width and leaves its label at its own size.
    kindRow->addWidget(KindBox, 1);

    auto* entryButtons = new QVBoxLayout;
    entryButtons->addWidget(AddButton);
    entryButtons->addWidget(RemoveButton);
    entryButtons->addWidget(UpButton);
    entryButtons->addWidget(DownButton);
    entryButtons->addStretch();
    auto* planRow = new QHBoxLayout;
    // The list takes the row's spare width; the buttons beside it keep theirs.
    planRow->addWidget(PlanList, 1);
    planRow->addLayout(entryButtons);

    auto* entry = new QGridLayout;
    entry->addWidget(BuddyLabel(QStringLiteral("У&ровень:"), LevelBox, this), 0, 0);
    entry->addWidget(LevelBox, 0, 1, 1, 3);
    entry->addWidget(BuddyLabel(QStringLiteral("Зада&ний:"), CountBox, this), 1, 0);
    entry->addWidget(CountBox, 1, 1);
    entry->addWidget(BuddyLabel(QStringLiteral("&Баллов за задание:"), PointsBox, this), 1, 2);
    entry->addWidget(PointsBox, 1, 3);
    entry->setColumnStretch(1, 1);
    entry->setColumnStretch(3, 1);

    auto* set = new QGridLayout;
    set->addWidget(BuddyLabel(QStringLiteral("&Заголовок:"), TitleBox, this), 0, 0);
    set->addWidget(TitleBox, 0, 1, 1, 2);
    set->addWidget(BuddyLabel(QStringLiteral("&Оценки:"), ScaleBox, this), 1, 0);
    set->addWidget(ScaleBox, 1, 1);
    set->addWidget(TotalLabel, 1, 2);
    set->addWidget(BuddyLabel(QStringLiteral("Вари&анты:"), VariantsBox, this), 2, 0);
    set->addWidget(VariantsBox, 2, 1, 1, 2);
    auto* checks = new QHBoxLayout;
    checks->addWidget(AnswersBox);
    checks->addWidget(StepsBox);
    checks->addStretch();
    // Beside the set's boxes rather than in the row of buttons, which fills
    // a screen of 1024 pixels at 150 %.
    checks->addWidget(ResultsButton);
    set->addLayout(checks, 3, 1, 1, 2);
    set->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(kindRow);
    left->addWidget(BuddyLabel(QStringLiteral("&План:"), PlanList, this));
    // Of the left side only the plan grows in height, so a taller window shows more entries.
    left->addLayout(planRow, 1);
    left->addLayout(entry);
    left->addLayout(set);
    left->addWidget(ProblemLabel);

    auto* right = new QVBoxLayout;
    right->addWidget(PreviewLabel);
    right->addWidget(Preview, 1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    // The stretch here sends the width gained by a larger window to the preview, while the left
    // side stays near its own width.
    middle->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OpenPlanButton);
    buttons->addWidget(SavePlanButton);
    buttons->addStretch();
    buttons->addWidget(PdfButton);
    buttons->addWidget(OdtButton);
    buttons->addWidget(PrintButton);
    buttons->addWidget(CloseButton);

    auto* content = new QVBoxLayout(this);
    content->addLayout(middle, 1);
    content->addLayout(buttons);

    // The preview is looked at, not worked in: Tab passes it by.
    Preview->setFocusPolicy(Qt::NoFocus);
    // The preview is built of inner widgets with focus policies of their own, so the policy of the
    // outer widget alone would not keep Tab out.
    for (QWidget* part : Preview->findChildren<QWidget*>())
        part->setFocusPolicy(Qt::NoFocus);
    QWidget* const order[] = {
        KindBox,    AddButton,   PlanList,      RemoveButton,   UpButton,       DownButton,
        LevelBox,   CountBox,    PointsBox,     TitleBox,       ScaleBox,       VariantsBox,
        AnswersBox, StepsBox,    ResultsButton, OpenPlanButton, SavePlanButton, PdfButton,
        OdtButton,  PrintButton, CloseButton};
    // Each call links one pair, so the pairs have to run in order to make one chain: KindBox to
    // AddButton, AddButton to PlanList, and so on. A control added to the window needs its place
    // in the array.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// KindBox is connected to nothing: choosing a kind changes no entry and is read only when AddEntry
// runs. The three entry boxes share one slot that reads them all, and the boxes of the set go
// straight to FollowEdit, since their values are read from them when needed.
void TSetWindow::Connect()
{
    connect(AddButton, &QPushButton::clicked, this, &TSetWindow::AddEntry);
    connect(RemoveButton, &QPushButton::clicked, this, &TSetWindow::RemoveEntry);
    connect(UpButton, &QPushButton::clicked, this, &TSetWindow::MoveEntryUp);
    connect(DownButton, &QPushButton::clicked, this, &TSetWindow::MoveEntryDown);
    connect(PlanList, &QTableWidget::itemSelectionChanged, this, &TSetWindow::ShowSelectedEntry);
    connect(LevelBox, &QComboBox::currentIndexChanged, this, &TSetWindow::ChangeSelectedEntry);
    connect(CountBox, &QSpinBox::valueChanged, this, &TSetWindow::ChangeSelectedEntry);
    connect(PointsBox, &QSpinBox::valueChanged, this, &TSetWindow::ChangeSelectedEntry);
    for (QLineEdit* box : {TitleBox, ScaleBox, VariantsBox})
        connect(box, &QLineEdit::textChanged, this, &TSetWindow::FollowEdit);
    for (QCheckBox* box : {AnswersBox, StepsBox})
        connect(box, &QCheckBox::toggled, this, &TSetWindow::FollowEdit);
    connect(PreviewTimer, &QTimer::timeout, this, &TSetWindow::UpdatePreview);
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, &TSetWindow::PaintPreview);
    connect(OpenPlanButton, &QPushButton::clicked, this, &TSetWindow::OpenPlan);
    connect(SavePlanButton, &QPushButton::clicked, this, &TSetWindow::SavePlan);
    connect(PdfButton, &QPushButton::clicked, this, &TSetWindow::SavePdf);
    connect(OdtButton, &QPushButton::clicked, this, &TSetWindow::SaveOdt);
    connect(PrintButton, &QPushButton::clicked, this, &TSetWindow::PrintSet);
    connect(ResultsButton, &QPushButton::clicked, this, &TSetWindow::OpenResults);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

// The list as wide as its longest row can be, every kind and level name
// whole, and as high as ShownEntries rows.
void TSetWindow::SizeThePlanList()
{
    const QFontMetrics metrics = PlanList->fontMetrics();
    const auto widest = [&](const auto& names) {
        int width = 0;
        for (const QString& name : names)
            width = std::max(width, metrics.horizontalAdvance(name));
        return width;
    };
    QStringList kinds;
    QStringList levels;
    for (const radix::TKindRow& row : radix::KindTable()) {
        kinds << Text(radix::KindName(row.Kind));
        for (radix::TExerciseLevel level : radix::KindLevels(row.Kind))
            levels << Text(radix::LevelName(level));
    }
    const QHeaderView* header = PlanList->horizontalHeader();
    // An item's text has the style's margins on both sides.
    const int margins =
        2 * (PlanList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, PlanList) + 1) +
        metrics.averageCharWidth();
    // The scroll bar's width is counted from the start, so that the names stay whole once the
    // entries outgrow the list and the bar appears.
    int width = 2 * PlanList->frameWidth() + PlanList->verticalHeader()->sizeHint().width() +
                PlanList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, PlanList);
    // The wider of the names and the header's title decides. With names of 180 pixels, margins of
    // 14 and a title of 60, the column counts as max(194, 60) = 194.
    width += std::max(widest(kinds) + margins, header->sectionSizeHint(KindColumn));
    width += std::max(widest(levels) + margins, header->sectionSizeHint(LevelColumn));
    width += header->sectionSizeHint(CountColumn) + header->sectionSizeHint(PointsColumn);
    PlanList->setMinimumWidth(width);
    // The taller of a text line with 6 pixels to spare and the header's default row: a text height
    // of 16 and a default of 30 give max(22, 30) = 30, so five rows take 150.
    const int rowHeight =
        std::max(metrics.height() + 6, PlanList->verticalHeader()->defaultSectionSize());
    PlanList->setMinimumHeight(header->sizeHint().height() + rowHeight * ShownEntries +
                               2 * PlanList->frameWidth());
}

void TSetWindow::Open()
{
    OpenClearOfOtherWindows(this, Placed, QSize(900, 600));
}

// Gives the chosen row, which is also the index in Plan.Entries, or -1 with nothing chosen.
// Callers test for -1 before they cast it to an unsigned index.
int TSetWindow::SelectedEntry() const
{
    const QList<QTableWidgetSelectionRange> ranges = PlanList->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

// The plan's entries in the list, the one at selected chosen.
void TSetWindow::ShowEntries(int selected)
{
    {
        // Clearing and selecting rows would each call ShowSelectedEntry half way through. The
        // blocker ends with this scope, and the single call below then shows the final choice.
        const QSignalBlocker blocker(PlanList);
        PlanList->setRowCount(static_cast<int>(Plan.Entries.size()));
        for (int row = 0; row < PlanList->rowCount(); ++row) {
            const radix::TPlanEntry& entry = Plan.Entries[static_cast<std::size_t>(row)];
            const QString texts[ColumnCount] = {
                Text(radix::KindName(entry.Kind)), Text(radix::LevelName(entry.Level)),
                QString::number(entry.Count), QString::number(entry.Points)};
            for (int column = 0; column < ColumnCount; ++column) {
                auto* item = new QTableWidgetItem(texts[column]);
                if (column == CountColumn || column == PointsColumn)
                    item->setTextAlignment(Qt::AlignCenter);
                // The table owns the item and deletes the one that was in the cell before.
                PlanList->setItem(row, column, item);
            }
        }
        // The selection belongs to rows, not entries, so after a removal or a move the old one
        // could point at another entry.
        PlanList->clearSelection();
        if (selected >= 0 && selected < PlanList->rowCount()) {
            PlanList->selectRow(selected);
            // The current cell is where the arrow keys start from, so it has to follow the
            // selected row.
            PlanList->setCurrentCell(selected, KindColumn);
        }
    }
    ShowSelectedEntry();
}

// Fills LevelBox with the levels of one kind, each carrying its number for ChangeSelectedEntry to
// cast back. With a single level there is nothing to choose, and the box is disabled.
void TSetWindow::OfferLevels(radix::TExerciseKind kind)
{
    // clear() and the first addItem both change the current index. Unblocked, they would run
    // ChangeSelectedEntry, which would write a level into the entry before the right one is shown.
    const QSignalBlocker blocker(LevelBox);
    LevelBox->clear();
    const std::vector<radix::TExerciseLevel> levels = radix::KindLevels(kind);
    for (radix::TExerciseLevel level : levels)
        LevelBox->addItem(Text(radix::LevelName(level)), static_cast<int>(level));
    LevelBox->setEnabled(levels.size() > 1);
}

// The entry's level, count and points in their boxes; the boxes and the
// entry's buttons can be used only with an entry chosen.
void TSetWindow::ShowSelectedEntry()
{
    const int selected = SelectedEntry();
    const bool chosen = selected >= 0;
    for (QWidget* control : {static_cast<QWidget*>(CountBox), static_cast<QWidget*>(PointsBox),
                             static_cast<QWidget*>(RemoveButton)})
        control->setEnabled(chosen);
    // The first row cannot go up and the last cannot go down: of three entries, row 0 has only the
    // lower button, row 1 both, row 2 only the upper. With -1 both are off.
    UpButton->setEnabled(selected > 0);
    DownButton->setEnabled(chosen && selected + 1 < PlanList->rowCount());
    if (!chosen) {
        // Emptying the box changes its index, which is not an edit. CountBox and PointsBox keep
        // their last numbers, disabled.
        const QSignalBlocker blocker(LevelBox);
        LevelBox->clear();
        LevelBox->setEnabled(false);
        return;
    }
    const radix::TPlanEntry& entry = Plan.Entries[static_cast<std::size_t>(selected)];
    // The levels come first, since the entry's level can be found only among the items of its
    // kind.
    OfferLevels(entry.Kind);
    // All three are blocked before the first is set, because ChangeSelectedEntry reads them
    // together. Going from an entry of 2 tasks at 1 point to one of 5 at 3, setValue(5) would
    // otherwise store the 1 still in PointsBox in the new entry.
    const QSignalBlocker levelBlocker(LevelBox);
    const QSignalBlocker countBlocker(CountBox);
    const QSignalBlocker pointsBlocker(PointsBox);
    // findData gives -1 for a level not in the box; max turns that into the first item.
    LevelBox->setCurrentIndex(std::max(0, LevelBox->findData(static_cast<int>(entry.Level))));
    CountBox->setValue(entry.Count);
    PointsBox->setValue(entry.Points);
}

// Copies all three boxes into the chosen entry, whichever of them changed. It relies on
// ShowSelectedEntry having filled them from that same entry.
void TSetWindow::ChangeSelectedEntry()
{
    const int selected = SelectedEntry();
    if (selected < 0)
        return;
    radix::TPlanEntry& entry = Plan.Entries[static_cast<std::size_t>(selected)];
    entry.Level = static_cast<radix::TExerciseLevel>(LevelBox->currentData().toInt());
    entry.Count = CountBox->value();
    entry.Points = PointsBox->value();
    // Only the changed cells are written. ShowEntries would rebuild the rows and choose the entry
    // again at each step of a spin box.
    PlanList->item(selected, LevelColumn)->setText(Text(radix::LevelName(entry.Level)));
    PlanList->item(selected, CountColumn)->setText(QString::number(entry.Count));
    PlanList->item(selected, PointsColumn)->setText(QString::number(entry.Points));
    FollowEdit();
}

// The kind chosen after the entry chosen, or at the end, at its first
// level with one task of one point.
void TSetWindow::AddEntry()
{
    radix::TPlanEntry entry;
    entry.Kind = static_cast<radix::TExerciseKind>(KindBox->currentData().toInt());
    // front() needs a kind with at least one level. Count and Points keep the defaults of
    // TPlanEntry.
    entry.Level = radix::KindLevels(entry.Kind).front();
    const int selected = SelectedEntry();
    // With four entries and row 1 chosen the new one goes in at 2; with none chosen it goes in at
    // 4, the end. The new entry is then chosen, so adding again continues below it.
    const int at = selected < 0 ? static_cast<int>(Plan.Entries.size()) : selected + 1;
    Plan.Entries.insert(Plan.Entries.begin() + at, entry);
    ShowEntries(at);
    FollowEdit();
}

void TSetWindow::RemoveEntry()
{
    const int selected = SelectedEntry();
    if (selected < 0)
        return;
    Plan.Entries.erase(Plan.Entries.begin() + selected);
    // The entry that moves up into the gap is chosen, or the new last one. Removing row 2 of three
    // gives min(2, 1) = 1; removing the only entry gives min(0, -1) = -1, nothing chosen.
    ShowEntries(std::min(selected, static_cast<int>(Plan.Entries.size()) - 1));
    FollowEdit();
    // The focus stays in the plan where the button can no longer be used.
    if (!RemoveButton->isEnabled())
        PlanList->setFocus();
}

// clicked hands over only a checked flag, so each direction has its own slot to supply the step.
void TSetWindow::MoveEntryUp()
{
    MoveEntry(-1);
}

void TSetWindow::MoveEntryDown()
{
    MoveEntry(1);
}

// Swaps the chosen entry with its neighbour, by being -1 for up and 1 for down, and keeps it
// chosen at its new row.
void TSetWindow::MoveEntry(int by)
{
    const int selected = SelectedEntry();
    const int to = selected + by;
    // A step past either end does nothing: row 0 moved up gives to = -1, and the last of three
    // moved down gives 3, which equals the size.
    if (selected < 0 || to < 0 || to >= static_cast<int>(Plan.Entries.size()))
        return;
    std::swap(Plan.Entries[static_cast<std::size_t>(selected)],
              Plan.Entries[static_cast<std::size_t>(to)]);
    ShowEntries(to);
    FollowEdit();
    // A button that can no longer move the entry leaves the focus to the other one.
    if (QWidget* focused = focusWidget(); focused && !focused->isEnabled())
        (by < 0 ? DownButton : UpButton)->setFocus();
}

// Puts an opened plan into the window. The entries go to Plan, the title and the scale only to
// their boxes, where ChosenPlan reads them. The variants and the two check boxes stay as they
// were, not being part of the plan.
void TSetWindow::ShowPlan(const radix::TPlan& plan)
{
    Plan.Entries = plan.Entries;
    {
        // Each setText would otherwise run FollowEdit at once, the first time with the new title
        // beside the old scale. One FollowChange at the end covers both.
        const QSignalBlocker titleBlocker(TitleBox);
        const QSignalBlocker scaleBlocker(ScaleBox);
        TitleBox->setText(Text(plan.Title));
        ScaleBox->setText(Text(radix::MarkScaleText(plan.Scale)));
    }
    // The first entry is chosen, so its boxes can be used straight away; a plan without entries
    // has none to choose.
    ShowEntries(Plan.Entries.empty() ? -1 : 0);
    FollowChange();
}

// An empty box, or one with only spaces, is a choice of no marks and not an error, so it does not
// reach ReadMarkScale. Callers look at Error before they use Scale.
radix::TMarkScaleReading TSetWindow::ChosenScale() const
{
    const QString text = ScaleBox->text().trimmed();
    if (text.isEmpty())
        return {};
    return radix::ReadMarkScale(text.toStdString());
}

// Joins the entries in Plan with the title and scale now in their boxes. It works on a copy, so
// Plan itself is not changed by asking.
radix::TPlan TSetWindow::ChosenPlan() const
{
    radix::TPlan plan = Plan;
    // simplified() also joins inner runs of spaces: two spaces between words become one.
    plan.Title = TitleBox->text().simplified().toStdString();
    const radix::TMarkScaleReading scale = ChosenScale();
    // A scale that cannot be read is left out and not reported here; PlanProblem is where it is
    // told.
    if (scale.Error.empty())
        plan.Scale = scale.Scale;
    plan.Scored = true;
    return plan;
}

QString TSetWindow::PlanProblem() const
{
    // The scale comes first, because ChosenPlan leaves a misread one out and PlanError would then
    // have nothing to object to.
    if (const radix::TMarkScaleReading scale = ChosenScale(); !scale.Error.empty())
        return Text(scale.Error);
    return Text(radix::PlanError(ChosenPlan()));
}

// The one gate for preview, PDF, ODT and printing: it gives a set only when the variants can be
// read and the plan has no problem. Each caller asks anew, so it gets what the controls hold at
// that moment.
std::optional<printing::TClassSet> TSetWindow::ChosenSet() const
{
    const std::optional<std::vector<int>> variants = ReadVariants(VariantsBox->text().trimmed());
    if (!variants || !PlanProblem().isEmpty())
        return std::nullopt;
    printing::TClassSet set;
    set.Variants = *variants;
    set.Plan = ChosenPlan();
    set.Answers = AnswersBox->isChecked();
    set.Steps = StepsBox->isChecked();
    set.Separator = DecimalSeparator;
    return set;
}

// Gives one message at a time, the first that applies: a plan file not opened, an empty plan, a
// problem of the plan, the variants, then the ODT limit. An empty text means there is nothing to
// say.
QString TSetWindow::ProblemText() const
{
    if (!FileError.isEmpty())
        return FileError;
    if (Plan.Entries.empty())
        return QStringLiteral("В плане нет ни одного задания: выберите вид и нажмите «Добавить».");
    if (const QString problem = PlanProblem(); !problem.isEmpty())
        return problem;
    const std::optional<std::vector<int>> variants = ReadVariants(VariantsBox->text().trimmed());
    if (!variants)
        return VariantsNotTakenText(VariantsBox->text());
    // This one is a notice rather than a refusal: ChosenSet still gives a set, and only OdtButton
    // is disabled.
    if (std::ssize(*variants) > printing::MaxOdtVariants)
        return QStringLiteral("Документ ODT пишется не больше чем для %1 вариантов за раз, а "
                              "задано %2; PDF и печать — для любого числа.")
            .arg(printing::MaxOdtVariants)
            .arg(variants->size());
    return {};
}

// What is not taken said, the buttons that need it waiting, the total
// points counted, and the preview made again once the changes stop.
void TSetWindow::FollowChange()
{
    const std::optional<printing::TClassSet> set = ChosenSet();
    const bool planTaken = PlanProblem().isEmpty();
    ProblemLabel->setText(ProblemText());
    for (QPushButton* button : {PdfButton, PrintButton})
        button->setEnabled(set.has_value());
    // The same limit as in ProblemText, so that the disabled button and its reason appear
    // together.
    OdtButton->setEnabled(set && std::ssize(set->Variants) <= printing::MaxOdtVariants);
    // A plan can be saved whatever the variants are, since they are not written to its file.
    SavePlanButton->setEnabled(planTaken);
    // Counted even while the plan has a problem, so that the total can guide the choice of a
    // scale.
    TotalLabel->setText(
        QStringLiteral("из %1").arg(Text(radix::PointsWords(radix::PlanPoints(ChosenPlan())))));
    // Names the variant that PaintPreview keeps, the first of the set.
    PreviewLabel->setText(set ? QStringLiteral("Вариант %1 на печати:").arg(set->Variants.front())
                              : QStringLiteral("Просмотра нет, пока план не принят."));
    Preview->setVisible(set.has_value());
    // start() on a running timer begins the wait again: changes at 0 and 200 ms give one preview
    // at 450 ms, not two.
    PreviewTimer->start();
}

// An edit of the plan or the set: the error of a plan file not opened is
// no longer what the window shows.
void TSetWindow::FollowEdit()
{
    FileError.clear();
    FollowChange();
}

// Asks the widget for new pages; it answers with paintRequested, and PaintPreview draws them.
void TSetWindow::UpdatePreview()
{
    Preview->updatePreview();
}

// The first variant only, so that the preview keeps up with the changes.
void TSetWindow::PaintPreview(QPrinter* printer)
{
    RunGuarded([&] {
        // Read again from the controls, as they may have changed since the timer was started.
        // Without a set nothing is drawn; FollowChange has hidden the preview by then.
        std::optional<printing::TClassSet> set = ChosenSet();
        if (!set)
            return;
        // Cuts only this copy: of the 30 variants in 1-30 one is drawn here, while saving and
        // printing take all 30.
        set->Variants.resize(1);
        printing::PaintClassSet(*set, *printer);
    });
}

// Asks for a file name and has write fill that file. The path from the dialog to the error message
// is the same for PDF, ODT and plan files, which differ only in title, suggested name, filter and
// writer.
void TSetWindow::SaveFile(const QString& title, const QString& name, const QString& filter,
                          const std::function<void(QIODevice&)>& write)
{
    const QString fileName = QFileDialog::getSaveFileName(this, title, name, filter);
    // An empty name means the dialog was cancelled, so there is no file to write and nothing to
    // report.
    if (fileName.isEmpty())
        return;
    const QString error = printing::WriteWholeFile(fileName, write);
    if (!error.isEmpty())
        ShowError(FileNotWrittenText(fileName, error));
}

void TSetWindow::SavePdf()
{
    RunGuarded([this] {
        // Taken before the dialog opens and alive until SaveFile returns, so the writer can hold
        // it by reference.
        const std::optional<printing::TClassSet> set = ChosenSet();
        if (!set)
            return;
        SaveFile(QStringLiteral("Сохранить PDF"), QStringLiteral("контрольная.pdf"),
                 QStringLiteral("PDF (*.pdf)"),
                 [&](QIODevice& device) { printing::WriteClassSetPdf(*set, device); });
    });
}

void TSetWindow::SaveOdt()
{
    RunGuarded([this] {
        // Checks for a set but not for the number of variants; that limit is kept by FollowChange,
        // which disables the button.
        const std::optional<printing::TClassSet> set = ChosenSet();
        if (!set)
            return;
        SaveFile(QStringLiteral("Сохранить ODT"), QStringLiteral("контрольная.odt"),
                 QStringLiteral("OpenDocument (*.odt)"),
                 [&](QIODevice& device) { printing::WriteClassSetOdt(*set, device); });
    });
}

void TSetWindow::PrintSet()
{
    RunGuarded([this] {
        const std::optional<printing::TClassSet> set = ChosenSet();
        if (!set)
            return;
        QPrinter printer;
        // The pages are set up before the dialog, as for the preview, and the dialog then works on
        // this same printer, so what is chosen there holds for the printing.
        printing::SetUpPages(printer);
        QPrintDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        // Cancelling the dialog paints nothing.
        if (dialog.exec() == QDialog::Accepted)
            printing::PaintClassSet(*set, printer);
    });
}

void TSetWindow::SavePlan()
{
    RunGuarded([this] {
        // Asks PlanProblem and not ChosenSet, so that unreadable variants do not hold back a plan
        // that is in order.
        if (!PlanProblem().isEmpty())
            return;
        // The whole text is made before a file name is asked for, so the writer has only to put
        // out finished bytes.
        const QByteArray text = QByteArray::fromStdString(radix::PlanFileText(ChosenPlan()));
        SaveFile(QStringLiteral("Сохранить план"), QStringLiteral("план.txt"),
                 QStringLiteral("План (*.txt);;Все файлы (*)"),
                 [&](QIODevice& device) { device.write(text); });
    });
}

// A plan file's plan in the window; one not taken leaves the plan as it
// was and says why.
void TSetWindow::OpenPlan()
{
    RunGuarded([this] {
        const QString fileName =
            QFileDialog::getOpenFileName(this, QStringLiteral("Открыть план"), QString(),
                                         QStringLiteral("План (*.txt);;Все файлы (*)"));
        if (fileName.isEmpty())
            return;
        // Read into a plan of its own, so that a file not taken cannot leave half its entries in
        // the window.
        radix::TPlan plan;
        if (const QString error = ReadPlanFromFile(fileName, plan); !error.isEmpty()) {
            FileError = error;
            FollowChange();
            return;
        }
        // Cleared before ShowPlan, whose FollowChange would otherwise show the error of an earlier
        // file over the new plan.
        FileError.clear();
        ShowPlan(plan);
    });
}

// The results window is made at the first click and kept, so later clicks open the same one again
// with what it holds.
void TSetWindow::OpenResults()
{
    if (!ResultsWindow)
        ResultsWindow = std::make_unique<TClassResultsWindow>();
    ResultsWindow->Open();
}
