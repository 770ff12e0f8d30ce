/*
 * Runs the command-line program. Every subcommand registers its options on one parser, and exactly
 * one must be given. After parsing, a QGuiApplication is created only when the chosen command
 * draws a report or chart. The chosen command then runs, and its ExitStatus becomes the exit code.
 */
#include "cli/BatchCommand.h"
#include "cli/CalcCommand.h"
#include "cli/ChartCommand.h"
#include "cli/CommandLine.h"
#include "cli/GridCommand.h"
#include "cli/ModelCommand.h"
#include "process/RuntimeDirectory.h"

#include <CLI/CLI.hpp>

#include <QGuiApplication>

#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    CLI::App app{"Maximum deflection of a portable concrete barrier in a highway work zone."};
    app.name("pcb-deflection-cli");
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("pcb-deflection-cli ") + PCB_VERSION);

    // In the order the help lists them.
    CalcOptions calcOptions;
    CLI::App* calc = AddCalcCommand(app, calcOptions);
    ChartOptions chartOptions;
    CLI::App* chart = AddChartCommand(app, chartOptions);
    BatchOptions batchOptions;
    CLI::App* batch = AddBatchCommand(app, batchOptions);
    ModelOptions modelOptions;
    CLI::App* model = AddModelCommand(app, modelOptions);
    GridOptions gridOptions;
    AddGridCommand(app, gridOptions);

    // parsed points into expanded's strings, so expanded must stay alive and unchanged through the
    // parse.
    std::vector<std::string> expanded = EmptyValuesApart(argc, argv);
    std::vector<char*> parsed;
    for (std::string& argument : expanded)
        parsed.push_back(argument.data());
    try {
        app.parse(static_cast<int>(parsed.size()), parsed.data());
    } catch (const CLI::ParseError& error) {
        // app.exit prints the help, version or error. A zero from it, as for --help or --version,
        // maps to Success; anything else maps to Usage.
        return static_cast<int>(app.exit(error) == 0 ? ExitStatus::Success : ExitStatus::Usage);
    }

    // A report needs Qt's fonts but no screen: the offscreen platform serves
    // where there is none, unless the user chose another.
    const bool reporting = (*calc && !calcOptions.report.path.empty()) || (*batch && batchOptions.draws()) || *chart;
    std::optional<QGuiApplication> application;
    // Qt gets only the program name and possibly the platform option, never the user's arguments.
    std::vector<char*> arguments{argv[0]};
    // Writable arrays, because Qt takes char* arguments, which string literals cannot give.
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        arguments.push_back(platformOption);
        arguments.push_back(offscreen);
    }
    // The count excludes the null terminator pushed next, as argv's convention has it.
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    if (reporting) {
        NameRuntimeDirectoryIfUnset();
        application.emplace(argumentCount, arguments.data());
        // The report's creator, and the program a design sheet names.
        QGuiApplication::setApplicationName(QStringLiteral("pcb-deflection-cli"));
        QGuiApplication::setApplicationVersion(QStringLiteral(PCB_VERSION));
    }

    ExitStatus status;
    // Exactly one subcommand was parsed, so the final else is grid.
    if (*calc)
        status = RunCalc(calcOptions);
    else if (*chart)
        status = RunChart(chartOptions);
    else if (*batch)
        status = RunBatch(batchOptions);
    else if (*model)
        status = RunModel(modelOptions);
    else
        status = RunGrid(gridOptions);
    return static_cast<int>(status);
}
