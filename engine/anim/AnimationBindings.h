#pragma once
// Setters for animated properties that the animation module does not know itself. A module
// that owns a colourable thing (an interface text or image, a drawn shape) registers a
// setter under "color"; a custom track names its own property ("fillAmount", ...). Every
// setter registered under a name is offered the value; each returns whether it applied.
//
// Register from a source file that is sure to be linked (the one holding the component's
// out-of-line functions), with a namespace-scope AnimationBindings::Registrar.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class SceneObject;

class AnimationBindings {
public:
    using Setter = std::function<bool(SceneObject& target, const Vec4& value)>;
    static constexpr std::string_view kColor = "color";

    static void Register(std::string_view property, Setter setter);
    // Offers the value to every setter of the property; true when one applied it.
    static bool Apply(std::string_view property, SceneObject& target, const Vec4& value);
    static bool Has(std::string_view property);

    struct Registrar {
        Registrar(std::string_view property, Setter setter) { Register(property, std::move(setter)); }
    };

    static Vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color ToColor(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
};

}  // namespace eng
