/*
 * Keeps one back end for the whole process, while the list of players belongs to each system.
 * Players store the generation number beside their voice id and compare it later to learn whether
 * that id still belongs to the installed back end. Each frame syncs the players first, so the back
 * end moves on with their latest values.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/NullAudio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"

namespace eng {

namespace {
struct Installed {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudio>();
    uint64_t generation = 1;
};
Installed& Global() {
    static Installed installed;
    return installed;
}
}  // namespace

AudioSystem::~AudioSystem() = default;

// Null installs NullAudio, so Backend always has an object to return. References obtained from
// Backend earlier dangle after this call.
void AudioSystem::Use(std::unique_ptr<AudioBackend> backend) {
    Installed& g = Global();
    g.backend = backend ? std::move(backend) : std::make_unique<NullAudio>();
    ++g.generation;
}

AudioBackend& AudioSystem::Backend() {
    return *Global().backend;
}
uint64_t AudioSystem::BackendGeneration() {
    return Global().generation;
}

AudioSystem* AudioSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::AddPlayer(SoundPlayer* player) {
    if (std::none_of(players_.begin(), players_.end(),
                     [&](const Ref<SoundPlayer>& p) { return p.Get() == player; }))
        players_.push_back(player);
}

void AudioSystem::RemovePlayer(SoundPlayer* player) {
    // Takes the chance to drop entries whose player is already gone.
    std::erase_if(players_, [&](const Ref<SoundPlayer>& p) { return !p || p.Get() == player; });
}

void AudioSystem::FrameUpdate(float, float unscaledDelta) {
    for (size_t i = 0; i < players_.size(); ++i)
        if (SoundPlayer* p = players_[i].Get()) p->Sync();
    std::erase_if(players_, [](const Ref<SoundPlayer>& p) { return !p; });
    Backend().Update(unscaledDelta);
}

}  // namespace eng
