/*
 * Measures the contrast of colour pairs and mends widget palettes where text falls short of it.
 * KeepTextReadable walks a window and its descendants, works on a copy of each palette and hands
 * it back only if something changed. The copy is read when the widget's turn comes, so it already
 * holds what was mended in its parents.
 */
#include "contrast.h"

#include <QLabel>
#include <QWidget>
#include <cmath>

namespace {

constexpr QPalette::ColorGroup ColourGroups[] = {QPalette::Active, QPalette::Inactive,
                                                 QPalette::Disabled};

double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](float channel) {
        // Undoes the sRGB curve, since the weights below apply to linear light.
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// Makes one text role readable on one background role; returns whether it changed.
bool MakeReadable(QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole text,
                  QPalette::ColorRole background)
{
    const QColor readable =
        ReadableOn(palette.color(group, text), palette.color(group, background));
    // Setting even an equal colour would mark the role as the palette's own and cut it off from
    // later changes of the parent's.
    if (readable == palette.color(group, text))
        return false;
    palette.setColor(group, text, readable);
    return true;
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter colour goes on top, so the order of arguments does not matter. The 0.05 keeps
    // the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background)
{
    return ContrastRatio(text, background) >= ReadableContrast ? text : QColor(Qt::black);
}

QPalette WithLightEtching(QPalette palette)
{
    const QColor window = palette.color(QPalette::Disabled, QPalette::Window);
    if (RelativeLuminance(palette.color(QPalette::Disabled, QPalette::Light)) <
        RelativeLuminance(window))
        palette.setColor(QPalette::Disabled, QPalette::Light, window);
    return palette;
}

void KeepTextReadable(QWidget* window)
{
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window); // parents first, so children inherit what is mended
    for (QWidget* widget : widgets) {
        // The search also finds dialogs owned by the window; being windows themselves, they keep
        // their palettes.
        if (widget != window && widget->isWindow())
            continue;
        QPalette palette = widget->palette();
        bool changed = false;
        for (QPalette::ColorGroup group : ColourGroups) {
            changed |= MakeReadable(palette, group, QPalette::WindowText, QPalette::Window);
            // Only a base colour set in this palette counts; one left to the theme changes
            // together with its text.
            if (palette.isBrushSet(group, QPalette::Base))
                changed |= MakeReadable(palette, group, QPalette::Text, QPalette::Base);
        }
        if (qobject_cast<QLabel*>(widget)) {
            const QPalette etched = WithLightEtching(palette);
            // Compared before the assignment below, which would make the two equal.
            changed |= etched != palette;
            palette = etched;
        }
        if (changed)
            widget->setPalette(palette);
    }
}
