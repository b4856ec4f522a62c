/*
 * Shows a number as the bits of a memory cell, in rows of boxes, with the steps as text below
 * them. Open and Follow both store the number through SetConversion, which settles the cell and
 * goes on through ShowCell to Rebuild; that makes the rows anew from Conversion and the index in
 * CellBox. A cell once chosen, by the user or by the caller of Open, stays for later numbers,
 * while before that each number gets its default. A number that cannot be laid out throws, and
 * Rebuild shows the message in place of the rows.
 */
#include "windows/memorywindow.h"

#include "controls/bitcells.h"
#include "controls/dialogkeys.h"
#include "core/messagetext.h"
#include "desktop/windowframe.h"
#include "memory/floatlayout.h"
#include "memory/integercodes.h"
#include "memory/memorytext.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <exception>

namespace {

QString Text(std::string_view text)
{
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// A row of boxes; screen readers hear its name with its bits.
TBitCells* Boxes(const QList<TBitCells::TField>& fields, bool numbered, const QString& name,
                 QWidget* parent)
{
    auto* boxes = new TBitCells(parent);
    boxes->SetFields(fields, numbered);
    boxes->setAccessibleName(name);
    return boxes;
}

// A signed code: its sign bit, then the others.
QList<TBitCells::TField> SignedFields(const std::string& bits, const QString& rest)
{
    // The bits must not be empty, or substr(1) throws. "10000101" is split into the sign "1" and
    // the rest "0000101".
    return {{TBitCells::TKind::Sign, QStringLiteral("знак"), Text(bits.substr(0, 1))},
            {TBitCells::TKind::Value, rest, Text(bits.substr(1))}};
}

TBitCells::TKind KindOf(radix::TFieldKind kind)
{
    // With no default branch, the compiler can warn about a kind added to the enumeration and not
    // handled here.
    switch (kind) {
    case radix::TFieldKind::Sign:
        return TBitCells::TKind::Sign;
    case radix::TFieldKind::Exponent:
        return TBitCells::TKind::Exponent;
    case radix::TFieldKind::Mantissa:
        break;
    }
    return TBitCells::TKind::Mantissa;
}

// The text of the number in the cell; throws where the cell does not take it.
QString MemoryTextOf(const TConversionRecord& conversion, radix::TMemoryCell cell)
{
    return Text(radix::MemoryText(conversion.NumberText.toStdString(), conversion.DecimalSeparator,
                                  cell, true));
}

// The index in CellBox, the position in AllMemoryCells and the value of the enumeration are used
// as one number: the list is filled in the array's order, and Open casts the enumeration to an
// index. Reordering one of them alone would show the wrong cell. The index must not be negative,
// since the cast would make it huge.
radix::TMemoryCell CellAt(int index)
{
    return radix::AllMemoryCells[static_cast<std::size_t>(index)];
}

QString FieldObjectName(radix::TFieldKind kind)
{
    switch (kind) {
    case radix::TFieldKind::Sign:
        return QStringLiteral("SignField");
    case radix::TFieldKind::Exponent:
        return QStringLiteral("ExponentField");
    case radix::TFieldKind::Mantissa:
        break;
    }
    return QStringLiteral("MantissaField");
}

// For text that is read or heard, such as field labels and accessible names; the boxes get their
// bits ungrouped, one character to a bit.
QString Grouped(const std::string& bits)
{
    return Text(radix::GroupedBits(bits));
}

} // namespace

TMemoryWindow::TMemoryWindow() : QDialog(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("MemoryWindow"));
    setWindowTitle(QStringLiteral("Число в памяти"));
    // Left open, this window does not keep the program running after the last window that counts
    // has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(UsualSize);

    NumberLabel = PlainLabel(QString(), this);
    NumberLabel->setObjectName(QStringLiteral("NumberLabel"));
    CellBox = new QComboBox(this);
    CellBox->setObjectName(QStringLiteral("CellBox"));
    for (radix::TMemoryCell cell : radix::AllMemoryCells)
        CellBox->addItem(Text(radix::CellName(cell)));
    CellBox->setAccessibleName(QStringLiteral("Ячейка"));
    auto* cellLabel = new QLabel(QStringLiteral("&Ячейка:"), this);
    cellLabel->setBuddy(CellBox);

