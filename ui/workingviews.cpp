/*
 * Turns a working's divisions or multiplications into table rows, and fits long numbers and lines
 * of text into the width a view has. The model builds a row's texts when a cell of it is first
 * asked for. The delegate reads those texts back through the index, together with the cells above
 * and below, and shortens them for drawing. The label keeps its line as pieces and lays them out
 * again on each resize, giving up terms first, then digits, then the end of the last line. The
 * shortening works on measured pixel widths, so its results hold for one font and one width.
 */
#include "workingviews.h"

#include "working.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <optional>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

const QString Ellipsis = QStringLiteral("…");

} // namespace

TStepsModel::TStepsModel(Kind kind, QObject* parent) : QAbstractTableModel(parent), StepsKind(kind) {}

// The model keeps the bare pointer and does not own the working, so the caller must pass null or
// another working before destroying this one. Null leaves a table without rows.
void TStepsModel::SetWorking(const radix::TWorking* working)
{
    beginResetModel();
    Working = working;
    // rowCount() reads Working, so this has to follow the assignment above. Each row starts as an
    // empty list, which RowTexts takes to mean that it is not written out yet.
    Rows.assign(static_cast<std::size_t>(rowCount()), QStringList());
    endResetModel();
}

int TStepsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !Working)
        return 0;
    const auto& steps = Working->Steps;
    return static_cast<int>(StepsKind == Kind::Divisions ? steps.Divisions.size()
                                                     : steps.Multiplications.size());
}

// The four columns stay even without a working, so the headings do not depend on it.
int TStepsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

// Fills the row on the first call and returns the stored list afterwards. The reference points
// into Rows and must not be kept across SetWorking, which replaces them.
const QStringList& TStepsModel::RowTexts(int row) const
{
    QStringList& texts = Rows.at(static_cast<std::size_t>(row));
    // A written row has four entries, even if some are empty strings, so an empty list can only be
    // a row not asked for before.
    if (texts.isEmpty()) {
        const auto at = static_cast<std::size_t>(row);
        if (StepsKind == Kind::Divisions) {
            const radix::TDivisionTexts step = radix::DivisionTexts(*Working, at);
            texts = {Text(step.Dividend), Text(step.Quotient), Text(step.Remainder),
                     Text(step.Digit)};
        } else {
            const radix::TMultiplicationTexts step = radix::MultiplicationTexts(*Working, at);
            texts = {Text(step.Fraction), Text(step.Product), Text(step.Digit), Text(step.Left)};
        }
    }
    return texts;
}

QVariant TStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The tooltip gets the same whole text as the display role; shortening happens in the
    // delegate, so the full value stays within reach.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return RowTexts(index.row()).at(index.column());
    return {};
}

QVariant TStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles go to the base class, which numbers the rows from 1.
    if (orientation == Qt::Vertical || role != Qt::DisplayRole || section < 0 || section >= 4)
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto& headings = StepsKind == Kind::Divisions ? radix::DivisionHeadings()
                                                        : radix::MultiplicationHeadings();
    return Text(headings.at(static_cast<std::size_t>(section)));
}

// Picks the head first, because it tells neighbouring values apart, and gives the tail what room
// is left. For 123456789012 under 123456111111, six digits agree, so the head is 1234567; with
// room for two more digits the cell shows 1234567…12.
QString ShortenedCellText(const QString& text, const QStringList& neighbours,
                          const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The head reaches the first character that differs from each neighbour.
    qsizetype head = 0;
    for (const QString& neighbour : neighbours) {
        // An equal neighbour has no differing digit; comparing with it would stretch the head over
        // the whole text.
        if (neighbour == text)
            continue;
        qsizetype same = 0;
        while (same < text.size() && same < neighbour.size() && text[same] == neighbour[same])
            ++same;
        head = std::max(head, std::min(same + 1, text.size()));
    }
    // At least the head that an even shortening in the middle keeps.
    const QString even = metrics.elidedText(text, Qt::ElideMiddle, width);
    // The position of the ellipsis is the length of the head in the even shortening. If it is not
    // found, the -1 loses to the head already worked out.
    head = std::max(head, even.indexOf(Ellipsis));
    const QString shown = text.left(head) + Ellipsis;
    if (head >= text.size() || metrics.horizontalAdvance(shown) > width)
        return shown; // no room for a tail: the view cuts it at its right end
    qsizetype tail = 0;
    // The extra 1 keeps at least one character hidden behind the ellipsis: with 10 characters and
    // a head of 7, the tail stops at 2.
    while (head + tail + 1 < text.size() &&
           metrics.horizontalAdvance(shown + text.right(tail + 1)) <= width)
        ++tail;
    return shown + text.right(tail);
}

