#pragma once

#include "calculation/CalculationFindings.h"

#include <string_view>

// How a command ends, as its exit status tells.
enum class ExitStatus
{
    Success = 0,
    NoDeflection = 1,  // the calculation shows no deflection
    Usage = 2,         // the command line or its input was refused
    WriteFailed = 3,   // the output, the report or the chart could not be written
};

// An error line on standard error, naming the program and the command.
void Complain(std::string_view command, std::string_view message);

// A calculation's notes and, where it shows no deflection, the reason, on
// standard error, one a line ("note: …", "message: …").
void WriteFindingNotes(const CalculationFindings& findings);
