#include "content/looks/ParticleLookTable.h"

#include "engine/render/ParticleLooks.h"

namespace zd {

namespace {

using Motion = eng::ParticleMotion;

struct Word {
    const char* key;
    eng::ParticleLook look;
};

// Tried in this order: "coinPickup" is a coin's look, "coinShine" a shine.
const Word kWords[] = {
    {"speed", {Motion::streaks, 0.35f, {1, 1, 1, 0.55f}, true}},
    {"revive", {Motion::ring, 1.2f, {0.55f, 0.95f, 1, 0.9f}, false}},
    {"crash", {Motion::thrown, 0.9f, {0.95f, 0.55f, 0.2f, 1}, false}},
    // The hoverboard taking a crash for the runner: its pieces fly, and a white flash rings out.
    {"break", {Motion::thrown, 1.0f, {0.35f, 0.8f, 1, 1}, false}},
    {"flash", {Motion::ring, 0.5f, {1, 1, 1, 1}, false}},
    {"shine", {Motion::twinkle, 0.8f, {1, 0.97f, 0.7f, 0.9f}, true}},
    {"coin", {Motion::burstUp, 0.5f, {1, 0.85f, 0.2f, 1}, false}},
    {"item", {Motion::burstFlat, 0.6f, {0.5f, 1, 0.6f, 1}, false}},
    {"pickup", {Motion::burstFlat, 0.6f, {0.5f, 1, 0.6f, 1}, false}},
    {"spark", {Motion::sprayBack, 0.4f, {1, 0.7f, 0.25f, 1}, false}},
};

}  // namespace

void ParticleLookTable::Install(eng::ParticleLooks& looks) {
    looks.Clear();
    // List order is kept on purpose: sorted by key, "coin" would come before "shine" and claim
    // "coinShine".
    for (const Word& w : kWords)
        looks.Add(w.key, w.look);
}

}  // namespace zd
