/*
 * Registers the model subcommand with its required pavement and runs it. All of standard input is
 * read into one text and handed with the pavement's table to ModelLines. The result, or the
 * failing line's number and message, goes to Emit or Refuse.
 */
#include "cli/ModelCommand.h"

#include "batch/ModelLines.h"
#include "cli/DescriptorInput.h"
#include "cli/Selections.h"

#include <CLI/CLI.hpp>

#include <iterator>

CLI::App* AddModelCommand(CLI::App& app, ModelOptions& options)
{
    CLI::App* model =
        app.add_subcommand("model", "Evaluate the deflection model for lines \"D Vd\" read from standard input.");
    model->add_option("--pavement", options.pavement, "Pavement table")
        ->required()
        ->check(CLI::IsMember(Names(PavementNames)));
    return model;
}

ExitStatus RunModel(const ModelOptions& options)
{
    DescriptorInput input;
    // The whole input is read before any line is evaluated, so a bad line late in it still leaves
    // nothing emitted.
    const std::string text{std::istreambuf_iterator<char>(&input), std::istreambuf_iterator<char>()};
    if (!input.error().empty())
        return Refuse("model", "cannot read standard input: " + input.error());
    const auto lines = ModelLines(text, TableOf(options.pavement));
    if (!lines)
        return Refuse("model", "line " + std::to_string(lines.error().line) + ": " + lines.error().message);
    return Emit("model", lines.value());
}
