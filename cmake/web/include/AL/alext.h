#pragma once
// The browser build's stand-in for OpenAL Soft's extension header, which emscripten's OpenAL
// (Web Audio) does not ship: the loopback extension's names, so the desktop's audio back end
// builds unchanged. Emscripten does not offer the extension, so OpenLoopback finds it absent.
#include <AL/al.h>
#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_SHORT_SOFT 0x1402
#define ALC_MONO_SOFT 0x1500
#define ALC_STEREO_SOFT 0x1501

typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar*);
typedef ALCboolean (*LPALCISRENDERFORMATSUPPORTEDSOFT)(ALCdevice*, ALCsizei, ALCenum, ALCenum);
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice*, ALCvoid*, ALCsizei);
