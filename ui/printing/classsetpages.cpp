#include "printing/classsetpages.h"

#include "exercises/exercisetexts.h"
#include "exercises/kindtable.h"
#include "exercises/plan.h"
#include "exercises/worksheet.h"
#include "printing/pagestyle.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace printing {
namespace {

// The sizes of the pages' texts, in points: none below 11, and a text with
// subscript digits, characters of the font at 0.56 of its digits' height,
// at 13, so that they are as large as digits of 7 points.
constexpr qreal TitleSize = 12;
constexpr qreal HeadingSize = 15;
constexpr qreal TaskSize = 13;
constexpr qreal SolutionSize = 13; // fixed pitch
constexpr qreal SmallSize = 11;    // the footer, the key's grid

// The room for the working, in millimetres: a ruled line as a pupil writes
// it, a notebook's squares for a task worked in columns.
constexpr qreal RuledLine = 7;
constexpr qreal Square = 5;
// An answer blank is this much longer than the answer at its size.
constexpr qreal BlankToAnswer = 1.5;
constexpr int LeastBlank = 8; // underscores, as AnswerRule has

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QFont PageFont(qreal points, bool bold = false, bool fixed = false)
{
    QFont font(QString::fromLatin1(fixed ? FixedFamily : TextFamily));
    font.setStyleHint(fixed ? QFont::Monospace : QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The room a task's working takes, from the task itself.
struct TRoom
{
    int Lines = 3;
    bool Squared = false; // worked in columns
};

int LineCount(const std::string& text)
{
    return static_cast<int>(std::ranges::count(text, '\n'));
}

// A conversion from decimal takes a division a digit of the whole part and
// a multiplication a digit of the fraction, each a square's row, and a row
// more for each part's heading; a whole part of 0 takes none.
TRoom ConversionRoom(const radix::TExercise& exercise)
{
    if (exercise.Kind == radix::TExerciseKind::FromDecimal) {
        const std::string& answer = exercise.Answer;
        const std::size_t point = std::min(answer.find_first_of(".,"), answer.size());
        const bool noWhole = answer.compare(0, point, "0") == 0;
        const int whole = noWhole ? 0 : static_cast<int>(point) + 1;
        const int fraction =
            point == answer.size() ? 0 : static_cast<int>(answer.size() - point - 1) + 1;
        return {std::max(2, whole + fraction), true};
    }
    // Into decimal, the place-value sum; between 2, 8 and 16, the groups.
    return {exercise.Kind == radix::TExerciseKind::ToDecimal ? 3 : 2, false};
}

TRoom TaskRoom(const radix::TTask& task)
{
    using radix::TExerciseKind;
    switch (radix::TaskKind(task)) {
    case TExerciseKind::Arithmetic:
        // The column as it is worked, carries and partial products too, a
        // row a line of it: its rules run along the squares' lines.
        return {std::max(4, LineCount(radix::TaskSolutionText(task, "."))), true};
    case TExerciseKind::Sum:
        // Each term into decimal, then the sum in a column.
        return {6, true};
    case TExerciseKind::CountDigits:
    case TExerciseKind::UnknownDigit:
    case TExerciseKind::Algorithm:
    case TExerciseKind::Ip:
        return {4, false};
    case TExerciseKind::Compare:
    case TExerciseKind::Between:
    case TExerciseKind::AnyBase:
    case TExerciseKind::Endings:
    case TExerciseKind::Roman:
    case TExerciseKind::Order:
        return {3, false};
    case TExerciseKind::Choice:
        return {2, false};
    case TExerciseKind::FromDecimal:
    case TExerciseKind::ToDecimal:
    case TExerciseKind::Groups:
    case TExerciseKind::Codes:
    case TExerciseKind::FromCodes:
        break; // no tasks
    }
    return {3, false};
}

TRoom ItemRoom(const radix::TItem& item)
{
    if (const auto* exercise = std::get_if<radix::TExercise>(&item))
        return ConversionRoom(*exercise);
    if (const auto* task = std::get_if<radix::TTask>(&item))
        return TaskRoom(*task);
    return {3, false}; // a code: the magnitude in binary, the inverted bits, the sum
}

// Lengths on the device: its dots.
class TUnits
{
public:
    explicit TUnits(const QPaintDevice& device) : Dpi(device.logicalDpiY()) {}

    qreal Points(qreal points) const { return points * Dpi / 72; }
    qreal Millimetres(qreal millimetres) const { return millimetres * Dpi / 25.4; }

private:
    qreal Dpi;
};

// A piece of a page laid out and measured before it is painted: a page
// takes whole blocks only.
struct TBlock
{
    qreal Height = 0;
    bool KeepWithNext = false; // on the page of the block after it
    std::function<void(QPainter&, qreal top)> Paint;
};

// A text laid out in lines as wide as given; lines within it ("\n") stay.
class TParagraph
{
public:
    TParagraph(const QString& text, const QFont& font, qreal width, QPaintDevice& device,
               Qt::Alignment alignment = Qt::AlignLeft)
        : Layout(std::make_shared<QTextLayout>(
              QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font, &device))
    {
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        Layout->setTextOption(option);
        Layout->beginLayout();
        for (QTextLine line = Layout->createLine(); line.isValid(); line = Layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, Height));
            Height += line.height();
        }
        Layout->endLayout();
    }

    qreal Height = 0;

    void Paint(QPainter& painter, qreal top) const { Layout->draw(&painter, QPointF(0, top)); }

    // As a block with room above and below.
    TBlock Block(qreal above, qreal below, bool keepWithNext = false) const
    {
        return {above + Height + below, keepWithNext,
                [layout = Layout, above](QPainter& painter, qreal top) {
                    layout->draw(&painter, QPointF(0, top + above));
                }};
    }

private:
    std::shared_ptr<QTextLayout> Layout;
};

// The blank after "Ответ:" that the answer fits into half as long again.
QString AnswerBlank(const std::string& answer, const QFont& font, QPaintDevice& device)
{
    const QFontMetricsF metrics(font, &device);
    const qreal wanted = BlankToAnswer * metrics.horizontalAdvance(Text(answer));
    const int underscores = std::max(
        LeastBlank, static_cast<int>(std::ceil(wanted / metrics.horizontalAdvance(u'_'))) + 1);
    return QStringLiteral("Ответ: ") + QString(underscores, u'_');
}

QPageLayout PageLayout(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, PageMargins, QPageLayout::Millimeter);
}

