#pragma once
// On a track-piece template. At run time it neutralises balloon placeholders ("PreBalloone")
// when shown. Its other operations are authoring work, run by hand (the `zandeck level`
// command): collect the placeholder objects of a piece by name and replace each with a copy
// of its final model, keeping the placeholder's place in the hierarchy, its local placement
// and its extra behaviour components.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zd {

class LevelChangerAutomation : public eng::Behaviour<LevelChangerAutomation> {
public:
    using ObjectRef = eng::Ref<eng::SceneObject>;

    std::vector<ObjectRef> AllObjs;
    // After ReplaceIt: the replacement of each entry of AllObjs (empty where none was made).
    std::vector<ObjectRef> AllReplacements;
    // One final model per placeholder name, the name with "_Obj" appended.
    ObjectRef Train_Blue_Head_Obj, Train_Blue_Obj, Train_Red_Head_Obj, Train_Red_Obj, Ramp_Train_Obj;
    ObjectRef Barrier_1_Obj, Obstacle_01_Obj, Obstacle_03_Obj, Barrier_2_obj, Barrier_2_Light_Obj;
    ObjectRef ChestBox_Obj, ScoreDouble_Obj, Trampoline_Obj, MAGNET_Obj, Obstacle_02_Obj;
    ObjectRef SneakerFull_Obj, JETPACK_Obj, Key_Obj, HOVERBIKE_Obj, Second_Path_Obj, Light_Obj;
    ObjectRef Obstacle_Bonus_Obj, Pillar_Obj, WalkRight_Obj, WalkLeft_Obj, Guillotine_Obj;
    ObjectRef ItemBalloone_Obj, HOVERBOARD_Obj, Ramp_Obj, bus_01_Obj, bus_02_Obj, statue_jumper_Obj;
    ObjectRef Bonus_Road_01_Obj, Bonus_Road_02_Obj, Bonus_Road_03_Obj;

    struct Placeholder {
        std::string_view name;
        ObjectRef LevelChangerAutomation::*field;
    };
    // The recognised placeholder names, in the order of their replacement cases.
    static const std::array<Placeholder, 35>& Placeholders();
    // The template field for a placeholder name; nullptr when the name is not one.
    ObjectRef* TemplateFor(std::string_view placeholderName);

    // Run time: disables the collider and the drawn shapes of every "PreBalloone" below `object`.
    void GetBalooneDeleted(eng::SceneObject* object);
    // Appends every placeholder below `root` (depth first) to AllObjs.
    void GetListsFilled(eng::SceneObject* root);
    // Replaces every collected placeholder whose template is set.
    void ReplaceIt();
    // Returns the replacement.
    eng::SceneObject* Replace_This(eng::SceneObject* old, eng::SceneObject* tmpl);
    void CheCkSKinnedMeshRendere(eng::SceneObject* object);
    void Old() {}
    void Debugs() {}

    void OnShow() override;

private:
    // Components a replacement does not take over: how the placeholder looked, was laid out
    // or animated.
    static bool IsLookOrPlacement(const eng::Component& c);
};

}  // namespace zd
