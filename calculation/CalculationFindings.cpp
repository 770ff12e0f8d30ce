/*
 * Turns a calculation's reading notes and range notes into sentences the user reads, with numbers
 * written by SevenDigitText using the given decimal separator. NotesText joins every note into one
 * line, reading notes before range notes, and ends each sentence with a full stop.
 */
#include "calculation/CalculationFindings.h"

#include "calculation/EscapedText.h"
#include "calculation/ResultText.h"

std::string NoteText(const ReadingNote& note, std::string_view decimalSeparator)
{
    std::string text(InputBoxLabel(note.box));
    // A text of only spaces, tabs and newlines counts as empty, and so does the empty string; a
    // text holding any other character is quoted.
    if (note.text.find_first_not_of(" \t\n") == std::string::npos)
        return text + ": the box is empty and was read as " + SevenDigitText(note.valueRead, decimalSeparator);
    // Control characters are escaped so that the quoted text stays on one line.
    text += ": \"" + EscapeControlCharacters(note.text) + "\" was read as " +
            SevenDigitText(note.valueRead, decimalSeparator);
    return text;
}

std::string NotesText(const std::vector<ReadingNote>& notes, const std::vector<RangeNote>& rangeNotes,
                      std::string_view decimalSeparator)
{
    std::string text;
    const auto add = [&text](const std::string& sentence) {
        if (!text.empty())
            text += ' ';
        text += sentence;
        // A full stop is added only where the sentence lacks one, so range notes, which already
        // end with '.', do not get two.
        if (text.back() != '.')
            text += '.';
    };
    for (const ReadingNote& note : notes)
        add(NoteText(note, decimalSeparator));
    for (const RangeNote& note : rangeNotes)
        add(RangeNoteText(note, decimalSeparator));
    return text;
}

std::string RangeNoteText(const RangeNote& note, std::string_view decimalSeparator)
{
    const std::string value = SevenDigitText(note.value, decimalSeparator);
    if (note.quantity == RangeNote::Quantity::TotalOffset)
        return "Total Offset (D): " + value + " ft lies beyond the tables' 8 to 62 ft; the deflection is extrapolated.";
    return "Design Speed (Vd): " + value + " mph lies beyond the tables' 30 to 80 mph; the deflection is extrapolated.";
}
