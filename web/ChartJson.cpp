/*
 * Serializes a deflection chart into the JSON object the page draws from, writing straight into
 * one growing string. ChartJson writes the top-level fields in a fixed order and hands each nested
 * piece to a small helper. Pairs become two-element arrays, and curves become objects holding
 * their runs. The captions, worked out by CaptionsOf with the decimal separator, come last. Every
 * number goes through AppendJsonNumber and every list through AppendJsonList, so brackets and
 * commas are written in one place.
 */
#include "web/ChartJson.h"

#include "web/JsonText.h"

#include <string_view>
#include <utility>

namespace
{

// Writes [first,second]. Points and ranges share it, so a point at x 10, y 2.5 and a range from 10
// to 2.5 both come out as [10,2.5].
void AppendPair(std::string& json, double first, double second)
{
    json += '[';
    AppendJsonNumber(json, first);
    json += ',';
    AppendJsonNumber(json, second);
    json += ']';
}

void AppendPoint(std::string& json, const ChartPoint& point)
{
    AppendPair(json, point.x, point.y);
}

void AppendRun(std::string& json, const std::vector<ChartPoint>& run)
{
    AppendJsonList(json, run, AppendPoint);
}

void AppendRange(std::string& json, const ChartRange& range)
{
    AppendPair(json, range.from, range.to);
}

void AppendCurve(std::string& json, const ChartCurve& curve)
{
    json += R"({"totalOffset":)";
    AppendJsonNumber(json, curve.totalOffset);
    json += R"(,"runs":)";
    AppendJsonList(json, curve.runs, AppendRun);
    json += '}';
}

// The chart's words as the core writes them, for the page to draw as they are.
void AppendCaptions(std::string& json, const ChartCaptions& captions)
{
    // Key names paired with pointers to the caption strings, so the loop below writes them in this
    // order without copying any of them.
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"speedTitle", &captions.speedTitle},
        {"offsetTitle", &captions.offsetTitle},
        {"speedAxis", &captions.speedAxis},
        {"offsetAxis", &captions.offsetAxis},
        {"deflectionAxis", &captions.deflectionAxis},
        {"offsetCurve", &captions.offsetCurve},
        {"speedSite", &captions.speedSite},
        {"offsetSite", &captions.offsetSite},
        {"space", &captions.space},
        {"extrapolated", &captions.extrapolated},
    };
    // speedCurves is written first so that each entry of the table can begin with its own comma.
    json += R"({"speedCurves":)";
    AppendJsonList(json, captions.speedCurves, AppendJsonString);
    for (const auto& [name, text] : texts) {
        json += ',';
        AppendJsonString(json, name);
        json += ':';
        AppendJsonString(json, *text);
    }
    json += '}';
}

}  // namespace

std::string ChartJson(const DeflectionChart& chart, std::string_view decimalSeparator)
{
    std::string json = R"({"designSpeed":)";
    AppendJsonNumber(json, chart.designSpeed);
    json += R"(,"barrierOffset":)";
    AppendJsonNumber(json, chart.barrierOffset);
    json += R"(,"deflection":)";
    AppendJsonNumber(json, chart.deflection);
    json += R"(,"speedRange":)";
    AppendRange(json, chart.speedRange);
    json += R"(,"speedCurves":)";
    AppendJsonList(json, chart.speedCurves, AppendCurve);
    json += R"(,"offsetRange":)";
    AppendRange(json, chart.offsetRange);
    json += R"(,"offsetCurve":)";
    AppendCurve(json, chart.offsetCurve);
    json += R"(,"clearSpace":)";
    // The key is always present, written as null where the chart has no clear space.
    if (chart.clearSpace)
        AppendJsonNumber(json, *chart.clearSpace);
    else
        json += "null";
    json += R"(,"speedExtrapolated":)";
    AppendJsonList(json, chart.speedExtrapolated, AppendRange);
    json += R"(,"offsetExtrapolated":)";
    AppendJsonList(json, chart.offsetExtrapolated, AppendRange);
    json += R"(,"siteExtrapolated":)";
    json += chart.siteExtrapolated ? "true" : "false";
    json += R"(,"captions":)";
    AppendCaptions(json, CaptionsOf(chart, decimalSeparator));
    json += '}';
    return json;
}
