// Starts a program and watches the X server, as a window manager would, for
// its window named TITLE to be mapped; then reads the program's resident
// memory, at once and again after a pause, and ends it. Prints one line:
//   milliseconds-to-map  rss-at-map-KiB  peak-rss-KiB  rss-after-pause-KiB
// Observed from outside, so the program measured is the one users run.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// A line "Name:   1234 kB" of /proc/PID/status, in KiB.
long StatusKib(pid_t pid, const char* name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = std::string(name) + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
    return -1;
}

std::string WindowName(xcb_connection_t* connection, xcb_window_t window)
{
    const auto cookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return name;
}

int Usage()
{
    std::fprintf(stderr, "usage: bench-startup-probe TITLE PAUSE-MS PROGRAM [ARGUMENT...]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4)
        return Usage();
    const std::string title = argv[1];
    const int pauseMs = std::atoi(argv[2]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "bench-startup-probe: cannot open the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Top-level windows are the root's children: their mapping is reported to
    // whoever listens for the root's substructure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::_Exit(127);
    }

    const auto deadline = started + std::chrono::seconds(30);
    double mappedMs = -1;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mappedMs < 0 && std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            poll(&watched, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto now = std::chrono::steady_clock::now();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (WindowName(connection, map->window) == title)
                mappedMs = std::chrono::duration<double, std::milli>(now - started).count();
        }
        std::free(event);
    }
    int status = 0;
    if (mappedMs < 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        std::fprintf(stderr, "bench-startup-probe: no window named \"%s\" was mapped\n", title.c_str());
        return 1;
    }
    const long rssAtMap = StatusKib(child, "VmRSS");
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    const long rssAfter = StatusKib(child, "VmRSS");
    const long peak = StatusKib(child, "VmHWM");
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    std::printf("%.1f %ld %ld %ld\n", mappedMs, rssAtMap, peak, rssAfter);
    return 0;
}
