// The core as the page calls it: one function per action, texts in and JSON
// out, through Emscripten's ccall.
#include "calculation/CalculateMaximumDeflection.h"
#include "web/DesignAids.h"
#include "web/LayoutJson.h"
#include "web/OutcomeJson.h"

#include <emscripten/emscripten.h>

#include <string>

namespace
{

// The form's texts and selections (the enums' numbers: 0 for none).
CalculationInputs Inputs(const char* laneCount, const char* laneWidth, const char* barrierOffset,
                         const char* designSpeed, int configuration, int pavement, int barrierTypeSelected)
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
    return inputs;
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
    const CalculationInputs inputs =
        Inputs(laneCount, laneWidth, barrierOffset, designSpeed, configuration, pavement, barrierTypeSelected);
    json = OutcomeJson(CalculateMaximumDeflection(inputs, decimalSeparator));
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
    const CalculationInputs inputs =
        Inputs(laneCount, laneWidth, barrierOffset, designSpeed, configuration, pavement, barrierTypeSelected);
    text = PageDesignAidsText(inputs, CalculateMaximumDeflection(inputs, decimalSeparator), space, explain != 0,
                              decimalSeparator);
    return text.c_str();
}

// The two windows' layout tables, for the page to draw the windows from.
EMSCRIPTEN_KEEPALIVE const char* pcb_layout()
{
    static const std::string json = LayoutJson();
    return json.c_str();
}
}
