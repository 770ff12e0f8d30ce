// The corridor study on arbitrary texts: whatever file the batch computes,
// the summary reads its results back (a file batch takes but --corridor
// refuses would be a fault of the read-back), holds every row, keeps the
// sites in station order with those off the chart last, counts them so that
// the counts add up, names as largest only sites of the largest deflection,
// and lays out its chart and its first pages.
#include "batch/BatchPipeline.h"
#include "corridor/CorridorChart.h"
#include "corridor/CorridorPages.h"
#include "corridor/CorridorStudy.h"
#include "fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace
{

void CheckSummary(const CorridorSummary& summary)
{
    const auto& sites = summary.sites;
    std::size_t computed = 0;
    std::size_t fit = 0;
    std::size_t notFit = 0;
    std::size_t offChart = 0;
    bool unplacedSeen = false;
    double largest = 0;
    bool anyDeflection = false;
    for (std::size_t k = 0; k < sites.size(); ++k) {
        const CorridorSite& site = sites[k];
        if (site.place) {
            Require(!unplacedSeen, "sites off the chart come after every placed one");
            if (k > 0 && sites[k - 1].place)
                Require(*sites[k - 1].place <= *site.place, "placed sites in station order");
        } else {
            unplacedSeen = true;
            ++offChart;
        }
        if (site.deflectionValue) {
            ++computed;
            largest = anyDeflection ? std::max(largest, *site.deflectionValue) : *site.deflectionValue;
            anyDeflection = true;
        }
        fit += site.fits == "yes" ? 1 : 0;
        notFit += site.fits == "no" ? 1 : 0;
    }
    Require(summary.computed == computed, "computed counts the sites with a deflection");
    Require(summary.fit == fit && summary.notFit == notFit, "fit and not fit count the verdicts");
    Require(summary.fit + summary.notFit <= summary.computed, "a verdict only for a computed site");
    Require(summary.offChart == offChart, "off the chart counts the sites without a place");
    Require(summary.largest.empty() == !anyDeflection, "a largest deflection wherever one was computed");
    for (const std::size_t at : summary.largest) {
        Require(at < sites.size() && sites[at].deflectionValue && *sites[at].deflectionValue == largest,
                "the largest names sites of the largest deflection");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The file's first byte chooses the unit, so that both are read.
    CorridorOptions options;
    options.stationUnit = size > 0 && (data[0] & 1) != 0 ? StationUnit::Metres : StationUnit::Feet;
    options.fileName = "sites.csv";

    std::istringstream file(text);
    std::ostringstream results;
    const auto study = RunCorridorStudy(file, results, {}, options);

    std::istringstream again(text);
    std::ostringstream alone;
    BatchPipeline pipeline;
    const auto held = pipeline.hold(again, {}, {});
    if (!held) {
        Require(!study && study.error().stage == BatchPipeline::Stage::Rows, "a file batch refuses is refused");
        return 0;
    }
    Require(static_cast<bool>(pipeline.writeTo(alone, held.value())), "batch writes what it held");
    Require(static_cast<bool>(study), "a file batch computes is summarized");
    Require(results.str() == alone.str(), "the results are batch's, byte for byte");

    const CorridorSummary& summary = study.value().summary;
    CheckSummary(summary);
    DescribeCorridorChart(summary, 1600, 1000);
    const CorridorPages pages(summary, {203, 290, false});
    for (std::size_t index = 0; index < std::min<std::size_t>(pages.count(), 3); ++index)
        pages.page(index);
    return 0;
}
