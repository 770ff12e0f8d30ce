#pragma once

#include <string_view>

// One control of a window as it is laid out: the rows the desktop windows are
// built from and the web edition draws the same windows from. Plain data, so
// that any front end can read it.

enum class ControlKind
{
    Window,
    Panel,  // the bordered picture box that holds the content and is panned
    HorizontalScrollBar,
    VerticalScrollBar,
    Label,
    TextBox,
    ResultBox,  // the output window's read-only result
    Button,
    Frame,
    Option,  // an option button; those of one frame exclude each other
    Sketch,  // a frame whose lines, shapes and labels are one picture
    PictureBox,
    FigureBox,  // a bordered picture box showing the figure of its name
    Line,
    Circle,
    Rectangle,
};

enum class Alignment
{
    Left,
    Centre,
    Right,
};

enum class LineStyle
{
    Solid,
    Dash,
    Dot,
};

// A face's size in points and its weight; the face is FreeSans, standing in
// for the designed "MS Sans Serif".
struct FontStyle
{
    double points;
    bool bold;

    friend constexpr bool operator==(const FontStyle&, const FontStyle&) = default;
};

inline constexpr FontStyle WindowDefaultFont{8.25, false};

// The windows are laid out in twips (1/1440 inch); on screen 15 twips make one
// pixel, the usual 96 pixels per inch.
inline constexpr double TwipsPerPixel = 15.0;

// Every scroll bar ranges from 0 to ScrollBarMaximum in steps of
// ScrollBarStep, both for the arrows and for the track.
inline constexpr int ScrollBarMaximum = 100;
inline constexpr int ScrollBarStep = 10;

struct ControlLayout
{
    std::string_view name;
    ControlKind kind;
    // The control it lies in; empty for the window.
    std::string_view container;
    // In twips from the container's inner top-left. A line runs from
    // (left, top) by (width, height), which may be negative.
    int left;
    int top;
    int width;
    int height;
    // A label's, button's, frame's or option's caption; a text box's text.
    std::string_view caption = {};
    FontStyle font = WindowDefaultFont;
    Alignment alignment = Alignment::Left;
    // The designed tab order; labels, frames, lines and shapes take no focus.
    int tabIndex = -1;
    // For assistive technology: the label whose caption names the control,
    // the controls whose captions describe it (names separated by blanks),
    // or a name and a description of its own.
    std::string_view labelledBy = {};
    std::string_view describedBy = {};
    std::string_view accessibleName = {};
    std::string_view description = {};
    // A label or picture box with the sunken single border.
    bool bordered = false;
    LineStyle lineStyle = LineStyle::Solid;
    int lineWidth = 1;  // in pixels
};

// Whether a control of that kind takes the keyboard focus.
constexpr bool TakesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Panel:
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
    case ControlKind::TextBox:
    case ControlKind::ResultBox:
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::PictureBox:
    case ControlKind::FigureBox:
        return true;
    default:
        return false;
    }
}
