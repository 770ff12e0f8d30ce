/*
 * Registers the grid subcommand, whose three required options fill a GridOptions, and runs it once
 * parsed. The typed ranges and the pavement's table go to DeflectionGrid, and its table or its
 * error message goes out through Emit or Refuse.
 */
#include "cli/GridCommand.h"

#include "batch/DeflectionGrid.h"
#include "cli/Selections.h"

#include <CLI/CLI.hpp>

CLI::App* AddGridCommand(CLI::App& app, GridOptions& options)
{
    CLI::App* grid =
        app.add_subcommand("grid", "The deflection table over ranges of total offsets and speeds, as CSV.");
    grid->add_option("--pavement", options.pavement, "Pavement table")
        ->required()
        ->check(CLI::IsMember(Names(PavementNames)));
    grid->add_option("--offsets", options.offsets, "Total offsets (ft) FROM:TO:STEP, one row each")->required();
    grid->add_option("--speeds", options.speeds, "Design speeds (mph) FROM:TO:STEP, one column each")->required();
    return grid;
}

ExitStatus RunGrid(const GridOptions& options)
{
    const auto grid = DeflectionGrid(options.offsets, options.speeds, TableOf(options.pavement));
    // A failed grid ends the command with the builder's own message, and nothing is emitted.
    if (!grid)
        return Refuse("grid", grid.error().message);
    return Emit("grid", grid.value());
}
