/*
 * Reads a number cell by turning the decimal comma DecimalCommaAt finds, if any, into a point
 * before NumberFromText.
 */
#include "corridor/CellNumber.h"

#include "calculation/NumberFromText.h"

#include <string>

double CellNumber(std::string_view cell)
{
    std::string read(cell);
    if (const std::size_t comma = DecimalCommaAt(cell); comma != std::string_view::npos)
        read[comma] = '.';
    return NumberFromText(read);
}
