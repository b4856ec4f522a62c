#include "windowframe.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <cmath>

QRect FrameRoom(const QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return ratio == std::floor(ratio) ? area : area.adjusted(0, 0, -1, -1);
}

QMargins FrameMargins(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The window's platform window, once it has one, gets the filter: frames and
// exposures are told there. Returns it when it is new, else null.
QWindow* WatchNewPlatformWindow(QWidget* window, QObject* filter, QPointer<QWindow>& watched)
{
    QWindow* handle = window->windowHandle();
    if (!handle || handle == watched)
        return nullptr;
    watched = handle;
    handle->installEventFilter(filter);
    return handle;
}

// What a frame plan does with the window's client size.
enum class TPlannedSize
{
    Kept,          // the size is fixed elsewhere
    BoundedToArea, // shrunk where the area has no room for the frame
};

// Puts a window's frame at a planned place once the window manager has
// framed it: before that, a place was taken for the client area, and a window
// manager still mapping the window may miss a move. The frame is reported
// without an event of its own on some machines, so besides the window's
// events it looks again on a short clock. It moves the window a few times at
// most, never twice before the window manager has had time to answer, so that
// it never fights the user, and then goes.
class TFramePlan : public QObject
{
public:
    TFramePlan(QWidget* window, QPoint place, const QRect& area, TPlannedSize size)
        : QObject(window), Window(window), Place(place), Area(area), Size(size)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
        WatchPlatformWindow();
        Clock.start();
        startTimer(LookInterval);
    }

    static constexpr const char* Name = "TFramePlan";

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == Window)
                WatchPlatformWindow();
            Settle();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose: // an X11 window manager announces its frame without a move or resize
            Settle();
            break;
        default:
            break;
        }
        return false;
    }

protected:
    void timerEvent(QTimerEvent*) override
    {
        if (Clock.hasExpired(LookTime))
            deleteLater(); // never framed: no window manager, or it was closed at once
        else
            Settle();
    }

private:
    void WatchPlatformWindow() { WatchNewPlatformWindow(Window, this, WatchedHandle); }

    void Settle()
    {
        const QWindow* handle = Window->windowHandle();
        if (Done || !handle || !handle->isVisible() || handle->frameMargins().isNull())
            return;
        const QMargins frame = handle->frameMargins();
        // A kept size may be on its way to the one that fits the frame, so
        // the place was planned for that size; a bounded one fits here.
        const bool kept = Size == TPlannedSize::Kept;
        const QSize client =
            kept ? Window->size() : Window->size().boundedTo(Area.size().shrunkBy(frame));
        const QPoint place =
            kept ? Place : ReachableFrame(QRect(Place, client.grownBy(frame)), Area).topLeft();
        const bool placed = handle->framePosition() == place;
        if ((placed && Window->size() == client) || Tries == MaxTries) {
            Done = true;
            deleteLater();
            return;
        }
        if (SinceTry.isValid() && !SinceTry.hasExpired(AnswerTime))
            return; // the last try is still on its way
        ++Tries;
        SinceTry.start();
        if (Window->size() != client)
            Window->resize(client);
        if (!placed)
            Window->move(place);
    }

    static constexpr int MaxTries = 3;
    static constexpr int LookInterval = 50;   // ms
    static constexpr qint64 AnswerTime = 100; // ms
    static constexpr qint64 LookTime = 5000;  // ms

    QWidget* Window;
    QPoint Place;
    QRect Area;
    TPlannedSize Size;
    QPointer<QWindow> WatchedHandle;
    QElapsedTimer Clock;
    QElapsedTimer SinceTry;
    int Tries = 0;
    bool Done = false;
};

