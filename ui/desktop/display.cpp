#include "desktop/display.h"

#include <QtGlobal>
#include <bit>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <dlfcn.h>
#endif

bool DisplayNamed()
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    return false;
}

namespace {

// Whether Qt would open its X11 plugin: no platform of another name asked
// for, and no Wayland display named.
bool OpensX11()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return (platform.isEmpty() || platform.startsWith("xcb")) &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_SOCKET") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

} // namespace

std::optional<QString> UnreachableDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!OpensX11())
        return std::nullopt;
    // The library Qt's X11 plugin connects with, loaded for this one try so
    // that the program links no X11 library of its own; where it is missing,
    // the plugin could not load either, and Qt says so itself.
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return std::nullopt;
    using TConnect = void* (*)(const char*, int*);
    using THasError = int (*)(void*);
    using TDisconnect = void (*)(void*);
    const auto connect = std::bit_cast<TConnect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = std::bit_cast<THasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = std::bit_cast<TDisconnect>(dlsym(xcb, "xcb_disconnect"));
    bool reached = true;
    if (connect && hasError && disconnect) {
        void* connection = connect(nullptr, nullptr);
        reached = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    if (reached)
        return std::nullopt;
    return QString::fromLocal8Bit(qgetenv("DISPLAY"));
#else
    return std::nullopt;
#endif
}
