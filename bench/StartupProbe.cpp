// Starts a program and watches the X server, as a window manager would, for
// its window named TITLE to be mapped and then first drawn into; then reads
// the program's resident memory, at the map and again after a pause, and ends
// it. Prints one line:
//   ms-to-map  rss-at-map-KiB  peak-rss-KiB  rss-after-pause-KiB  ms-to-first-frame  cpu-ms-to-first-frame
// the last being the processor time the program's threads had used when its
// first frame came, which other work on a busy machine delays but does not
// add to. Observed from outside, so the program measured is the one users run.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

// The processor time the process's threads have run for, in milliseconds.
double ProcessorMs(pid_t pid)
{
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            ns += onCpu;
    }
    return ns / 1e6;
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
    // What a program draws into its window is reported as damage to it.
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "bench-startup-probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    // Top-level windows are the root's children: their making and mapping are
    // reported to whoever listens for the root's substructure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto started = std::chrono::steady_clock::now();
    const auto since = [started] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::_Exit(127);
    }

    const auto deadline = started + std::chrono::seconds(30);
    double mappedMs = -1;
    double drawnMs = -1;
    double drawnCpuMs = -1;
    long rssAtMap = -1;
    xcb_window_t mapped = XCB_NONE;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (drawnMs < 0 && std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            poll(&watched, 1, 100);
            continue;
        }
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its making, so no drawing can come before the watch.
            // Windows that cannot be drawn into refuse it, harmlessly.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY && mappedMs < 0) {
            const double now = since();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (WindowName(connection, map->window) == title) {
                mappedMs = now;
                rssAtMap = StatusKib(child, "VmRSS");
                mapped = map->window;
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mappedMs >= 0) {
            if (reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == mapped) {
                drawnMs = since();
                drawnCpuMs = ProcessorMs(child);
            }
        }
        std::free(event);
    }
    int status = 0;
    if (drawnMs < 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        std::fprintf(stderr, "bench-startup-probe: no window named \"%s\" was %s\n", title.c_str(),
                     mappedMs < 0 ? "mapped" : "drawn");
        return 1;
    }
    std::this_thread::sleep_for(
        std::chrono::duration<double, std::milli>(std::max(0.0, pauseMs - (since() - mappedMs))));
    const long rssAfter = StatusKib(child, "VmRSS");
    const long peak = StatusKib(child, "VmHWM");
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    std::printf("%.1f %ld %ld %ld %.1f %.1f\n", mappedMs, rssAtMap, peak, rssAfter, drawnMs, drawnCpuMs);
    return 0;
}
