#include "calculation/CalculationFindings.h"

#include "calculation/EscapedText.h"

std::string NoteText(const ReadingNote& note)
{
    std::string text(InputBoxLabel(note.box));
    text += ": \"" + EscapeControlCharacters(note.text) + "\" was read as " + note.valueRead;
    return text;
}

std::string NotesText(const std::vector<ReadingNote>& notes, const std::vector<RangeNote>& rangeNotes)
{
    std::string text;
    const auto add = [&text](const std::string& sentence) {
        if (!text.empty())
            text += ' ';
        text += sentence;
        if (text.back() != '.')
            text += '.';
    };
    for (const ReadingNote& note : notes)
        add(NoteText(note));
    for (const RangeNote& note : rangeNotes)
        add(RangeNoteText(note));
    return text;
}

std::string RangeNoteText(const RangeNote& note)
{
    if (note.quantity == RangeNote::Quantity::TotalOffset)
        return "Total Offset (D): " + note.value +
               " ft lies beyond the tables' 8 to 62 ft; the deflection is extrapolated.";
    return "Design Speed (Vd): " + note.value +
           " mph lies beyond the tables' 30 to 80 mph; the deflection is extrapolated.";
}
