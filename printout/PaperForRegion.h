#pragma once

#include <string_view>

enum class Paper
{
    A4,
    Letter,
};

// The paper a country or region prints on, by its ISO 3166 code ("US",
// "DE"): US Letter in the countries that use it, A4 elsewhere and for an
// empty or unknown code. The desktop asks it for its locale's territory and
// the page for the browser language's region, so that both print alike.
Paper PaperForRegion(std::string_view region);
