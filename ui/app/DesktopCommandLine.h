#pragma once

#include <QCommandLineParser>

#include <vector>

class QCoreApplication;

// The desktop program's command line: --help and --version beside the
// toolkit's own options (-platform, -style and the like), which QApplication
// takes out before the rest is parsed.
class DesktopCommandLine
{
public:
    DesktopCommandLine(int argc, char** argv);

    // Help and version are text and need no display; for them the
    // application is made on the offscreen platform.
    bool asksForTextOnly() const { return textOnly_; }

    // The arguments to make the QApplication with; they outlive it.
    int& count() { return count_; }
    char** arguments() { return arguments_.data(); }

    // Prints the help or the version, or refuses what it does not know, and
    // then ends the process; returns when the windows are to start.
    void process(const QCoreApplication& application);

private:
    QCommandLineParser parser_;
    bool textOnly_ = false;
    std::vector<char*> arguments_;
    int count_ = 0;
};