    // The boxes scroll where the screen is too low for all of them (64 bits at 150 %).
    auto* cellsScroll = new QScrollArea(this);
    cellsScroll->setObjectName(QStringLiteral("CellsScroll"));
    // The inner widget follows the width of the scroll area, so the long labels wrap; with the
    // horizontal bar off, whatever stuck out could not be reached.
    cellsScroll->setWidgetResizable(true);
    cellsScroll->setFrameShape(QFrame::NoFrame);
    cellsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Cells = new QWidget(cellsScroll);
    Cells->setObjectName(QStringLiteral("Cells"));
    cellsScroll->setWidget(Cells);
    CellsLayout = new QVBoxLayout(Cells);
    CellsLayout->setContentsMargins(0, 0, 0, 0);
    ErrorLabel = PlainLabel(QString(), this);
    ErrorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    ErrorLabel->hide();
    OtherCellLabel = PlainLabel(QString(), this);
    OtherCellLabel->setObjectName(QStringLiteral("OtherCellLabel"));
    OtherCellLabel->hide();

    StepsView = new QPlainTextEdit(this);
    StepsView->setObjectName(QStringLiteral("StepsView"));
    StepsView->setReadOnly(true);
    StepsView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // In a font of fixed pitch the digits of successive lines stand under one another.
    StepsView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    StepsView->setAccessibleName(QStringLiteral("Шаги"));