// Paints pages one after another on the device, each page's blocks from its
// top: a header, the blocks, the footer at the foot.
class TPages
{
public:
    TPages(QPagedPaintDevice& device, bool duplex)
        : Device(device), Duplex(duplex),
          // A PDF turns a page whenever asked; a printer's preview keeps the
          // orientation it began with.
          Turns(device.paintEngine() && device.paintEngine()->type() == QPaintEngine::Pdf)
    {
        SetUpPages(Device);
        Painter.begin(&Device);
    }

    QPaintDevice& PaintDevice() { return Device; }
    const TUnits& Units() const { return Unit; }

    // Turns the next page to the orientation; the one being painted, the
    // first, is portrait.
    void Orient(QPageLayout::Orientation orientation)
    {
        Orientation = orientation;
        if (Painted == 0)
            assert(orientation == QPageLayout::Portrait);
    }

    QSizeF Area(QPageLayout::Orientation orientation) const
    {
        const QRectF rect = PageLayout(orientation).paintRect(QPageLayout::Point);
        return {Unit.Points(rect.width()), Unit.Points(rect.height())};
    }
    QSizeF Area() const { return Area(Orientation); }

    // A new page, painted by paint on a painter whose origin is its top left.
    void Page(const std::function<void(QPainter&)>& paint)
    {
        Begin();
        Painter.save();
        if (!Turns && Orientation == QPageLayout::Landscape)
            Painter.setTransform(Sideways(), true);
        Painter.setPen(Qt::black);
        paint(Painter);
        Painter.restore();
        ++Section;
    }

    // The next pages begin a section of their own: on an odd page in duplex.
    void EndSection()
    {
        if (Duplex && Section % 2 == 1)
            Begin(); // left empty
        Section = 0;
    }

private:
    void Begin()
    {
        if (Painted > 0) {
            if (Turns && Device.pageLayout().orientation() != Orientation)
                Device.setPageLayout(PageLayout(Orientation));
            Device.newPage();
        }
        ++Painted;
    }

