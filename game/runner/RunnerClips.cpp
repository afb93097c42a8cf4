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

constexpr ClipSpec kRunnerClips[] = {
#define ZD_CLIP(field, name, length, loop) {name, length, loop},
#define ZD_CLIP_LIST(field, name, length) {name, length, false},
#include "game/runner/RunnerClipFields.inc"
#undef ZD_CLIP
#undef ZD_CLIP_LIST
};

constexpr ClipSpec kPoliceClips[] = {
#define ZD_CLIP(field, name, length, loop) {name, length, loop},
#include "game/runner/PoliceClipFields.inc"
#undef ZD_CLIP
};

void Add(eng::ClipPlayer& player, std::string& field, const ClipSpec& spec) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = std::string(spec.name);
    clip->length = spec.length;
    clip->wrap = spec.loop ? eng::WrapMode::loop : eng::WrapMode::once;
    player.AddClip(clip);
    field = spec.name;
}

void Add(eng::ClipPlayer& player, std::vector<std::string>& field, const ClipSpec& spec) {
    std::string one;
    Add(player, one, spec);
    field = {one};
}

}  // namespace

std::span<const ClipSpec> RunnerClipSpecs() {
    return kRunnerClips;
}

std::span<const ClipSpec> PoliceClipSpecs() {
    return kPoliceClips;
}

const ClipSpec& FindClipSpec(std::span<const ClipSpec> specs, std::string_view name) {
    for (const ClipSpec& spec : specs)
        if (spec.name == name) return spec;
    ZD_ASSERT(false, "no clip field names the clip " + std::string(name));
    return specs.front();
}

void AddRunnerClips(HeroController& h, eng::ClipPlayer& p) {
#define ZD_CLIP(field, name, length, loop) Add(p, h.field, ClipSpec{name, length, loop});
#define ZD_CLIP_LIST(field, name, length) Add(p, h.field, ClipSpec{name, length, false});
#include "game/runner/RunnerClipFields.inc"
#undef ZD_CLIP
#undef ZD_CLIP_LIST
    h.aniHero = &p;
}

void AddPoliceClips(EnemyController& e, eng::ClipPlayer& p) {
#define ZD_CLIP(field, name, length, loop) Add(p, e.field, ClipSpec{name, length, loop});
#include "game/runner/PoliceClipFields.inc"
#undef ZD_CLIP
    e.aniEnemy = &p;
}

}  // namespace zd
