#include "web/ChartJson.h"

#include "calculation/NumberText.h"

namespace
{

void AppendNumber(std::string& json, double value)
{
    NumberTextBuffer buffer;
    const char* end = NumberText::WriteShortest(value, buffer);
    json.append(static_cast<const char*>(buffer.data()), end);
}

void AppendPair(std::string& json, double first, double second)
{
    json += '[';
    AppendNumber(json, first);
    json += ',';
    AppendNumber(json, second);
    json += ']';
}

void AppendCurve(std::string& json, const ChartCurve& curve)
{
    json += R"({"totalOffset":)";
    AppendNumber(json, curve.totalOffset);
    json += R"(,"runs":[)";
    for (std::size_t i = 0; i < curve.runs.size(); ++i) {
        json += i == 0 ? "[" : ",[";
        for (std::size_t k = 0; k < curve.runs[i].size(); ++k) {
            if (k != 0)
                json += ',';
            AppendPair(json, curve.runs[i][k].x, curve.runs[i][k].y);
        }
        json += ']';
    }
    json += "]}";
}

}  // namespace

std::string ChartJson(const DeflectionChart& chart)
{
    std::string json = R"({"designSpeed":)";
    AppendNumber(json, chart.designSpeed);
    json += R"(,"barrierOffset":)";
    AppendNumber(json, chart.barrierOffset);
    json += R"(,"deflection":)";
    AppendNumber(json, chart.deflection);
    json += R"(,"speedRange":)";
    AppendPair(json, chart.speedRange.from, chart.speedRange.to);
    json += R"(,"speedCurves":[)";
    for (std::size_t i = 0; i < chart.speedCurves.size(); ++i) {
        if (i != 0)
            json += ',';
        AppendCurve(json, chart.speedCurves[i]);
    }
    json += R"(],"offsetRange":)";
    AppendPair(json, chart.offsetRange.from, chart.offsetRange.to);
    json += R"(,"offsetCurve":)";
    AppendCurve(json, chart.offsetCurve);
    json += R"(,"clearSpace":)";
    if (chart.clearSpace)
        AppendNumber(json, *chart.clearSpace);
    else
        json += "null";
    json += '}';
    return json;
}
