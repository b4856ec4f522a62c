/*
 * Sizes and places top-level windows by their outer frame, and sets fonts in pixels to suit
 * layouts measured in pixels.
 */
#include "windowmetrics.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QWidget>

void FixOuterSize(QWidget* window, QSize outer)
{
    // Zero until the window system reports a frame, so the client first takes the whole outer
    // size; later, 403x520 with a frame of 8x31 leaves 395x489.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize client = outer - frame;
    if (window->minimumSize() != client || window->maximumSize() != client)
        window->setFixedSize(client);
}

void CentreOnScreen(QWidget* window, QSize outer)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

void UseClassicFonts()
{
    const QString classic = QStringLiteral("MS Sans Serif");
    QFont::insertSubstitutions(classic, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                         QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                                         QStringLiteral("FreeSans")});
    QFont font(classic);
    font.setPixelSize(11);
    QApplication::setFont(font);
}

void UsePixelFonts(QWidget* window)
{
    constexpr qreal DotsPerInch = 96.0;
    constexpr qreal PointsPerInch = 72.0;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window); // parents before their children
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        // A font set in pixels reports a point size of -1 and is left alone; 8 points become 8 *
        // 96 / 72 = 10.67, rounded to 11 pixels.
        if (font.pointSizeF() > 0) {
            font.setPixelSize(qRound(font.pointSizeF() * DotsPerInch / PointsPerInch));
            widget->setFont(font);
        }
    }
}
