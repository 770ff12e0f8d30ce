#include "ui/app/DesktopCommandLine.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace
{

char PlatformOption[] = "-platform";
char Offscreen[] = "offscreen";

}  // namespace

DesktopCommandLine::DesktopCommandLine(int argc, char** argv)
    : arguments_(argv, argv + argc)
{
    parser_.setApplicationDescription(QStringLiteral(
        "Opens the input window of the calculator. From the number of lanes, lane width, barrier offset, design "
        "speed, highway configuration, pavement type and barrier type it computes the maximum deflection, in "
        "inches, of a portable concrete barrier in a highway work zone, shows it beside a figure of the road and "
        "prints a one-page report. pcb-deflection-cli runs the same calculation without a window."));
    // "-reverse" is the toolkit's option, not -r -e -v.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser_.addHelpOption();
    const QCommandLineOption version = parser_.addVersionOption();

    // A first look, before any application exists; the toolkit's options
    // count as unknown here and do not matter.
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    parser_.parse(list);
    textOnly_ = parser_.isSet(help) || parser_.isSet(version) || parser_.isSet(QStringLiteral("help-all"));
    if (textOnly_) {
        // Given last, it overrides any -platform before it.
        arguments_.push_back(PlatformOption);
        arguments_.push_back(Offscreen);
    }
    count_ = static_cast<int>(arguments_.size());
    arguments_.push_back(nullptr);
}

void DesktopCommandLine::process(const QCoreApplication& application)
{
    parser_.process(application);
    const QStringList extra = parser_.positionalArguments();
    if (!extra.isEmpty()) {
        // In the form the parser gives its own errors.
        std::fprintf(stderr, "%s: Unexpected argument '%s'.\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(extra.first()));
        std::exit(EXIT_FAILURE);
    }
}
