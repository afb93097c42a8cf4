/*
 * Turns the clip field tables into data and into set-up code. Each table is included twice under
 * different macro definitions: once to fill a constant array of entries, once to produce an Add
 * call per row. One edited row therefore changes both the listed entries and the clips a player
 * receives.
 */
#include "game/runner/RunnerClips.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"

namespace zd {

namespace {

constexpr ClipEntry kRunnerClips[] = {
#define ZD_CLIP(field, name, length, loop) {name, length, loop},
#define ZD_CLIP_LIST(field, name, length) {name, length, false},
#include "game/runner/RunnerClipFields.inc"
#undef ZD_CLIP
#undef ZD_CLIP_LIST
};

// ZD_CLIP_LIST is not defined for this table, so its rows must all be ZD_CLIP.
constexpr ClipEntry kPoliceClips[] = {
#define ZD_CLIP(field, name, length, loop) {name, length, loop},
#include "game/runner/PoliceClipFields.inc"
#undef ZD_CLIP
};

// The clip and the field get the same name, so the field's text identifies the clip just added.
void Add(eng::ClipPlayer& player, std::string& field, const ClipEntry& entry) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = std::string(entry.name);
    clip->length = entry.length;
    clip->wrap = entry.loop ? eng::WrapMode::loop : eng::WrapMode::once;
    player.AddClip(clip);
    field = entry.name;
}

// Chosen by overload when the field is a list; whatever the list held is replaced by this single
// name.
void Add(eng::ClipPlayer& player, std::vector<std::string>& field, const ClipEntry& entry) {
    std::string one;
    Add(player, one, entry);
    field = {one};
}

}  // namespace

std::span<const ClipEntry> RunnerClipEntries() {
    return kRunnerClips;
}

std::span<const ClipEntry> PoliceClipEntries() {
    return kPoliceClips;
}

const ClipEntry& FindClipEntry(std::span<const ClipEntry> entries, std::string_view name) {
    for (const ClipEntry& entry : entries)
        if (entry.name == name) return entry;
    ZD_ASSERT(false, "no clip field names the clip " + std::string(name));
    // Reached only if the assert lets execution continue; `entries` must not be empty.
    return entries.front();
}

void AddRunnerClips(HeroController& h, eng::ClipPlayer& p) {
// The row's first argument becomes a member of h, so a row naming no such member fails to compile.
#define ZD_CLIP(field, name, length, loop) Add(p, h.field, ClipEntry{name, length, loop});
#define ZD_CLIP_LIST(field, name, length) Add(p, h.field, ClipEntry{name, length, false});
#include "game/runner/RunnerClipFields.inc"
#undef ZD_CLIP
#undef ZD_CLIP_LIST
    h.aniHero = &p;
}

void AddPoliceClips(EnemyController& e, eng::ClipPlayer& p) {
#define ZD_CLIP(field, name, length, loop) Add(p, e.field, ClipEntry{name, length, loop});
#include "game/runner/PoliceClipFields.inc"
#undef ZD_CLIP
    e.aniEnemy = &p;
}

}  // namespace zd
