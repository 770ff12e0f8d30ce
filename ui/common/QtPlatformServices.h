#pragma once

#include "services/PlatformServices.h"

// The services on a real desktop: message boxes titled with the application's
// title that leave the focus where they found it, and closing every window
// before leaving the event loop.
class QtPlatformServices : public PlatformServices
{
public:
    explicit QtPlatformServices(QString title);

    void showMessage(const QString& text) override;
    void endProgram() override;

private:
    QString title_;
    // Closing the input window asks to end the program again while it ends.
    bool ending_ = false;
};
