// The core as the page calls it: one function per action, texts in and JSON
// out, through Emscripten's ccall. The page writes the texts to the heap (a
// typed text may be a megabyte, far beyond the stack) and frees them after.
#include "calculation/WindowScript.h"
#include "printout/PaperForRegion.h"
#include "web/AddressSelection.h"
#include "web/DesignAids.h"
#include "web/LastSite.h"
#include "web/LayoutJson.h"
#include "web/OutcomeJson.h"
#include "web/PageCorridor.h"
#include "web/PrintoutJson.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

namespace
{

// The form's texts and selections (the enums' numbers: 0 for none), read
// with the browser language's decimal separator.
CalculationInputs Inputs(const char* laneCount, const char* laneWidth, const char* barrierOffset,
                         const char* designSpeed, int configuration, int pavement, int barrierTypeSelected,
                         const char* decimalSeparator)
{
    CalculationInputs inputs;
    inputs.laneCountText = laneCount;
    inputs.laneWidthText = laneWidth;
    inputs.barrierOffsetText = barrierOffset;
    inputs.designSpeedText = designSpeed;
    if (configuration >= 0 && configuration <= static_cast<int>(Configuration::MultilaneDivided))
        inputs.configuration = static_cast<Configuration>(configuration);
    if (pavement >= 0 && pavement <= static_cast<int>(Pavement::Concrete))
        inputs.pavement = static_cast<Pavement>(pavement);
    inputs.barrierTypeSelected = barrierTypeSelected != 0;
    inputs.decimalMark = std::string_view(decimalSeparator) == "," ? ',' : '.';
    return inputs;
}

// The page asks for a site's outcome, design aids, chart and printout one
// after another: the calculation is made once for them all.
LastSite lastSite;

// The corridor study last run, in the worker that runs them.
PageCorridor corridor;

// Tells the worker how far the study has come (Module.corridorProgress).
EM_JS(void, TellCorridorProgress, (int summarizing, double bytesRead, double rowsRead), {
    if (Module.corridorProgress)
        Module.corridorProgress(summarizing != 0, bytesRead, rowsRead);
});

// Tells the worker how far the corridor's study has come.
void TellProgress(const CorridorProgress& progress)
{
    TellCorridorProgress(progress.stage == CorridorProgress::Stage::Summarizing,
                         static_cast<double>(progress.bytesRead), static_cast<double>(progress.rowsRead));
}

}  // namespace

extern "C" {

// The Calculate action for the form's texts and selections (the enums'
// numbers: 0 for none), with the browser language's decimal separator. The
// text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* pcb_calculate(const char* laneCount, const char* laneWidth, const char* barrierOffset,
                                               const char* designSpeed, int configuration, int pavement,
                                               int barrierTypeSelected, const char* decimalSeparator)
{
    static std::string json;
    const CalculationInputs inputs = Inputs(laneCount, laneWidth, barrierOffset, designSpeed, configuration, pavement,
                                            barrierTypeSelected, decimalSeparator);
    const CalculationFindings& findings = lastSite.findings(inputs);
    json = OutcomeJson(CalculationOutcome{WindowScript(findings, decimalSeparator), findings}, decimalSeparator);
    return json.c_str();
}

// The same site's design aids as calc writes them after its result: the clear
// space's verdict and scans for a space (in) that is not empty, and the
// calculation's steps where explain is not 0.
EMSCRIPTEN_KEEPALIVE const char* pcb_design_aids(const char* laneCount, const char* laneWidth,
                                                 const char* barrierOffset, const char* designSpeed, int configuration,
                                                 int pavement, int barrierTypeSelected, const char* decimalSeparator,
                                                 const char* space, int explain)
{
    static std::string text;
    const CalculationInputs inputs = Inputs(laneCount, laneWidth, barrierOffset, designSpeed, configuration, pavement,
                                            barrierTypeSelected, decimalSeparator);
    text = PageDesignAidsText(inputs, lastSite.findings(inputs), space, explain != 0, decimalSeparator);
    return text.c_str();
}

// The site's chart as the page draws it, with the clear space's line where
// space (in) is a number of inches, its words' numbers with the browser
// language's decimal separator; "null" where no deflection is shown.
EMSCRIPTEN_KEEPALIVE const char* pcb_chart(const char* laneCount, const char* laneWidth, const char* barrierOffset,
                                           const char* designSpeed, int configuration, int pavement,
                                           int barrierTypeSelected, const char* decimalSeparator, const char* space)
{
    static std::string json;
    const CalculationInputs inputs = Inputs(laneCount, laneWidth, barrierOffset, designSpeed, configuration, pavement,
                                            barrierTypeSelected, decimalSeparator);
    json = PageChartJson(inputs, lastSite.findings(inputs), space, decimalSeparator);
    return json.c_str();
}

