/*
 * Joins an error's line, its column where one is named, and its message into one line of text.
 */
#include "batch/BatchCsvError.h"

std::string BatchCsvErrorText(const BatchCsvError& error)
{
    std::string text = "line " + std::to_string(error.line);
    if (!error.column.empty())
        text += ", column " + error.column;
    return text + ": " + error.message;
}
