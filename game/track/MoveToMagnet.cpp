#include "game/track/MoveToMagnet.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"

namespace zd {

void MoveToMagnet::OnStart() {
    eng::SceneObject& coin = Object();
    oldParent = coin.Parent();
    // Off the moving track, so that only the pull moves it.
    coin.SetParent(nullptr, true);
    SetCollidersEnabled(false);
}

// Walks the components in place: a list made here would be a heap allocation for every
// coin a magnet pulls.
void MoveToMagnet::SetCollidersEnabled(bool enabled) {
    const auto& components = Object().Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* c = eng::detail::ComponentAs<eng::Collider>(components[i].get())) c->SetEnabled(enabled);
}

void MoveToMagnet::OnPhysicsStep() {
    if (released_) return;
    eng::SceneObject* target = myMagnet.Get();
    if (!target || Modules::statusGame == StatusGame::over) {
        DestroyMe();
        return;
    }
    eng::SceneObject& coin = Object();
    const eng::Vec3 to = target->Position() - coin.Position();
    if (glm::length(to) > radiusEnd) {
        // A fixed distance per physics step along the coin's own forward axis, once turned
        // to face the target.
        coin.SetRotation(glm::quatLookAtLH(glm::normalize(to), eng::Vec3(0.0f, 1.0f, 0.0f)));
        coin.Translate(coin.Forward() * speedMove);
        return;
    }
    if (eng::SceneObject* pool = Modules::poolOthers.Get()) {
        if (auto* effects = pool->GetComponent<HighItemsController>())
            effects->PlayEffectEatCoins(coin.Position());
    }
    Modules::coinPlayer += 1;
    if (Modules::textCoinPlay) Modules::textCoinPlay->text = std::to_string(Modules::coinPlayer);
    DestroyMe();
}

void MoveToMagnet::DestroyMe() {
    if (released_) return;
    released_ = true;
    eng::SceneObject& coin = Object();
    coin.SetParent(oldParent.Get(), true);
    SetCollidersEnabled(true);
    if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
    coin.SetShown(false);
    GetWorld().Destroy(this);
}

}  // namespace zd
