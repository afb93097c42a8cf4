#pragma once
// The two pages that spend coins, built on the containers BuildPageObjects makes: the shop
// (ShopPageObjects.cpp) and the characters and hoverboards page (HeroPageObjects.cpp).

#include "content/scene/SceneParts.h"

namespace zd::scene {

void SetUpShopPage(SceneKit& kit, eng::SceneObject* root);
void SetUpCharactersPage(SceneKit& kit, SceneParts& parts, eng::SceneObject* root);

// The page's interface (its child whose name starts with "Canvas").
eng::SceneObject* PageCanvas(eng::SceneObject* page);
// A total of what the player owns with its icon, in a top corner (coins right, keys left).
eng::Text* CornerCount(SceneKit& kit, eng::SceneObject* canvas, const char* name, const char* icon,
                       bool right);
// The not-enough-coins panel over a page, closed by its "OKAY" button; hidden until shown.
eng::SceneObject* NotEnoughCoinsPanel(SceneKit& kit, eng::SceneObject* canvas, const char* name,
                                      eng::Component* page);

}  // namespace zd::scene
