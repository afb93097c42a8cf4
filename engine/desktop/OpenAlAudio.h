#pragma once
// Sound through OpenAL Soft: one source per voice (so one per SoundPlayer), one buffer per
// clip, made on first play and dropped once no one holds the clip. Sources are placed on the
// listener with no distance fall-off: the game's sounds are flat.
//
// OpenDevice opens the system's output; on a machine without a sound card that fails, and
// the game goes on silently with NullAudio (one "AUDIO:" line says so). OpenLoopback mixes
// into memory on request instead of to a device, for tests and offline rendering.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class OpenAlAudio : public AudioBackend {
public:
    // nullptr: the default output.
    static std::unique_ptr<AudioBackend> OpenDevice(const char* deviceName = nullptr);
    // nullptr when the loopback extension is missing or the format is refused.
    static std::unique_ptr<OpenAlAudio> OpenLoopback(int sampleRate, int channels = 1);

    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    const char* Name() const override { return "openal"; }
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

    // Loopback only: mixes the next `frames` frames (interleaved 16-bit) into `out`.
    void Render(int16_t* out, int frames);
    bool IsLoopback() const { return loopback_; }
    int Channels() const { return channels_; }
    size_t CachedBuffers() const { return buffers_.size(); }

private:
    OpenAlAudio(void* device, void* context, bool loopback, int channels);
    bool MakeCurrent() const;
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    int State(VoiceId voice) const;

    struct Voice {
        bool live = false;
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;  // holds the clip while its buffer is attached
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    struct CachedBuffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };

    void* device_;   // ALCdevice
    void* context_;  // ALCcontext
    bool loopback_;
    int channels_;
    void* renderSamples_ = nullptr;  // alcRenderSamplesSOFT
    std::vector<Voice> voices_;      // id = index + 1
    std::vector<VoiceId> free_;
    std::unordered_map<const AudioClip*, CachedBuffer> buffers_;
};

}  // namespace eng
