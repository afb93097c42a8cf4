/*
 * Turns a script's expressions into text read from the running game, and writes text back to
 * Modules members and preferences. Get chooses by the expression's source: a member by name, a
 * preference through PreferenceText, or a scene object through FindObject. Set takes only the
 * first two; for a preference it converts the text to the type the key already has and then saves
 * the store. Both answer with a bool and use the caller's string for the reason when something is
 * refused.
 */
#include "app/sim/ScriptValues.h"

#include <charconv>
#include <climits>

#include "app/sim/Cat.h"
#include "app/sim/ScriptReader.h"
#include "engine/core/FloatChars.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/state/ModulesFields.h"

namespace app::sim {

namespace {

// The string is built from the range up to `end`, so no terminating zero is needed. A failed
// conversion reads as nan.
std::string FloatText(float v) {
    char buffer[64];
    auto [end, ec] = eng::ToChars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

// Depth first, the object before its children, as the hierarchy lists them.
eng::SceneObject* FindIn(eng::SceneObject* o, std::string_view name, bool shownOnly) {
    // An object about to be destroyed is passed over together with its whole subtree, in both
    // kinds of search.
    if (o->IsDestroyPending()) return nullptr;
    if (o->name == name && (!shownOnly || o->IsShown())) return o;
    // A shown-only search does not go below a hidden object; the other kind goes on into its
    // children.
    if (shownOnly && !o->IsShown()) return nullptr;
    for (eng::SceneObject* child : o->Children())
        if (eng::SceneObject* found = FindIn(child, name, shownOnly)) return found;
    return nullptr;
}

// Roots are searched one after another, so a match deep under the first root wins over a second
// root of that very name.
eng::SceneObject* FindByName(const eng::World& world, std::string_view name, bool shownOnly) {
    for (eng::SceneObject* root : world.Roots())
        if (eng::SceneObject* found = FindIn(root, name, shownOnly)) return found;
    return nullptr;
}

enum class PrefType { none, integer, real, text };

// The key test comes first because an absent key would give back every fallback and pass for text.
// A stored whole number 5 answers 5 twice and is an integer; a stored text answers INT_MIN and
// INT_MAX, then -1 and 1, and so ends up as text.
PrefType TypeOf(std::string_view key) {
    if (!eng::Preferences::HasKey(key)) return PrefType::none;
    // A getter answers its fallback for a value of another type: two fallbacks tell them apart.
    if (eng::Preferences::GetInt(key, INT_MIN) == eng::Preferences::GetInt(key, INT_MAX))
        return PrefType::integer;
    if (eng::Preferences::GetFloat(key, -1.0f) == eng::Preferences::GetFloat(key, 1.0f))
        return PrefType::real;
    return PrefType::text;
}

}  // namespace

eng::SceneObject* ScriptValues::FindObject(const eng::World& world, std::string_view name) {
    const size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    // For Panel/Title/Label, Panel is looked up and the rest goes to FindChild. If the shown Panel
    // lacks that child, the second pass takes the first Panel in any state. Only one match per
    // pass is tried, and whether the child itself is shown is not checked here.
    for (bool shownOnly : {true, false}) {
        eng::SceneObject* o = FindByName(world, first, shownOnly);
        if (!o) continue;
        if (slash == std::string_view::npos) return o;
        if (eng::SceneObject* below = o->FindChild(name.substr(slash + 1))) return below;
    }
    return nullptr;
}

// Each type needs its own getter, since another one would answer its fallback. An absent key and a
// saved empty text read the same.
std::string ScriptValues::PreferenceText(std::string_view key) {
    switch (TypeOf(key)) {
        case PrefType::none:
            return "";
        case PrefType::integer:
            return std::to_string(eng::Preferences::GetInt(key));
        case PrefType::real:
            return FloatText(eng::Preferences::GetFloat(key));
        case PrefType::text:
            break;
    }
    return eng::Preferences::GetString(key);
}

bool ScriptValues::Get(const eng::World& world, const Expression& e, std::string& out) {
    switch (e.source) {
        case Expression::Source::modules:
            if (zd::GetModulesField(e.name, out)) return true;
            out = Cat({"Modules has no plain member \"", e.name, "\""});
            return false;
        case Expression::Source::pref:
            out = PreferenceText(e.name);
            return true;
        case Expression::Source::shown: {
            const eng::SceneObject* o = FindObject(world, e.name);
            // A missing object counts as not shown instead of failing, so a script can wait for
            // something not yet made or already gone.
            out = o && o->IsShown() ? "true" : "false";
            return true;
        }
        case Expression::Source::text: {
            const eng::SceneObject* o = FindObject(world, e.name);
            if (!o) {
                out = Cat({"no object is named \"", e.name, "\""});
                return false;
            }
            const auto* text = o->GetComponent<eng::Text>();
            if (!text) {
                out = Cat({"\"", e.name, "\" has no text"});
                return false;
            }
            out = text->text;
            return true;
        }
    }
    // Reached only with a source outside the cases above; `out` is then left as it was.
    return false;
}

bool ScriptValues::Set(const Expression& e, std::string_view value, std::string& why) {
    if (e.source == Expression::Source::modules) {
        // Members return here, so the save at the end runs only for preferences.
        if (zd::SetModulesField(e.name, value)) return true;
        why = Cat({"\"", value, "\" is not a value Modules.", e.name, " can take"});
        return false;
    }
    if (e.source != Expression::Source::pref) {
        why = "only Modules.MEMBER and pref:KEY can be set";
        return false;
    }
    // A key keeps the type it was saved with; a new key is a whole number when the value is
    // one (as the game keeps its integer preferences, the language among them), else text.
    double number = 0;
    const bool isNumber = ScriptReader::ParseNumber(value, number);
    int whole = 0;
    // The whole text must be used up and fit an int: 12 is whole, while 12a, 2.5, 99999999999 and
    // an empty value are not.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), whole);
    const bool isWhole = ec == std::errc() && end == value.data() + value.size();
    PrefType type = TypeOf(e.name);
    // A new key given 7 becomes an integer, and one given 2.5 becomes text, not a real.
    if (type == PrefType::none) type = isWhole ? PrefType::integer : PrefType::text;
    switch (type) {
        case PrefType::integer:
            // A mismatch is refused before anything is written, so the key keeps its old value and
            // type.
            if (!isWhole) {
                why = Cat({"pref:", e.name, " holds a whole number; \"", value, "\" is not one"});
                return false;
            }
            eng::Preferences::SetInt(e.name, whole);
            break;
        case PrefType::real:
            if (!isNumber) {
                why = Cat({"pref:", e.name, " holds a number; \"", value, "\" is not one"});
                return false;
            }
            eng::Preferences::SetFloat(e.name, static_cast<float>(number));
            break;
        case PrefType::none:
        case PrefType::text:
            eng::Preferences::SetString(e.name, value);
            break;
    }
    // What a script sets is on disk, as if the player's game had saved it.
    if (!eng::Preferences::Save()) {
        // Nothing is rolled back: the new value has already been handed to the store.
        why = "the preference store could not be written";
        return false;
    }
    return true;
}

}  // namespace app::sim
