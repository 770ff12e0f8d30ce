#pragma once

#include <string>

// The highway configurations of the input window, in the order of its options.
enum class Configuration
{
    None,
    TwoLaneTwoWay,       // optLane1 "2 Lane 2 Way"
    ThreeLaneUndivided,  // optLane2 "3 Lane Undivided"
    FourLaneUndivided,   // optLane3 "4 Lane Undivided"
    FiveLaneUndivided,   // optLane4 "5 Lane Undivided"
    MultilaneDivided,    // optLane5 "Multilane Divided"
};

enum class Pavement
{
    None,
    Asphalt,   // optPav1
    Concrete,  // optPav2
};

// What the input window holds at the moment Calculate is clicked: the texts as
// typed (UTF-8) and the option selections.
struct CalculationInputs
{
    std::string laneCountText;
    std::string laneWidthText;
    std::string barrierOffsetText;
    std::string designSpeedText;
    Configuration configuration = Configuration::None;
    Pavement pavement = Pavement::None;
    bool barrierTypeSelected = false;
};
