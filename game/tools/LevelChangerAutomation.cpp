/*
 * Swaps the placeholders in a level piece for copies of template objects, and hides balloon
 * previews whenever the piece is shown. GetListsFilled collects the objects whose names are in the
 * placeholder table, and ReplaceIt then looks up a template for each and has Replace_This build
 * the copy, so the collecting has to come first. AllObjs and AllReplacements run in parallel: the
 * same index holds a placeholder and its replacement.
 */
#include "game/tools/LevelChangerAutomation.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/UiRect.h"

namespace zd {

// Maps exact, case-sensitive object names to template fields. The entries are member pointers, so
// one static table serves every instance, each reading its own templates. A new entry also needs
// the array size raised here and in the declaration.
const std::array<LevelChangerAutomation::Placeholder, 35>& LevelChangerAutomation::Placeholders() {
    using L = LevelChangerAutomation;
    static const std::array<Placeholder, 35> table{{
        {"Train_Blue_Head", &L::Train_Blue_Head_Obj},
        {"Train_Blue", &L::Train_Blue_Obj},
        {"Ramp_Train", &L::Ramp_Train_Obj},
        {"Train_Red_Head", &L::Train_Red_Head_Obj},
        {"Train_Red", &L::Train_Red_Obj},
        {"Barrier_1", &L::Barrier_1_Obj},
        {"Obstacle_01", &L::Obstacle_01_Obj},
        {"Obstacle_03", &L::Obstacle_03_Obj},
        {"Barrier_2", &L::Barrier_2_obj},
        {"Barrier_2_Light", &L::Barrier_2_Light_Obj},
        {"ChestBox", &L::ChestBox_Obj},
        {"ScoreDouble", &L::ScoreDouble_Obj},
        {"Trampoline", &L::Trampoline_Obj},
        {"MAGNET", &L::MAGNET_Obj},
        {"Obstacle_02", &L::Obstacle_02_Obj},
        {"SneakerFull", &L::SneakerFull_Obj},
        {"JETPACK", &L::JETPACK_Obj},
        {"Key", &L::Key_Obj},
        {"HOVERBIKE", &L::HOVERBIKE_Obj},
        {"Second_Path", &L::Second_Path_Obj},
        {"Light", &L::Light_Obj},
        {"Obstacle_Bonus", &L::Obstacle_Bonus_Obj},
        {"Pillar", &L::Pillar_Obj},
        {"WalkRight", &L::WalkRight_Obj},
        {"WalkLeft", &L::WalkLeft_Obj},
        {"Guillotine", &L::Guillotine_Obj},
        {"ItemBalloone", &L::ItemBalloone_Obj},
        {"HOVERBOARD", &L::HOVERBOARD_Obj},
        {"Ramp", &L::Ramp_Obj},
        {"bus_01", &L::bus_01_Obj},
        {"bus_02", &L::bus_02_Obj},
        {"statue_jumper", &L::statue_jumper_Obj},
        {"Bonus_Road_01", &L::Bonus_Road_01_Obj},
        {"Bonus_Road_02", &L::Bonus_Road_02_Obj},
        {"Bonus_Road_03", &L::Bonus_Road_03_Obj},
    }};
    return table;
}

// Null means the name is not in the table. A non-null result may still point at an empty
// reference, which the caller has to test.
LevelChangerAutomation::ObjectRef* LevelChangerAutomation::TemplateFor(std::string_view placeholderName) {
    for (const auto& p : Placeholders())
        if (p.name == placeholderName) return &(this->*p.field);
    return nullptr;
}

void LevelChangerAutomation::OnShow() {
    GetBalooneDeleted(&Object());
}

// Searches the whole tree, including below a match. The collider is switched off on the matching
// object alone, the mesh shapes in its entire subtree.
void LevelChangerAutomation::GetBalooneDeleted(eng::SceneObject* object) {
    if (!object) return;
    if (object->name == "PreBalloone") {
        if (auto* collider = object->GetComponent<eng::Collider>()) collider->SetEnabled(false);
        CheCkSKinnedMeshRendere(object);
    }
    for (eng::SceneObject* child : object->Children())
        GetBalooneDeleted(child);
}

void LevelChangerAutomation::CheCkSKinnedMeshRendere(eng::SceneObject* object) {
    if (!object) return;
    // Runs each time a piece is shown: the components are walked in place, not listed.
    for (const auto& component : object->Components())
        if (auto* shape = dynamic_cast<eng::MeshShape*>(component.get())) shape->SetEnabled(false);
    for (eng::SceneObject* child : object->Children())
        CheCkSKinnedMeshRendere(child);
}

// Adds to AllObjs without clearing it, so a second scan of the same tree lists its objects twice.
// Children of a match are scanned too.
void LevelChangerAutomation::GetListsFilled(eng::SceneObject* root) {
    if (!root) return;
    for (const auto& p : Placeholders())
        if (p.name == root->name) {
            AllObjs.emplace_back(root);
            break;
        }
    for (eng::SceneObject* child : root->Children())
        GetListsFilled(child);
}

void LevelChangerAutomation::ReplaceIt() {
    // Every slot starts empty and stays so when the placeholder is gone, its name is unknown or
    // its template is unset, which keeps the indices aligned with AllObjs.
    AllReplacements.assign(AllObjs.size(), ObjectRef());
    for (size_t i = 0; i < AllObjs.size(); ++i) {
        eng::SceneObject* old = AllObjs[i].Get();
        if (!old) continue;
        ObjectRef* field = TemplateFor(old->name);
        if (!field || !*field) continue;
        AllReplacements[i] = Replace_This(old, field->Get());
    }
}

eng::SceneObject* LevelChangerAutomation::Replace_This(eng::SceneObject* old, eng::SceneObject* tmpl) {
    eng::World& world = old->GetWorld();
    eng::World::BuildScope scope(world);
    eng::SceneObject* clone = world.Clone(*tmpl);
    clone->name = old->name;
    clone->SetShown(old->ShownSelf());  // templates are kept hidden; the copy shows as the placeholder did
    // The new suffix takes the old object out of the name table, so another ReplaceIt passes over
    // it. The clone must take the name before this line.
    old->name += "_OLD";
    old->SetShown(false);
    // The placeholder's behaviour comes along; how it looked, was laid out or animated does not.
    for (const auto& component : old->Components()) {
        const eng::Component* c = component.get();
        // Look and placement are skipped because the clone already has the template's own.
        if (c->IsDestroyPending() || IsLookOrPlacement(*c)) continue;
        clone->AddComponentCopy(*c);
    }
    clone->SetParent(old->Parent(), false);
    // These values are relative to the parent, so they are copied once the clone hangs under the
    // same parent as the placeholder.
    clone->SetLocalPosition(old->LocalPosition());
    clone->SetLocalRotation(old->LocalRotation());
    clone->SetLocalScale(old->LocalScale());
    // The names carry the suffix added above. The placement just copied is overridden: x comes
    // from this object, z from the placeholder, and its z scale serves both y and z, so a scale of
    // (2, 3, 5) gives (0.76, 5, 5). A bus placeholder is destroyed, while other placeholders stay
    // in the scene hidden.
    if (old->name == "bus_01_OLD" || old->name == "bus_02_OLD") {
        // Buses stand in the middle at their roof height, turned and scaled as their model needs.
        const eng::Vec3 scale = old->LocalScale();
        clone->SetEuler({-90, 0, 180});
        clone->SetLocalPosition({Object().LocalPosition().x, 4.08f, old->LocalPosition().z});
        clone->SetLocalScale({0.76f, scale.z, scale.z});
        world.Destroy(old);
    }
    return clone;
}

// The casts also match derived classes, so a new kind of mesh shape is left out of the copying
// without a change here.
bool LevelChangerAutomation::IsLookOrPlacement(const eng::Component& c) {
    // A clip player is the placeholder's animation; a state machine is behaviour and goes along.
    return dynamic_cast<const eng::MeshShape*>(&c) || dynamic_cast<const eng::UiRect*>(&c) ||
           dynamic_cast<const eng::ClipPlayer*>(&c);
}

}  // namespace zd