// The same chart as the page shows it: the SVG that chart --output writes,
// laid out in a box of width x height units; empty where no deflection is
// shown.
EMSCRIPTEN_KEEPALIVE const char* pcb_chart_svg(const char* laneCount, const char* laneWidth, const char* barrierOffset,
                                               const char* designSpeed, int configuration, int pavement,
                                               int barrierTypeSelected, const char* decimalSeparator, const char* space,
                                               double width, double height)
{
    static std::string svg;
    const CalculationInputs inputs = Inputs(laneCount, laneWidth, barrierOffset, designSpeed, configuration, pavement,
                                            barrierTypeSelected, decimalSeparator);
    svg = PageChartSvg(inputs, lastSite.findings(inputs), space, decimalSeparator, width, height);
    return svg.c_str();
}

// The pages Print gives, as the page draws them: the report's page and, where
// designSheet is not 0, the design sheet, with the clear space of space where
// it is a number of inches, printed by program on the date printed; laid out
// on a printable area of width x height mm. "null" where no deflection is
// shown.
EMSCRIPTEN_KEEPALIVE const char* pcb_printout(const char* laneCount, const char* laneWidth, const char* barrierOffset,
                                              const char* designSpeed, int configuration, int pavement,
                                              int barrierTypeSelected, const char* decimalSeparator,
                                              const char* projectNumber, const char* space, int designSheet,
                                              double width, double height, int landscape, const char* program,
                                              const char* printed)
{
    static std::string json;
    const CalculationInputs inputs = Inputs(laneCount, laneWidth, barrierOffset, designSpeed, configuration, pavement,
                                            barrierTypeSelected, decimalSeparator);
    json = PagePrintoutJson(inputs, lastSite.findings(inputs), projectNumber, space, designSheet != 0,
                            {width, height, landscape != 0}, program, printed, decimalSeparator);
    return json.c_str();
}

// The option an address parameter (config, pavement or barrier) selects, read
// as batch files read it, or why it selects none (AddressSelectionJson).
EMSCRIPTEN_KEEPALIVE const char* pcb_address_selection(const char* parameter, const char* value)
{
    static std::string json;
    json = AddressSelectionJson(parameter, value);
    return json.c_str();
}

// The paper Print uses by default where the browser language names a region
// (an ISO 3166 code, "US"): "letter" or "a4", as the desktop chooses it.
EMSCRIPTEN_KEEPALIVE const char* pcb_paper_for_region(const char* region)
{
    return PaperForRegion(region) == Paper::Letter ? "letter" : "a4";
}

// The release the design sheet names.
EMSCRIPTEN_KEEPALIVE const char* pcb_version()
{
    return PCB_VERSION;
}

// A corridor study's first step, a batch file of length bytes computed: the
// numbers written with decimal ("point", "comma", or empty for the file's
// own, else the browser language's localeSeparator). Gives the notes or why
// the file was refused (PageCorridor::compute); the results are then
// pcb_corridor_results_size bytes at pcb_corridor_results.
EMSCRIPTEN_KEEPALIVE const char* pcb_corridor_compute(const char* bytes, int length, const char* decimal,
                                                      const char* localeSeparator)
{
    static std::string json;
    BatchDecimal chosen;
    if (std::string_view(decimal) == "point")
        chosen.chosen = '.';
    else if (std::string_view(decimal) == "comma")
        chosen.chosen = ',';
    chosen.locale = std::string_view(localeSeparator) == "," ? ',' : '.';
    json = corridor.compute(std::string_view(bytes, static_cast<std::size_t>(length)), chosen, TellProgress);
    return json.c_str();
}

// Its second step: the results read back into the summary, stations in
// metres where metres is not 0, with the project number and the file's name
// it shows (PageCorridor::summarize).
EMSCRIPTEN_KEEPALIVE const char* pcb_corridor_summarize(int metres, const char* project, const char* fileName)
{
    static std::string json;
    json = corridor.summarize({metres != 0 ? StationUnit::Metres : StationUnit::Feet, project, fileName}, TellProgress);
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pcb_corridor_results()
{
    return corridor.results().data();
}

EMSCRIPTEN_KEEPALIVE int pcb_corridor_results_size()
{
    return static_cast<int>(corridor.results().size());
}

// The last study's chart as --corridor-chart writes it as SVG.
EMSCRIPTEN_KEEPALIVE const char* pcb_corridor_chart()
{
    static std::string svg;
    svg = corridor.chartSvg();
    return svg.c_str();
}

// The last study's summary as printed on a printable area of width x height
// mm, count pages from first (PageCorridor::printout).
EMSCRIPTEN_KEEPALIVE const char* pcb_corridor_printout(double width, double height, int landscape, int first, int count)
{
    static std::string json;
    json = corridor.printout({width, height, landscape != 0}, static_cast<std::size_t>(first),
                             static_cast<std::size_t>(count));
    return json.c_str();
}

// The two windows' layout tables, for the page to draw the windows from.
EMSCRIPTEN_KEEPALIVE const char* pcb_layout()
{
    static const std::string json = LayoutJson();
    return json.c_str();
}
}
