/*
 * Serves text reads and writes of the static members of Modules through a table built once from
 * the member list in ModulesMembers.inc. A read goes from name lookup to the entry's getter and a
 * ToText overload; a write goes through the setter to Assign and FromText. The member's type picks
 * the overload at compile time, so a new member type needs both a ToText and a FromText. The
 * parsers fill a local first and store it only on success, which keeps a rejected write from half
 * changing a member.
 */
#include "game/state/ModulesFields.h"

#include <charconv>
#include <functional>
#include <system_error>

#include "engine/core/FloatChars.h"
#include "game/state/Modules.h"

namespace zd {
namespace {

// --- Text forms of the value types

std::string ToText(int v) {
    return std::to_string(v);
}
std::string ToText(float v) {
    char buf[32];
    auto r = eng::ToChars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
std::string ToText(bool v) {
    return v ? "true" : "false";
}
std::string ToText(const std::string& v) {
    return v;
}
std::string ToText(StatusGame v) {
    return std::to_string(static_cast<int>(v));
}
std::string ToText(eng::Vec2 v) {
    return ToText(v.x) + ";" + ToText(v.y);
}
std::string ToText(const eng::Color& c) {
    return ToText(c.r) + ";" + ToText(c.g) + ";" + ToText(c.b) + ";" + ToText(c.a);
}
template <class T>
std::string ToText(const std::vector<T>& list) {
    // The separator goes before each element but the first, so {1, 2, 3} gives "1;2;3" and an
    // empty list gives "".
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ';';
        out += ToText(list[i]);
    }
    return out;
}

// Keeps empty pieces: "1;;3" gives "1", "", "3", and "" gives one empty part. The parts are views
// into the caller's text, which must outlive them.
std::vector<std::string_view> SplitText(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(';', from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

template <class N>
bool ParseNumber(std::string_view text, N& out) {
    N v{};
    auto r = eng::FromChars(text.data(), text.data() + text.size(), v);
    // The number must use up the whole text, so "12x" is refused although its first two characters
    // parse.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty()) return false;
    out = v;
    return true;
}

bool FromText(std::string_view t, int& out) {
    return ParseNumber(t, out);
}
bool FromText(std::string_view t, float& out) {
    return ParseNumber(t, out);
}
bool FromText(std::string_view t, bool& out) {
    if (t != "true" && t != "false") return false;
    out = t == "true";
    return true;
}
bool FromText(std::string_view t, std::string& out) {
    out = std::string(t);
    return true;
}
bool FromText(std::string_view t, StatusGame& out) {
    int v = 0;
    // The range is checked on the int before the cast, so only numbers from menu to stop become a
    // status.
    if (!ParseNumber(t, v) || v < StatusGame::menu || v > StatusGame::stop) return false;
    out = static_cast<StatusGame>(v);
    return true;
}
bool FromText(std::string_view t, eng::Vec2& out) {
    auto parts = SplitText(t);
    eng::Vec2 v;
    if (parts.size() != 2 || !FromText(parts[0], v.x) || !FromText(parts[1], v.y)) return false;
    out = v;
    return true;
}
bool FromText(std::string_view t, eng::Color& out) {
    auto p = SplitText(t);
    eng::Color c;
    if (p.size() != 4 || !FromText(p[0], c.r) || !FromText(p[1], c.g) || !FromText(p[2], c.b) ||
        !FromText(p[3], c.a))
        return false;
    out = c;
    return true;
}
template <class T>
bool FromText(std::string_view t, std::vector<T>& out) {
    std::vector<T> list;
    // SplitText would turn empty text into one empty part, which the number parsers refuse;
    // skipping it lets "" read back as an empty list.
    if (!t.empty()) {
        for (auto part : SplitText(t)) {
            T v{};
            if (!FromText(part, v)) return false;
            list.push_back(std::move(v));
        }
    }
    out = std::move(list);
    return true;
}

// A script's `Modules.NAME = value`; the status moves as the game moves it.
template <class T>
bool Assign(std::string_view text, T& member) {
    return FromText(text, member);
}
// Overload resolution prefers this non-template version for a StatusGame member. True means the
// text parsed and the request was passed on to SetStatusGame.
bool Assign(std::string_view text, StatusGame& member) {
    StatusGame status = member;
    if (!FromText(text, status)) return false;
    Modules::SetStatusGame(status, "a script");
    return true;
}

struct Field {
    std::string_view name;
    std::function<std::string()> get;
    std::function<bool(std::string_view)> set;
};

// Each list entry becomes a Field named by the member's own spelling, with lambdas that reach the
// live member at call time. Scene entries expand to nothing, and the initial value is dropped.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
#define ZD_VALUE(type, member, initial)                    \
    Field{#member, [] { return ToText(Modules::member); }, \
          [](std::string_view v) { return Assign(v, Modules::member); }},
#define ZD_RUN(type, member, initial) ZD_VALUE(type, member, initial)
#define ZD_SCENE(type, member)
#include "game/state/ModulesMembers.inc"
#undef ZD_VALUE
#undef ZD_RUN
#undef ZD_SCENE
    };
    return fields;
}

// The returned pointer stays valid, since the static table is not changed after it is built.
const Field* FindField(std::string_view name) {
    for (auto& f : Fields())
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace

bool GetModulesField(std::string_view name, std::string& out) {
    const Field* f = FindField(name);
    if (!f) return false;
    out = f->get();
    return true;
}

bool SetModulesField(std::string_view name, std::string_view value) {
    const Field* f = FindField(name);
    return f && f->set(value);
}

const std::vector<std::string_view>& ModulesFieldNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (auto& f : Fields())
            out.push_back(f.name);
        return out;
    }();
    return names;
}

}  // namespace zd
