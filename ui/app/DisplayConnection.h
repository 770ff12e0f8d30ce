#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

// A trial of the platforms Qt is about to try, in its order: that the
// toolkit has each one's plugin, and that the display it connects to (an X
// server, a Wayland compositor) answers. Qt ends the process with an abort
// when no platform can start, so main tries first and leaves with a plain
// message instead. A trial X connection stays open until Qt has its own: a
// bare X server resets when its last client leaves, and would turn Qt away
// while it did.
class DisplayConnection
{
public:
    DisplayConnection(int argc, char** argv);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // A one-line message saying why no platform can start, naming each one's
    // missing plugin or display; nothing when one can, or on a system where
    // the platforms are not tried.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    // Why the platform named cannot start, or nothing when it can.
    struct Refusal
    {
        std::string reason;
        bool lacksDisplay = false;  // else the plugin is missing
    };
    std::optional<Refusal> tryPlatform(const std::string& name, int argc, char** argv);
    std::optional<Refusal> tryX11(int argc, char** argv);

    [[maybe_unused]] xcb_connection_t* connection_ = nullptr;
    std::optional<std::string> failure_;
};
