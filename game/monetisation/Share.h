#pragma once
// Sharing the game. The phone's share sheet takes three strings (title, subject, text); the
// desktop has no share sheet, so the same three strings go on the clipboard as one text and
// `note` says so in the player's language. The share invitation promises a character for a
// share: the first share that goes through unlocks the next locked character once
// (`Modules.bonusFacebook` "Yes", saved) and shows it on `bonus_panel`.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/state/Modules.h"

namespace zd {

class Share : public eng::Behaviour<Share> {
public:
    std::string share_title = "Zandeck";
    TextRef note;                     // shown with "Copied to the clipboard" once the text is there
    ObjectRef bonus_panel;            // shown when the share unlocked a character
    eng::Ref<eng::Image> bonus_icon;  // that character's picture
    TextRef bonus_text;               // "UNLOCKED", in the interface language

    void share_game();
    // True when the text reached the clipboard.
    bool CallShare();
    bool CallShare(const std::string& title, const std::string& subject, const std::string& text);
    // The share reward, once: the first character template (in the scene's order) the player
    // does not own is unlocked and saved, and "Yes" recorded. Nullptr when it was given
    // before or every character is owned already.
    static eng::SceneObject* GrantShareBonus();
    // The text the three strings make on the clipboard.
    static std::string ClipboardText(const std::string& title, const std::string& subject,
                                     const std::string& text);

    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