    // A landscape page on a portrait one, as the paper comes out of the
    // printer: its top along the sheet's left edge, its margins where they
    // fall on the sheet.
    QTransform Sideways() const
    {
        const QPageLayout portrait = PageLayout(QPageLayout::Portrait);
        const QPageLayout landscape = PageLayout(QPageLayout::Landscape);
        const QMarginsF outer = portrait.margins(QPageLayout::Point);
        const QMarginsF turned = landscape.margins(QPageLayout::Point);
        const qreal height = portrait.fullRect(QPageLayout::Point).height();
        QTransform transform;
        transform.translate(Unit.Points(turned.top() - outer.left()),
                            Unit.Points(height - turned.left() - outer.top()));
        transform.rotate(-90);
        return transform;
    }

    QPagedPaintDevice& Device;
    bool Duplex;
    bool Turns;
    QPainter Painter;
    TUnits Unit{Device};
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    int Painted = 0; // pages begun
    int Section = 0; // pages of the section so far
};

// Splits the blocks into pages of the height each page has for them:
// a block on the page of the one after it where it keeps with it.
std::vector<std::vector<const TBlock*>> Paginate(const std::vector<TBlock>& blocks,
                                                 qreal firstHeight, qreal nextHeight)
{
    std::vector<std::vector<const TBlock*>> pages(1);
    qreal room = firstHeight;
    for (std::size_t i = 0; i < blocks.size();) {
        // The run that keeps together.
        std::size_t end = i + 1;
        qreal height = blocks[i].Height;
        while (end < blocks.size() && blocks[end - 1].KeepWithNext) {
            height += blocks[end].Height;
            ++end;
        }
        // A run taller than a page goes block by block.
        if (end - i > 1 && height > nextHeight) {
            end = i + 1;
            height = blocks[i].Height;
        }
        if (height > room && !pages.back().empty()) {
            pages.emplace_back();
            room = nextHeight;
        }
        for (; i < end; ++i)
            pages.back().push_back(&blocks[i]);
        room -= height;
    }
    return pages;
}

// Paints the blocks of a variant or a key's part on their pages, each page
// under its header (the first page's and the next pages' own), each with
// "лист k из n" at its foot.
// The height the footer takes from the foot of a page, with its room above.
qreal FooterRoom(TPages& pages)
{
    return TParagraph(SheetNumberText(99, 99), PageFont(SmallSize), pages.Area().width(),
                      pages.PaintDevice())
               .Height +
           pages.Units().Millimetres(3);
}

void PaintSection(TPages& pages, const std::vector<TBlock>& blocks, const TBlock& firstHeader,
                  const TBlock& nextHeader)
{
    const QSizeF area = pages.Area();
    const qreal footerRoom = FooterRoom(pages);
    const std::vector<std::vector<const TBlock*>> laidOut =
        Paginate(blocks, area.height() - firstHeader.Height - footerRoom,
                 area.height() - nextHeader.Height - footerRoom);
    const int count = static_cast<int>(laidOut.size());
    for (int k = 0; k < count; ++k) {
        pages.Page([&](QPainter& painter) {
            const TBlock& header = k == 0 ? firstHeader : nextHeader;
            header.Paint(painter, 0);
            qreal top = header.Height;
            for (const TBlock* block : laidOut[k]) {
                block->Paint(painter, top);
                top += block->Height;
            }
            const TParagraph number(SheetNumberText(k + 1, count), PageFont(SmallSize),
                                    area.width(), pages.PaintDevice(), Qt::AlignRight);
            number.Paint(painter, area.height() - number.Height);
        });
    }
    pages.EndSection();
}

// Two paragraphs as one block, the second's room below.
TBlock Header(const TParagraph& first, qreal gap, const TParagraph& second, qreal below)
{
    const qreal secondTop = first.Height + gap;
    return {secondTop + second.Height + below, false,
            [first, second, secondTop](QPainter& painter, qreal top) {
                first.Paint(painter, top);
                second.Paint(painter, top + secondTop);
            }};
}

