#pragma once

#include "layout/ControlLayout.h"

#include <array>

// The result box is wide enough for the longest result text, a negative
// number in exponent form ("-3.402823E+38"), in its bold window font: 1470
// twips where 615 were designed; the controls to its right stand that much
// further right to make room for it.
inline constexpr int RoomForResult = 1470 - 615;

// The output window, every control in the order it is built (later controls
// lie above earlier ones): the window, its panel and scroll bars, then the
// content of the panel.
// A row a control, wrapped by hand.
// clang-format off
inline constexpr auto OutputWindowLayout = std::to_array<ControlLayout>({
    {.name = "Form2", .kind = ControlKind::Window, .container = {}, .left = 0, .top = 0, .width = 12390,
     .height = 7830},
    {.name = "Picture1", .kind = ControlKind::Panel, .container = "Form2", .left = 0, .top = 0, .width = 12135,
     .height = 7575, .tabIndex = 0, .accessibleName = "Output Form", .bordered = true},
    {.name = "HScroll2", .kind = ControlKind::HorizontalScrollBar, .container = "Form2", .left = 0, .top = 7560,
     .width = 12135, .height = 255, .tabIndex = 13, .accessibleName = "Scroll Left and Right"},
    {.name = "VScroll2", .kind = ControlKind::VerticalScrollBar, .container = "Form2", .left = 12120, .top = 0,
     .width = 255, .height = 7575, .tabIndex = 14, .accessibleName = "Scroll Up and Down"},

    {.name = "Label2", .kind = ControlKind::Label, .container = "Picture1", .left = 5280, .top = 120, .width = 1575,
     .height = 375, .caption = "Output Form", .font = {12, true}},
    {.name = "Back", .kind = ControlKind::Button, .container = "Picture1", .left = 1200, .top = 960, .width = 1815,
     .height = 495, .caption = "Back", .font = {9.75, true}, .tabIndex = 9, .description = "Shows the input window"},
    {.name = "Label1", .kind = ControlKind::Label, .container = "Picture1", .left = 3240, .top = 1080, .width = 2895,
     .height = 375, .caption = "Maximum Barrier Deflection", .font = {9.75, true}},
    {.name = "txtdef", .kind = ControlKind::ResultBox, .container = "Picture1", .left = 6120, .top = 960,
     .width = 615 + RoomForResult, .height = 525, .font = {9.75, true}, .alignment = Alignment::Centre, .tabIndex = 10,
     .labelledBy = "Label1", .describedBy = "Label3 lblNotes"},
    {.name = "Label3", .kind = ControlKind::Label, .container = "Picture1", .left = 6840 + RoomForResult, .top = 1080,
     .width = 255, .height = 255, .caption = "in", .font = {9.75, true}},
    {.name = "cmdPrinter", .kind = ControlKind::Button, .container = "Picture1", .left = 7200 + RoomForResult,
     .top = 960, .width = 1695, .height = 495, .caption = "Print", .font = {9.75, true}, .tabIndex = 12,
     .description = "Prints a report of the calculation"},
    {.name = "Exit", .kind = ControlKind::Button, .container = "Picture1", .left = 9000 + RoomForResult, .top = 960,
     .width = 1695, .height = 495, .caption = "Exit", .font = {9.75, true}, .tabIndex = 11,
     .description = "Ends the program"},
    // The calculation's notes, kept beside the result once their messages are
    // closed, in the band between the result row and the figures.
    {.name = "lblNotes", .kind = ControlKind::Label, .container = "Picture1", .left = 960, .top = 1485, .width = 10455,
     .height = 195},
    // Shows nothing; its size enters the panning formulas.
    {.name = "Picture2", .kind = ControlKind::PictureBox, .container = "Picture1", .left = 960, .top = 5400,
     .width = 1695, .height = 1575, .tabIndex = 15, .accessibleName = "Blank Picture"},

    // The figure boxes, hidden until a calculation shows one; each tells the
    // road its figure shows to those who cannot see it.
    {.name = "Pic1", .kind = ControlKind::FigureBox, .container = "Picture1", .left = 960, .top = 3600, .width = 10335,
     .height = 1215, .tabIndex = 8, .accessibleName = "Highway Configuration",
     .description = "2 Lane 2 Way Road, one lane each way"},
    {.name = "Pic2", .kind = ControlKind::FigureBox, .container = "Picture1", .left = 3480, .top = 1680, .width = 5175,
     .height = 3255, .tabIndex = 7, .accessibleName = "Highway Configuration",
     .description = "3-lane Undivided Road, one lane each way and a shared turn lane"},
    {.name = "Pic3", .kind = ControlKind::FigureBox, .container = "Picture1", .left = 3480, .top = 1680, .width = 5175,
     .height = 4815, .tabIndex = 6, .accessibleName = "Highway Configuration",
     .description = "4-lane Undivided Road, two lanes each way"},
    {.name = "Pic4", .kind = ControlKind::FigureBox, .container = "Picture1", .left = 3480, .top = 1680, .width = 5295,
     .height = 5655, .tabIndex = 5, .accessibleName = "Highway Configuration",
     .description = "5-lane Undivided Road, two lanes each way and a shared turn lane"},
    {.name = "M1", .kind = ControlKind::FigureBox, .container = "Picture1", .left = 960, .top = 2400, .width = 10455,
     .height = 1335, .tabIndex = 1, .accessibleName = "Highway Configuration",
     .description = "Multilane divided highway, 1 lane per direction"},
    {.name = "M2", .kind = ControlKind::FigureBox, .container = "Picture1", .left = 960, .top = 2400, .width = 10455,
     .height = 1695, .tabIndex = 4, .accessibleName = "Highway Configuration",
     .description = "Multilane divided highway, 2 lanes per direction"},
    {.name = "M3", .kind = ControlKind::FigureBox, .container = "Picture1", .left = 960, .top = 2400, .width = 10455,
     .height = 1815, .tabIndex = 3, .accessibleName = "Highway Configuration",
     .description = "Multilane divided highway, 3 lanes per direction"},
    {.name = "M4", .kind = ControlKind::FigureBox, .container = "Picture1", .left = 960, .top = 2400, .width = 10455,
     .height = 2055, .tabIndex = 2, .accessibleName = "Highway Configuration",
     .description = "Multilane divided highway, 4 lanes per direction"},
    {.name = "M5", .kind = ControlKind::FigureBox, .container = "Picture1", .left = 840, .top = 2400, .width = 10575,
     .height = 2535, .tabIndex = 16, .accessibleName = "Highway Configuration",
     .description = "Multilane divided highway, 5 lanes per direction"},
});
// clang-format on

// A thumb drag moves the panel by value × travel / OutputDragDivisor twips;
// any other change of a scroll bar by its value itself.
inline constexpr double OutputDragDivisor = 750.0;
