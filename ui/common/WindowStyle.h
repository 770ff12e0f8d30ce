#pragma once

// The look the twips layout was drawn for: frame captions on the frame's
// border line, bevelled buttons, sunken text boxes and picture boxes. Applied
// to the whole application before the windows are built.
class WindowStyle
{
public:
    static void apply();
};
