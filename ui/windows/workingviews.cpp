#include "windows/workingviews.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QStyle>
#include <QtMath>
#include <algorithm>
#include <cassert>
#include <cctype>
#include <optional>

namespace {

const QString Ellipsis = QStringLiteral("…");

constexpr int FractionColumn = 0;
constexpr int LeftColumn = 3;

} // namespace

TStepsModel::TStepsModel(radix::TStepKind kind, QObject* parent)
    : QAbstractTableModel(parent), Kind(kind)
{
}

void TStepsModel::SetWorking(const radix::TWorking* working)
{
    beginResetModel();
    Working = working;
    Repeat = Working && Kind == radix::TStepKind::Multiplication && Working->Repeat
                 ? QString::fromStdString(Working->Repeat->Text)
                 : QString();
    Rows.assign(Working ? radix::StepCount(*Working, Kind) : 0, QStringList());
    endResetModel();
}

int TStepsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int TStepsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

const QStringList& TStepsModel::RowTexts(int row) const
{
    QStringList& texts = Rows.at(static_cast<std::size_t>(row));
    if (texts.isEmpty()) {
        for (const std::string& text :
             radix::StepTexts(*Working, Kind, static_cast<std::size_t>(row)))
            texts << QString::fromStdString(text);
    }
    return texts;
}

bool TStepsModel::IsRepeatCell(const QModelIndex& index) const
{
    if (Repeat.isEmpty() || !index.isValid() || index.row() >= rowCount())
        return false;
    const auto repeated = static_cast<int>(Working->Repeat->Row);
    return (index.column() == LeftColumn && index.row() == rowCount() - 1) ||
           (index.column() == FractionColumn && index.row() == repeated);
}

QVariant TStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool repeat = IsRepeatCell(index);
    switch (role) {
    case Qt::DisplayRole:
        return RowTexts(index.row()).at(index.column());
    case Qt::ToolTipRole: {
        const QString text = RowTexts(index.row()).at(index.column());
        return repeat ? text + QLatin1Char('\n') + Repeat : text;
    }
    case Qt::AccessibleDescriptionRole:
        return repeat ? Repeat : QVariant();
    case Qt::FontRole:
        if (repeat) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        return repeat ? QGuiApplication::palette().toolTipBase() : QVariant();
    case Qt::ForegroundRole:
        return repeat ? QGuiApplication::palette().toolTipText() : QVariant();
    default:
        return {};
    }
}

QVariant TStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical || role != Qt::DisplayRole || section < 0 || section >= 4)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(radix::StepHeadings(Kind).at(static_cast<std::size_t>(section)));
}

namespace {

// The widths of texts from the advances of their characters, each character
// measured once, so that long numbers are not laid out anew for each width
// tried. For digits, separators and signs the sum is the width of the text.
class TAdvances
{
public:
    explicit TAdvances(const QFontMetricsF& metrics) : Metrics(metrics) {}

    qreal Of(QChar c)
    {
        auto known = Known.find(c);
        if (known == Known.end())
            known = Known.insert(c, Metrics.horizontalAdvance(c));
        return *known;
    }

    qreal Of(QStringView text)
    {
        qreal width = 0;
        for (QChar c : text)
            width += Of(c);
        return width;
    }

