/*
 * Keeps one index as the chosen tab and repaints the whole row from it. Starting, showing and
 * selecting all end in Refresh, which sets colour and scale on both chosen and other tabs, so no
 * earlier look has to be undone.
 */
#include "game/ui/pages/TabGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace zd {

void TabGroup::OnStart() {
    Refresh();
}

void TabGroup::OnShow() {
    Refresh();
}

void TabGroup::Select(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    selected = index;
    Refresh();
}

void TabGroup::Refresh() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        eng::SceneObject* tab = tabs[i].Get();
        // A reference may be empty; the other tabs keep their indexes.
        if (!tab) continue;
        const bool chosen = static_cast<int>(i) == selected;
        if (auto* button = tab->GetComponent<eng::Button>())
            button->normalColor = chosen ? chosenColor : otherColor;
        // The chosen tab sits a little forward, so the choice reads at a glance.
        const float scale = chosen ? 1.08f : 1.0f;
        tab->SetLocalScale({scale, scale, 1});
    }
}

bool TabGroup::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name != "Select" && name != "TabGroup.Select") return false;
    // A value that is not an int leaves the choice alone, yet the message still counts as handled.
    if (const int* index = std::get_if<int>(&value)) Select(*index);
    return true;
}

}  // namespace zd
