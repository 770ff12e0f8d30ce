#include "calculation/CalculationFindings.h"

#include "calculation/EscapedText.h"

std::string NoteText(const ReadingNote& note)
{
    std::string text(InputBoxLabel(note.box));
    text += ": \"" + EscapeControlCharacters(note.text) + "\" was read as " + note.valueRead;
    return text;
}
