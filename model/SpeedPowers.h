#pragma once

// V^2, V^3, V^4 and V^5 of a single-precision speed, each the double nearest
// the exact power (ties to even), so that the speed curves give the same bits
// on every platform: the platforms' pow functions are not all correctly
// rounded, and one bit off in V^5 can move a deflection by a unit in the last place.
struct SpeedPowers
{
    double second;
    double third;
    double fourth;
    double fifth;
};

SpeedPowers PowersOfSpeed(float speed);
