/*
 * Sets the application's style and font, and turns the fonts set on a window's widgets from point
 * sizes into pixel heights.
 */
#include "windowmetrics.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QWidget>

void UseClassicLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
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
        // Widgets without a font of their own inherit the converted one from their parent.
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        // The point size is -1 once a font is sized in pixels, so a second call changes nothing.
        // For example, 8 points give 8 * 96 / 72 = 10.67, rounded to 11 pixels.
        if (font.pointSizeF() > 0) {
            font.setPixelSize(qRound(font.pointSizeF() * DotsPerInch / PointsPerInch));
            widget->setFont(font);
        }
    }
}
