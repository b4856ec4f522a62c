#pragma once

#include <QScrollArea>

// A window's content in a scroll area that asks for all the content's room
// (which QScrollArea caps at a few dozen lines); it is never lower than the
// content's least height but for a cap, the room a short screen leaves, and
// the content scrolls up and down only then. Its lines keep to its width: no
// sideways scrolling. Where the window's size follows its content's wrapped
// lines, the scroller passes on the content's least width and its height
// for a width (TWidths::Content), so that the window lays out as if the
// content were its own; else the window may be made narrower than that
// (TWidths::Free), its lines shortened.
class TContentScroller : public QScrollArea
{
public:
    enum class TWidths
    {
        Content,
        Free,
    };

    TContentScroller(QWidget* content, TWidths widths, QWidget* parent);

    // The most that the scroller's least height may be; QWIDGETSIZE_MAX for
    // all the content's least height.
    void SetHeightCap(int height);
    int CappedHeight() const { return HeightCap; }

    // Lays the content and the window out at once, where they otherwise would
    // be when the events in hand are done.
    void Activate();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Frame() const;
    void FitContent();

    TWidths Widths;
    int HeightCap = QWIDGETSIZE_MAX;
};
