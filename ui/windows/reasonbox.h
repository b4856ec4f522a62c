#pragma once

// The box of the "Почему так" lines in the working window.

#include "working/line.h"

#include <QGroupBox>
#include <QList>
#include <vector>

class QScrollArea;
class QVBoxLayout;
class TShortenedLabel;

// A group box of lines that keeps room for all of them at their most lines,
// whatever their text and width, so that a window fitted to the screen once
// holds the lines of any number it follows and its tables stay in place.
// Each line takes the lines it needs at the box's width, the room left below
// them; on a screen too low for the window, the window's content scrolls.
class TReasonBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TReasonBox(const QString& title, QWidget* parent = nullptr);

    // A line of at most maxLines lines, below those added before.
    TShortenedLabel* AddLine(int maxLines);
    // Gives each line its text, in the order they were added.
    void SetLines(const std::vector<radix::TLine>& lines);

    bool hasHeightForWidth() const override { return false; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int Chrome() const; // the box's frame, title and margins around its lines
    int MostHeight() const;
    int FewestHeight() const;

    QScrollArea* Scroller;
    QVBoxLayout* LinesLayout;
    QList<TShortenedLabel*> Labels;
};
