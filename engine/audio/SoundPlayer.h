#pragma once
// A sound source on a scene object, playing one clip at a time through the audio back end.
// Play restarts the clip from 0; a non-looping clip ends after length / pitch seconds of
// real time; volume, pitch and loop written to the fields take effect in the same frame's
// audio update (or at once through the setters). Hiding or destroying the object stops it;
// with playOnShow it starts when shown.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class SoundPlayer : public Behaviour<SoundPlayer> {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnShow = false;

    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer& other);  // a copy starts silent, with its own voice
    ~SoundPlayer() override;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip.
    float Time() const;

    void SetVolume(float v);
    void SetPitch(float p);
    void SetLoop(bool l);

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    // Pushes the fields to the voice (AudioSystem calls it every frame).
    void Sync();

private:
    VoiceId LiveVoice() const;
    VoiceId voice_ = 0;
    uint64_t backendGeneration_ = 0;
    float sentVolume_ = -1, sentPitch_ = -1;
    int sentLoop_ = -1;
};

}  // namespace eng
