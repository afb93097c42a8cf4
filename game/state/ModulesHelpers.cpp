/*
 * Each body here ignores its arguments, changes no state and returns a neutral value: an empty
 * pair, zero or a null pointer.
 */
#include "game/state/Modules.h"

// Bodies follow; these keep callers linking meanwhile.
namespace zd {

eng::Vec2 Modules::GetTimeItemUse(TypeItems) {
    return {};
}
// Zero comes back for any input, so a caller that divides by the result must check it first.
int Modules::SecondsToTimePerFrame(int) {
    return 0;
}
int Modules::IntParseFast(std::string_view) {
    return 0;
}
// The result is null even for a valid parent and name; callers must test it before use.
eng::SceneObject* Modules::GetChildGameObject(eng::SceneObject*, std::string_view) {
    return nullptr;
}
eng::SceneObject* Modules::SetModelUseItem(eng::SceneObject*, std::string_view, eng::SceneObject*,
                                           std::string_view, bool) {
    return nullptr;
}
void Modules::RemoveModelUseItem(eng::SceneObject*, std::string_view) {
}
eng::SceneObject* Modules::HideModelUseItem(eng::SceneObject*, std::string_view) {
    return nullptr;
}
void Modules::SetLayer(eng::SceneObject*, std::string_view, bool) {
}
void Modules::UpdateValueSensitivity() {
}
void Modules::SetAllowHoverbike(bool) {
}
void Modules::PlayAudioClipFree(const ClipPtr&, bool) {
}
void Modules::PlayAudioClipLoop(const ClipPtr&, eng::SceneObject*) {
}

}  // namespace zd
