#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

// A trial connection to the display the program is about to open. Qt ends the
// process with an abort when its platform cannot connect, so main tries first
// and leaves with a plain message instead. The trial connection stays open
// until Qt has its own: a bare X server resets when its last client leaves,
// and would turn Qt away while it did.
class DisplayConnection
{
public:
    DisplayConnection(int argc, char** argv);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // A one-line message naming the display when it cannot be opened; nothing
    // when it can, or when the platform is not one this build can try.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    [[maybe_unused]] xcb_connection_t* connection_ = nullptr;
    std::optional<std::string> failure_;
};
