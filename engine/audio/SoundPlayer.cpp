/*
 * Drives one back-end voice from the public fields. The voice is created on the first Play and
 * kept through Stop and hiding until the player is destroyed. LiveVoice guards its use, as an id
 * from a replaced back end could name someone else's voice in the new one. Play and Sync remember
 * the values last sent, so Sync passes on just the fields that changed.
 */
#include "engine/audio/SoundPlayer.h"

#include "engine/audio/AudioSystem.h"

namespace eng {

// The voice id is not copied; otherwise both players would control, and later destroy, the same
// voice.
SoundPlayer::SoundPlayer(const SoundPlayer& other)
    : Behaviour<SoundPlayer>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnShow(other.playOnShow) {
}

SoundPlayer::~SoundPlayer() {
    // A world torn down at once skips OnDestroy; the voice belongs to the process's back end.
    if (VoiceId v = LiveVoice()) AudioSystem::Backend().DestroyVoice(v);
}

VoiceId SoundPlayer::LiveVoice() const {
    return voice_ != 0 && backendGeneration_ == AudioSystem::BackendGeneration() ? voice_ : 0;
}

void SoundPlayer::Play() {
    if (!clip) {
        // Playing with the clip removed silences what the voice was still playing.
        Stop();
        return;
    }
    AudioBackend& backend = AudioSystem::Backend();
    // Also true after the back end was replaced, so the player gets a fresh voice there. AddPlayer
    // ignores a player it already lists.
    if (!LiveVoice()) {
        voice_ = backend.CreateVoice();
        backendGeneration_ = AudioSystem::BackendGeneration();
        if (auto* sys = AudioSystem::Current()) sys->AddPlayer(this);
    }
    backend.Play(voice_, clip, pitch, volume, loop);
    // The raw field values are remembered, not the clamped ones: a pitch of 20 is sent once and
    // then compares equal, although ClampPitch limits it to 10.
    sentVolume_ = volume;
    sentPitch_ = pitch;
    sentLoop_ = loop;
}

void SoundPlayer::Stop() {
    if (VoiceId v = LiveVoice()) AudioSystem::Backend().Stop(v);
}

void SoundPlayer::Pause() {
    if (VoiceId v = LiveVoice()) AudioSystem::Backend().SetPaused(v, true);
}

void SoundPlayer::UnPause() {
    if (VoiceId v = LiveVoice()) AudioSystem::Backend().SetPaused(v, false);
}

bool SoundPlayer::IsPlaying() const {
    VoiceId v = LiveVoice();
    return v && AudioSystem::Backend().IsPlaying(v);
}

bool SoundPlayer::IsPaused() const {
    VoiceId v = LiveVoice();
    return v && AudioSystem::Backend().IsPaused(v);
}

float SoundPlayer::Time() const {
    VoiceId v = LiveVoice();
    return v ? AudioSystem::Backend().Position(v) : 0.0f;
}

void SoundPlayer::SetVolume(float v) {
    volume = v;
    Sync();
}
void SoundPlayer::SetPitch(float p) {
    pitch = p;
    Sync();
}
void SoundPlayer::SetLoop(bool l) {
    loop = l;
    Sync();
}

void SoundPlayer::Sync() {
    VoiceId v = LiveVoice();
    if (!v) return;
    AudioBackend& backend = AudioSystem::Backend();
    if (volume != sentVolume_) backend.SetVolume(v, sentVolume_ = volume);
    if (pitch != sentPitch_) backend.SetPitch(v, sentPitch_ = pitch);
    // An int rather than a bool, so that -1 can mean nothing has been sent yet.
    if (static_cast<int>(loop) != sentLoop_) backend.SetLoop(v, (sentLoop_ = loop) != 0);
}

void SoundPlayer::OnShow() {
    if (playOnShow && clip) Play();
}

void SoundPlayer::OnHide() {
    Stop();
}

void SoundPlayer::OnDestroy() {
    if (VoiceId v = LiveVoice()) AudioSystem::Backend().DestroyVoice(v);
    // Zeroed so that the destructor, which runs later, does not destroy the voice again.
    voice_ = 0;
    if (auto* sys = AudioSystem::Current()) sys->RemovePlayer(this);
}

}  // namespace eng
