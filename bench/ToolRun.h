#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the command-line tool (PCB_CLI) with args to its end, its output
// thrown away; false if it failed.
bool RunTool(std::vector<std::string> args);

// A file of this process's own in the temporary folder.
std::filesystem::path Scratch(const std::string& name);
