#pragma once

// The number texts of the core, the same on every standard library: on
// std::from_chars and std::to_chars where it has them for floating point (the
// build tells by a feature test), else on the C library.
#if PCB_CHARCONV_FLOATS
#include "calculation/NumberTextCharconv.h"
using NumberText = NumberTextCharconv;
#else
#include "calculation/NumberTextCLibrary.h"
using NumberText = NumberTextCLibrary;
#endif