    // Whether text fits in a width, told from as many of its first
    // characters as it takes: a long value is not measured to its end.
    bool Fit(QStringView text, qreal width)
    {
        qreal used = 0;
        for (QChar c : text) {
            used += Of(c);
            if (used > width)
                return false;
        }
        return true;
    }

private:
    QFontMetricsF Metrics;
    QHash<QChar, qreal> Known;
};

// How many first and last characters of text fit in a width beside "…",
// the two growing in turn.
std::pair<qsizetype, qsizetype> EvenEnds(QStringView text, TAdvances& advances, qreal width)
{
    qreal used = advances.Of(Ellipsis);
    qsizetype head = 0;
    qsizetype tail = 0;
    while (head + tail < text.size()) {
        const bool front = head <= tail;
        const qreal next = advances.Of(front ? text[head] : text[text.size() - 1 - tail]);
        if (used + next > width)
            break;
        used += next;
        (front ? head : tail) += 1;
    }
    return {head, tail};
}

// The first characters of text up to the first that differs from each
// neighbour, the whole text for none.
qsizetype DistinguishingLength(const QString& text, const QStringList& neighbours)
{
    qsizetype length = 0;
    for (const QString& neighbour : neighbours) {
        if (neighbour == text)
            continue;
        qsizetype same = 0;
        while (same < text.size() && same < neighbour.size() && text[same] == neighbour[same])
            ++same;
        length = std::max(length, std::min(same + 1, text.size()));
    }
    return length;
}

// text.left(head) + "…" + as many of its last characters as fit, at least
// one character left out; empty when even the head and "…" do not fit.
QString WithTail(const QString& text, qsizetype head, TAdvances& advances, qreal width)
{
    if (head >= text.size())
        return {};
    qreal used = advances.Of(QStringView(text).left(head)) + advances.Of(Ellipsis);
    if (used > width)
        return {};
    qsizetype tail = 0;
    while (head + tail + 1 < text.size() &&
           used + advances.Of(text[text.size() - 1 - tail]) <= width)
        used += advances.Of(text[text.size() - 1 - tail++]);
    return text.left(head) + Ellipsis + text.right(tail);
}

// "21 цифра", "22 цифры", "25 цифр": the digits of a value.
QString DigitCountWords(const QString& text)
{
    const auto count = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const auto lastTwo = count % 100;
    const auto last = count % 10;
    const char* word = last == 1 && lastTwo != 11                                 ? "цифра"
                       : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "цифры"
                                                                                  : "цифр";
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(word);
}

// The value shortened by its digits alone: the head up to the first
// differing digit (differs characters), "…" and a tail; where the head does
// not fit, its first two characters, "…", the digits around the first that
// differs, "…" and its last three.
QString ShortenedByDigits(const QString& text, qsizetype differs, TAdvances& advances, qreal width)
{
    // At least the head that an even shortening in the middle keeps.
    const qsizetype even = EvenEnds(text, advances, width).first;
    if (QString shown = WithTail(text, std::max(differs, even), advances, width); !shown.isEmpty())
        return shown;
    if (differs <= 3)
        return text.left(std::max<qsizetype>(1, even)) + Ellipsis;
    const qsizetype lead = 2;
    const QString end = text.right(std::min<qsizetype>(3, text.size() - differs));
    const qsizetype last = text.size() - end.size(); // where the window must stop
    const auto around = [&](qsizetype count) {
        const qsizetype from = std::max(lead + 1, differs - 1 - count / 2);
        const QString window = text.mid(from, std::min(from + count, last) - from);
        return text.left(lead) + Ellipsis + window + (end.isEmpty() ? QString() : Ellipsis + end);
    };
    qsizetype count = 1;
    while (count < last - lead - 1 && advances.Of(around(count + 1)) <= width)
        ++count;
    return around(count); // the view cuts what still does not fit at its right end
}

} // namespace

QString ShortenedCellText(const QString& text, const QStringList& neighbours,
                          const QFontMetrics& metrics, int width)
{
    TAdvances advances{QFontMetricsF(metrics)};
    // A pixel to spare for what shaping a text adds to its characters.
    const qreal room = width - 1.0;
    if (advances.Fit(text, room))
        return text;
    // A neighbour that is this value with digits more or fewer at its end
    // differs only in length, which no choice of digits shows.
    QStringList others;
    bool counted = false;
    for (const QString& neighbour : neighbours) {
        if (neighbour == text)
            continue;
        if (neighbour.startsWith(text) || text.startsWith(neighbour))
            counted = true;
        else
            others << neighbour;
    }
    const qsizetype differs = DistinguishingLength(text, others);
    const QString shown = ShortenedByDigits(text, differs, advances, room);
    // Nor do the digits around a difference inside a long run of one digit:
    // where a neighbour would look the same, the cell tells its count of digits.
    for (const QString& neighbour : others) {
        if (ShortenedByDigits(neighbour, DistinguishingLength(neighbour, {text}), advances, room) ==
            shown)
            counted = true;
    }
    if (!counted)
        return shown;
    const QString count = QStringLiteral(" (") + DigitCountWords(text) + QLatin1Char(')');
    return ShortenedByDigits(text, differs, advances, room - advances.Of(count)) + count;
}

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
    for (int row : {index.row() - 1, index.row() + 1}) {
        const QModelIndex neighbour = index.sibling(row, index.column());
        if (neighbour.isValid())
            neighbours << neighbour.data().toString();
    }
    return ShortenedCellText(text, neighbours, option.fontMetrics, width);
}

void TStepsDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->rect.width() > 0)
        option->text = ShownText(index, *option);
}

namespace {

// A piece as shown, with its width. The widths are fractional, so that their
// sum is the width of the line.
struct TMarks;

struct TSizedPiece
{
    TLabelPiece Piece;
    QString Text;
    qreal Width;
    const TMarks* Marks = nullptr; // a number's, found once for every width tried
};

// The number of lines BrokenLines gives, without writing them.
qsizetype LineCount(const std::vector<TSizedPiece>& pieces, qreal space, qreal width)
{
    qsizetype lines = 0;
    qreal used = 0;
    for (const TSizedPiece& piece : pieces) {
        if (lines > 0 && used + space + piece.Width <= width) {
            used += space + piece.Width;
        } else {
            ++lines;
            used = piece.Width;
        }
    }
    return lines;
}

// Breaks the pieces onto lines, each piece on the first line where it fits.
QStringList BrokenLines(const std::vector<TSizedPiece>& pieces, qreal space, qreal width)
{
    QStringList lines;
    qreal used = 0;
    for (const TSizedPiece& piece : pieces) {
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

// The pieces with only the first and last of the terms, kept of them in all:
// everything up to the last term kept at the front and the piece after it
// ("+"), "…", then everything from the piece before the first term kept at
// the end. The pieces between two terms are their separators.
std::vector<TSizedPiece> WithoutMiddleTerms(const std::vector<TSizedPiece>& pieces,
                                            const std::vector<std::size_t>& terms, std::size_t kept,
                                            const TSizedPiece& ellipsis)
{
    const std::size_t front = (kept + 1) / 2;
    const std::size_t back = kept / 2;
    const auto frontEnd = static_cast<long>(terms[front - 1] + 2); // the term and its separator
    const auto backStart = static_cast<long>(terms[terms.size() - back] - 1);
    std::vector<TSizedPiece> shorter(pieces.begin(), pieces.begin() + frontEnd);
    shorter.push_back(ellipsis);
    shorter.insert(shorter.end(), pieces.begin() + backStart, pieces.end());
    return shorter;
}

// A digit of any base, or the "…" of digits already left out; points,
// commas, parentheses and subscripts are marks. ASCII, as most digits are,
// is told without Unicode's tables: a long number is looked at often.
bool IsDigit(QChar c)
{
    if (c.unicode() < 0x80)
        return std::isalnum(static_cast<unsigned char>(c.toLatin1())) != 0;
    return c.isLetter() || c.category() == QChar::Number_DecimalDigit || c == Ellipsis[0];
}

// Whether a character is shown on its own, neither half of a pair nor a
// mark that joins the character before it.
bool StandsAlone(QChar c)
{
    return c.unicode() < 0x80 ||
           (!c.isSurrogate() && c.category() != QChar::Mark_NonSpacing &&
            c.category() != QChar::Mark_SpacingCombining && c.category() != QChar::Mark_Enclosing);
}

// Where the marks of a number text stand, found in one look at it, so that
// shortening it to each width tried looks at its marks alone.
struct TMarks
{
    std::vector<qsizetype> At;
    bool AllStandAlone = true;
};

TMarks MarksOf(const QString& text)
{
    TMarks marks;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            marks.At.push_back(i);
        marks.AllStandAlone = marks.AllStandAlone && StandsAlone(text[i]);
    }
    return marks;
}

// The text without the digits between its first head and last tail
// characters: each run of digits left out becomes "…", every mark stays.
QString WithoutMiddleDigits(const QString& text, const TMarks& marks, qsizetype head,
                            qsizetype tail)
{
    assert(head + tail <= text.size());
    const qsizetype end = text.size() - tail;
    QString shown = text.left(head);
    qsizetype next = head; // the first character neither shown nor left out
    for (auto at = std::lower_bound(marks.At.begin(), marks.At.end(), head);
         at != marks.At.end() && *at < end; ++at) {
        if (*at > next)
            shown += Ellipsis;
        shown += text[*at];
        next = *at + 1;
    }
    if (end > next || head + tail == text.size())
        shown += Ellipsis;
    return shown + text.right(tail);
}

// A number shortened in its middle to a width with "…", its head and tail
// growing in turn while they fit; the marks between them stay, each run of
// digits left out a "…". Text with characters that do not stand
// alone goes to Qt's own shortening.
QString ElidedInMiddle(const QString& text, const TMarks& marks, const QFontMetrics& whole,
                       TAdvances& advances, qreal width)
{
    if (!marks.AllStandAlone)
        return whole.elidedText(text, Qt::ElideMiddle, qFloor(width));
    auto [head, tail] = EvenEnds(text, advances, width);
    QString shown = WithoutMiddleDigits(text, marks, head, tail);
    // The marks kept from the middle take room: give it back from the ends.
    while (advances.Of(shown) > width && head + tail > 0) {
        (head > tail ? head : tail) -= 1;
        shown = WithoutMiddleDigits(text, marks, head, tail);
    }
    return shown;
}

// The largest value from low to high for which fits holds, which it does for
// all values up to some point; nothing when it holds for none.
template <typename Fits>
std::optional<std::size_t> LargestFitting(std::size_t low, std::size_t high, Fits fits)
{
    if (low > high || !fits(low))
        return std::nullopt;
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

QStringList ShortenedLines(const std::vector<TLabelPiece>& pieces, const QFont& font, int width,
                           int maxLines)
{
    width = std::max(width, 1);
    const QFontMetrics metrics(font);
    const QFontMetricsF fractional(font);
    const qreal space = fractional.horizontalAdvance(QLatin1Char(' '));
    // A pixel to spare for what a line's shaping adds to its pieces.
    const qreal room = width - 1.0;
    const auto sized = [&](const TLabelPiece& piece, const QString& text) {
        return TSizedPiece{piece, text, fractional.horizontalAdvance(text)};
    };
    // Numbers wider than numberWidth shortened to it; each piece measured once.
    TAdvances advances(fractional);
    const auto withNumbersAtMost = [&](std::vector<TSizedPiece> some, int numberWidth) {
        for (TSizedPiece& each : some) {
            if (each.Piece.Kind == radix::TPieceKind::Number && each.Width > numberWidth) {
                const TMarks* marks = each.Marks;
                each = sized(each.Piece, ElidedInMiddle(each.Piece.Text, *marks, metrics, advances,
                                                        numberWidth));
                each.Marks = marks;
            }
        }
        return some;
    };
    const auto lines = [&](const std::vector<TSizedPiece>& some) {
        return BrokenLines(some, space, room);
    };
    const auto fits = [&](const std::vector<TSizedPiece>& some) {
        return LineCount(some, space, room) <= maxLines;
    };

    std::vector<TMarks> marks(pieces.size());
    std::vector<TSizedPiece> all;
    all.reserve(pieces.size());
    for (const TLabelPiece& piece : pieces) {
        all.push_back(piece.Width >= 0 ? TSizedPiece{piece, piece.Text, piece.Width}
                                       : sized(piece, piece.Text));
        if (piece.Kind == radix::TPieceKind::Number) {
            marks[all.size() - 1] = MarksOf(piece.Text);
            all.back().Marks = &marks[all.size() - 1];
        }
    }
    all = withNumbersAtMost(std::move(all), qFloor(room));
    if (fits(all))
        return lines(all);

    std::vector<std::size_t> terms;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].Piece.Kind == radix::TPieceKind::Term)
            terms.push_back(i);
    }
    if (terms.size() > 2) {
        const TSizedPiece ellipsis = sized({Ellipsis, radix::TPieceKind::Word}, Ellipsis);
        const auto most = LargestFitting(2, terms.size() - 1, [&](std::size_t count) {
            return fits(WithoutMiddleTerms(all, terms, count, ellipsis));
        });
        all = WithoutMiddleTerms(all, terms, most.value_or(2), ellipsis);
        if (most)
            return lines(all);
    }

