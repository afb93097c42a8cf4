/*
 * Offers looks and clips by name to the rest of the game, on top of the shared catalogue. Build
 * and BuildFitted look the model up and copy it under a parent; BuildFitted then overwrites the
 * root's scale, turn and position to fill a given box. Names, Has and Bounds build nothing in the
 * world.
 */
#include "content/looks/Looks.h"

#include "content/looks/CharacterClips.h"
#include "content/looks/LookCatalog.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace zd {

namespace {

// Adds the warning for unknown names. Bounds asks the catalogue directly and so stays silent.
const LookModel* Find(std::string_view lookName) {
    const LookModel* model = LookCatalog::Shared().Find(lookName);
    if (!model) eng::Log::Warning("LOOKS: unknown look \"" + std::string(lookName) + "\"");
    return model;
}

}  // namespace

const std::vector<std::string>& Looks::Names() {
    return LookCatalog::Shared().Names();
}

bool Looks::Has(std::string_view lookName) {
    return LookCatalog::Shared().Has(lookName);
}

eng::SceneObject* Looks::Build(std::string_view lookName, eng::SceneObject& parent) {
    const LookModel* model = Find(lookName);
    return model ? model->Instantiate(parent) : nullptr;
}

eng::SceneObject* Looks::BuildFitted(std::string_view lookName, eng::SceneObject& parent, eng::Vec3 size,
                                     eng::Vec3 center, eng::Vec3 turn) {
    const LookModel* model = Find(lookName);
    if (!model) return nullptr;
    eng::SceneObject* root = model->Instantiate(parent);
    const eng::Quat q = eng::EulerToQuat(turn);
    const glm::mat3 r = glm::mat3_cast(q);
    // |r| maps the look's extents to the parent's axes; for quarter turns it only swaps them.
    glm::mat3 a;
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            a[c][k] = std::abs(r[c][k]);
    // Example: a look of (2, 1, 4) turned a quarter about y measures (4, 1, 2). Asked for size (8,
    // 0, 2), the zero becomes 1; turned back, the wish is (2, 1, 8) and the factor (1, 1, 2).
    const eng::Vec3 own = model->bounds.Size();
    const eng::Vec3 turned = a * own;
    eng::Vec3 want = size;
    for (int i = 0; i < 3; ++i)
        if (want[i] <= 0.0f) want[i] = turned[i];
    const eng::Vec3 wantOwn = glm::transpose(a) * want;
    eng::Vec3 factor(1.0f);
    // A flat look has no extent to divide by and keeps factor 1 on that axis.
    for (int i = 0; i < 3; ++i)
        if (own[i] > 1e-6f) factor[i] = wantOwn[i] / own[i];
    // The bounds already include the root's scale, so the factor multiplies it instead of
    // replacing it.
    root->SetLocalScale(model->root.scale * factor);
    root->SetLocalRotation(q);
    // Scaling and turning happen about the root's origin and shift the bounds' centre; subtracting
    // the shifted centre puts it on `center`. This needs r with its signs, not |r|.
    root->SetLocalPosition(center - r * (factor * model->bounds.Center()));
    return root;
}

LookBounds Looks::Bounds(std::string_view lookName) {
    const LookModel* model = LookCatalog::Shared().Find(lookName);
    return model ? model->bounds : LookBounds{};
}

std::string Looks::HeroLook(std::string_view idHero) {
    return "hero" + std::string(idHero);
}

std::string Looks::BoardLook(std::string_view idSkis) {
    return "hoverboard" + std::string(idSkis);
}

// Does not check the letter; outside A to Z the result is a name LetterLooks does not register.
std::string Looks::LetterLook(char letter) {
    return std::string("letter") + letter;
}

const ClipList& Looks::RunnerClips() {
    return CharacterClips::Runner();
}

const ClipList& Looks::PoliceClips() {
    return CharacterClips::Police();
}

void Looks::AddClips(eng::ClipPlayer& player, const ClipList& clips) {
    for (const auto& clip : clips)
        player.AddClip(clip);
}

}  // namespace zd
