/*
 * Overwrites the Disabled group in its own copy of the palette, so the caller must apply the
 * result.
 */
#include "palettes.h"

QPalette WithDisabledColours(QPalette palette, const QPalette& source, QPalette::ColorGroup group)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Disabled, colorRole, source.brush(group, colorRole));
    }
    return palette;
}
