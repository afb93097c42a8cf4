#pragma once
// What plays sound: a set of voices, each playing one clip at a time with its own pitch,
// volume and loop flag. Time is real time: Update is given the frame's unscaled time, so a
// paused game (time scale 0) does not hold sounds. A voice plays a clip for
// length / pitch seconds unless it loops.
//
// Pitch is clamped to [kMinPitch, kMaxPitch] and volume to [0, 1].

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

using VoiceId = uint32_t;  // 0 is no voice

class AudioBackend {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 10.0f;

    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // Starts `clip` from its beginning (a voice that was playing restarts).
    virtual void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, float pitch, float volume,
                      bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Pausing keeps the place; resuming goes on from it. A paused voice is not playing.
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;

    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Seconds into the clip (0 when stopped).
    virtual float Position(VoiceId voice) const = 0;

    virtual void Update(float unscaledDelta) = 0;

    static float ClampPitch(float pitch);
    static float ClampVolume(float volume);
};

}  // namespace eng
