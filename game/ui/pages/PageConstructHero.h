#pragma once
// The character and hoverboard page. For now it is a page one can leave: its navigation
// buttons work; choosing, buying and previewing characters and boards come with the page's
// own work (its buttons are in the scene, waiting).

#include "engine/core/Component.h"

namespace zd {

class PageConstructHero : public eng::Behaviour<PageConstructHero> {
public:
    // Opened from the main page or another page, after its container is shown.
    void CallStart();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

    // "CallStart" and the button operations by name.
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
