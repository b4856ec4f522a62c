/*
 * Wraps a content widget in a scroll area that reports the content's sizes as its own, with the
 * height held to a cap. The scroll area is not set to resize its widget, so FitContent does that
 * after each change of the view, the cap or the content's layout. An event filter on the content
 * catches its layout requests, and Activate does the same work at once.
 */
#include "controls/contentscroller.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

TContentScroller::TContentScroller(QWidget* content, TWidths widths, QWidget* parent)
    : QScrollArea(parent), Widths(widths)
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes through the content's controls, each scrolled into view.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
    // The window's own background shows through, as without the scroller.
    viewport()->setAutoFillBackground(false);
    content->installEventFilter(this);
}

void TContentScroller::SetHeightCap(int height)
{
    if (height == HeightCap)
        return;
    HeightCap = height;
    updateGeometry();
    FitContent();
}

int TContentScroller::Frame() const
{
    return 2 * frameWidth();
}

QSize TContentScroller::sizeHint() const
{
    return widget()->sizeHint() + QSize(Frame(), Frame());
}

QSize TContentScroller::minimumSizeHint() const
{
    const QSize least = widget()->minimumSizeHint() + QSize(Frame(), Frame());
    // Free leaves the width to the scroll area's own small minimum, so the window can become
    // narrower than the content asks.
    const int width =
        Widths == TWidths::Content ? least.width() : QScrollArea::minimumSizeHint().width();
    // A least height of 500 under a cap of 300 gives 300, and the rest scrolls; a negative cap
    // counts as 0.
    return {width, qMax(0, qMin(least.height(), HeightCap))};
}

bool TContentScroller::hasHeightForWidth() const
{
    if (Widths == TWidths::Free)
        return false;
    const QLayout* layout = widget()->layout();
    return layout ? layout->hasHeightForWidth() : widget()->hasHeightForWidth();
}

int TContentScroller::heightForWidth(int width) const
{
    const int height = widget()->heightForWidth(width - Frame());
    // A negative height means that the content has no height for a width, and is passed on without
    // frame or cap.
    return height < 0 ? height
                      : qMin(height + Frame(), qMax(minimumSizeHint().height(), HeightCap));
}

void TContentScroller::Activate()
{
    // From the inside out: the window's layout needs the content's new sizes. The last fit covers
    // the case where the scroller keeps its size and gets no resize event.
    if (QLayout* layout = widget()->layout())
        layout->activate();
    updateGeometry();
    if (QWidget* window = parentWidget(); window && window->layout())
        window->layout()->activate();
    FitContent();
}

void TContentScroller::resizeEvent(QResizeEvent* event)
{
    // Comes first, so that the base class sets the scroll bar from the content's new size.
    FitContent();
    QScrollArea::resizeEvent(event);
}

bool TContentScroller::eventFilter(QObject* watched, QEvent* event)
{
    // The content's sizes changed: the window lays the scroller out anew.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        // The filter runs before the content handles the event, so the fit is queued until the
        // layouts have caught up.
        QMetaObject::invokeMethod(
            this, [this] { FitContent(); }, Qt::QueuedConnection);
    }
    return QScrollArea::eventFilter(watched, event);
}

// The content as wide as the view and at least as tall as it needs.
void TContentScroller::FitContent()
{
    QWidget* content = widget();
    // The view's size as if no scroll bar were shown, so the result does not depend on whether one
    // is visible now.
    QSize room = maximumViewportSize();
    const int least = qMax(content->minimumSizeHint().height(), content->minimumSize().height());
    // With a room of 400 x 300, a least height of 500 and a bar 15 wide, the content becomes 385 x
    // 500; with a least height of 200 it fills 400 x 300.
    if (least > room.height())
        room.rwidth() -= verticalScrollBar()->sizeHint().width();
    const QSize size(room.width(), qMax(room.height(), least));
    if (content->size() != size)
        content->resize(size);
}
