#pragma once

#include <cstddef>
#include <optional>
#include <string>

// One site of a corridor as its summary shows it: the texts of its row as the
// batch wrote them (numbers with the file's decimal separator), and the
// numbers the chart places it by.
struct CorridorSite
{
    std::size_t row = 0;  // among the file's rows, from 1
    // As the file writes it, or the row number where the file has no station
    // column.
    std::string station;
    std::optional<double> place;  // along the road; none: not on the chart
    std::string site;
    std::string lanes;
    std::string width;
    std::string offset;
    std::string speed;
    std::string configuration;  // the input window's caption; empty for none
    std::string pavement;       // likewise
    bool barrierTypeSelected = false;
    std::string deflection;  // empty where the row was not computed
    std::optional<double> deflectionValue;
    bool extrapolated = false;  // the deflection lies beyond the tables
    std::string clearSpace;     // the row's space_behind
    std::optional<double> clearSpaceValue;
    std::string fits;  // "yes", "no", or empty where nothing was asked or computed
    std::string spare;
    // Why the station cannot be placed; empty where it can.
    std::string stationProblem;
    // The row's message, then why its station cannot be placed.
    std::string notes;

    friend bool operator==(const CorridorSite&, const CorridorSite&) = default;
};
