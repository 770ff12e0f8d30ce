#pragma once

#include <QIcon>

// Prepares the process as the desktop program runs, in two steps around the
// creation of the QApplication. main and the window tests both use it, so the
// tests see the windows as users do.
class DesktopProcess
{
public:
    // Before the QApplication exists.
    static void beforeApplication();
    // Right after it exists, before any window is built. The icon and the
    // toolkit's translations follow once the first window has been drawn.
    static void afterApplication();

    // The program's icon from the desktop's icon theme where it is installed,
    // else the one built into the program.
    static QIcon windowIcon();
};
