// The five pages beside the main one: characters, results, shop, new best score and mystery
// box. Each is a container, hidden until opened, with a "MainCamera" child (the page's camera,
// which will carry the page's own component) and an interface whose buttons are named after
// the operations they stand for. Their behaviour comes with the pages themselves; until then
// the buttons are there without a binding.

#include <string>

#include "content/scene/SceneParts.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/ui/main/PageMainGame.h"

namespace zd::scene {

namespace {

struct PageButton {
    const char* operation;
    const char* label;
    Anchor anchor;
    eng::Vec2 at;
    eng::Vec2 size;
};

eng::SceneObject* Page(SceneKit& kit, const char* name, const char* title, eng::Color background,
                       std::initializer_list<PageButton> buttons) {
    eng::SceneObject* page = kit.World().CreateObject(name);
    eng::SceneObject* camera = kit.Empty("MainCamera", page, {0, 2.5f, -7});
    camera->tag = "MainCamera";
    camera->SetLocalEuler({8, 0, 0});
    camera->AddConfigured<eng::Camera>([&](eng::Camera& c) {
        c.background = background;
        c.cullingMask = eng::kAllLayers & ~eng::Layers::Mask({"UI"});
    });
    const std::string_view prefix = "Contain";
    eng::SceneObject* canvas = kit.Canvas("Canvas" + std::string(name).substr(prefix.size()), page, 0);
    kit.TextRect("TextTitle", canvas, Anchor::Top(), {0, -60}, {900, 120}, title, 72, true);
    for (const PageButton& b : buttons) {
        // A button without a label is a tap area over the whole page.
        const eng::Color color = *b.label ? eng::Color{0.2f, 0.55f, 0.95f, 1} : eng::Color{1, 1, 1, 0};
        kit.Button(b.operation, canvas, b.anchor, b.at, b.size, nullptr, {}, b.label, color);
    }
    page->SetShown(false);
    return page;
}

}  // namespace

void BuildPageObjects(SceneKit& kit, SceneParts& parts) {
    PageMainGame& page = *parts.page;
    const eng::Vec2 wide{300, 130};
    page.containHeroConstruct =
        Page(kit, "ContainHeroConstruct", "CHARACTERS", {0.25f, 0.3f, 0.45f, 1},
             {{"ButtonBuyHeroClick", "CHARACTERS", Anchor::Top(), {-200, -220}, {380, 110}},
              {"ButtonBuySkisClick", "HOVERBOARDS", Anchor::Top(), {200, -220}, {380, 110}},
              {"ButtonCoinHeroClick", "SELECT", Anchor::Bottom(), {0, 260}, {420, 130}},
              {"ButtonCoinSkisClick", "SELECT", Anchor::Bottom(), {0, 420}, {420, 130}},
              {"ButtonGoHomeClick", "HOME", Anchor::Bottom(), {-350, 60}, wide},
              {"ButtonRankClick", "TOP RUN", Anchor::Bottom(), {0, 60}, wide},
              {"ButtonPlayClick", "PLAY", Anchor::Bottom(), {350, 60}, wide}});
    page.containAchievement = Page(kit, "ContainAchievement", "RESULTS", {0.2f, 0.25f, 0.4f, 1},
                                   {{"ButtonTopWorldClick", "WORLD", Anchor::Top(), {-330, -220}, wide},
                                    {"ButtonTopCountryClick", "COUNTRY", Anchor::Top(), {0, -220}, wide},
                                    {"ButtonTopMultiplayerClick", "ONLINE", Anchor::Top(), {330, -220}, wide},
                                    {"ButtonGoHomeClick", "HOME", Anchor::Bottom(), {-350, 60}, wide},
                                    {"ButtonShopClick", "SHOP", Anchor::Bottom(), {0, 60}, wide},
                                    {"ButtonPlayClick", "PLAY", Anchor::Bottom(), {350, 60}, wide}});
    page.containShopItem = Page(kit, "ContainShopItem", "SHOP", {0.3f, 0.25f, 0.4f, 1},
                                {{"ButtonBuyItemClick", "ITEMS", Anchor::Top(), {-200, -220}, {380, 110}},
                                 {"ButtonUpgradesClick", "UPGRADES", Anchor::Top(), {200, -220}, {380, 110}},
                                 {"ButtonGoHomeClick", "HOME", Anchor::Bottom(), {-350, 60}, wide},
                                 {"ButtonRankClick", "TOP RUN", Anchor::Bottom(), {0, 60}, wide},
                                 {"ButtonPlayClick", "PLAY", Anchor::Bottom(), {350, 60}, wide}});
    page.containHighScore = Page(kit, "ContainHighScore", "NEW HIGH SCORE", {0.35f, 0.2f, 0.3f, 1},
                                 {{"TapToContinue", "", Anchor::Stretch(), {0, 0}, {0, 0}}});
    page.containOpenBox = Page(kit, "ContainOpenBox", "MYSTERY BOX", {0.3f, 0.2f, 0.35f, 1},
                               {{"TapScene", "", Anchor::Stretch(), {0, 0}, {0, 0}}});
}

}  // namespace zd::scene
