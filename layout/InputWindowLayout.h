/*
 * Describes the input window as data: a constexpr table of ControlLayout records, each placing one
 * control in twips inside the control its container names. Form1 holds the panel Picture1 and both
 * scroll bars, Picture1 holds the frames, boxes and buttons, and Frame4 holds the sketch's lines,
 * circles and labels. Option captions are read from the option tables through OptionOf and
 * BarrierTypeOptions, so the window shows whatever text those tables hold. labelledBy and
 * describedBy name other rows of this table, separated by a space where there are two. Beside the
 * table sit the panning constants, the names of the four boxes a calculation reads, and the note
 * the Explanations button shows.
 */
#pragma once

#include "calculation/BarrierTypeOption.h"
#include "calculation/CalculationInputs.h"
#include "calculation/ConfigurationOption.h"
#include "calculation/PavementOption.h"
#include "layout/ControlLayout.h"

#include <array>
#include <string_view>

// The input window, every control in the order it is built (later controls
// lie above earlier ones): the window, its panel and scroll bars, then the
// content of the panel.
// A row a control, wrapped by hand.
// The program's name, as its window and the design sheet give it.
inline constexpr std::string_view ProgramName = "PCB Deflection Calculator";

// clang-format off
inline constexpr auto InputWindowLayout = std::to_array<ControlLayout>({
    {.name = "Form1", .kind = ControlKind::Window, .container = {}, .left = 0, .top = 0, .width = 12000,
     .height = 6840},
    {.name = "Picture1", .kind = ControlKind::Panel, .container = "Form1", .left = 0, .top = 0, .width = 11775,
     .height = 6615, .tabIndex = 0, .accessibleName = "Input Form", .bordered = true},
    {.name = "HScroll1", .kind = ControlKind::HorizontalScrollBar, .container = "Form1", .left = 0, .top = 6600,
     .width = 11775, .height = 242, .tabIndex = 37, .accessibleName = "Scroll Left and Right"},
    {.name = "VScroll1", .kind = ControlKind::VerticalScrollBar, .container = "Form1", .left = 11760, .top = 0,
     .width = 255, .height = 6615, .tabIndex = 36, .accessibleName = "Scroll Up and Down"},

    {.name = "Text1", .kind = ControlKind::TextBox, .container = "Picture1", .left = 2880, .top = 0, .width = 6495,
     .height = 495, .caption = " Calculation of Portable Concrete Barrier Deflection", .font = {12, true},
     .tabIndex = 16, .accessibleName = "Title"},
    {.name = "Label21", .kind = ControlKind::Label, .container = "Picture1", .left = 2880, .top = 600, .width = 6495,
     .height = 375, .caption = ProgramName, .font = {12, true}, .alignment = Alignment::Centre,
     .tabIndex = 17, .bordered = true},
    {.name = "Label30", .kind = ControlKind::Label, .container = "Picture1", .left = 600, .top = 360, .width = 1215,
     .height = 255, .caption = "Project No:", .font = {9.75, true}, .tabIndex = 40},
    {.name = "txtPro", .kind = ControlKind::TextBox, .container = "Picture1", .left = 480, .top = 720, .width = 1455,
     .height = 375, .alignment = Alignment::Centre, .tabIndex = 39, .labelledBy = "Label30"},
    {.name = "Label2", .kind = ControlKind::Label, .container = "Picture1", .left = 9960, .top = 360, .width = 1575,
     .height = 375, .caption = "Input Form", .font = {12, true}, .tabIndex = 19},

    // The options' captions are the option tables', each frame's in the order
    // of its enum, by which the window numbers them.
    {.name = "Frame1", .kind = ControlKind::Frame, .container = "Picture1", .left = 1560, .top = 1200, .width = 2655,
     .height = 1695, .caption = " Typical Highway Configurations ", .tabIndex = 15},
    {.name = "optLane1", .kind = ControlKind::Option, .container = "Frame1", .left = 360, .top = 360, .width = 1455,
     .height = 255, .caption = OptionOf(Configuration::TwoLaneTwoWay).caption, .tabIndex = 1},
    {.name = "optLane2", .kind = ControlKind::Option, .container = "Frame1", .left = 360, .top = 600, .width = 2055,
     .height = 255, .caption = OptionOf(Configuration::ThreeLaneUndivided).caption, .tabIndex = 2},
    {.name = "optLane3", .kind = ControlKind::Option, .container = "Frame1", .left = 360, .top = 840, .width = 2055,
     .height = 255, .caption = OptionOf(Configuration::FourLaneUndivided).caption, .tabIndex = 3},
    {.name = "optLane4", .kind = ControlKind::Option, .container = "Frame1", .left = 360, .top = 1080, .width = 2055,
     .height = 255, .caption = OptionOf(Configuration::FiveLaneUndivided).caption, .tabIndex = 4},
    {.name = "optLane5", .kind = ControlKind::Option, .container = "Frame1", .left = 360, .top = 1320, .width = 2055,
     .height = 255, .caption = OptionOf(Configuration::MultilaneDivided).caption, .tabIndex = 5},
    {.name = "Frame2", .kind = ControlKind::Frame, .container = "Picture1", .left = 4680, .top = 1200, .width = 2175,
     .height = 975, .caption = " Type of Pavement ", .tabIndex = 24},
    {.name = "optPav1", .kind = ControlKind::Option, .container = "Frame2", .left = 480, .top = 240, .width = 975,
     .height = 255, .caption = OptionOf(Pavement::Asphalt).caption, .tabIndex = 6},
    {.name = "optPav2", .kind = ControlKind::Option, .container = "Frame2", .left = 480, .top = 600, .width = 1215,
     .height = 255, .caption = OptionOf(Pavement::Concrete).caption, .tabIndex = 7},
    {.name = "Frame3", .kind = ControlKind::Frame, .container = "Picture1", .left = 7560, .top = 1200, .width = 2295,
     .height = 735, .caption = " Type of PCB", .tabIndex = 25},
    {.name = "optPCB1", .kind = ControlKind::Option, .container = "Frame3", .left = 240, .top = 360, .width = 1815,
     .height = 255, .caption = BarrierTypeOptions[0].caption, .tabIndex = 8},

    {.name = "Command3", .kind = ControlKind::Button, .container = "Picture1", .left = 4920, .top = 2400, .width = 3255,
     .height = 495, .caption = "Explanations", .font = {9.75, true}, .tabIndex = 33,
     .description = "Shows a note on the values the calculation is made for"},

    // Each box is named after its label and described by its unit; the lane
    // count, which has none, by the two notes beside it.
    {.name = "Label1", .kind = ControlKind::Label, .container = "Picture1", .left = 960, .top = 3120, .width = 1935,
     .height = 255, .caption = "Number of Lanes (n) ", .font = {8.25, true}, .tabIndex = 18},
    {.name = "txtLane", .kind = ControlKind::TextBox, .container = "Picture1", .left = 3000, .top = 3000, .width = 1335,
     .height = 435, .alignment = Alignment::Centre, .tabIndex = 9, .labelledBy = "Label1",
     .describedBy = "Label13 Label14"},
    {.name = "Label13", .kind = ControlKind::Label, .container = "Picture1", .left = 4800, .top = 3000, .width = 3015,
     .height = 255, .caption = "If undivided road, n=total number of lanes", .tabIndex = 34},
    {.name = "Label14", .kind = ControlKind::Label, .container = "Picture1", .left = 4800, .top = 3240, .width = 3615,
     .height = 255, .caption = "If divided road, n= number of lanes in one direction", .tabIndex = 35},
    {.name = "Label3", .kind = ControlKind::Label, .container = "Picture1", .left = 960, .top = 3720, .width = 1455,
     .height = 255, .caption = "Lane Width (w)", .font = {8.25, true}, .tabIndex = 20},
    {.name = "txtWidth", .kind = ControlKind::TextBox, .container = "Picture1", .left = 3000, .top = 3600,
     .width = 1335, .height = 405, .alignment = Alignment::Centre, .tabIndex = 10, .labelledBy = "Label3",
     .describedBy = "Label12"},
    {.name = "Label12", .kind = ControlKind::Label, .container = "Picture1", .left = 4560, .top = 3720, .width = 255,
     .height = 255, .caption = "ft", .font = {8.25, true}, .tabIndex = 32},
    {.name = "Label6", .kind = ControlKind::Label, .container = "Picture1", .left = 720, .top = 4320, .width = 1695,
     .height = 255, .caption = "Barrier Offset (L)", .font = {8.25, true}, .alignment = Alignment::Right,
     .tabIndex = 21},
    {.name = "txtL", .kind = ControlKind::TextBox, .container = "Picture1", .left = 3000, .top = 4200, .width = 1335,
     .height = 405, .alignment = Alignment::Centre, .tabIndex = 11, .labelledBy = "Label6", .describedBy = "Label11"},
    {.name = "Label11", .kind = ControlKind::Label, .container = "Picture1", .left = 4560, .top = 4320, .width = 255,
     .height = 255, .caption = "ft", .font = {8.25, true}, .tabIndex = 31},
    {.name = "Label4", .kind = ControlKind::Label, .container = "Picture1", .left = 600, .top = 4920, .width = 1935,
     .height = 255, .caption = "Design Speed (Vd)", .font = {8.25, true}, .alignment = Alignment::Right,
     .tabIndex = 22},
    {.name = "txtVd", .kind = ControlKind::TextBox, .container = "Picture1", .left = 3000, .top = 4800, .width = 1335,
     .height = 405, .alignment = Alignment::Centre, .tabIndex = 12, .labelledBy = "Label4", .describedBy = "Label9"},
    {.name = "Label9", .kind = ControlKind::Label, .container = "Picture1", .left = 4560, .top = 4920, .width = 375,
     .height = 255, .caption = "Mph", .font = {8.25, true}, .tabIndex = 23},

    // The bracket from the lane-count box to its two notes.
    {.name = "Line16", .kind = ControlKind::Line, .container = "Picture1", .left = 4440, .top = 3240, .width = 240,
     .height = 0},
    {.name = "Line17", .kind = ControlKind::Line, .container = "Picture1", .left = 4680, .top = 3120, .width = 0,
     .height = 240},
    {.name = "Line18", .kind = ControlKind::Line, .container = "Picture1", .left = 4680, .top = 3120, .width = 120,
     .height = 0},
    {.name = "Line19", .kind = ControlKind::Line, .container = "Picture1", .left = 4680, .top = 3360, .width = 120,
     .height = 0},

    {.name = "Frame4", .kind = ControlKind::Sketch, .container = "Picture1", .left = 5280, .top = 3480, .width = 6135,
     .height = 2295, .caption = "Figure", .tabIndex = 27,
     .accessibleName = "Sketch of the barrier offset and lane widths",
     .description = "Plan view of a portable concrete barrier (PCB) beside two traffic lanes: the offset (L) runs "
                    "from the barrier to the edge of the nearer lane, a lane width (w) across each lane"},
    {.name = "Line1", .kind = ControlKind::Line, .container = "Frame4", .left = 840, .top = 480, .width = 4440,
     .height = 0, .lineWidth = 3},
    // The circles along the barrier, named left to right as they were drawn.
    {.name = "Shape4", .kind = ControlKind::Circle, .container = "Frame4", .left = 960, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape1", .kind = ControlKind::Circle, .container = "Frame4", .left = 1200, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape2", .kind = ControlKind::Circle, .container = "Frame4", .left = 1440, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape3", .kind = ControlKind::Circle, .container = "Frame4", .left = 1680, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape5", .kind = ControlKind::Circle, .container = "Frame4", .left = 1920, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape6", .kind = ControlKind::Circle, .container = "Frame4", .left = 2160, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape7", .kind = ControlKind::Circle, .container = "Frame4", .left = 2400, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape8", .kind = ControlKind::Circle, .container = "Frame4", .left = 2640, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape9", .kind = ControlKind::Circle, .container = "Frame4", .left = 2880, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape10", .kind = ControlKind::Circle, .container = "Frame4", .left = 3120, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape11", .kind = ControlKind::Circle, .container = "Frame4", .left = 3360, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape12", .kind = ControlKind::Circle, .container = "Frame4", .left = 3600, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape13", .kind = ControlKind::Circle, .container = "Frame4", .left = 3840, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape14", .kind = ControlKind::Circle, .container = "Frame4", .left = 4080, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape15", .kind = ControlKind::Circle, .container = "Frame4", .left = 4320, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape16", .kind = ControlKind::Circle, .container = "Frame4", .left = 4560, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape17", .kind = ControlKind::Circle, .container = "Frame4", .left = 4800, .top = 360, .width = 135,
     .height = 135},
    {.name = "Shape18", .kind = ControlKind::Circle, .container = "Frame4", .left = 5040, .top = 360, .width = 135,
     .height = 135},
    {.name = "Line2", .kind = ControlKind::Line, .container = "Frame4", .left = 5280, .top = 480, .width = 240,
     .height = -240},
    {.name = "Label7", .kind = ControlKind::Label, .container = "Frame4", .left = 5520, .top = 120, .width = 495,
     .height = 255, .caption = "PCB"},
    {.name = "Line3", .kind = ControlKind::Line, .container = "Frame4", .left = 840, .top = 840, .width = 4440,
     .height = 0},
    {.name = "Line4", .kind = ControlKind::Line, .container = "Frame4", .left = 840, .top = 1440, .width = 4440,
     .height = 0, .lineStyle = LineStyle::Dash},
    {.name = "Line5", .kind = ControlKind::Line, .container = "Frame4", .left = 840, .top = 2040, .width = 4440,
     .height = 0},
    {.name = "Shape19", .kind = ControlKind::Rectangle, .container = "Frame4", .left = 3360, .top = 1080, .width = 615,
     .height = 255},
    {.name = "Line6", .kind = ControlKind::Line, .container = "Frame4", .left = 3360, .top = 1080, .width = -120,
     .height = 120},
    {.name = "Line7", .kind = ControlKind::Line, .container = "Frame4", .left = 3360, .top = 1320, .width = -120,
     .height = -120},
    {.name = "Shape20", .kind = ControlKind::Rectangle, .container = "Frame4", .left = 3360, .top = 1560, .width = 615,
     .height = 255},
    {.name = "Line8", .kind = ControlKind::Line, .container = "Frame4", .left = 3360, .top = 1560, .width = -120,
     .height = 120},
    {.name = "Line9", .kind = ControlKind::Line, .container = "Frame4", .left = 3360, .top = 1800, .width = -120,
     .height = -120},
    {.name = "Line10", .kind = ControlKind::Line, .container = "Frame4", .left = 1080, .top = 480, .width = 0,
     .height = 360, .lineStyle = LineStyle::Dot},
    {.name = "Line11", .kind = ControlKind::Line, .container = "Frame4", .left = 1080, .top = 600, .width = -480,
     .height = 120},
    {.name = "Label8", .kind = ControlKind::Label, .container = "Frame4", .left = 120, .top = 600, .width = 735,
     .height = 255, .caption = "Offset (L)"},
    {.name = "Line12", .kind = ControlKind::Line, .container = "Frame4", .left = 1080, .top = 840, .width = 0,
     .height = 600, .lineStyle = LineStyle::Dot},
    {.name = "Line13", .kind = ControlKind::Line, .container = "Frame4", .left = 1080, .top = 1440, .width = 0,
     .height = 600, .lineStyle = LineStyle::Dot},
    {.name = "Line14", .kind = ControlKind::Line, .container = "Frame4", .left = 1080, .top = 1080, .width = -480,
     .height = 240},
    {.name = "Line15", .kind = ControlKind::Line, .container = "Frame4", .left = 1080, .top = 1800, .width = -480,
     .height = -240},
    {.name = "Label10", .kind = ControlKind::Label, .container = "Frame4", .left = 120, .top = 1200, .width = 495,
     .height = 495, .caption = "Lane Widths"},

    {.name = "Command1", .kind = ControlKind::Button, .container = "Picture1", .left = 720, .top = 5400, .width = 3375,
     .height = 375, .caption = "Calculate Maximum Deflection", .font = {9.75, true}, .tabIndex = 13},
    {.name = "Command2", .kind = ControlKind::Button, .container = "Picture1", .left = 720, .top = 5880, .width = 3375,
     .height = 375, .caption = "Forward", .font = {9.75, true}, .tabIndex = 14,
     .description = "Shows the output window"},
    {.name = "Label5", .kind = ControlKind::Label, .container = "Picture1", .left = 5280, .top = 6000, .width = 5535,
     .height = 255, .caption = "Assumption: A minimum of 200 ft of barrier is used.", .font = {9.75, true},
     .tabIndex = 26},
    // Shows nothing; its size enters the panning formulas.
    {.name = "Picture2", .kind = ControlKind::PictureBox, .container = "Picture1", .left = 120, .top = 1440,
     .width = 1335, .height = 1215, .tabIndex = 38, .accessibleName = "Blank Picture"},
});
// clang-format on