// Plans a window's frame place, replacing a plan it may still have.
void PlanFrame(QWidget* window, QPoint place, const QRect& area, TPlannedSize size)
{
    delete window->findChild<TFramePlan*>(QLatin1String(TFramePlan::Name),
                                          Qt::FindDirectChildrenOnly);
    new TFramePlan(window, place, area, size);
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
            case QEvent::WindowStateChange:
                UndoButtonMaximise();
                Fix();
                break;
            case QEvent::Move:
            case QEvent::Resize:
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
        QWindow* handle = WatchNewPlatformWindow(Window, this, WatchedHandle);
        if (handle && OnWayland())
            connect(handle, &QWindow::windowStateChanged, this,
                    &TOuterSizeKeeper::NoticeButtonMaximise);
    }

    // Wayland: the maximise button that Qt's own decoration draws on every
    // window asks the compositor at once, and the platform window takes the
    // state before the compositor answers; the widget hears of it only with
    // the compositor's answer. A maximise that the compositor forces reaches
    // both together. So a maximised platform window whose widget has not
    // heard of it once the events in hand are done was maximised by the
    // button: the window is restored as soon as the compositor has maximised
    // it, which the protocol requires to be obeyed first.
    void NoticeButtonMaximise(Qt::WindowState state)
    {
        if (!(state & Qt::WindowMaximized) || (Window->windowState() & Qt::WindowMaximized))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QWindow* handle = Window->windowHandle();
                RestoreWhenMaximised = handle && (handle->windowStates() & Qt::WindowMaximized) &&
                                       !(Window->windowState() & Qt::WindowMaximized);
            },
            Qt::QueuedConnection);
    }

    void UndoButtonMaximise()
    {
        if (!RestoreWhenMaximised)
            return;
        RestoreWhenMaximised = false; // a compositor that did not maximise is left alone
        if (!(Window->windowState() & Qt::WindowMaximized))
            return;
        QMetaObject::invokeMethod(
            Window,
            [window = Window] {
                window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
            },
            Qt::QueuedConnection);
    }

    void Fix()
    {
        const QMargins frame = FrameMargins(Window);
        const bool frameChanged = frame != KnownFrame;
        KnownFrame = frame;
        const Qt::WindowStates state = Window->windowState();
        if (state & Qt::WindowMinimized)
            return; // nothing to keep while it is not shown
        const QSize client = OuterOnScreen().shrunkBy(frame);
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

    // The outer size, where the screen has room for it; else the room there is.
    QSize OuterOnScreen() const
    {
        const QScreen* screen = Window->screen();
        return screen && !OnWayland() ? Outer.boundedTo(FrameRoom(screen).size()) : Outer;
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
        const QRect area = FrameRoom(screen);
        const QRect wanted =
            Place == TFirstPlace::ScreenCentre
                ? QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, OuterOnScreen(), area)
                : QRect(Window->pos(), OuterOnScreen());
        const QPoint place = ReachableFrame(wanted, area).topLeft();
        Window->move(place);
        PlanFrame(Window, place, area, TPlannedSize::Kept);
    }

    QWidget* Window;
    QSize Outer;
    TFirstPlace Place;
    QMargins KnownFrame;
    QPointer<QWindow> WatchedHandle;
    bool ShownBefore = false;
    bool RestoreWhenMaximised = false;
};

// Before it is first shown a companion has no frame yet: count one like the window's.
QMargins CompanionFrame(const QWidget* companion, const QWidget* window)
{
    const QMargins own = FrameMargins(companion);
    return own.isNull() ? FrameMargins(window) : own;
}

// The companion's side of the window: the window's move along x and the
// companion's frame.
struct TSide
{
    int Shift;
    QRect Companion;
};

// Beside the window's whole frame, moving it just enough.
TSide BesideRight(const QRect& window, QSize companion, const QRect& area)
{
    const int shift = qMax(0, window.right() + 1 + companion.width() - (area.right() + 1));
    return {-shift, QRect(QPoint(window.right() + 1 - shift, window.top()), companion)};
}

TSide BesideLeft(const QRect& window, QSize companion, const QRect& area)
{
    const int shift = qMax(0, area.left() + companion.width() - window.left());
    return {shift,
            QRect(QPoint(window.left() + shift - companion.width(), window.top()), companion)};
}

