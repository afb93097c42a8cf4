#pragma once
// A track piece as its data file describes it, and a track scene.

#include <string>
#include <vector>

#include "content/track/TrackNode.h"
#include "game/track/TerrainInformation.h"

namespace zd {

// A row of coins along z in one lane, on the ground, on a roof or over a jump arc.
struct TrackCoinRow {
    float x = 0;
    float y = 1;
    float z = 0;  // of the first coin
    int count = 5;
    float spacing = 4;  // along +z
    float arc = 0;      // extra height at the middle of the row (a jump's path)
    std::string prefab = "Coin";
};

struct TrackPiece {
    std::string file;
    Configured<TerrainInformation> info;  // code, length, substitutes, chance, resume support

    TrackPiece() { info.emplace(); }
    bool road = true;              // the standard floor and side walls
    std::string scenery = "city";  // the look of the buildings on both sides; "" for none
    std::vector<TrackNode> objects;
    std::vector<TrackCoinRow> coins;
};

struct TrackScene {
    std::string name;
    bool bonus = false;
    std::vector<std::string> codes;
};

}  // namespace zd
