#include "corridor/CorridorSummary.h"

#include <algorithm>

void OrderAndCount(CorridorSummary& summary)
{
    std::vector<CorridorSite>& sites = summary.sites;
    std::stable_sort(sites.begin(), sites.end(), [](const CorridorSite& a, const CorridorSite& b) {
        if (!a.place || !b.place)
            return a.place.has_value() && !b.place.has_value();
        return *a.place < *b.place;
    });
    summary.computed = summary.fit = summary.notFit = summary.offChart = 0;
    summary.largest.clear();
    std::optional<double> largest;
    for (std::size_t k = 0; k < sites.size(); ++k) {
        const CorridorSite& site = sites[k];
        summary.offChart += site.place ? 0 : 1;
        summary.fit += site.fits == "yes" ? 1 : 0;
        summary.notFit += site.fits == "no" ? 1 : 0;
        if (!site.deflectionValue)
            continue;
        ++summary.computed;
        if (!largest || *site.deflectionValue > *largest) {
            largest = site.deflectionValue;
            summary.largest.clear();
        }
        if (*site.deflectionValue == *largest)
            summary.largest.push_back(k);
    }
}
