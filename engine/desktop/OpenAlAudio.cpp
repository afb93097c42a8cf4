/*
 * Plays clips through OpenAL, either on an output device or mixed into memory by Render. A voice
 * id leads through Find to a slot with its source; Play attaches the buffer that BufferFor makes
 * or reuses for the clip. Voices own their clips while the buffer cache only watches them, so
 * Update can free a buffer once its clip has expired. OpenAL calls act on whichever context is
 * current, so the methods that make them go through MakeCurrent first, often by way of Find.
 */
#include "engine/desktop/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

ALCdevice* Dev(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* Ctx(void* p) {
    return static_cast<ALCcontext*>(p);
}

// The sound libraries report a missing sound card in several lines of their own; the game
// says it once. A player who wants the libraries' words sets ALSOFT_LOGLEVEL.
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {
}

// Has to run before the device is opened, because that is when the libraries would print their
// complaints.
void QuietSoundLibraries() {
#ifdef __EMSCRIPTEN__
    // The browser's Web Audio has no ALSA underneath.
#else
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The setenv above does not overwrite, so any other value here was set by the player and
    // ALSA's messages stay on too.
    if (std::getenv("ALSOFT_LOGLEVEL") != std::string_view("0")) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // OpenAL opens ALSA itself later; opened here first, both share the one loaded library.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    // Without ALSA there is nothing to silence. The handle is not closed, which keeps the library
    // loaded with the handler in place.
    if (!alsa) return;
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
#endif
}

std::string DeviceLabel(const char* name) {
    return name ? std::string("\"") + name + "\"" : "the default output";
}

}  // namespace

OpenAlAudio::OpenAlAudio(void* device, void* context, bool loopback, int channels)
    : device_(device), context_(context), loopback_(loopback), channels_(channels) {
    // The address is looked up once here and kept as void*; Render casts it back to its real type.
    // It stays null on a real output.
    if (loopback_) renderSamples_ = alcGetProcAddress(Dev(device_), "alcRenderSamplesSOFT");
}

std::unique_ptr<AudioBackend> OpenAlAudio::OpenDevice(const char* deviceName) {
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        Log::Warning("AUDIO: cannot open " + DeviceLabel(deviceName) + "; the game runs without sound");
        return std::make_unique<NullAudio>();
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Each failure undoes only what was already made, the context before its device, and still
    // returns a usable backend, so callers of OpenDevice need no null check.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Warning("AUDIO: cannot start mixing on " + DeviceLabel(deviceName) +
                     "; the game runs without sound");
        return std::make_unique<NullAudio>();
    }
    // A fixed value, not asked of the device: Channels() reports 2 for every real output.
    int channels = 2;
    return std::unique_ptr<AudioBackend>(new OpenAlAudio(device, context, false, channels));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenLoopback(int sampleRate, int channels) {
    // The extension is checked before its functions are looked up, and only the two layouts chosen
    // below, mono and stereo, are let through.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || sampleRate <= 0 ||
        (channels != 1 && channels != 2))
        return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    if (!open || !supported) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    ALCenum layout = channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
    // The format has to be agreed before the context is created, since the attributes below demand
    // exactly this rate, layout and sample type.
    if (!supported(device, sampleRate, layout, ALC_SHORT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    // Pairs of name and value, ended by a single 0.
    const ALCint attrs[] = {
        ALC_FORMAT_CHANNELS_SOFT, layout, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attrs);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(device, context, true, channels));
}

// Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a source.
// The context is then released as current, destroyed, and only after that is its device closed.
OpenAlAudio::~OpenAlAudio() {
    if (MakeCurrent()) {
        for (Voice& v : voices_)
            if (v.live) alDeleteSources(1, &v.source);
        for (auto& [clip, cached] : buffers_)
            alDeleteBuffers(1, &cached.buffer);
    }
    if (alcGetCurrentContext() == Ctx(context_)) alcMakeContextCurrent(nullptr);
    alcDestroyContext(Ctx(context_));
    alcCloseDevice(Dev(device_));
}

// The current context is shared by the whole process, so a second instance, such as a loopback
// one, may have switched it since the last call.
bool OpenAlAudio::MakeCurrent() const {
    return alcGetCurrentContext() == Ctx(context_) || alcMakeContextCurrent(Ctx(context_));
}

OpenAlAudio::Voice* OpenAlAudio::Find(VoiceId id) {
    // Ids start at 1 so that 0 can mean no voice: id 3 is voices_[2]. A destroyed voice's slot is
    // not live and gives nullptr, which turns calls on it into no-ops. The pointer must not be
    // kept across CreateVoice, whose push_back may move the slots.
    if (id == 0 || id > voices_.size() || !voices_[id - 1].live) return nullptr;
    if (!MakeCurrent()) return nullptr;
    return &voices_[id - 1];
}

const OpenAlAudio::Voice* OpenAlAudio::Find(VoiceId id) const {
    return const_cast<OpenAlAudio*>(this)->Find(id);
}

