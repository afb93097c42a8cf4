#pragma once
// The run-sized collision scene the physics benchmarks share, made with the engine's public
// API only: track pieces 60 long laid end to end from z = -30, each carrying 140 solid boxes
// (a floor, 10 side walls, 120 rail segments flush with the floor, 4 trains, 4 barriers and a
// ramp turned about x) and 40 coin trigger volumes in the lanes.

#include <cstdio>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace bench {

using namespace eng;

inline constexpr float kPieceLength = 60;
inline constexpr float kLanes[3] = {-5, 0, 5};

inline SceneObject* AddBox(World& w, SceneObject* parent, const char* name, Vec3 pos, Vec3 size,
                           bool trigger = false, Vec3 euler = Vec3(0.0f)) {
    SceneObject* o = w.CreateObject(name, parent);
    o->SetLocalPosition(pos);
    if (euler != Vec3(0.0f)) o->SetLocalEuler(euler);
    o->AddConfigured<Collider>([&](Collider& c) {
        c.size = size;
        c.isTrigger = trigger;
    });
    return o;
}

struct TrackPiece {
    SceneObject* root = nullptr;
    std::vector<SceneObject*> coins;
};

inline TrackPiece MakePiece(World& w, int index) {
    TrackPiece p;
    char name[16];
    std::snprintf(name, sizeof name, "piece%d", index);
    p.root = w.CreateObject(name);
    p.root->SetPosition({0, 0, kPieceLength * index});
    AddBox(w, p.root, "floor", {0, -0.5f, 0}, {15, 1, kPieceLength});
    for (int k = 0; k < 10; ++k)
        AddBox(w, p.root, "wall", {k < 5 ? -8.0f : 8.0f, 1.5f, -24.0f + 12.0f * (k % 5)}, {1, 3, 12});
    for (int rail = 0; rail < 6; ++rail)
        for (int k = 0; k < 20; ++k)
            AddBox(w, p.root, "rail",
                   {kLanes[rail / 2] + (rail % 2 ? 0.75f : -0.75f), -0.1f, -28.5f + 3.0f * k},
                   {0.2f, 0.2f, 3});
    // Trains: two in the left lane, one in each of the others; barriers where trains are not.
    const Vec3 trains[4] = {{-5, 2, -15}, {-5, 2, 18}, {0, 2, 14}, {5, 2, -12}};
    for (Vec3 t : trains)
        AddBox(w, p.root, "train", t, {3, 4, 20});
    const Vec3 barriers[4] = {{0, 0.5f, -20}, {0, 0.5f, 25}, {5, 0.5f, 5}, {5, 0.5f, 27}};
    for (Vec3 b : barriers)
        AddBox(w, p.root, "barrier", b, {3, 1, 0.5f});
    AddBox(w, p.root, "ramp", {5, 1.2f, 17}, {3, 0.2f, 8}, false, {-15, 0, 0});
    for (int k = 0; k < 40; ++k)
        p.coins.push_back(
            AddBox(w, p.root, "coin", {kLanes[(k / 8) % 3], 1, -29.0f + 1.5f * k}, {1, 1, 1}, true));
    return p;
}

inline std::vector<TrackPiece> MakeTrack(World& w, int pieces) {
    std::vector<TrackPiece> track;
    for (int i = 0; i < pieces; ++i)
        track.push_back(MakePiece(w, i));
    return track;
}

// Moves every piece toward -z; a piece whose far end is more than 15 behind z = 0 goes to the
// front. Returns the piece that went to the front, or -1.
inline int MoveTrack(std::vector<TrackPiece>& track, float dz) {
    int recycled = -1;
    for (size_t i = 0; i < track.size(); ++i) {
        SceneObject* root = track[i].root;
        Vec3 p = root->LocalPosition();
        p.z -= dz;
        if (p.z + kPieceLength * 0.5f < -15) {
            p.z += kPieceLength * static_cast<float>(track.size());
            recycled = static_cast<int>(i);
        }
        root->SetLocalPosition(p);
    }
    return recycled;
}

inline Body* MakeRunner(World& w) {
    SceneObject* o = w.CreateObject("runner");
    o->SetPosition({0, 1.0f, 0});
    o->AddConfigured<Collider>([](Collider& c) { c.size = {1, 2, 1}; });
    return o->AddComponent<Body>();
}

}  // namespace bench
