#include "ui/common/PannedPanel.h"

#include "ui/common/FormControls.h"

namespace
{

QWidget& FixedWindow(QWidget& window, const PannedPanel::Layout& layout)
{
    MakeFixedWindow(window, layout.windowName, layout.windowWidth, layout.windowHeight);
    return window;
}

}  // namespace

PannedPanel::PannedPanel(QWidget& window, const Layout& layout)
    : panel_(AddPictureBox(&FixedWindow(window, layout), "Picture1", 0, 0, layout.panelWidth, layout.panelHeight, true))
    , horizontal_(AddScrollBar(&window, layout.horizontalName, Qt::Horizontal, 0, layout.horizontalTop,
                               layout.panelWidth, layout.horizontalHeight))
    , vertical_(AddScrollBar(&window, layout.verticalName, Qt::Vertical, layout.verticalLeft, 0, layout.verticalWidth,
                             layout.panelHeight))
{
    panel_->setAccessibleName(layout.panelName);
}

void PannedPanel::setLeft(double twips)
{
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
    panel_->move(TwipsToPixels(left_), TwipsToPixels(top_));
}
