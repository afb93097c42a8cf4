#pragma once
// The system clipboard for text. Without a back end (headless runs, tests) the text is only
// kept here, so a test can read what would have been copied; the desktop installs the
// window system's clipboard (engine/desktop/SdlClipboard.h).

#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Clipboard {
public:
    using Writer = std::function<bool(const std::string&)>;
    // True when the text reached the clipboard (always, without a back end).
    static bool SetText(std::string_view text);
    static const std::string& LastText();
    // nullptr goes back to keeping the text only.
    static void Use(Writer writer);
};

}  // namespace eng