// The room under a task: ruled lines, or squares as many rows as its lines,
// across the width in whole squares.
TBlock RoomBlock(const TRoom& room, qreal width, const TUnits& units)
{
    const qreal square = units.Millimetres(Square);
    if (room.Squared) {
        const int rows = room.Lines;
        const int columns = static_cast<int>(width / square);
        return {rows * square, false, [rows, columns, square](QPainter& painter, qreal top) {
                    painter.save();
                    painter.setPen(QPen(QColor(170, 190, 210), square / 25));
                    for (int row = 0; row <= rows; ++row)
                        painter.drawLine(
                            QLineF(0, top + row * square, columns * square, top + row * square));
                    for (int column = 0; column <= columns; ++column)
                        painter.drawLine(
                            QLineF(column * square, top, column * square, top + rows * square));
                    painter.restore();
                }};
    }
    const qreal line = units.Millimetres(RuledLine);
    return {room.Lines * line, false,
            [lines = room.Lines, line, width](QPainter& painter, qreal top) {
                painter.save();
                painter.setPen(QPen(QColor(150, 150, 150), line / 40));
                for (int i = 1; i <= lines; ++i)
                    painter.drawLine(QLineF(0, top + i * line, width, top + i * line));
                painter.restore();
            }};
}

// A task as the pupil gets it: its text with its points, the room for its
// working and the answer line, on one page.
TBlock TaskBlock(const radix::TWorksheetSheet& sheet, std::size_t index, qreal width,
                 QPaintDevice& device, const TUnits& units)
{
    const QFont font = PageFont(TaskSize);
    const std::string line =
        sheet.Scored ? sheet.PageLines[index] + " " + radix::PointsText(sheet.Points[index])
                     : sheet.PageLines[index];
    const TParagraph task(Text(line), font, width, device);
    const TBlock room = RoomBlock(ItemRoom(sheet.Items[index]), width, units);
    const TParagraph answer(AnswerBlank(sheet.Answers[index], font, device), font, width, device);
    const qreal above = units.Millimetres(4);
    const qreal gap = units.Millimetres(1.5);
    const qreal roomTop = above + task.Height + gap;
    const qreal answerTop = roomTop + room.Height + gap;
    return {answerTop + answer.Height, false, [=](QPainter& painter, qreal top) {
                task.Paint(painter, top + above);
                room.Paint(painter, top + roomTop);
                answer.Paint(painter, top + answerTop);
            }};
}

void PaintPupilsVariant(TPages& pages, const TClassSet& set, const radix::TWorksheetSheet& sheet,
                        int variant)
{
    QPaintDevice& device = pages.PaintDevice();
    const TUnits& units = pages.Units();
    const qreal width = pages.Area().width();
    const QFont text = PageFont(TaskSize);
    const TParagraph pupil(Text(radix::PupilLine()), text, width, device);
    const TParagraph title(Text(sheet.Title), PageFont(TitleSize), width, device);
    const TParagraph heading(Text(sheet.Heading), PageFont(HeadingSize, true), width, device);
    const TParagraph continued(ContinuedHeading(variant), PageFont(TaskSize, true), width, device);
    const TBlock firstHeader{title.Height + units.Millimetres(1) + heading.Height +
                                 units.Millimetres(4) + pupil.Height + units.Millimetres(2),
                             false, [&](QPainter& painter, qreal top) {
                                 title.Paint(painter, top);
                                 top += title.Height + units.Millimetres(1);
                                 heading.Paint(painter, top);
                                 pupil.Paint(painter, top + heading.Height + units.Millimetres(4));
                             }};
    const TBlock nextHeader = Header(continued, units.Millimetres(2), pupil, units.Millimetres(2));

    std::vector<TBlock> blocks;
    for (const radix::TSheetSection& section : sheet.Sections) {
        // The instruction on the page of its first task.
        blocks.push_back(TParagraph(Text(section.Instruction), text, width, device)
                             .Block(units.Millimetres(3), 0, true));
        for (std::size_t i = section.First; i < section.First + section.Count; ++i)
            blocks.push_back(TaskBlock(sheet, i, width, device, units));
    }
    if (const std::string scoring = radix::ScoringText(set.Plan); !scoring.empty())
        blocks.push_back(
            TParagraph(Text(scoring), text, width, device).Block(units.Millimetres(6), 0));
    PaintSection(pages, blocks, firstHeader, nextHeader);
}

