/*
 * Builds the window, its panel and its two scroll bars from their layout rows, then keeps the
 * panel's offset in twips and moves it in pixels whenever either edge is set. Order matters in the
 * constructor's initializers: FixedWindow runs inside the panel's initializer, so the window is
 * made fixed before anything is added to it, and the panel is added before either bar.
 */
#include "ui/common/PannedPanel.h"

#include "ui/common/FormControls.h"

#include <algorithm>

namespace
{

// Precondition: the layout holds a row of this kind; the first such row is the one used.
const ControlLayout& Row(std::span<const ControlLayout> layout, ControlKind kind)
{
    return *std::ranges::find(layout, kind, &ControlLayout::kind);
}

// Returns the window so that the call can nest inside Panel's argument in the constructor's first
// initializer.
QWidget& FixedWindow(QWidget& window, std::span<const ControlLayout> layout)
{
    MakeFixedWindow(window, Row(layout, ControlKind::Window));
    return window;
}

QFrame* Panel(QWidget& window, std::span<const ControlLayout> layout)
{
    const ControlLayout& row = Row(layout, ControlKind::Panel);
    PictureBox* panel = AddPictureBox(&window, row);
    panel->setAccessibleName(LayoutText(row.accessibleName));
    return panel;
}

QScrollBar* ScrollBar(QWidget& window, std::span<const ControlLayout> layout, ControlKind kind)
{
    const ControlLayout& row = Row(layout, kind);
    QScrollBar* bar = AddScrollBar(&window, row);
    bar->setAccessibleName(LayoutText(row.accessibleName));
    return bar;
}

}  // namespace

PannedPanel::PannedPanel(QWidget& window, std::span<const ControlLayout> layout)
    : panel_(Panel(FixedWindow(window, layout), layout))
    , horizontal_(ScrollBar(window, layout, ControlKind::HorizontalScrollBar))
    , vertical_(ScrollBar(window, layout, ControlKind::VerticalScrollBar))
{
}

void PannedPanel::setLeft(double twips)
{
    // Narrowed to single precision before placing, so the pixel position is rounded from the float
    // value.
    left_ = static_cast<float>(twips);
    place();
}

void PannedPanel::setTop(double twips)
{
    top_ = static_cast<float>(twips);
    place();
}

void PannedPanel::place()
{
    // Both offsets are converted on every call, so setting one edge leaves the other where it was;
    // TwipsToPixels rounds each to the nearest pixel.
    panel_->move(TwipsToPixels(left_), TwipsToPixels(top_));
}
