#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The highway configurations of the input window, in the order of its options.
enum class Configuration
{
    None,
    TwoLaneTwoWay,       // optLane1
    ThreeLaneUndivided,  // optLane2
    FourLaneUndivided,   // optLane3
    FiveLaneUndivided,   // optLane4
    MultilaneDivided,    // optLane5
};

enum class Pavement
{
    None,
    Asphalt,   // optPav1
    Concrete,  // optPav2
};

// The four text boxes whose numbers a calculation reads, in the order it reads them.
enum class InputBox
{
    LaneCount,      // txtLane
    LaneWidth,      // txtWidth
    BarrierOffset,  // txtL
    DesignSpeed,    // txtVd
};

inline constexpr std::size_t InputBoxCount = 4;

// The caption of the box's label on the input window.
constexpr std::string_view InputBoxLabel(InputBox box)
{
    constexpr std::array<std::string_view, InputBoxCount> labels = {"Number of Lanes (n)", "Lane Width (w)",
                                                                    "Barrier Offset (L)", "Design Speed (Vd)"};
    return labels[static_cast<std::size_t>(box)];
}

// What the input window holds at the moment Calculate is clicked: the texts as
// typed (UTF-8) and the option selections, and the decimal mark they are typed with.
struct CalculationInputs
{
    std::string laneCountText;
    std::string laneWidthText;
    std::string barrierOffsetText;
    std::string designSpeedText;
    Configuration configuration = Configuration::None;
    Pavement pavement = Pavement::None;
    bool barrierTypeSelected = false;
    // The decimal mark of the user's locale, which the texts are read with
    // ('.' or ','; see ReadBoxText).
    char decimalMark = '.';

    friend bool operator==(const CalculationInputs&, const CalculationInputs&) = default;

    const std::string& text(InputBox box) const
    {
        switch (box) {
        case InputBox::LaneCount:
            return laneCountText;
        case InputBox::LaneWidth:
            return laneWidthText;
        case InputBox::BarrierOffset:
            return barrierOffsetText;
        case InputBox::DesignSpeed:
            break;
        }
        return designSpeedText;
    }
};
