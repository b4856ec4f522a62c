/*
 * Lays a string of bits out as lines of boxes and paints them. SetFields stores the fields, and
 * the font's metrics give the box width and line height from which both the size hints and the
 * painting are worked out. BitsPerLine decides where lines break; heightForWidth and paintEvent
 * must both go through it, or the height asked for would not match the lines drawn. Painting runs
 * one bit index through the fields in turn, so a field may start in the middle of a line and go on
 * in the next.
 */
#include "controls/bitcells.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Wrapped lines hold whole bytes.
constexpr int BitsPerGroup = 8;
// Pixels on each side of the text in a box, and once more below the names of a line.
constexpr int Padding = 3;
constexpr int NameRows = 2;

struct TFills
{
    QColor Light; // under dark text
    QColor Dark;  // under light text
};

TFills FillsOf(TBitCells::TKind kind)
{
    switch (kind) {
    case TBitCells::TKind::Sign:
        return {QColor(0xF4, 0xC7, 0xC3), QColor(0x7A, 0x2E, 0x2A)};
    case TBitCells::TKind::Exponent:
        return {QColor(0xC8, 0xE6, 0xC9), QColor(0x2E, 0x5E, 0x32)};
    case TBitCells::TKind::Mantissa:
        return {QColor(0xBB, 0xDE, 0xFB), QColor(0x1F, 0x4E, 0x79)};
    case TBitCells::TKind::Value:
        return {QColor(0xE8, 0xEA, 0xF6), QColor(0x3A, 0x3F, 0x6B)};
    case TBitCells::TKind::Dropped:
        return {QColor(0xE0, 0xE0, 0xE0), QColor(0x50, 0x50, 0x50)};
    case TBitCells::TKind::Carry:
        return {QColor(0xFF, 0xE0, 0xB2), QColor(0x7A, 0x5A, 0x1E)};
    }
    // Reached only by a value that is no enumerator. The switch has no default, so that a compiler
    // can warn of a new kind without a case.
    return {Qt::white, Qt::black};
}

} // namespace

TBitCells::TBitCells(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TBitCells::SetFields(const QList<TField>& fields, bool numbered)
{
    Shown = fields;
    Numbered = numbered;
    // A new count of bits changes the size hints, and new bits of the same count still need a
    // repaint, hence both calls.
    updateGeometry();
    update();
}

QColor TBitCells::TextColour() const
{
    return palette().color(QPalette::WindowText);
}

QColor TBitCells::FillOf(TKind kind) const
{
    const TFills fills = FillsOf(kind);
    // Light text tells of a dark palette: white text (lightness 255) gets the dark fill, black
    // text (0) the light one.
    return TextColour().lightness() > 128 ? fills.Dark : fills.Light;
}

int TBitCells::BitCount() const
{
    int count = 0;
    for (const TField& field : Shown)
        count += static_cast<int>(field.Bits.size());
    return count;
}

QFont TBitCells::NumberFont() const
{
    constexpr double Smaller = 0.8;
    QFont small = font();
    // A font set in pixels has a point size of -1; its pixel size is scaled instead and kept at 1
    // or more, as Qt takes none of 0.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * Smaller);
    else
        small.setPixelSize(qMax(1, static_cast<int>(small.pixelSize() * Smaller)));
    return small;
}

int TBitCells::BoxWidth() const
{
    // Wide enough for a two-digit bit number in the small font and for one bit in the normal font.
    const int digits = QFontMetrics(NumberFont()).horizontalAdvance(QStringLiteral("00"));
    return qMax(digits, fontMetrics().horizontalAdvance(QLatin1Char('0'))) + 2 * Padding;
}

// The numbers, the boxes and two rows of names: the names of neighbouring
// fields take turns, so a narrow field's name stands clear of the next one's.
int TBitCells::LineHeight() const
{
    const int numbers = Numbered ? QFontMetrics(NumberFont()).height() : 0;
    const auto named =
        std::ranges::count_if(Shown, [](const TField& field) { return !field.Name.isEmpty(); });
    const int nameRows = static_cast<int>(qMin<qsizetype>(named, NameRows));
    return numbers + fontMetrics().height() + 2 * Padding + nameRows * fontMetrics().height() +
           Padding;
}

int TBitCells::BitsPerLine(int width) const
{
    const int bits = BitCount();
    const int fit = width / BoxWidth();
    // Bits that all fit stay on one line, whole groups or not. The result is at least 1 because
    // callers divide by it.
    if (fit >= bits || bits == 0)
        return qMax(bits, 1);
    // Rounded down to whole groups: 32 bits where 21 boxes fit give 21 / 8 * 8 = 16 a line. Where
    // fewer than 8 fit it stays 8, and the line is wider than the control.
    return qMax(BitsPerGroup, fit / BitsPerGroup * BitsPerGroup);
}

int TBitCells::heightForWidth(int width) const
{
    const int bits = BitCount();
    const int perLine = BitsPerLine(width);
    // Rounded up: 12 bits at 8 a line give (12 + 7) / 8 = 2 lines. Without bits, one line's height
    // is kept.
    const int lines = bits == 0 ? 1 : (bits + perLine - 1) / perLine;
    return lines * LineHeight();
}

QSize TBitCells::sizeHint() const
{
    const int width = qMax(BitCount(), 1) * BoxWidth() + 1;
    return {width, heightForWidth(width)};
}

QSize TBitCells::minimumSizeHint() const
{
    const int width = qMin(BitCount(), BitsPerGroup) * BoxWidth() + 1;
    return {width, heightForWidth(width)};
}

void TBitCells::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        updateGeometry();
}

