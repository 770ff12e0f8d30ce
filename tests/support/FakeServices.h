#pragma once

#include "services/PlatformServices.h"

#include <QString>
#include <QStringList>

#include <functional>

// Records what the windows ask of the platform instead of blocking or ending.
class FakeServices : public PlatformServices
{
public:
    void showMessage(const QString& text) override
    {
        messages << text;
        if (onMessage)
            onMessage(text);
    }
    void endProgram() override { ++endRequests; }

    QStringList messages;
    // Looks at the windows while a message is open.
    std::function<void(const QString&)> onMessage;
    int endRequests = 0;
};
