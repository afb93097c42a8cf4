/*
 * Keeps one process-wide table from property name to a list of setters, which Register fills and
 * Apply runs through in registration order.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>

namespace eng {

namespace {
// Built on first use: registrars in other source files may run before anything here.
std::map<std::string, std::vector<AnimationBindings::Setter>, std::less<>>& Table() {
    static std::map<std::string, std::vector<AnimationBindings::Setter>, std::less<>> table;
    return table;
}
}  // namespace

void AnimationBindings::Register(std::string_view property, Setter setter) {
    // An empty std::function would throw when Apply called it.
    if (!setter) return;
    auto& table = Table();
    auto it = table.find(property);
    if (it == table.end()) it = table.emplace(std::string(property), std::vector<Setter>{}).first;
    it->second.push_back(std::move(setter));
}

bool AnimationBindings::Apply(std::string_view property, SceneObject& target, const Vec4& value) {
    auto& table = Table();
    auto it = table.find(property);
    if (it == table.end()) return false;
    bool applied = false;
    for (auto& setter : it->second)
        applied = setter(target, value) || applied;
    return applied;
}

bool AnimationBindings::Has(std::string_view property) {
    return Table().contains(property);
}

}  // namespace eng
