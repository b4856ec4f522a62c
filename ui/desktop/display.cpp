/*
 * Checks the variables in turn; one that is set but empty does not count.
 */
#include "desktop/display.h"

#include <QtGlobal>

bool DisplayNamed()
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    return false;
}
