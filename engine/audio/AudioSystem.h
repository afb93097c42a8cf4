#pragma once
// The audio system: owns the process's audio back end (NullAudio until the front end installs
// a real one with Use) and advances it by real time in every frame update, after pushing
// field changes of the shown sound players to their voices.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace eng {

class SoundPlayer;

class AudioSystem : public System {
public:
    ~AudioSystem() override;
    // Replaces the back end; voices of the old one are gone (their players read as stopped).
    static void Use(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();
    // Changes whenever Use installs another back end.
    static uint64_t BackendGeneration();

    void FrameUpdate(float delta, float unscaledDelta) override;

    // SoundPlayers register while they have a voice.
    void AddPlayer(SoundPlayer* player);
    void RemovePlayer(SoundPlayer* player);
    static AudioSystem* Current();

private:
    std::vector<Ref<SoundPlayer>> players_;
};

}  // namespace eng