// Beside the kept part, flush with the area's edge, the window moved as far
// as that makes room and it stays in the area.
TSide RightOfKept(const QRect& window, const QRect& kept, QSize companion, int leastWidth,
                  const QRect& area)
{
    const int wanted = kept.right() + 1 + companion.width() - (area.right() + 1);
    const int shift = qBound(0, wanted, window.left() - area.left());
    const int room = area.right() + 1 - (kept.right() + 1 - shift);
    const int width = qMax(qMin(companion.width(), room), leastWidth);
    return {-shift, QRect(area.right() + 1 - width, window.top(), width, companion.height())};
}

TSide LeftOfKept(const QRect& window, const QRect& kept, QSize companion, int leastWidth,
                 const QRect& area)
{
    const int wanted = area.left() + companion.width() - kept.left();
    const int shift = qBound(0, wanted, area.right() - window.right());
    const int room = kept.left() + shift - area.left();
    const int width = qMax(qMin(companion.width(), room), leastWidth);
    return {shift, QRect(area.left(), window.top(), width, companion.height())};
}

} // namespace

TSideBySide SideBySide(const QRect& window, const QRect& kept, QSize companion, int leastWidth,
                       const QRect& area)
{
    companion = companion.boundedTo(area.size());
    leastWidth = qMin(leastWidth, area.width());
    const QRect reachable = ReachableFrame(window, area);
    const QRect keptPart = kept.translated(reachable.topLeft() - window.topLeft());
    TSide side;
    if (reachable.width() + companion.width() <= area.width()) {
        const TSide right = BesideRight(reachable, companion, area);
        const TSide left = BesideLeft(reachable, companion, area);
        side = right.Shift != 0 && left.Shift == 0 ? left : right;
    } else {
        const TSide right = RightOfKept(reachable, keptPart, companion, leastWidth, area);
        const TSide left = LeftOfKept(reachable, keptPart, companion, leastWidth, area);
        const bool leftWins = left.Companion.width() > right.Companion.width() ||
                              (left.Companion.width() == right.Companion.width() &&
                               qAbs(left.Shift) < qAbs(right.Shift));
        side = leftWins ? left : right;
    }
    return {reachable.translated(side.Shift, 0), ReachableFrame(side.Companion, area)};
}

void MoveFrameTo(QWidget* window, QPoint place)
{
    window->move(place);
    const QScreen* screen = window->screen();
    if (!window->isVisible() && screen && !OnWayland())
        PlanFrame(window, place, FrameRoom(screen), TPlannedSize::BoundedToArea);
}

QRect PartIn(const QWidget* window, const QWidget* part)
{
    return {part->mapTo(window, QPoint(0, 0)), part->size()};
}

void PlaceBeside(QWidget* companion, QSize wanted, QWidget* window, const QRect& kept)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = FrameRoom(screen);
    const QMargins frame = CompanionFrame(companion, window);
    const QSize outer = wanted.grownBy(frame);
    if (OnWayland()) {
        companion->resize(outer.boundedTo(area.size()).shrunkBy(frame));
        return;
    }
    const QRect keptOnScreen(window->mapToGlobal(kept.topLeft()), kept.size());
    const int leastWidth = companion->minimumSizeHint().width() + frame.left() + frame.right();
    const TSideBySide places =
        SideBySide(window->frameGeometry(), keptOnScreen, outer, leastWidth, area);
    if (places.Window.topLeft() != window->frameGeometry().topLeft())
        window->move(places.Window.topLeft());
    companion->resize(places.Companion.size().shrunkBy(frame));
    companion->move(places.Companion.topLeft());
    if (!companion->isVisible())
        PlanFrame(companion, places.Companion.topLeft(), area, TPlannedSize::BoundedToArea);
}

QSize ClientRoom(const QWidget* companion, const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return FrameRoom(screen).size().shrunkBy(CompanionFrame(companion, window));
}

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
