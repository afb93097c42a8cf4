/*
 * Animates the loading label with a delayed call that schedules itself again after each tick.
 */
#include "game/ui/pages/TextLoading.h"

#include "engine/ui/Text.h"
#include "game/ui/main/LocalText.h"

namespace zd {

void TextLoading::CallStart() {
    textLoading = LocalText(AllLanguages::topLoading);
    // Without this, a second start would leave two chains of ticks running and the dots would
    // advance too fast.
    CancelCall("UpdateText");
    countDot = 0;
    CallAfter("UpdateText", kFirstTick, [this] { UpdateText(); });
}

void TextLoading::UpdateText() {
    // Cycles through 1, 2, 3 and 0 dots.
    countDot = (countDot + 1) % 4;
    if (auto* text = GetComponent<eng::Text>())
        text->text = textLoading + std::string(static_cast<size_t>(countDot), '.');
    CallAfter("UpdateText", kTick, [this] { UpdateText(); });
}

bool TextLoading::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "CallStart") return false;
    CallStart();
    return true;
}

}  // namespace zd
