#include "printout/PaperForRegion.h"

#include <algorithm>
#include <array>

namespace
{

constexpr std::array<std::string_view, 14> LetterRegions = {
    "BZ", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US", "VE",
};

}  // namespace

Paper PaperForRegion(std::string_view region)
{
    // Not std::ranges: the web edition's standard library has no ranges.
    return std::find(LetterRegions.begin(), LetterRegions.end(), region) != LetterRegions.end() ? Paper::Letter
                                                                                                : Paper::A4;
}
