#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The report font is DejaVu Sans, regular and bold, on every surface: the
// desktop's printer and PDF files, and the page, which embeds it. Its
// advance widths are tabled here so that every surface breaks and shortens
// a line at the same character.

// A character's advance in 1/2048 em; nothing for one outside the tables.
std::optional<std::uint16_t> ReportFontAdvance(char32_t code, bool bold);

// Every character the tables hold, for the page's embedded font to cover.
std::u32string ReportFontCharacters();
