#pragma once

#include "cli/CommandLine.h"

#include <string>

namespace CLI
{
class App;
}  // namespace CLI

// What model takes: the pavement whose table it evaluates.
struct ModelOptions
{
    std::string pavement;
};

// Adds model and its option, which fills options.
CLI::App* AddModelCommand(CLI::App& app, ModelOptions& options);

// Evaluates the deflection model for the lines "D Vd" of standard input.
ExitStatus RunModel(const ModelOptions& options);
