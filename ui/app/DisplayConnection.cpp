/*
 * Checks, before the QApplication is made on Linux, whether any platform Qt would pick can start.
 * Platforms are listed from -platform, QT_QPA_PLATFORM or the session type and tried in turn. Each
 * needs its plugin, found by file name or by plugin metadata. For xcb an X connection must open,
 * and for Wayland a compositor's socket must accept a connection. The first platform that passes
 * ends the trial with no failure. Otherwise the refusals are joined with "; " into one message
 * whose closing sentence depends on the last refusal. Elsewhere nothing is tried.
 */
#include "ui/app/DisplayConnection.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#ifdef PCB_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace
{

// The value of the last "-name VALUE" or "--name VALUE" argument, as Qt reads it.
[[maybe_unused]] std::optional<std::string> ArgumentValue(int argc, char** argv, const char* name)
{
    // Later matches overwrite earlier ones, and the bound i + 1 < argc ignores a name given last
    // with no value. For "prog --platform xcb" the extra dash is dropped, "-platform" matches, and
    // "xcb" is taken with i stepped past it.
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

[[maybe_unused]] std::optional<std::string> Environment(const char* name)
{
    // An unset variable gives nothing, while one set to an empty string gives an empty value; the
    // callers tell the two apart.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

#ifdef Q_OS_LINUX

std::string Lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsWayland(const std::string& lowercaseName)
{
    return lowercaseName == "wayland" || lowercaseName.rfind("wayland-", 0) == 0;
}

const char* const NeedsDisplay = ": the calculator is a desktop program and needs one.";
const char* const NeedsPlugin = ": the calculator cannot open its windows without it.";

// The platforms Qt tries, in order, as it chooses them: -platform, else
// QT_QPA_PLATFORM, else X11, after Wayland in a Wayland session. A list
// "a;b" is tried in order; each name may carry options after a colon.
std::vector<std::string> PlatformsToTry(int argc, char** argv)
{
    std::string chosen;
    if (const auto argument = ArgumentValue(argc, argv, "platform"))
        chosen = *argument;
    else if (const auto variable = Environment("QT_QPA_PLATFORM"); variable && !variable->empty())
        chosen = *variable;
    else
        chosen = Environment("XDG_SESSION_TYPE").value_or("") == "wayland" ? "wayland;xcb" : "xcb";
    std::vector<std::string> names;
    std::size_t start = 0;
    // The <= bound lets the entry after the last semicolon be read. For "wayland:opt;xcb" (size
    // 15) the entries give "wayland" then "xcb", and start ends at 16. Empty entries, as from ""
    // or a trailing ";", add nothing, so an empty choice yields an empty list.
    while (start <= chosen.size()) {
        const std::size_t end = std::min(chosen.find(';', start), chosen.size());
        const std::string entry = chosen.substr(start, end - start);
        const std::string name = entry.substr(0, entry.find(':'));
        if (!name.empty())
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

// The folders Qt looks for platform plugins in.
QStringList PluginFolders(int argc, char** argv)
{
    QStringList folders;
    if (const auto path = ArgumentValue(argc, argv, "platformpluginpath"))
        folders << QString::fromLocal8Bit(*path);
    if (const auto path = Environment("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << QString::fromLocal8Bit(*path);
    for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// The names of the platform plugins in the folders, as their metadata gives
// them. Reads each plugin's metadata without loading it.
QStringList InstalledPlatforms(const QStringList& folders)
{
    QStringList names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(dir.filePath(file)).metaData();
            for (const auto key :
                 metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                names << key.toString();
        }
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

// Whether the toolkit has a plugin for the platform: first by the file the
// toolkit's own plugins are named by, which is quick, else by every plugin's
// metadata.
bool HasPlugin(const std::string& name, const QStringList& folders)
{
    const std::string lower = Lowercase(name);
    // The quick check: "xcb" looks for "libqxcb.so"; plain "wayland" is the one name mapped to
    // "libqwayland-generic.so".
    const QString file = QString::fromStdString(lower == "wayland" ? "libqwayland-generic.so" : "libq" + lower + ".so");
    for (const QString& folder : folders) {
        if (QDir(folder).exists(file))
            return true;
    }
    // The slow check, for plugins named otherwise, reads every plugin's metadata and compares the
    // keys case-insensitively.
    return InstalledPlatforms(folders).contains(QString::fromStdString(name), Qt::CaseInsensitive);
}

// Whether a Wayland compositor answers where the toolkit would look for one.
std::optional<std::string> WaylandFailure()
{
    if (Environment("WAYLAND_SOCKET"))
        return std::nullopt;  // a connection handed over by whoever started the program
    std::string display = Environment("WAYLAND_DISPLAY").value_or("");
    if (display.empty())
        display = "wayland-0";
    std::string path = display;
    // A name starting with a slash is already a socket path. Otherwise it lies in XDG_RUNTIME_DIR,
    // as "/run/x" and "wayland-0" give "/run/x/wayland-0".
    if (path.front() != '/') {
        const std::string runtime = Environment("XDG_RUNTIME_DIR").value_or("");
        if (runtime.empty())
            return "no Wayland display (XDG_RUNTIME_DIR is not set)";
        path = runtime + "/" + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool reached = false;
    // A path that cannot fit in sun_path with its terminating null counts as not reached. The
    // socket is opened only to test connect and is closed at once.
    if (path.size() < sizeof address.sun_path) {
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        reached = socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (socket >= 0)
            ::close(socket);
    }
    if (reached)
        return std::nullopt;
    return "cannot open the Wayland display \"" + display + "\"";
}

#endif

}  // namespace

DisplayConnection::DisplayConnection([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#ifdef Q_OS_LINUX
    std::string reasons;
    bool lacksDisplay = false;
    // Qt moves on to the next platform when one fails, so one that passes is enough and leaves
    // failure_ empty.
    for (const std::string& name : PlatformsToTry(argc, argv)) {
        const std::optional<Refusal> refusal = tryPlatform(name, argc, argv);
        if (!refusal)
            return;
        reasons += (reasons.empty() ? "" : "; ") + refusal->reason;
        // Overwritten on each refusal, so the closing sentence follows the last platform tried.
        lacksDisplay = refusal->lacksDisplay;
    }
    // An empty list of platforms leaves reasons empty and so reports no failure.
    if (!reasons.empty())
        failure_ = "pcb-deflection: " + reasons + (lacksDisplay ? NeedsDisplay : NeedsPlugin);
#endif
}

std::optional<DisplayConnection::Refusal> DisplayConnection::tryPlatform([[maybe_unused]] const std::string& name,
                                                                         [[maybe_unused]] int argc,
                                                                         [[maybe_unused]] char** argv)
{
#ifdef Q_OS_LINUX
    const QStringList folders = PluginFolders(argc, argv);
    const std::string lower = Lowercase(name);
    // A missing plugin is a refusal with lacksDisplay false. The hint names a Debian package for
    // Wayland and xcb, and for any other name lists the installed platforms.
    if (!HasPlugin(name, folders)) {
        std::string reason = "no platform plugin \"" + name + "\"";
        if (IsWayland(lower))
            reason += " (Debian: qt6-wayland)";
        else if (lower == "xcb")
            reason += " (Debian: qt6-qpa-plugins)";
        else
            reason += " (installed: " + InstalledPlatforms(folders).join(QStringLiteral(", ")).toStdString() + ")";
        return Refusal{reason, false};
    }
    if (lower == "xcb")
        return tryX11(argc, argv);
    // Platforms other than xcb and Wayland, such as offscreen, pass once their plugin is found.
    if (IsWayland(lower)) {
        if (const std::optional<std::string> failure = WaylandFailure())
            return Refusal{*failure, true};
    }
#endif
    return std::nullopt;
}

std::optional<DisplayConnection::Refusal> DisplayConnection::tryX11([[maybe_unused]] int argc,
                                                                    [[maybe_unused]] char** argv)
{
#ifdef PCB_WITH_XCB
    std::optional<std::string> display = ArgumentValue(argc, argv, "display");
    if (!display)
        display = Environment("DISPLAY");
    // A list naming xcb twice reaches here twice; the earlier connection is closed before the next
    // replaces it.
    if (connection_)
        xcb_disconnect(connection_);
    // With no display given, xcb_connect reads DISPLAY itself. A successful connection stays open
    // until destruction.
    connection_ = xcb_connect(display ? display->c_str() : nullptr, nullptr);
    if (xcb_connection_has_error(connection_) == 0)
        return std::nullopt;
    // The three messages tell an unset, an empty and an unreachable DISPLAY apart.
    if (!display)
        return Refusal{"no display (DISPLAY is not set)", true};
    if (display->empty())
        return Refusal{"no display (DISPLAY is empty)", true};
    return Refusal{"cannot open the display \"" + *display + "\"", true};
#else
    return std::nullopt;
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
