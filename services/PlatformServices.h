#pragma once

#include <QString>

// The services that block the user or end the process. The windows get them
// passed in so that every path can be driven without a human at the screen.
class PlatformServices
{
public:
    virtual ~PlatformServices() = default;

    // A modal box with text and a single OK button, no icon; returns when it
    // has been closed.
    virtual void showMessage(const QString& text) = 0;

    // Closes every window at once and ends the program when control returns
    // to the event loop.
    virtual void endProgram() = 0;
};
