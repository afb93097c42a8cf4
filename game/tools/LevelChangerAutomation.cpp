#include "game/tools/LevelChangerAutomation.h"

namespace zd {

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

LevelChangerAutomation::ObjectRef* LevelChangerAutomation::TemplateFor(std::string_view placeholderName) {
    for (const auto& p : Placeholders())
        if (p.name == placeholderName) return &(this->*p.field);
    return nullptr;
}

void LevelChangerAutomation::GetBalooneDeleted(eng::SceneObject*) {
}
void LevelChangerAutomation::GetListsFilled(eng::SceneObject*) {
}
void LevelChangerAutomation::ReplaceIt() {
}
eng::SceneObject* LevelChangerAutomation::Replace_This(eng::SceneObject*, eng::SceneObject*) {
    return nullptr;
}
void LevelChangerAutomation::CheCkSKinnedMeshRendere(eng::SceneObject*) {
}
void LevelChangerAutomation::OnShow() {
}

}  // namespace zd