// Asks the model for the adjacent rows too, so drawing a row also writes out the ones next to it.
QString TStepsDelegate::ShownText(const QModelIndex& index,
                                  const QStyleOptionViewItem& option) const
{
    const QString text = index.data().toString();
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    // The margins an item view leaves on either side of a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const int width = option.rect.width() - 2 * margin;
    if (width <= 0)
        return text;
    QStringList neighbours;
    // At the first and last row one of these siblings does not exist; its index is invalid and is
    // passed over.
    for (int row : {index.row() - 1, index.row() + 1}) {
        const QModelIndex neighbour = index.sibling(row, index.column());
        if (neighbour.isValid())
            neighbours << neighbour.data().toString();
    }
    return ShortenedCellText(text, neighbours, option.fontMetrics, width);
}

void TStepsDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base class must run first: it sets the text replaced below and the font metrics that
    // ShownText measures with.
    QStyledItemDelegate::initStyleOption(option, index);
    // Without a width there is nothing to shorten to, and the whole text stays.
    if (option->rect.width() > 0)
        option->text = ShownText(index, *option);
}

namespace {

struct TSizedPiece
{
    QString Text;
    radix::TPieceKind Kind;
    int Width;
};

// Breaks the pieces onto lines, each piece on the first line where it fits.
QStringList BrokenLines(const std::vector<TSizedPiece>& pieces, int space, int width)
{
    QStringList lines;
    int used = 0;
    for (const TSizedPiece& piece : pieces) {
        // Only the last line is tried, so the pieces keep their order. With width 100, space 5 and
        // pieces of 40, 50 and 10, the first two take 95 and the third, which would reach 110,
        // starts a new line. A piece wider than the width gets a line to itself.
        if (!lines.isEmpty() && used + space + piece.Width <= width) {
            lines.back() += QLatin1Char(' ') + piece.Text;
            used += space + piece.Width;
        } else {
            lines << piece.Text;
            used = piece.Width;
        }
    }
    return lines;
}

// The pieces with their widths, each number shortened to numberWidth at most.
std::vector<TSizedPiece> SizedPieces(const std::vector<TLabelPiece>& pieces,
                                     const QFontMetrics& metrics, int numberWidth)
{
    std::vector<TSizedPiece> sized;
    sized.reserve(pieces.size());
    for (const TLabelPiece& piece : pieces) {
        QString text = piece.Text;
        if (piece.Kind == radix::TPieceKind::Number &&
            metrics.horizontalAdvance(text) > numberWidth)
            text = metrics.elidedText(text, Qt::ElideMiddle, numberWidth);
        // Measured after the shortening, since BrokenLines adds up these widths.
        sized.push_back({text, piece.Kind, metrics.horizontalAdvance(text)});
    }
    return sized;
}

// The pieces with only the first and last of the terms, kept of them in all:
// everything up to the last term kept at the front and the piece after it
// ("+"), "…", then everything from the piece before the first term kept at
// the end. The pieces between two terms are their separators.
std::vector<TLabelPiece> WithoutMiddleTerms(const std::vector<TLabelPiece>& pieces,
                                            const std::vector<std::size_t>& terms,
                                            std::size_t kept)
{
    // An odd count gives the extra term to the front. kept must be at least 2, so that back is not
    // zero, and less than the number of terms. With terms at 2, 4, 6, 8 and 10 and kept 3, front
    // is 2 and back 1: pieces 0 to 5 stay, then "…", then everything from piece 9.
    const std::size_t front = (kept + 1) / 2;
    const std::size_t back = kept / 2;
    const std::size_t frontEnd = terms[front - 1] + 2; // the term and its separator
    const std::size_t backStart = terms[terms.size() - back] - 1;
    std::vector<TLabelPiece> shorter(pieces.begin(), pieces.begin() + static_cast<long>(frontEnd));
    shorter.push_back({Ellipsis, radix::TPieceKind::Word});
    shorter.insert(shorter.end(), pieces.begin() + static_cast<long>(backStart), pieces.end());
    return shorter;
}

// The largest value from low to high for which fits holds, which it does for
// all values up to some point; nothing when it holds for none.
template <typename Fits>
std::optional<std::size_t> LargestFitting(std::size_t low, std::size_t high, Fits fits)
{
    if (low > high || !fits(low))
        return std::nullopt;
    while (low < high) {
        // Rounded up, so that low = middle always moves on; from 2 and 3, rounding down would try
        // 2 forever.
        const std::size_t middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

// Tries the mildest loss first and stops at the first result within maxLines, which must be at
// least 1. Each trial lays the pieces out afresh.
QStringList ShortenedLines(const std::vector<TLabelPiece>& pieces, const QFontMetrics& metrics,
                           int width, int maxLines)
{
    // A label narrower than its margins can ask for a negative width, which would turn huge in the
    // unsigned search below.
    width = std::max(width, 1);
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    const auto lines = [&](const std::vector<TLabelPiece>& some, int numberWidth) {
        return BrokenLines(SizedPieces(some, metrics, numberWidth), space, width);
    };
    const auto fits = [&](const std::vector<TLabelPiece>& some, int numberWidth) {
        return lines(some, numberWidth).size() <= maxLines;
    };
    // Even here a number wider than a whole line is shortened to the line's width, so a lone long
    // number ends at this step.
    if (fits(pieces, width))
        return lines(pieces, width);

    std::vector<TLabelPiece> kept = pieces;
    std::vector<std::size_t> terms;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].Kind == radix::TPieceKind::Term)
            terms.push_back(i);
    }
    if (terms.size() > 2) {
        // One term fewer than all is the most to try, as all of them have just failed.
        const auto most = LargestFitting(2, terms.size() - 1, [&](std::size_t count) {
            return fits(WithoutMiddleTerms(pieces, terms, count), width);
        });
        // Where not even two terms fit, the two outer ones go on to the next step, which shortens
        // the numbers around them.
        kept = WithoutMiddleTerms(pieces, terms, most.value_or(2));
        if (most)
            return lines(kept, width);
    }

