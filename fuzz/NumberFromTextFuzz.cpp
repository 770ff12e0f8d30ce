// NumberFromText against an independent reading of the same characters, which
// the C library converts (the process never leaves the "C" locale), and
// whether the text was read whole against the same reading.
#include "calculation/NumberFromText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceReading.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const NumberReading reading = ReadNumberFromText(text);
    const double value = reading.value;
    Require(NumberFromText(text) == value, "the number alone is the reading's number");

    const ReferenceReading reference = ReadByRule(text);
    Require(reading.readWhole == reference.readWhole, "read whole exactly when the rule says");
    const std::string& scanned = reference.number;
    if (scanned.empty()) {
        Require(value == 0, "a text that does not begin with a number gives 0");
        return 0;
    }
    char* end = nullptr;
    // strtod rounds correctly, gives +-HUGE_VAL (infinity) beyond the double
    // range and +-0 or a subnormal below it.
    const double expected = std::strtod(scanned.c_str(), &end);
    Require(end == scanned.c_str() + scanned.size(), "the reference reads every scanned character");
    Require(!std::isnan(value), "never NaN");
    // Compared as numbers: the sign of a zero changes no later result.
    Require(value == expected, "the value is the correctly rounded number of the scanned characters");
    return 0;
}
