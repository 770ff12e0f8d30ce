#pragma once

#include <string>

// Sites out of order along a road, with columns the batch carries through, a
// row not computed (no pavement), a station tie, one beyond the tables, two
// short of their clear space, one without a clear space and a station that
// cannot be read.
inline const std::string CorridorFile =
    "route,station,site,lanes,width,offset,speed,config,pavement,barrier,space_behind,remark\n"
    "US 1,30+00,C,2,12,2,60,2-lane-2-way,asphalt,yes,40,curve\n"
    "US 1,10+00,A,3,12,2,60,multilane-divided,concrete,yes,30,\n"
    "US 1,20+50,B,2,12,2,60,2-lane-2-way,,yes,40,\n"
    "US 1,12+3x,D,2,12,2,60,2-lane-2-way,asphalt,yes,40,\n"
    "US 1,25+00,G,2,12,2,85,2-lane-2-way,asphalt,yes,30,fast\n"
    "US 1,15+00,E,2,12,2,60,2-lane-2-way,asphalt,yes,10,\n"
    "US 1,10+00,F,2,12,2,60,2-lane-2-way,asphalt,yes,,\n";
