#pragma once

#include "calculation/CalculationFindings.h"

#include <string>
#include <string_view>
#include <vector>

class DescriptorOutput;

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

// Complains of the command line or the input, which the command refuses.
ExitStatus Refuse(std::string_view command, std::string_view message);

// Says why standard output could not take a command's output.
ExitStatus OutputFailed(std::string_view command, const DescriptorOutput& output);

// Writes a command's whole output; a full disk or a closed pipe must not pass
// for success.
ExitStatus Emit(std::string_view command, const std::string& text);

// A calculation's notes and, where it shows no deflection, the reason, on
// standard error, one a line ("note: …", "message: …"), numbers with
// decimalSeparator.
void WriteFindingNotes(const CalculationFindings& findings, std::string_view decimalSeparator);

// The arguments, with each "--option=" given as "--option" and an empty
// argument: "--speed=" is the empty text, which the parser would otherwise
// take from the next argument.
std::vector<std::string> EmptyValuesApart(int argc, char** argv);
