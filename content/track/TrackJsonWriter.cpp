/*
 * Lays out JSON recursively: each value is first flattened to a single line, and only a non-empty
 * object or list that would run past the width is opened, its entries then going through the same
 * test two columns further in. Keys keep their insertion order because ordered_json does.
 */
#include "content/track/TrackJsonWriter.h"

namespace zd {

namespace {

std::string Flat(const nlohmann::ordered_json& v) {
    if (v.is_object()) {
        if (v.empty()) return "{}";
        std::string s = "{";
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            s += first ? "" : ", ";
            first = false;
            s += nlohmann::ordered_json(it.key()).dump() + ": " + Flat(it.value());
        }
        return s + "}";
    }
    if (v.is_array()) {
        if (v.empty()) return "[]";
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i)
            s += (i ? ", " : "") + Flat(v[i]);
        return s + "]";
    }
    return v.dump();
}

std::string Write(const nlohmann::ordered_json& v, size_t indent, size_t used, size_t width) {
    std::string flat = Flat(v);
    // used is the column where the value starts, indent included. At indent 2 with a key part of 5
    // characters, used is 7, so up to 103 characters still fit in 110. Plain values can't be
    // split, so they are returned whole.
    if (used + flat.size() <= width || !(v.is_object() || v.is_array()) || v.empty()) return flat;
    const std::string pad(indent + 2, ' ');
    std::string s = v.is_object() ? "{\n" : "[\n";
    bool first = true;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string key = nlohmann::ordered_json(it.key()).dump() + ": ";
            s += (first ? "" : ",\n") + pad + key +
                 Write(it.value(), indent + 2, indent + 2 + key.size(), width);
            first = false;
        }
    } else {
        for (const auto& e : v) {
            s += (first ? "" : ",\n") + pad + Write(e, indent + 2, indent + 2, width);
            first = false;
        }
    }
    return s + "\n" + std::string(indent, ' ') + (v.is_object() ? "}" : "]");
}

}  // namespace

std::string WriteTrackJson(const nlohmann::ordered_json& value, size_t width) {
    return Write(value, 0, 0, width) + "\n";
}

}  // namespace zd