VoiceId OpenAlAudio::CreateVoice() {
    if (!MakeCurrent()) return 0;
    ALuint source = 0;
    // Reading the error also clears it, so the check below sees only what alGenSources reports.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("AUDIO: out of sound sources; a player stays silent");
        return 0;
    }
    // Flat sound: on the listener, no fall-off with distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    Voice v{true, source, nullptr};
    // Freed slots are reused, last freed first, so the vector grows only when none is free. A new
    // voice may therefore get the id of a destroyed one.
    if (!free_.empty()) {
        VoiceId id = free_.back();
        free_.pop_back();
        voices_[id - 1] = v;
        return id;
    }
    voices_.push_back(v);
    return static_cast<VoiceId>(voices_.size());
}

// The slot is emptied, not erased, so the ids of the other voices stay valid. Emptying it also
// lets go of the clip, whose cached buffer stays until Update or BufferFor drops it.
void OpenAlAudio::DestroyVoice(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    alSourceStop(v->source);
    alDeleteSources(1, &v->source);
    *v = Voice{};
    free_.push_back(id);
}

// Returns the clip's cached buffer or uploads a new one; 0 means the clip cannot be played. The
// key is a bare address, so a hit counts only if the weak pointer still leads to this very clip.
unsigned OpenAlAudio::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (it->second.clip.lock() == clip) return it->second.buffer;
        // The address of a clip that is gone, now taken by another one.
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    if ((clip->channels != 1 && clip->channels != 2) || clip->sampleRate <= 0 || clip->Frames() == 0) {
        Log::Warning("AUDIO: clip \"" + clip->name + "\" is not 16-bit mono or stereo; not played");
        return 0;
    }
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    ALenum format = clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // 1000 stereo frames take 1000 * 2 * 2 = 4000 bytes.
    size_t bytes = clip->Frames() * static_cast<size_t>(clip->channels) * sizeof(int16_t);
    alBufferData(buffer, format, clip->samples.data(), static_cast<ALsizei>(bytes), clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // A refused clip is not cached, so each later Play tries it again and logs again.
        alDeleteBuffers(1, &buffer);
        Log::Warning("AUDIO: clip \"" + clip->name + "\" was refused; not played");
        return 0;
    }
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenAlAudio::Play(VoiceId id, std::shared_ptr<const AudioClip> clip, float pitch, float volume,
                       bool loop) {
    Voice* v = Find(id);
    if (!v) return;
    // OpenAL does not let the buffer of a playing or paused source be changed, so the source is
    // stopped first.
    alSourceStop(v->source);
    unsigned buffer = clip ? BufferFor(clip) : 0;
    // A null or refused clip leaves the voice silent with no buffer attached, and its old clip is
    // released.
    if (!buffer) {
        alSourcei(v->source, AL_BUFFER, 0);
        v->clip.reset();
        return;
    }
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    // The previous clip is let go only now, after its buffer was replaced on the source; released
    // earlier, it could expire while its buffer was still attached.
    v->clip = std::move(clip);
    alSourcef(v->source, AL_PITCH, ClampPitch(pitch));
    alSourcef(v->source, AL_GAIN, ClampVolume(volume));
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(v->source);
}

void OpenAlAudio::Stop(VoiceId id) {
    if (Voice* v = Find(id)) alSourceStop(v->source);
}

void OpenAlAudio::SetPaused(VoiceId id, bool paused) {
    Voice* v = Find(id);
    if (!v) return;
    // alSourcePlay restarts a source that is already playing and starts a stopped one, so resuming
    // acts only on a paused voice and pausing only on a playing one.
    ALint state = State(id);
    if (paused && state == AL_PLAYING) alSourcePause(v->source);
    if (!paused && state == AL_PAUSED) alSourcePlay(v->source);
}

void OpenAlAudio::SetPitch(VoiceId id, float pitch) {
    if (Voice* v = Find(id)) alSourcef(v->source, AL_PITCH, ClampPitch(pitch));
}
void OpenAlAudio::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) alSourcef(v->source, AL_GAIN, ClampVolume(volume));
}
void OpenAlAudio::SetLoop(VoiceId id, bool loop) {
    if (Voice* v = Find(id)) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// An unknown voice, or a context that cannot be made current, reads as stopped, so IsPlaying and
// IsPaused are then both false.
int OpenAlAudio::State(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return AL_STOPPED;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    return state;
}

bool OpenAlAudio::IsPlaying(VoiceId id) const {
    return State(id) == AL_PLAYING;
}
bool OpenAlAudio::IsPaused(VoiceId id) const {
    return State(id) == AL_PAUSED;
}

// Seconds into the clip, kept while paused; a voice that is stopped or was never started gives 0.
float OpenAlAudio::Position(VoiceId id) const {
    ALint state = State(id);
    if (state != AL_PLAYING && state != AL_PAUSED) return 0;
    ALfloat seconds = 0;
    alGetSourcef(Find(id)->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudio::Update(float) {
    // The device mixes on its own thread; here only buffers of clips no one holds are freed
    // (a voice holds its clip while the buffer is attached, so none of these is in use).
    if (!MakeCurrent()) return;
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            // erase returns the next entry, so the loop advances by hand only when nothing was
            // removed.
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

// `out` must have room for frames * channels_ samples: 480 stereo frames write 960 values. When
// frames is not positive or the context cannot be made current, it is left untouched.
void OpenAlAudio::Render(int16_t* out, int frames) {
    ZD_ASSERT(loopback_ && renderSamples_, "Render needs a loopback device");
    if (frames <= 0 || !MakeCurrent()) return;
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_)(Dev(device_), out, frames);
}

}  // namespace eng
