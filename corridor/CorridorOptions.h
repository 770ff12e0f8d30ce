#pragma once

#include "corridor/Station.h"

#include <cstddef>
#include <functional>
#include <string>

// What a corridor summary is told besides the batch file: how its stations
// count, the project number and the file's name it shows.
struct CorridorOptions
{
    StationUnit stationUnit = StationUnit::Feet;
    std::string project;
    std::string fileName;
};

// How far a corridor study has come: while computing, the bytes of the file
// read so far; while summarizing, the results' rows read so far.
struct CorridorProgress
{
    enum class Stage
    {
        Computing,
        Summarizing,
    };
    Stage stage = Stage::Computing;
    std::size_t bytesRead = 0;
    std::size_t rowsRead = 0;
};

// Called every CorridorProgressStep bytes while computing and every
// CorridorProgressRows rows while summarizing, and once at the end of each.
using CorridorProgressCallback = std::function<void(const CorridorProgress&)>;
inline constexpr std::size_t CorridorProgressStep = 64 * 1024;
inline constexpr std::size_t CorridorProgressRows = 1000;