// A variant's answers as the key shows them, a task's each.
std::vector<std::string> VariantAnswers(const TClassSet& set, int variant)
{
    std::vector<std::string> answers;
    for (const radix::TPlanItem& item : radix::PlanItems(variant, set.Plan))
        answers.push_back(radix::ItemAnswerText(item.Item, set.Separator));
    return answers;
}

// The key's grid: a column of the variants' numbers, then a column a task,
// each as wide as its widest answer; under the tasks' numbers their points.
// It holds the columns' widths alone: each part of the grid draws its own
// variants' answers again when it is painted, so that a set of any size
// keeps no more than a page's answers at once.
class TKeyGrid
{
public:
    TKeyGrid(const TClassSet& set, TPages& pages)
        : Set(set), Pages(pages), Metrics(PageFont(SmallSize), &pages.PaintDevice())
    {
        const TUnits& units = pages.Units();
        Padding = units.Millimetres(1.5);
        RowHeight = Metrics.height() + 2 * units.Millimetres(0.8);
        VariantWidth = QFontMetricsF(PageFont(SmallSize, true), &pages.PaintDevice())
                           .horizontalAdvance(QStringLiteral("Вариант")) +
                       2 * Padding;
        // The title, the heading and the footer of every page of the grid,
        // and the room above the table.
        QPaintDevice& device = pages.PaintDevice();
        const qreal anyWidth = pages.Area(QPageLayout::Portrait).width();
        Fixed = TParagraph(QStringLiteral("Ответы"), PageFont(TitleSize), anyWidth, device).Height +
                units.Millimetres(1) +
                TParagraph(QStringLiteral("Ответы"), PageFont(HeadingSize, true), anyWidth, device)
                    .Height +
                units.Millimetres(4) + FooterRoom(pages) + units.Millimetres(4);
    }

    // Widens the columns to a variant's answers; its points are every
    // variant's.
    void Measure(const std::vector<std::string>& answers, const std::vector<int>& points)
    {
        if (Widths.empty()) {
            Points = points;
            for (std::size_t task = 0; task < Points.size(); ++task)
                Widths.push_back(
                    std::max(Metrics.horizontalAdvance(QString::number(task + 1)),
                             Metrics.horizontalAdvance(QString::number(Points[task]))) +
                    2 * Padding);
        }
        assert(answers.size() == Widths.size());
        for (std::size_t task = 0; task < answers.size(); ++task)
            Widths[task] = std::max(Widths[task],
                                    Metrics.horizontalAdvance(Text(answers[task])) + 2 * Padding);
    }

    void Paint()
    {
        // The orientation that takes fewer pages, then the one that keeps a
        // variant's answers on fewer pages across; portrait where both do.
        const TLayout portrait = LayOut(QPageLayout::Portrait);
        const TLayout landscape = LayOut(QPageLayout::Landscape);
        const bool turned = std::pair(landscape.Pages, landscape.Bands.size()) <
                            std::pair(portrait.Pages, portrait.Bands.size());
        const TLayout& layout = turned ? landscape : portrait;
        Pages.Orient(layout.Orientation);
        const qreal width = Pages.Area().width();
        QPaintDevice& device = Pages.PaintDevice();
        const std::string subject =
            Set.Plan.Title.empty() ? radix::WorksheetSubject() : Set.Plan.Title;
        const TParagraph title(Text(subject), PageFont(TitleSize), width, device);
        const TParagraph heading(Text(radix::KeyTitle()), PageFont(HeadingSize, true), width,
                                 device);
        const TBlock header =
            Header(title, Pages.Units().Millimetres(1), heading, Pages.Units().Millimetres(4));
        std::vector<TBlock> blocks;
        const std::size_t variants = Set.Variants.size();
        for (const TBand& band : layout.Bands) {
            for (std::size_t first = 0; first < variants; first += layout.Rows)
                blocks.push_back(TableBlock(band, first, std::min(variants, first + layout.Rows)));
        }
        if (const std::string scoring = radix::ScoringText(Set.Plan); !scoring.empty())
            blocks.push_back(TParagraph(Text(scoring), PageFont(TaskSize), width, device)
                                 .Block(Pages.Units().Millimetres(4), 0));
        PaintSection(Pages, blocks, header, header);
    }

private:
    // The tasks of a part of the grid as wide as a page.
    struct TBand
    {
        std::size_t First = 0;
        std::size_t End = 0;
    };
    struct TLayout
    {
        QPageLayout::Orientation Orientation = QPageLayout::Portrait;
        std::vector<TBand> Bands;
        std::size_t Rows = 1; // variants a page
        std::size_t Pages = 0;
    };