    const int narrowest = std::min(width, metrics.horizontalAdvance(QStringLiteral("00…00")));
    const auto widest =
        LargestFitting(static_cast<std::size_t>(narrowest), static_cast<std::size_t>(width),
                       [&](std::size_t numbers) {
                           return fits(withNumbersAtMost(all, static_cast<int>(numbers)));
                       });
    if (widest)
        return lines(withNumbersAtMost(all, static_cast<int>(*widest)));

    QStringList shown = lines(withNumbersAtMost(all, narrowest));
    const QString rest = QStringList(shown.mid(maxLines - 1)).join(QLatin1Char(' '));
    shown = shown.mid(0, maxLines - 1);
    shown << metrics.elidedText(rest, Qt::ElideRight, width);
    return shown;
}

TShortenedLabel::TShortenedLabel(int maxLines, QWidget* parent)
    : QLabel(parent), MaxLines(std::max(maxLines, 1))
{
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TShortenedLabel::SetLine(const radix::TLine& line)
{
    LinesByWidth.clear();
    Pieces.clear();
    for (const radix::TLinePiece& piece : line)
        Pieces.push_back({QString::fromStdString(piece.Text), piece.Kind});
    WholeText = QString::fromStdString(radix::LineText(line));
    setAccessibleName(WholeText);
    Shorten();
}

QStringList TShortenedLabel::LinesFor(int width) const
{
    // Layouts ask for the same few widths again and again.
    if (font() != LinesFont) {
        LinesByWidth.clear();
        LinesFont = font();
        for (TLabelPiece& piece : Pieces)
            piece.Width = -1; // to be measured in the new font
    }
    auto known = LinesByWidth.find(width);
    if (known == LinesByWidth.end()) {
        MeasurePieces();
        known = LinesByWidth.insert(width, ShortenedLines(Pieces, font(), width, MaxLines));
    }
    return *known;
}

// Each piece is measured once in a font; a long check repeats "+" a thousand times.
void TShortenedLabel::MeasurePieces() const
{
    if (!Pieces.empty() && Pieces.front().Width >= 0)
        return;
    const QFontMetricsF metrics(font());
    QHash<QString, qreal> widths;
    for (TLabelPiece& piece : Pieces) {
        auto known = widths.find(piece.Text);
        if (known == widths.end())
            known = widths.insert(piece.Text, metrics.horizontalAdvance(piece.Text));
        piece.Width = *known;
    }
}

int TShortenedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right();
    const QStringList lines = LinesFor(room);
    const int plain =
        fontMetrics().height() +
        (static_cast<int>(std::max<qsizetype>(1, lines.size())) - 1) * fontMetrics().lineSpacing();
    // Raised digits and the signs of another font make a line taller than the
    // font's own: the lines as drawn, so that none loses its descenders.
    const int drawn =
        fontMetrics()
            .boundingRect(QRect(0, 0, room, 10000), int(alignment()), lines.join(QLatin1Char('\n')))
            .height();
    return std::max(plain, drawn) + margins.top() + margins.bottom();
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
    setToolTip(lines.join(QLatin1Char(' ')) == WholeText ? QString() : WholeText);
}
