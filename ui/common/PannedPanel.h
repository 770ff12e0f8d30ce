#pragma once

#include "layout/ControlLayout.h"

#include <span>

class QFrame;
class QScrollBar;
class QWidget;

// What both windows are built on: a bordered panel that holds the content,
// with a horizontal and a vertical scroll bar beside it that pan it. Each
// window keeps its own formulas from the bars' values to the panel's place.
class PannedPanel
{
public:
    // Makes window a fixed window as its layout's window row has it and
    // builds the panel and the bars of their rows on it, the panel first so
    // that the bars stay on top where they touch it.
    PannedPanel(QWidget& window, std::span<const ControlLayout> layout);

    QFrame* panel() const { return panel_; }
    QScrollBar* horizontal() const { return horizontal_; }
    QScrollBar* vertical() const { return vertical_; }

    // Moves the panel's left or top edge to this many twips from the window's.
    void setLeft(double twips);
    void setTop(double twips);

private:
    void place();

    QFrame* panel_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    // Kept in single precision, as the layout units are.
    float left_ = 0;
    float top_ = 0;
};