    std::size_t HeaderRows() const { return Set.Plan.Scored ? 2 : 1; }

    TLayout LayOut(QPageLayout::Orientation orientation) const
    {
        TLayout layout;
        layout.Orientation = orientation;
        const QSizeF area = Pages.Area(orientation);
        for (std::size_t task = 0; task < Widths.size();) {
            TBand band{task, task + 1};
            qreal used = VariantWidth + Widths[task];
            while (band.End < Widths.size() && used + Widths[band.End] <= area.width())
                used += Widths[band.End++];
            layout.Bands.push_back(band);
            task = band.End;
        }
        const auto rows = static_cast<std::size_t>((area.height() - Fixed) / RowHeight);
        layout.Rows = std::max<std::size_t>(1, rows > HeaderRows() ? rows - HeaderRows() : 1);
        layout.Pages =
            layout.Bands.size() * ((Set.Variants.size() + layout.Rows - 1) / layout.Rows);
        return layout;
    }

    TBlock TableBlock(const TBand& band, std::size_t first, std::size_t end) const
    {
        const std::size_t lines = HeaderRows() + (end - first);
        const qreal gap = Pages.Units().Millimetres(4);
        return {gap + lines * RowHeight, false,
                [this, band, first, end, gap](QPainter& painter, qreal top) {
                    painter.setFont(PageFont(SmallSize));
                    qreal y = top + gap;
                    const auto row = [&](const QString& label, const auto& cell, bool bold) {
                        QFont font = PageFont(SmallSize, bold);
                        painter.setFont(font);
                        qreal x = 0;
                        const qreal baseline =
                            y + (RowHeight + Metrics.ascent() - Metrics.descent()) / 2;
                        painter.drawText(QPointF(x + Padding, baseline), label);
                        x += VariantWidth;
                        for (std::size_t task = band.First; task < band.End; ++task) {
                            painter.drawText(QPointF(x + Padding, baseline), cell(task));
                            x += Widths[task];
                        }
                        painter.drawLine(QLineF(0, y + RowHeight, x, y + RowHeight));
                        y += RowHeight;
                    };
                    painter.save();
                    painter.setPen(QPen(Qt::black, Pages.Units().Points(0.5)));
                    painter.drawLine(QLineF(0, y, Width(band), y));
                    row(
                        QStringLiteral("Вариант"),
                        [](std::size_t task) { return QString::number(task + 1); }, true);
                    if (Set.Plan.Scored)
                        row(
                            QStringLiteral("Баллы"),
                            [this](std::size_t task) { return QString::number(Points[task]); },
                            false);
                    for (std::size_t variant = first; variant < end; ++variant) {
                        const int number = Set.Variants[variant];
                        const std::vector<std::string> answers = VariantAnswers(Set, number);
                        row(
                            QString::number(number),
                            [&answers](std::size_t task) { return Text(answers[task]); }, false);
                    }
                    // The columns' rules.
                    qreal x = 0;
                    const qreal bottom = y;
                    const qreal tableTop = top + gap;
                    painter.drawLine(QLineF(x, tableTop, x, bottom));
                    x += VariantWidth;
                    painter.drawLine(QLineF(x, tableTop, x, bottom));
                    for (std::size_t task = band.First; task < band.End; ++task) {
                        x += Widths[task];
                        painter.drawLine(QLineF(x, tableTop, x, bottom));
                    }
                    painter.restore();
                }};
    }

    qreal Width(const TBand& band) const
    {
        qreal width = VariantWidth;
        for (std::size_t task = band.First; task < band.End; ++task)
            width += Widths[task];
        return width;
    }

