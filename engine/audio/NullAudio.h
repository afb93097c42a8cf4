#pragma once
// Silent back end: each voice keeps its place in the clip, advanced by real time times its
// pitch, so players start, loop and end at the times real sound would.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudio : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, float pitch, float volume,
              bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Update(float unscaledDelta) override;

    size_t LiveVoices() const;
    float Volume(VoiceId voice) const;
    float Pitch(VoiceId voice) const;

private:
    struct Voice {
        bool live = false;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // seconds into the clip
        float pitch = 1, volume = 1;
        bool loop = false, playing = false, paused = false;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    std::vector<Voice> voices_;  // id = index + 1
    std::vector<VoiceId> free_;
};

}  // namespace eng
