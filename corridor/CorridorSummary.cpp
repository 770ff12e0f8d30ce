#include "corridor/CorridorSummary.h"

#include <algorithm>
#include <numeric>

void OrderAndCount(CorridorSummary& summary)
{
    std::vector<CorridorSite>& sites = summary.sites;
    // The order is found on indices and the records then moved round their
    // cycles in place: a stable sort of the records themselves would take a
    // buffer as large as the corridor.
    std::vector<std::size_t> order(sites.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&sites](std::size_t a, std::size_t b) {
        const std::optional<double>& first = sites[a].place;
        const std::optional<double>& second = sites[b].place;
        if (!first || !second)
            return first.has_value() && !second.has_value();
        return *first < *second;
    });
    // order[k] is where the record that belongs at k stands.
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        CorridorSite held = std::move(sites[start]);
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            sites[at] = std::move(sites[from]);
            order[at] = at;
            at = from;
        }
        sites[at] = std::move(held);
        order[at] = at;
    }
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
