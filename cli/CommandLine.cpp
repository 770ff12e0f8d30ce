#include "cli/CommandLine.h"

#include "calculation/CalculationMessages.h"

#include <iostream>

void Complain(std::string_view command, std::string_view message)
{
    std::cerr << "pcb-deflection-cli " << command << ": " << message << '\n';
}

void WriteFindingNotes(const CalculationFindings& findings)
{
    for (const ReadingNote& note : findings.notes)
        std::cerr << "note: " << NoteText(note) << '\n';
    for (const RangeNote& note : findings.rangeNotes)
        std::cerr << "note: " << RangeNoteText(note) << '\n';
    if (const std::string_view message = NoDeflectionMessage(findings); !message.empty())
        std::cerr << "message: " << message << '\n';
}
