// The core as the page calls it: one function per action, texts in and JSON
// out, through Emscripten's ccall.
#include "calculation/CalculateMaximumDeflection.h"
#include "web/LayoutJson.h"
#include "web/OutcomeJson.h"

#include <emscripten/emscripten.h>

#include <string>

extern "C" {

// The Calculate action for the form's texts and selections (the enums'
// numbers: 0 for none), with the browser language's decimal separator. The
// text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* pcb_calculate(const char* laneCount, const char* laneWidth, const char* barrierOffset,
                                               const char* designSpeed, int configuration, int pavement,
                                               int barrierTypeSelected, const char* decimalSeparator)
{
    static std::string json;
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
    json = OutcomeJson(CalculateMaximumDeflection(inputs, decimalSeparator));
    return json.c_str();
}

// The two windows' layout tables, for the page to draw the windows from.
EMSCRIPTEN_KEEPALIVE const char* pcb_layout()
{
    static const std::string json = LayoutJson();
    return json.c_str();
}
}
