/*
 * Shared helpers for the commands: error lines on standard error, failures mapped to exit
 * statuses, a command's output written through DescriptorOutput so that write errors surface, a
 * calculation's notes, and "--option=" arguments split into two.
 */
#include "cli/CommandLine.h"

#include "calculation/CalculationMessages.h"
#include "cli/DescriptorOutput.h"

#include <iostream>

void Complain(std::string_view command, std::string_view message)
{
    // Every complaint starts with the program and command, as in "pcb-deflection-cli calc:
    // message".
    std::cerr << "pcb-deflection-cli " << command << ": " << message << '\n';
}

ExitStatus Refuse(std::string_view command, std::string_view message)
{
    Complain(command, message);
    return ExitStatus::Usage;
}

ExitStatus OutputFailed(std::string_view command, const DescriptorOutput& output)
{
    Complain(command, "cannot write to standard output: " + output.error());
    return ExitStatus::WriteFailed;
}

ExitStatus Emit(std::string_view command, const std::string& text)
{
    // The flush is needed because the buffer declares no destructor that writes out what it still
    // holds; a failed write leaves its reason in buffer.
    DescriptorOutput buffer;
    std::ostream out(&buffer);
    if (out << text << std::flush)
        return ExitStatus::Success;
    return OutputFailed(command, buffer);
}

void WriteFindingNotes(const CalculationFindings& findings, std::string_view decimalSeparator)
{
    for (const ReadingNote& note : findings.notes)
        std::cerr << "note: " << NoteText(note, decimalSeparator) << '\n';
    for (const RangeNote& note : findings.rangeNotes)
        std::cerr << "note: " << RangeNoteText(note, decimalSeparator) << '\n';
    // Only a non-empty reason is printed.
    if (const std::string_view message = NoDeflectionMessage(findings); !message.empty())
        std::cerr << "message: " << message << '\n';
}

// For example, "--speed=" becomes "--speed" and "", while "--speed=40", "--a=b=" and "-s=" stay as
// they are. The size test leaves "--=" alone, and argv[0] is copied too.
std::vector<std::string> EmptyValuesApart(int argc, char** argv)
{
    std::vector<std::string> expanded;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--") && argument.size() > 3 && argument.ends_with('=') &&
            argument.find('=') == argument.size() - 1) {
            expanded.push_back(argument.substr(0, argument.size() - 1));
            expanded.emplace_back();
        } else {
            expanded.push_back(argument);
        }
    }
    return expanded;
}
