#pragma once

#include "calculation/CalculationInputs.h"

#include <array>

// Typical entries as an engineer types them, cycled so that no call repeats
// the one before it: what the native and the WebAssembly calculation
// benchmarks both time.
inline const std::array<CalculationInputs, 4> TypicalInputs = {{
    {"2", "12", "2", "55", Configuration::TwoLaneTwoWay, Pavement::Asphalt, true},
    {"3", "11.5", "4.5", "45", Configuration::ThreeLaneUndivided, Pavement::Concrete, true},
    {"4", "12 ft", "10", "65 mph", Configuration::FourLaneUndivided, Pavement::Asphalt, true},
    {"2", "12", "6", "70", Configuration::MultilaneDivided, Pavement::Concrete, true},
}};
