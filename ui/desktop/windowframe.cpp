#include "windowframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

class TOuterSizeKeeper : public QObject
{
public:
    TOuterSizeKeeper(QWidget* window, QSize outer, TFirstPlace place)
        : QObject(window), Window(window), Outer(outer), Place(place)
    {
        window->installEventFilter(this);
        Fix();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Window) {
            switch (event->type()) {
            case QEvent::Show:
                if (!ShownBefore) {
                    ShownBefore = true;
                    PlaceFirst();
                }
                WatchPlatformWindow();
                Fix();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
            case QEvent::WindowActivate:
                Fix();
                break;
            default:
                break;
            }
        } else if (event->type() == QEvent::Expose) {
            // An X11 window manager announces its frame without a move or resize.
            Fix();
        }
        return false;
    }

private:
    void WatchPlatformWindow()
    {
        QWindow* handle = Window->windowHandle();
        if (handle && handle != WatchedHandle) {
            WatchedHandle = handle;
            handle->installEventFilter(this);
        }
    }

    QMargins Frame() const
    {
        const QWindow* handle = Window->windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    }

    void Fix()
    {
        const QMargins frame = Frame();
        const bool frameChanged = frame != KnownFrame;
        KnownFrame = frame;
        SettleFirstPlace(frame);
        const Qt::WindowStates state = Window->windowState();
        if (state & Qt::WindowMinimized)
            return; // nothing to keep while it is not shown
        const QSize client = Outer.shrunkBy(frame);
        const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (!OnWayland()) {
            // X11 lets a window keep its size, maximised or not.
            SetLimits(client, client);
        } else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            // A maximised configure must be obeyed to the pixel on Wayland.
            SetLimits(QSize(0, 0), unbounded);
        } else {
            // A fixed maximum would be enforced on the size a maximising
            // compositor gives, which breaks the protocol; so only the minimum
            // is fixed there. The size is set once the decoration's frame is
            // known, and only then: a resize while the compositor still holds
            // the window maximised (just before it confirms a restore asked
            // for by the decoration's button) would break the protocol too.
            SetLimits(client, unbounded);
            if (frameChanged && Window->size() != client)
                Window->resize(client);
        }
    }

    void SetLimits(QSize minimum, QSize maximum)
    {
        if (Window->minimumSize() != minimum)
            Window->setMinimumSize(minimum);
        if (Window->maximumSize() != maximum)
            Window->setMaximumSize(maximum);
    }

    void PlaceFirst()
    {
        const QScreen* screen = Window->screen();
        if (!screen || OnWayland())
            return;
        const QRect area = screen->availableGeometry();
        const QRect wanted =
            Place == TFirstPlace::ScreenCentre
                ? QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Outer, area)
                : QRect(Window->pos(), Outer);
        FirstPlace = ReachableFrame(wanted, area).topLeft();
        Window->move(*FirstPlace);
        if (!Frame().isNull())
            FirstPlace.reset(); // the frame is known, so it went there
    }

    // Before an X11 window manager has framed the window, a place is taken for
    // the client area; once the frame is known the frame is put there. A window
    // manager still busy mapping the window may miss the first move, so it is
    // checked on the next events, a few times at most.
    void SettleFirstPlace(const QMargins& frame)
    {
        QWindow* handle = Window->windowHandle();
        if (!FirstPlace || frame.isNull() || !handle || !handle->isVisible())
            return;
        if (handle->framePosition() == *FirstPlace || SettleMoves == MaxSettleMoves) {
            FirstPlace.reset();
            return;
        }
        ++SettleMoves;
        Window->move(*FirstPlace);
    }

    static constexpr int MaxSettleMoves = 3;

    QWidget* Window;
    QSize Outer;
    TFirstPlace Place;
    QMargins KnownFrame;
    std::optional<QPoint> FirstPlace;
    int SettleMoves = 0;
    QPointer<QWindow> WatchedHandle;
    bool ShownBefore = false;
};

} // namespace

QRect ReachableFrame(QRect frame, const QRect& area)
{
    frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
    return frame;
}

void KeepOuterSize(QWidget* window, QSize outer, TFirstPlace place)
{
    new TOuterSizeKeeper(window, outer, place);
}

void UseDialogFrame(QWidget* window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}
