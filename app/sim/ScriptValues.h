#pragma once
// What a script reads and writes in the running game: plain members of Modules by name,
// preference keys, the text and the shown state of scene objects by name. Values are text,
// written as they print: numbers in decimal, flags true/false, lists joined with ";".

#include <string>
#include <string_view>

#include "app/sim/ScriptCommand.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace app::sim {

class ScriptValues {
public:
    // False, with the reason in `out`, when there is nothing to read (no object of that name,
    // an object without a text).
    static bool Get(const eng::World& world, const Expression& e, std::string& out);
    // Modules members and preference keys only; false with the reason in `why`.
    static bool Set(const Expression& e, std::string_view value, std::string& why);

    // The object of that name (or "a/b" path below it): the first shown one in hierarchy
    // order, else the first hidden one; nullptr when none exists.
    static eng::SceneObject* FindObject(const eng::World& world, std::string_view name);

    // A preference as text whatever type it was saved with; "" when the key is absent.
    static std::string PreferenceText(std::string_view key);
};

}  // namespace app::sim
