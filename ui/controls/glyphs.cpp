#include "glyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// Draws a glyph of the given size in the given colour.
using TDrawing = std::function<void(QPainter&, const QColor&)>;

// A glyph drawn for every size and device pixel ratio it is asked for, so it
// is as sharp as the text beside it on any screen. Disabled, it shows its
// outline in dark grey over a white copy one pixel down and right.
class TGlyphEngine : public QIconEngine
{
public:
    TGlyphEngine(int size, const QColor& colour, TDrawing draw)
        : Size(size), Colour(colour), Draw(std::move(draw))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / qreal(Size), rect.height() / qreal(Size));
        if (mode == QIcon::Disabled) {
            painter->translate(1, 1);
            Draw(*painter, Qt::white);
            painter->translate(-1, -1);
            Draw(*painter, QColor(128, 128, 128));
        } else {
            Draw(*painter, Colour);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new TGlyphEngine(*this); }

private:
    int Size;
    QColor Colour;
    TDrawing Draw;
};

QIcon Glyph(int size, const QColor& colour, TDrawing draw)
{
    return QIcon(new TGlyphEngine(size, colour, std::move(draw)));
}

} // namespace

QIcon CheckMarkGlyph(int size)
{
    return Glyph(size, QColor(0, 128, 0), [size](QPainter& painter, const QColor& color) {
        const qreal s = size;
        QPainterPath mark;
        mark.moveTo(0.15 * s, 0.55 * s);
        mark.lineTo(0.40 * s, 0.80 * s);
        mark.lineTo(0.85 * s, 0.22 * s);
        painter.setPen(QPen(color, 0.16 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(mark);
    });
}

QIcon CrossGlyph(int size)
{
    return Glyph(size, QColor(200, 0, 0), [size](QPainter& painter, const QColor& color) {
        const qreal s = size;
        painter.setPen(QPen(color, 0.16 * s, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0.22 * s, 0.22 * s), QPointF(0.78 * s, 0.78 * s));
        painter.drawLine(QPointF(0.78 * s, 0.22 * s), QPointF(0.22 * s, 0.78 * s));
    });
}
