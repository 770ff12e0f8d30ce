#pragma once

// How a batch file's text is encoded: UTF-8 (or plain ASCII), or UTF-16 with
// a byte order mark, as spreadsheets save "Unicode text".
enum class TextEncoding
{
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
};
