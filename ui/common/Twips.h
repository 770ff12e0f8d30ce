#pragma once

#include "layout/ControlLayout.h"

#include <QFrame>
#include <QWidget>

#include <cmath>

inline int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline double PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// Layout positions count from the inner top-left of a bordered container
// (picture boxes) and from the outer top-left of any other container (windows,
// frames): the pixels to add for that.
inline int ContainerBorder(const QWidget* container)
{
    const auto* frame = qobject_cast<const QFrame*>(container);
    return frame ? frame->frameWidth() : 0;
}

// Places widget at a layout position and size in twips.
inline void PlaceInTwips(QWidget& widget, int left, int top, int width, int height)
{
    const int border = ContainerBorder(widget.parentWidget());
    widget.setGeometry(border + TwipsToPixels(left), border + TwipsToPixels(top), TwipsToPixels(width),
                       TwipsToPixels(height));
}