    const int narrowest = metrics.horizontalAdvance(QStringLiteral("00…00"));
    // Capped at width, so that the search range is never empty in a very narrow label.
    const auto widest = LargestFitting(static_cast<std::size_t>(std::min(narrowest, width)),
                                       static_cast<std::size_t>(width), [&](std::size_t numbers) {
                                           return fits(kept, static_cast<int>(numbers));
                                       });
    if (widest)
        return lines(kept, static_cast<int>(*widest));

    QStringList shown = lines(kept, narrowest);
    // Everything from the last permitted line on becomes one line and is cut at its right. With
    // maxLines 2 and four lines, the first stays and the other three are joined.
    const QString rest = QStringList(shown.mid(maxLines - 1)).join(QLatin1Char(' '));
    shown = shown.mid(0, maxLines - 1);
    shown << metrics.elidedText(rest, Qt::ElideRight, width);
    return shown;
}

TShortenedLabel::TShortenedLabel(int maxLines, QWidget* parent)
    : QLabel(parent), MaxLines(std::max(maxLines, 1))
{
    setTextFormat(Qt::PlainText);
    // The width comes from the layout, not from the text, which itself depends on the width; the
    // height then follows through heightForWidth.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TShortenedLabel::SetLine(const radix::TLine& line)
{
    Pieces.clear();
    for (const radix::TLinePiece& piece : line)
        Pieces.push_back({Text(piece.Text), piece.Kind});
    WholeText = Text(radix::LineText(line));
    setAccessibleName(WholeText);
    // Comes last, as it lays out Pieces and compares the result with WholeText.
    Shorten();
}

void TShortenedLabel::SetFullText(const QString& text)
{
    // As a single number piece, the text loses its middle and keeps both ends.
    Pieces = {{text, radix::TPieceKind::Number}};
    WholeText = text;
    setAccessibleName(text);
    Shorten();
}

QStringList TShortenedLabel::LinesFor(int width) const
{
    return ShortenedLines(Pieces, fontMetrics(), width, MaxLines);
}

int TShortenedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // An empty label still takes the height of one line. The width less the margins matches the
    // contentsRect() that Shorten uses, so the height fits the lines shown.
    const int lines = static_cast<int>(
        std::max<qsizetype>(1, LinesFor(width - margins.left() - margins.right()).size()));
    // The first line counts its height, each further one the line spacing: with 16 and 18, three
    // lines take 16 + 2 * 18 = 52, plus margins.
    return fontMetrics().height() + (lines - 1) * fontMetrics().lineSpacing() + margins.top() +
           margins.bottom();
}

QSize TShortenedLabel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 8, QLabel::minimumSizeHint().height()};
}

QSize TShortenedLabel::sizeHint() const
{
    const int width = fontMetrics().averageCharWidth() * 40;
    return {width, heightForWidth(width)};
}

void TShortenedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Shorten();
}

void TShortenedLabel::Shorten()
{
    const QStringList lines = LinesFor(contentsRect().width());
    setText(lines.join(QLatin1Char('\n')));
    // Line breaks alone are no loss: the lines are joined with spaces again before the comparison,
    // and the tooltip appears only where the text differs.
    setToolTip(lines.join(QLatin1Char(' ')) == WholeText ? QString() : WholeText);
}
