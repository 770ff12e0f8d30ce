#pragma once

#include <cstdio>
#include <cstdlib>

// A property the fuzzed code broke: said on stderr, then abort, which libFuzzer
// records as a finding with its input.
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}
