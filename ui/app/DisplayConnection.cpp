#include "ui/app/DisplayConnection.h"

#include <cstdlib>
#include <cstring>

#ifdef PCB_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace
{

// The value of the last "-name VALUE" or "--name VALUE" argument, as Qt reads it.
std::optional<std::string> ArgumentValue(int argc, char** argv, const char* name)
{
    std::optional<std::string> value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] == '-' && argument[1] == '-')
            ++argument;
        if (argument[0] == '-' && std::strcmp(argument + 1, name) == 0)
            value = argv[++i];
    }
    return value;
}

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Whether Qt will open the X11 platform and no other: chosen by -platform or
// QT_QPA_PLATFORM, or by default where X11 is the platform, except in a
// Wayland session, where Qt may choose Wayland.
[[maybe_unused]] bool OpensX11Only(int argc, char** argv)
{
    std::optional<std::string> platform = ArgumentValue(argc, argv, "platform");
    if (!platform) {
        platform = Environment("QT_QPA_PLATFORM");
        if (platform && platform->empty())
            platform.reset();
    }
    if (!platform)
        return Environment("XDG_SESSION_TYPE").value_or("") != "wayland";
    // "xcb", or "xcb:option=value"; a list "a;b" is tried in order, so leave it to Qt.
    return platform->substr(0, platform->find(':')) == "xcb";
}

}  // namespace

DisplayConnection::DisplayConnection([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#ifdef PCB_WITH_XCB
    if (!OpensX11Only(argc, argv))
        return;
    std::optional<std::string> display = ArgumentValue(argc, argv, "display");
    if (!display)
        display = Environment("DISPLAY");
    connection_ = xcb_connect(display ? display->c_str() : nullptr, nullptr);
    if (xcb_connection_has_error(connection_) == 0)
        return;
    const std::string needsOne = ": the calculator is a desktop program and needs one.";
    if (!display)
        failure_ = "pcb-deflection: no display (DISPLAY is not set)" + needsOne;
    else if (display->empty())
        failure_ = "pcb-deflection: no display (DISPLAY is empty)" + needsOne;
    else
        failure_ = "pcb-deflection: cannot open the display \"" + *display + "\"" + needsOne;
#endif
}

DisplayConnection::~DisplayConnection()
{
#ifdef PCB_WITH_XCB
    // Also frees a connection that failed.
    if (connection_)
        xcb_disconnect(connection_);
#endif
}
