/*
 * Tints two shared materials for a win or a loss, so whatever else holds them changes colour too.
 */
#include "game/ui/pages/ColorBGWinLose.h"

#include "engine/render/Material.h"

namespace zd {

void ColorBGWinLose::SetColor(bool winStatus) {
    if (matBackground) matBackground->color = winStatus ? winBackground : loseBackground;
    if (matGlow) matGlow->color = winStatus ? winGlow : loseGlow;
}

bool ColorBGWinLose::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name != "SetColor") return false;
    const bool* win = std::get_if<bool>(&value);
    // A message that carries no bool counts as a loss.
    SetColor(win && *win);
    return true;
}

}  // namespace zd