    const TClassSet& Set;
    std::vector<int> Points;
    TPages& Pages;
    QFontMetricsF Metrics;
    qreal Padding = 0;
    qreal RowHeight = 0;
    qreal VariantWidth = 0;
    qreal Fixed = 0; // a page's height besides its rows
    std::vector<qreal> Widths;
};

// A variant's solutions, each task's line with its answer above its
// solution in a fixed pitch; landscape where a solution's lines are wider
// than a portrait page.
void PaintSolutions(TPages& pages, const TClassSet& set, int variant)
{
    const radix::TWorksheetSheet sheet =
        radix::WorksheetSheet(variant, set.Plan, set.Separator, true, true);
    QPaintDevice& device = pages.PaintDevice();
    const TUnits& units = pages.Units();
    const QFont fixed = PageFont(SolutionSize, false, true);
    const QFontMetricsF metrics(fixed, &device);
    qreal widest = 0;
    for (const std::string& solution : sheet.Solutions)
        for (const QString& line : Text(solution).split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    const qreal indent = units.Millimetres(4);
    pages.Orient(widest + indent > pages.Area(QPageLayout::Portrait).width()
                     ? QPageLayout::Landscape
                     : QPageLayout::Portrait);
    const qreal width = pages.Area().width();
    const TParagraph title(Text(radix::KeyTitle()), PageFont(TitleSize), width, device);
    const TParagraph heading(Text(sheet.Heading), PageFont(HeadingSize, true), width, device);
    const TParagraph continued(ContinuedHeading(variant), PageFont(TaskSize, true), width, device);
    const TBlock firstHeader = Header(title, units.Millimetres(1), heading, units.Millimetres(2));
    const TBlock nextHeader = Header(title, units.Millimetres(1), continued, units.Millimetres(2));
    std::vector<TBlock> blocks;
    for (std::size_t i = 0; i < sheet.Lines.size(); ++i) {
        blocks.push_back(TParagraph(Text(sheet.Lines[i]), PageFont(TaskSize), width, device)
                             .Block(units.Millimetres(4), units.Millimetres(1), true));
        // A line a block, so that a long solution goes on over the page; its
        // first two lines stay with the task.
        const QStringList lines = Text(sheet.Solutions[i]).chopped(1).split(QLatin1Char('\n'));
        for (qsizetype n = 0; n < lines.size(); ++n) {
            TBlock line = TParagraph(lines[n], fixed, width - indent, device).Block(0, 0, n == 0);
            line.Paint = [paint = line.Paint, indent](QPainter& painter, qreal top) {
                painter.save();
                painter.translate(indent, 0);
                paint(painter, top);
                painter.restore();
            };
            blocks.push_back(std::move(line));
        }
    }
    PaintSection(pages, blocks, firstHeader, nextHeader);
}

} // namespace

QString SheetNumberText(int sheet, int sheets)
{
    return QStringLiteral("лист %1 из %2").arg(sheet).arg(sheets);
}

QString ContinuedHeading(int variant)
{
    return Text(radix::VariantTitle(variant)) + QStringLiteral(" (продолжение)");
}

void SetUpPages(QPagedPaintDevice& device)
{
    device.setPageLayout(PageLayout(QPageLayout::Portrait));
}

void PaintClassSet(const TClassSet& set, QPagedPaintDevice& device)
{
    TPages pages(device, set.Duplex);
    const bool key = set.Answers || set.Steps;
    TKeyGrid grid(set, pages);
    for (int variant : set.Variants) {
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(variant, set.Plan, set.Separator, false, false);
        PaintPupilsVariant(pages, set, sheet, variant);
        if (key)
            grid.Measure(sheet.Answers, sheet.Points);
    }
    if (!key)
        return;
    grid.Paint();
    if (set.Steps) {
        for (int variant : set.Variants)
            PaintSolutions(pages, set, variant);
    }
}

void WriteClassSetPdf(const TClassSet& set, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setTitle(Text(radix::WorksheetSubject()));
    writer.setCreator(QStringLiteral("radix"));
    PaintClassSet(set, writer);
}

QByteArray ClassSetPdf(const TClassSet& set)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteClassSetPdf(set, buffer);
    return bytes;
}

} // namespace printing
