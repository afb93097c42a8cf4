/*
 * Simulates voices as slots in a vector and recycles destroyed ones through free_. Calls look
 * their voice up with Find, which returns null for id 0, an id out of range or a destroyed voice;
 * setters then do nothing and queries return false or 0. Play starts a voice, and Update moves its
 * position on until the clip ends or wraps.
 */
#include "engine/audio/NullAudio.h"

#include <cmath>

namespace eng {

NullAudio::Voice* NullAudio::Find(VoiceId id) {
    // Zero is ruled out first because id - 1 is unsigned and would wrap round to a huge index.
    if (id == 0 || id > voices_.size() || !voices_[id - 1].live) return nullptr;
    return &voices_[id - 1];
}

const NullAudio::Voice* NullAudio::Find(VoiceId id) const {
    return const_cast<NullAudio*>(this)->Find(id);
}

VoiceId NullAudio::CreateVoice() {
    // The id freed last is handed out first, so whoever destroys a voice must forget its id: it
    // may soon name another voice.
    if (!free_.empty()) {
        VoiceId id = free_.back();
        free_.pop_back();
        voices_[id - 1] = Voice{};
        voices_[id - 1].live = true;
        return id;
    }
    voices_.push_back(Voice{});
    voices_.back().live = true;
    return static_cast<VoiceId>(voices_.size());
}

// Clearing the slot releases the clip and resets live, so a second destroy finds nothing and the
// id cannot enter free_ twice.
void NullAudio::DestroyVoice(VoiceId id) {
    if (Voice* v = Find(id)) {
        *v = Voice{};
        free_.push_back(id);
    }
}

void NullAudio::Play(VoiceId id, std::shared_ptr<const AudioClip> clip, float pitch, float volume,
                     bool loop) {
    Voice* v = Find(id);
    if (!v) return;
    v->clip = std::move(clip);
    v->pitch = ClampPitch(pitch);
    v->volume = ClampVolume(volume);
    v->loop = loop;
    v->position = 0;
    v->paused = false;
    // An empty clip has nothing to play: it is over as soon as it starts.
    v->playing = v->clip && v->clip->Length() > 0;
}

void NullAudio::Stop(VoiceId id) {
    if (Voice* v = Find(id)) {
        v->playing = false;
        v->paused = false;
        v->position = 0;
    }
}

void NullAudio::SetPaused(VoiceId id, bool paused) {
    // Only a started voice can be paused, so a pause before Play has no effect. playing stays true
    // meanwhile, which lets a resume go on from the same position.
    if (Voice* v = Find(id); v && v->playing) v->paused = paused;
}

void NullAudio::SetPitch(VoiceId id, float pitch) {
    if (Voice* v = Find(id)) v->pitch = ClampPitch(pitch);
}
void NullAudio::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) v->volume = ClampVolume(volume);
}
void NullAudio::SetLoop(VoiceId id, bool loop) {
    if (Voice* v = Find(id)) v->loop = loop;
}

bool NullAudio::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->playing && !v->paused;
}
bool NullAudio::IsPaused(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->playing && v->paused;
}
float NullAudio::Position(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->playing ? static_cast<float>(v->position) : 0.0f;
}

float NullAudio::Volume(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->volume : 0.0f;
}
float NullAudio::Pitch(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->pitch : 0.0f;
}

size_t NullAudio::LiveVoices() const {
    size_t n = 0;
    for (const Voice& v : voices_)
        n += v.live ? 1 : 0;
    return n;
}

void NullAudio::Update(float unscaledDelta) {
    // The negated test also turns away NaN, which would spoil each position for good.
    if (!(unscaledDelta > 0)) return;
    for (Voice& v : voices_) {
        if (!v.live || !v.playing || v.paused) continue;
        // Play sets playing only for a clip longer than 0, so neither the pointer nor the division
        // in fmod needs a check here.
        double length = v.clip->Length();
        v.position += static_cast<double>(unscaledDelta) * v.pitch;
        if (v.position < length) continue;
        if (v.loop) {
            // Keeps the overshoot so that loops do not drift: at length 2, position 2.3 becomes
            // 0.3. A step of several lengths is folded as well.
            v.position = std::fmod(v.position, length);
        } else {
            v.playing = false;
            v.position = 0;
        }
    }
}

}  // namespace eng