void TBitCells::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int box = BoxWidth();
    const int perLine = BitsPerLine(width());
    const int numberHeight = Numbered ? QFontMetrics(NumberFont()).height() : 0;
    const int boxHeight = fontMetrics().height() + 2 * Padding;
    const int total = BitCount();
    const QColor text = TextColour();
    int index = 0;
    int fieldNumber = 0;
    for (const TField& field : Shown) {
        for (qsizetype i = 0; i < field.Bits.size(); ++i, ++index) {
            const int line = index / perLine;
            const int x = (index % perLine) * box;
            const int top = line * LineHeight();
            if (Numbered) {
                painter.setFont(NumberFont());
                painter.setPen(text);
                // Numbers count down across all fields: of 32 bits the first box is 31 and the
                // last 0.
                painter.drawText(QRect(x, top, box, numberHeight), Qt::AlignCenter,
                                 QString::number(total - 1 - index));
            }
            const QRect cell(x, top + numberHeight, box, boxHeight);
            const QChar bit = field.Bits[i];
            painter.setFont(font());
            // A blank leaves its place empty but still takes up an index, so the bits after it
            // keep their columns and numbers.
            if (bit != QLatin1Char(' ')) {
                painter.fillRect(cell, FillOf(field.Kind));
                painter.setPen(text);
                // A one-pixel pen draws the right and bottom edges just outside the rectangle, so
                // it is shrunk by one to stay in the cell.
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
                painter.drawText(cell, Qt::AlignCenter, QString(bit));
            }
            if (i == 0 && !field.Name.isEmpty())
                PaintName(painter, fieldNumber, index, perLine, cell.bottom() + 1);
        }
        // Fields without a name or bits count too, since PaintName uses the number as an index
        // into Shown.
        ++fieldNumber;
    }
}

// A field's name under its first bit, in its row of names, as far as the
// line's end or the next field that shares the row.
void TBitCells::PaintName(QPainter& painter, int fieldNumber, int firstBit, int perLine,
                          int top) const
{
    // Starts as the index after the line's last bit. For fields of 1, 8 and 23 bits on one line of
    // 32, the first name's limit then drops to 9, where the third field starts.
    int end = (firstBit / perLine + 1) * perLine;
    int start = 0;
    for (int k = 0; k < Shown.size(); ++k) {
        if (k == fieldNumber + NameRows)
            end = qMin(end, start);
        start += static_cast<int>(Shown[k].Bits.size());
    }
    const int box = BoxWidth();
    const int row = fieldNumber % NameRows;
    const QRect nameBox((firstBit % perLine) * box + 1, top + row * fontMetrics().height(),
                        qMax(box, (end - firstBit) * box) - 1, fontMetrics().height());
    painter.setFont(font());
    painter.setPen(TextColour());
    painter.drawText(
        nameBox, Qt::AlignLeft | Qt::AlignTop,
        fontMetrics().elidedText(Shown[fieldNumber].Name, Qt::ElideRight, nameBox.width()));
}
