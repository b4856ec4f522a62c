/*
 * Draws the check mark and cross icons with a painter. Each glyph is a function that paints in
 * whatever colour it is handed, so the same shape serves for the coloured normal pixmap and for
 * both layers of the embossed disabled one.
 */
#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter&, const QColor&)>;

QPixmap Draw(int size, const QColor& color, const Drawing& draw)
{
    // A new pixmap has undefined contents, hence the transparent fill before painting.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, color);
    return pixmap;
}

// The outline in dark grey over a white copy one pixel down and right.
QPixmap Embossed(int size, const Drawing& draw)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The white copy goes first so that the grey outline covers it, leaving white only along the
    // lower right edges.
    painter.drawPixmap(1, 1, Draw(size, Qt::white, draw));
    painter.drawPixmap(0, 0, Draw(size, QColor(128, 128, 128), draw));
    return pixmap;
}

QIcon Glyph(int size, const QColor& color, const Drawing& draw)
{
    QIcon icon;
    icon.addPixmap(Draw(size, color, draw), QIcon::Normal);
    icon.addPixmap(Embossed(size, draw), QIcon::Disabled);
    return icon;
}

} // namespace

QIcon CheckMarkGlyph(int size)
{
    return Glyph(size, QColor(0, 128, 0), [size](QPainter& painter, const QColor& color) {
        const qreal s = size;
        QPainterPath mark;
        // Points are fractions of the size: at 20 pixels the mark runs from (3, 11) through (8,
        // 16) to (17, 4.4) with a pen 3.2 wide.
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