    auto* copyButton = FocusOnlyButton(QStringLiteral("&Копировать"), "CopyButton", this);
    auto* closeButton = FocusOnlyButton(QStringLiteral("&Закрыть"), "CloseButton", this);
    auto* copyAction = new QAction(QStringLiteral("Копировать"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    // A shortcut acts only once its action belongs to a widget; the button leads to the same
    // CopyText.
    addAction(copyAction);

    auto* cellRow = new QHBoxLayout;
    cellRow->addWidget(cellLabel);
    cellRow->addWidget(CellBox);
    cellRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(closeButton);
    auto* content = new QVBoxLayout(this);
    content->addWidget(NumberLabel);
    content->addLayout(cellRow);
    content->addWidget(OtherCellLabel);
    // Spare height is shared 3 to 2 between the boxes and the steps.
    content->addWidget(cellsScroll, 3);
    content->addWidget(ErrorLabel);
    content->addWidget(StepsView, 2);
    content->addLayout(buttons);

    // The activated signal comes only from the user's choice, not from setCurrentIndex. So the
    // calls of setCurrentIndex in Open and ShowCell do not come back here, and a default cell is
    // not taken for a chosen one.
    connect(CellBox, &QComboBox::activated, this, [this](int index) {
        CellChosen = true;
        ShowCell(index);
    });
    connect(copyButton, &QPushButton::clicked, this, &TMemoryWindow::CopyText);
    connect(copyAction, &QAction::triggered, this, &TMemoryWindow::CopyText);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// Only notes the neighbour; the placing happens in the next Open that finds this window hidden.
void TMemoryWindow::OpenBeside(QWidget* window, const QRect& kept)
{
    Neighbour = window;
    NeighbourKept = kept;
}

void TMemoryWindow::Open(const TConversionRecord& conversion,
                         std::optional<radix::TMemoryCell> cell)
{
    // Read before show() makes it true. A window already open keeps the place and size the user
    // gave it.
    const bool opening = !isVisible();
    // A cell that is passed counts as chosen and has to be set before SetConversion, which would
    // otherwise replace it with the default for the number.
    if (cell) {
        CellChosen = true;
        CellBox->setCurrentIndex(static_cast<int>(*cell));
    }
    SetConversion(conversion);
    if (opening) {
        // Applies the style and its fonts now, so that the measuring below works with the final
        // sizes.
        ensurePolished();
        // Beside a neighbour PlaceBeside does the fitting. Otherwise the usual size is cut to the
        // room on the screen and then to the present width; QWIDGETSIZE_MAX leaves the height out
        // of that last limit.
        if (Neighbour)
            PlaceBeside(this, UsualSize, Neighbour, NeighbourKept);
        else if (const QScreen* shown = screen())
            // No wider than it was made, where it was placed narrower.
            resize(
                UsualSize.boundedTo(FrameRoom(shown).size()).boundedTo({width(), QWIDGETSIZE_MAX}));
    }
    show();
    raise();
    activateWindow();
}

// Changes the contents without showing, raising or activating the window, so the focus stays where
// the user is working.
void TMemoryWindow::Follow(const TConversionRecord& conversion)
{
    SetConversion(conversion);
}

void TMemoryWindow::SetConversion(const TConversionRecord& conversion)
{
    Conversion = conversion;
    NumberLabel->setText(QStringLiteral("Число: ") + conversion.NumberText);
    int index = CellBox->currentIndex();
    if (!CellChosen) {
        // Double is set first because a throwing DefaultCell leaves index untouched; the number is
        // then tried in that cell, and Rebuild words the refusal.
        index = static_cast<int>(radix::TMemoryCell::Double);
        try {
            index = static_cast<int>(radix::DefaultCell(conversion.NumberText.toStdString(),
                                                        conversion.DecimalSeparator));
        } catch (...) {
            // The number is shown refused in the cell.
        }
    }
    // Needed even if the index is the same as before, since the number has changed.
    ShowCell(index);
}

int TMemoryWindow::ShownCell() const
{
    return CellBox->currentIndex();
}

void TMemoryWindow::ShowCell(int cellIndex)
{
    // Rebuild reads the cell back from the list, so the list is set first.
    CellBox->setCurrentIndex(cellIndex);
    Rebuild();
}

// Worked out anew from Conversion, not read from StepsView. A number the cell refuses gives an
// empty text, on which CopyText leaves the clipboard as it was.
QString TMemoryWindow::MemoryText() const
{
    try {
        return MemoryTextOf(Conversion, CellAt(ShownCell()));
    } catch (...) {
        return {};
    }
}

void TMemoryWindow::CopyText()
{
    const QString text = MemoryText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TMemoryWindow::ClearCells()
{
    // takeAt hands the item over to the caller, and deleting an item does not delete its widget,
    // which would stay visible as a child of Cells. The rows from AddRow are layouts inside the
    // layout, one level deep, so their widgets go first. The stretch at the end has no widget, and
    // deleting null does nothing.
    while (QLayoutItem* item = CellsLayout->takeAt(0)) {
        if (QLayout* inner = item->layout()) {
            while (QLayoutItem* innerItem = inner->takeAt(0)) {
                delete innerItem->widget();
                delete innerItem;
            }
        }
        delete item->widget();
        delete item;
    }
}

void TMemoryWindow::Rebuild()
{
    ClearCells();
    ErrorLabel->hide();
    StepsView->clear();
    OtherCellLabel->hide();
    // The asked cell is kept apart from the one drawn: the list goes on showing the user's choice
    // even where the boxes belong to another cell.
    const radix::TMemoryCell asked = CellAt(ShownCell());
    try {
        const std::string number = Conversion.NumberText.toStdString();
        // A number the cell does not hold is shown in the one that does, and why.
        const radix::TMemoryCell cell =
            radix::ShownCell(number, Conversion.DecimalSeparator, asked);
        if (cell != asked) {
            OtherCellLabel->setText(
                Text(radix::OtherCellText(number, Conversion.DecimalSeparator, asked)));
            OtherCellLabel->show();
        }
        // The steps are those of the asked cell, the same text that CopyText puts on the
        // clipboard, even where the boxes show another one.
        StepsView->setPlainText(MemoryTextOf(Conversion, asked));
        // A width of 0 marks a cell that is no integer and goes to the floating-point layout.
        if (const int width = radix::IntegerWidth(cell))
            ShowIntegerCodes(width);
        else
            ShowFloatLayout(cell);
        CellsLayout->addStretch(1); // the rows stand together at the top
    } catch (...) {
        // The exception may come after some rows were added; without clearing, the message would
        // stand beside half a picture.
        ClearCells();
        StepsView->clear();
        ErrorLabel->setText(ExceptionMessageText(std::current_exception()));
        ErrorLabel->show();
    }
}

void TMemoryWindow::AddRow(const QString& caption, QWidget* content)
{
    auto* row = new QHBoxLayout;
    auto* label = PlainLabel(caption, Cells);
    label->setWordWrap(false);
    // The widest usual caption sets the least width for all, so that the boxes of different rows
    // start at the same place and their bits line up in columns.
    label->setMinimumWidth(
        label->fontMetrics().horizontalAdvance(QStringLiteral("дополнительный код:")));
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(label, 0, Qt::AlignTop);
    row->addWidget(content, 1, Qt::AlignTop);
    CellsLayout->addLayout(row);
}

// The codes one under the other: for a number below zero the magnitude's
// bits inverted and the carries of "+1" before the дополнительный код.
void TMemoryWindow::ShowIntegerCodes(int width)
{
    const radix::TIntegerCodes codes = radix::IntegerCodes(
        radix::ReadWholeNumber(Conversion.NumberText.toStdString(), Conversion.DecimalSeparator),
        width);
    // Only the first row of boxes is numbered: addCode clears the flag after using it. A row
    // written in words goes through addText and leaves the flag for the next boxes.
    bool numbered = true;
    const auto addCode = [&](const QString& caption, const QList<TBitCells::TField>& fields,
                             const QString& spoken) {
        AddRow(caption, Boxes(fields, numbered, spoken, Cells));
        numbered = false;
    };
    const auto addText = [&](const QString& caption, const QString& text) {
        auto* label = PlainLabel(text, Cells);
        label->setAccessibleName(caption + QLatin1Char(' ') + text);
        AddRow(caption, label);
    };
    for (radix::TCode code : radix::AllCodes) {
        if (!codes.Shows(code))
            continue;
        const QString name = Text(radix::CodeName(code));
        const auto& bits = codes.Code(code);
        // The steps to the code stand above it. For -4 in 8 bits 00000100 is inverted to 11111011,
        // and adding 1 carries twice and gives 11111100. For -5 the inverted 11111010 ends in 0,
        // so 1 is added without a carry and that row is left out.
        if (code == radix::TCode::Twos && codes.Negative && bits) {
            // Where the number has a Ones code, its row already shows the inverted bits. For -128
            // in 8 bits it has none, yet 10000000 still has to be inverted to 01111111 before
            // adding 1 gives 10000000.
            if (!codes.Code(radix::TCode::Ones))
                addCode(QStringLiteral("биты обращены:"),
                        {{TBitCells::TKind::Value, QString(), Text(codes.Inverted)}},
                        QStringLiteral("биты обращены: ") + Grouped(codes.Inverted));
            // The carries of "+1", where it has any.
            if (codes.Carries.find('1') != std::string::npos) {
                QString carries = Text(codes.Carries);
                // Blanks in place of the zeros leave just the carries to be seen, and the
                // unchanged length keeps each in its column. The spoken text keeps the zeros.
                carries.replace(QLatin1Char('0'), QLatin1Char(' '));
                addCode(QStringLiteral("переносы «+1»:"),
                        {{TBitCells::TKind::Carry, QString(), carries}},
                        QStringLiteral("переносы при прибавлении 1: ") + Grouped(codes.Carries));
            }
        }
        // A code that cannot hold the number keeps its place in the list, with words instead of
        // boxes: a sign and 7 bits of magnitude end at -127, so -128 has no Direct code in 8 bits.
        if (!bits) {
            addText(name + QLatin1Char(':'), Text(radix::NotRepresentableText(code, width)));
            continue;
        }
        const QString spoken = name + QStringLiteral(": ") + Grouped(*bits);
        // All the bits carry the value here, so there is one field and no sign split off.
        if (code == radix::TCode::Unsigned) {
            addCode(name + QLatin1Char(':'),
                    {{TBitCells::TKind::Value, QStringLiteral("значение"), Text(*bits)}}, spoken);
            continue;
        }
        const QString rest = code == radix::TCode::Direct ? QStringLiteral("модуль")
                             : code == radix::TCode::Ones ? QStringLiteral("обращённые биты")
                                                          : QStringLiteral("значение");
        addCode(name + QLatin1Char(':'), SignedFields(*bits, rest), spoken);
    }
}

// The cell by its fields, what each means, and the bits the rounding dropped.
void TMemoryWindow::ShowFloatLayout(radix::TMemoryCell cell)
{
    const radix::TFloatLayout layout =
        radix::ReadFloatLayout(Conversion.NumberText.toStdString(), Conversion.DecimalSeparator,
                               radix::FloatFormatOf(cell));
    QList<TBitCells::TField> fields;
    const std::vector<radix::TBitField> cellFields = radix::CellFields(layout.Cell);
    // One box field for each field of the cell, in the order CellFields gives them, so the bits
    // read as they stand in the cell.
    for (const radix::TBitField& field : cellFields)
        fields.append({KindOf(field.Kind), Text(field.Name), Text(field.Bits)});
    const radix::TFloatTraits& traits = radix::FloatTraits(layout.Cell.Format);
    AddRow(Text(traits.Name) + QLatin1Char(':'),
           Boxes(fields, true,
                 Text(traits.Name) + QStringLiteral(", ") + QString::number(traits.Width) +
                     QStringLiteral(" бита"),
                 Cells));
    // Each field by name with its bits and meaning, for the eye and for screen readers.
    for (const radix::TBitField& field : cellFields) {
        const QString text = Text(field.Name) + QStringLiteral(": ") + Grouped(field.Bits) +
                             QStringLiteral(" — ") + Text(field.Meaning);
        auto* label = PlainLabel(text, Cells);
        label->setObjectName(FieldObjectName(field.Kind));
        label->setAccessibleName(text);
        CellsLayout->addWidget(label);
    }
    // Nothing was dropped, so the rows on rounding have no subject and are skipped. In a binary
    // cell 0.5 ends here, while 0.1 has endless binary digits and goes on.
    if (layout.Rounding == radix::TRounding::Exact) {
        auto* label =
            PlainLabel(QStringLiteral("отброшенных единиц нет: число хранится точно"), Cells);
        CellsLayout->addWidget(label);
        return;
    }
    const QString dropped = Text(layout.DroppedBits);
    // DroppedBits is only a beginning where MoreDropped is set. The boxes show that beginning, the
    // spoken name adds the ellipsis, and the label below says in words that more ones follow.
    const QString more = layout.MoreDropped ? QStringLiteral("…") : QString();
    AddRow(QStringLiteral("отброшены:"),
           Boxes({{TBitCells::TKind::Dropped, QString(), dropped}}, false,
                 QStringLiteral("отброшены: ") + Grouped(layout.DroppedBits) + more, Cells));
    // Exact has already returned, so whatever is not Up was rounded down. With 101 kept, dropped
    // bits 11 are more than half and give 110, while 01 is less than half and leaves 101.
    const QString rounding =
        layout.Rounding == radix::TRounding::Up
            ? QStringLiteral("округлено вверх: к оставленным битам прибавлена 1")
            : QStringLiteral("округлено вниз: биты те же, что при простом отбрасывании");
    auto* label = PlainLabel(
        (layout.MoreDropped ? QStringLiteral("за ними ещё единицы; ") : QString()) + rounding,
        Cells);
    label->setObjectName(QStringLiteral("RoundingLabel"));
    CellsLayout->addWidget(label);
}
