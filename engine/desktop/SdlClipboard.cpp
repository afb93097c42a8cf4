/*
 * Routes Clipboard text to SDL, turning SDL_SetClipboardText's zero-for-success into true; a
 * refusal is logged with SDL's error and returns false.
 */
#include "engine/desktop/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/device/Clipboard.h"

namespace eng {

void InstallSdlClipboard() {
    Clipboard::Use([](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        Log::Warning(std::string("DEVICE: the clipboard refused the text: ") + SDL_GetError());
        return false;
    });
}

}  // namespace eng
