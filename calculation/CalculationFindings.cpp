#include "calculation/CalculationFindings.h"

#include "calculation/EscapedText.h"

std::string NoteText(const ReadingNote& note)
{
    std::string text(InputBoxLabel(note.box));
    text += ": \"" + EscapeControlCharacters(note.text) + "\" was read as " + note.valueRead;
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
