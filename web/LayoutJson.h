#pragma once

#include <string>

// The two windows' layout tables as the page draws them, in JSON: an object
// with a list of rows for each window ("Form1", "Form2"), each row an object
// with the fields of ControlLayout (the enums by their names); and the names
// by which the address selects the frames' options ("optionNames": a list
// for "config" and one for "pavement", in the options' order); and what their
// scroll bars pan the panels by ("panning": "Form1"'s scale and divisor,
// "Form2"'s drag divisor) and the note the Explanations button shows
// ("explanations").
std::string LayoutJson();
