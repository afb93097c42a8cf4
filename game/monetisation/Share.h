#pragma once
// Sharing the game. The phone's share sheet takes three strings (title, subject, text); the
// desktop has no share sheet, so the same three strings go on the clipboard as one text and
// `note` says so in the player's language.

#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace zd {

class Share : public eng::Behaviour<Share> {
public:
    std::string share_title = "Zandeck";
    TextRef note;  // shown with "Copied to the clipboard" once the text is there

    void share_game();
    void CallShare();
    void CallShare(const std::string& title, const std::string& subject, const std::string& text);
    // The text the three strings make on the clipboard.
    static std::string ClipboardText(const std::string& title, const std::string& subject,
                                     const std::string& text);

    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