// Either scroll bar moves the panel by value × travel / InputPanDivisor
// twips, the travel less the blank picture (Picture2) measured in the panel's
// own scale: InputPanelScaleWidth wide and InputPanelScaleHeight high.
inline constexpr double InputPanelScaleWidth = 1.0;
// The width scale is exactly 1.0, so horizontal travel enters the panning formula as measured;
// only this height scale differs from 1. Changing it therefore alters vertical panning alone.
inline constexpr double InputPanelScaleHeight = 1.008462;
// A scroll value equal to this divisor moves the panel by the whole travel: at 500 the move is 500
// × travel / 500 = travel, and at 100 it is a fifth of it. Raising the divisor makes the same bar
// position pan less.
inline constexpr double InputPanDivisor = 500.0;

// The text boxes a calculation reads, in the order it reads them.
inline constexpr std::array<std::string_view, InputBoxCount> NumberBoxNames = {"txtLane", "txtWidth", "txtL", "txtVd"};

// The note the Explanations button (Command3) shows.
inline constexpr std::string_view ExplanationsNote =
    "The program calculates the maximum deflection of the portable concrete barrier (PCB) for any total offset "
    "(calculated from Lane Width) and design speed value. However the most common values for the Lane Width are "
    "from 9 to 14 ft and for the speed are 30, 40, 50, 60, 70, 80 Mph.";
