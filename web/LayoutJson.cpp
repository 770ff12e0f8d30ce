/*
 * Serializes the desktop windows' layout tables and the fixed facts the page needs into one JSON
 * object. LayoutJson joins the two windows' rows and the option names, then appends PanningJson
 * and FactsJson. Those two each begin with a comma, because they are spliced in after earlier
 * fields, and they leave the top-level closing brace to LayoutJson. RowJson writes each row,
 * turning enums into names through fixed tables and font sizes into %g text.
 */
#include "web/LayoutJson.h"

#include "batch/CsvReader.h"
#include "batch/SelectionNames.h"
#include "calculation/CalculationMessages.h"
#include "calculation/ConfigurationOption.h"
#include "calculation/PavementOption.h"
#include "layout/InputWindowLayout.h"
#include "layout/OutputWindowLayout.h"
#include "printout/PageDescription.h"
#include "printout/Papers.h"
#include "web/JsonText.h"

#include <array>
#include <cstdio>
#include <span>
#include <string_view>

namespace
{

// Indexed by the enum's numeric value, so these names have to stay in the enum's order; a kind
// past the end makes at() in Name throw.
constexpr std::array<std::string_view, 16> KindNames = {
    "Window", "Panel",  "HorizontalScrollBar", "VerticalScrollBar", "Label", "TextBox", "ResultBox", "Button", "Frame",
    "Option", "Sketch", "PictureBox",          "FigureBox",         "Line",  "Circle",  "Rectangle",
};
constexpr std::array<std::string_view, 3> AlignmentNames = {"Left", "Centre", "Right"};
constexpr std::array<std::string_view, 3> LineStyleNames = {"Solid", "Dash", "Dot"};

// Looks the name up by the enum's value used as an index and gives it already quoted as a JSON
// string.
template <typename Enum, std::size_t Size>
std::string Name(const std::array<std::string_view, Size>& names, Enum value)
{
    return JsonString(names.at(static_cast<std::size_t>(value)));
}

// Formats with %g, six significant digits, not the shortest round-trip text the other fields use:
// 12.3456789 becomes 12.3457.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string RowJson(const ControlLayout& row)
{
    const auto text = [](std::string_view value) { return JsonString(value); };
    const auto whole = [](int value) { return std::to_string(value); };
    std::string json = "{";
    json += R"("name":)" + text(row.name);
    json += R"(,"kind":)" + Name(KindNames, row.kind);
    json += R"(,"container":)" + text(row.container);
    json += R"(,"left":)" + whole(row.left) + R"(,"top":)" + whole(row.top);
    json += R"(,"width":)" + whole(row.width) + R"(,"height":)" + whole(row.height);
    json += R"(,"caption":)" + text(row.caption);
    // The font object's closing brace is written at the start of the next line, together with the
    // alignment key.
    json += R"(,"font":{"points":)" + Number(row.font.points) + R"(,"bold":)" + (row.font.bold ? "true" : "false");
    json += R"(},"alignment":)" + Name(AlignmentNames, row.alignment);
    json += R"(,"tabIndex":)" + whole(row.tabIndex);
    // takesFocus is not stored in the row but derived from its kind.
    json += R"(,"takesFocus":)" + std::string(TakesFocus(row.kind) ? "true" : "false");
    json += R"(,"labelledBy":)" + text(row.labelledBy);
    json += R"(,"describedBy":)" + text(row.describedBy);
    json += R"(,"accessibleName":)" + text(row.accessibleName);
    json += R"(,"description":)" + text(row.description);
    json += R"(,"bordered":)" + std::string(row.bordered ? "true" : "false");
    json += R"(,"lineStyle":)" + Name(LineStyleNames, row.lineStyle);
    json += R"(,"lineWidth":)" + whole(row.lineWidth);
    return json + '}';
}

std::string WindowJson(std::span<const ControlLayout> layout)
{
    std::string json = "[";
    for (const ControlLayout& row : layout)
        json += (json.size() == 1 ? "" : ",") + RowJson(row);
    return json + ']';
}

// The command line's names of a table's options, in the order of their enum.
template <typename Row, std::size_t Count>
std::string NamesJson(const std::array<Row, Count>& rows)
{
    std::string json;
    AppendJsonList(json, rows, [](std::string& list, const Row& row) { AppendJsonString(list, row.name); });
    return json;
}

// What the windows' scroll bars pan their panels by, as the desktop pans them.
std::string PanningJson()
{
    // Starts with a comma and ends by closing both "Form2" and "panning", so it drops straight
    // into LayoutJson after the option names.
    std::string json = R"(,"panning":{"Form1":{"scaleWidth":)";
    AppendJsonNumber(json, InputPanelScaleWidth);
    json += R"(,"scaleHeight":)";
    AppendJsonNumber(json, InputPanelScaleHeight);
    json += R"(,"divisor":)";
    AppendJsonNumber(json, InputPanDivisor);
    json += R"(},"Form2":{"dragDivisor":)";
    AppendJsonNumber(json, OutputDragDivisor);
    return json + "}}";
}

// What the page needs to know of the screen, the boxes and the program as
// the desktop has them, and the messages both show.
std::string FactsJson()
{
    std::string json = R"(,"twipsPerPixel":)";
    AppendJsonNumber(json, TwipsPerPixel);
    json += R"(,"scrollBar":{"maximum":)";
    AppendJsonNumber(json, ScrollBarMaximum);
    json += R"(,"step":)";
    AppendJsonNumber(json, ScrollBarStep);
    json += R"(},"numberBoxes":)";
    AppendJsonList(json, NumberBoxNames, AppendJsonString);
    // A box takes no more than a batch file's field.
    json += R"(,"longestText":)";
    AppendJsonNumber(json, static_cast<double>(CsvReader::MaxFieldLength));
    // The papers the report can be printed on, as the command line's --paper.
    json += R"(,"papers":)";
    // Each paper becomes {"name","caption","width","height"}, in the Papers table's order.
    AppendJsonList(json, Papers, [](std::string& list, const PaperSize& paper) {
        list += R"({"name":)";
        AppendJsonString(list, paper.name);
        list += R"(,"caption":)";
        AppendJsonString(list, paper.caption);
        list += R"(,"width":)";
        AppendJsonNumber(list, paper.width);
        list += R"(,"height":)";
        AppendJsonNumber(list, paper.height);
        list += '}';
    });
    json += R"(,"program":)";
    AppendJsonString(json, ProgramName);
    json += R"(,"messages":{"noResultToPrint":)";
    AppendJsonString(json, NoResultToPrintText);
    json += R"(,"shortened":)";
    AppendJsonString(json, ShortenedMessage);
    // This brace closes "messages"; the top-level object is closed by LayoutJson.
    return json + '}';
}

}  // namespace

std::string LayoutJson()
{
    // The barrier entry is a single name, the first of BarrierSpellings, not a list like the two
    // option tables.
    return R"({"Form1":)" + WindowJson(InputWindowLayout) + R"(,"Form2":)" + WindowJson(OutputWindowLayout) +
           R"(,"optionNames":{"config":)" + NamesJson(ConfigurationOptions) + R"(,"pavement":)" +
           NamesJson(PavementOptions) + R"(,"barrier":)" + JsonString(BarrierSpellings.front().first) + '}' +
           PanningJson() + FactsJson() + R"(,"explanations":)" + JsonString(ExplanationsNote) + '}';
}
