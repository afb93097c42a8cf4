#include "game/monetisation/Share.h"

#include "engine/core/Log.h"
#include "engine/device/Clipboard.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "game/monetisation/links.h"

namespace zd {

namespace {

constexpr const char* kCopied = "Copied to the clipboard";

}  // namespace

std::string Share::ClipboardText(const std::string& title, const std::string& subject,
                                 const std::string& text) {
    return title + "\n" + subject + "\n" + text;
}

void Share::share_game() {
    CallShare();
}

void Share::CallShare() {
    CallShare(share_title, "Real awesome game", "Try this game as a challenge " + links::rate_us_link);
}

void Share::CallShare(const std::string& title, const std::string& subject, const std::string& text) {
    eng::Log::Info("share call start");
    const bool copied = eng::Clipboard::SetText(ClipboardText(title, subject, text));
    eng::Log::Info("share call end");
    eng::Text* shown = note.Get();
    if (!shown || !copied) return;
    Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
    shown->text = manager ? manager->GetText(kCopied) : kCopied;
    shown->Object().SetShown(true);
}

bool Share::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "share_game" && name != "CallShare") return false;
    share_game();
    return true;
}

}  // namespace zd
