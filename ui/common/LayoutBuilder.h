#pragma once

#include "layout/ControlLayout.h"

#include <functional>
#include <span>
#include <string_view>

class QWidget;

// Builds a window's content from its layout, row by row, once PannedPanel has
// made the window, its panel and its bars: the controls both windows have
// here, the kinds only one window has by ownControl, which makes the control
// of a row in its container. Then names and describes every control for
// assistive technology and chains the tab order as the rows number it.
using OwnControl = std::function<void(QWidget& container, const ControlLayout& row)>;
void BuildFromLayout(QWidget& window, std::span<const ControlLayout> layout, const OwnControl& ownControl);

// The window itself or the control of that name on it.
QWidget* FindControl(QWidget& window, std::string_view name);
