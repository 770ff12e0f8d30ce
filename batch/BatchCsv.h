#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

// Why a batch file was refused: the 1-based line of the input where the fault
// lies, and what is wrong there.
struct BatchCsvError
{
    std::size_t line;
    std::string message;
};

// Either the whole output CSV text or the reason the input was refused; a
// refused input yields no output at all.
using BatchCsvResult = std::variant<std::string, BatchCsvError>;

// Computes every site of a CSV text (header row
// site,lanes,width,offset,speed,config,pavement,barrier; CRLF or LF line ends)
// independently and returns the input columns followed by
// total_offset,deflection,figure,message, with '.' as the decimal point
// whatever the locale.
BatchCsvResult BatchCsv(std::string_view input);
