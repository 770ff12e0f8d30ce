#pragma once

#include "model/PavementTable.h"

#include <optional>

// Maximum barrier deflection (in) for a total offset (ft) and a design speed
// (mph), read from one pavement table. Empty when a value that must be held in
// single precision lies beyond its range (an overflow; only absurd inputs get
// there), so that the caller can report the failure instead of showing infinity.
std::optional<float> MaxDeflection(float totalOffset, float designSpeed, const PavementTable& table);
