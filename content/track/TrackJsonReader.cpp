/*
 * Looks up keys in one JSON value, checks kind and range, and copies a value out only when it
 * passes. Failures go into an error list that readers made by Nested and Element share by
 * reference, so a caller can compare its size before and after to learn whether anything below
 * failed. Absent keys return false silently; Require turns them into errors. The JSON value and
 * the error list are held by reference and must outlive the reader.
 */
#include "content/track/TrackJsonReader.h"

#include <cmath>

namespace zd {

namespace {

// Integers and floats both pass, read as double. A number that is not finite is refused, though
// out has been written by then, so callers pass a local and copy it after the check.
bool FiniteNumber(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return std::isfinite(out);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHexColor(std::string_view s, eng::Color& out) {
    // Length 7 is #rrggbb and 9 is #rrggbbaa. The length test comes first, so s[0] is not read
    // from an empty string.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Each step takes the two digits at i + 1 and i + 2, past the #, and i / 2 is the channel. For
    // #ff8000, i runs 0, 2, 4 and gives 1, 128 / 255 (about 0.502) and 0, with alpha left at 1.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

TrackJsonReader::TrackJsonReader(const nlohmann::json& value, std::string file, std::string path,
                                 std::vector<TrackError>& errors)
    : value_(value), file_(std::move(file)), path_(std::move(path)), errors_(errors) {
}

std::string TrackJsonReader::PathOf(std::string_view key) const {
    // An empty key means the value itself, and a top-level key stands alone without a leading dot.
    if (key.empty()) return path_;
    if (path_.empty()) return std::string(key);
    // An index joins without a dot: path objects and key [2] give objects[2], and key barrier
    // under that gives objects[2].barrier.
    if (key.front() == '[') return path_ + std::string(key);
    return path_ + "." + std::string(key);
}

void TrackJsonReader::Error(std::string_view key, std::string message) {
    errors_.push_back({file_, PathOf(key), std::move(message)});
}

bool TrackJsonReader::ExpectObject() {
    if (value_.is_object()) return true;
    Error("", "must be an object");
    return false;
}

void TrackJsonReader::KnownKeys(std::initializer_list<std::string_view> keys) {
    if (!value_.is_object()) return;
    for (auto it = value_.begin(); it != value_.end(); ++it) {
        bool known = false;
        for (auto k : keys)
            known = known || it.key() == k;
        if (!known) Error(it.key(), "unknown field");
    }
}

const nlohmann::json* TrackJsonReader::Find(std::string_view key) const {
    // Guarding here lets the typed reads work on a value that is not an object: each key just
    // counts as absent. The pointer leads into the caller's JSON, so it is good only while that
    // stays alive and unchanged.
    if (!value_.is_object()) return nullptr;
    auto it = value_.find(std::string(key));
    return it == value_.end() ? nullptr : &*it;
}

bool TrackJsonReader::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

bool TrackJsonReader::Require(std::string_view key) {
    if (Has(key)) return true;
    Error(key, "is required");
    return false;
}

bool TrackJsonReader::Float(std::string_view key, float& out, float lo, float hi) {
    const nlohmann::json* j = Find(key);
    if (!j) return false;
    double v = 0;
    if (!FiniteNumber(*j, v)) {
        Error(key, "must be a number");
        return false;
    }
    if (v < lo || v > hi) {
        Error(key, "must be " + std::to_string(lo) + " to " + std::to_string(hi));
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool TrackJsonReader::Int(std::string_view key, int& out, int lo, int hi) {
    const nlohmann::json* j = Find(key);
    if (!j) return false;
    double v = 0;
    // 3.0 is taken as 3, while 3.5 is refused. A double holds each 32-bit int exactly, so nothing
    // is lost on the way.
    if (!FiniteNumber(*j, v) || v != std::floor(v)) {
        Error(key, "must be a whole number");
        return false;
    }
    // This must come before the cast, since converting a double outside the range of int is
    // undefined behaviour.
    if (v < lo || v > hi) {
        Error(key, "must be " + std::to_string(lo) + " to " + std::to_string(hi));
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool TrackJsonReader::Bool(std::string_view key, bool& out) {
    const nlohmann::json* j = Find(key);
    if (!j) return false;
    if (!j->is_boolean()) {
        Error(key, "must be true or false");
        return false;
    }
    out = j->get<bool>();
    return true;
}

bool TrackJsonReader::String(std::string_view key, std::string& out, size_t maxLength) {
    const nlohmann::json* j = Find(key);
    if (!j) return false;
    if (!j->is_string()) {
        Error(key, "must be a text");
        return false;
    }
    const auto& s = j->get_ref<const std::string&>();
    // size() counts bytes, so a UTF-8 letter beyond ASCII uses up more than one of the maxLength.
    if (s.size() > maxLength) {
        Error(key, "is longer than " + std::to_string(maxLength) + " characters");
        return false;
    }
    out = s;
    return true;
}

bool TrackJsonReader::Vec3(std::string_view key, eng::Vec3& out, float lo, float hi) {
    const nlohmann::json* j = Find(key);
    if (!j) return false;
    if (!j->is_array() || j->size() != 3) {
        Error(key, "must be a list of three numbers");
        return false;
    }
    // Filled aside and copied at the end, so a bad third number doesn't leave out half changed.
    eng::Vec3 v{0.0f};
    for (size_t i = 0; i < 3; ++i) {
        double d = 0;
        if (!FiniteNumber((*j)[i], d) || d < lo || d > hi) {
            Error(key,
                  "must be a list of three numbers from " + std::to_string(lo) + " to " + std::to_string(hi));
            return false;
        }
        v[static_cast<int>(i)] = static_cast<float>(d);
    }
    out = v;
    return true;
}

bool TrackJsonReader::Color(std::string_view key, eng::Color& out) {
    const nlohmann::json* j = Find(key);
    if (!j) return false;
    if (j->is_string()) {
        if (ParseHexColor(j->get_ref<const std::string&>(), out)) return true;
        Error(key, "must be \"#rrggbb\", \"#rrggbbaa\" or a list of 3 or 4 numbers from 0 to 1");
        return false;
    }
    if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        bool ok = true;
        for (size_t i = 0; i < j->size(); ++i) {
            double d = 0;
            ok = ok && FiniteNumber((*j)[i], d) && d >= 0 && d <= 1;
            c[i] = static_cast<float>(d);
        }
        if (ok) {
            out = {c[0], c[1], c[2], c[3]};
            return true;
        }
    }
    Error(key, "must be \"#rrggbb\", \"#rrggbbaa\" or a list of 3 or 4 numbers from 0 to 1");
    return false;
}

bool TrackJsonReader::StringList(std::string_view key, std::vector<std::string>& out, size_t maxCount,
                                 size_t maxLength) {
    const nlohmann::json* j = Find(key);
    if (!j) return false;
    if (!j->is_array() || j->size() > maxCount) {
        Error(key, "must be a list of at most " + std::to_string(maxCount) + " texts");
        return false;
    }
    std::vector<std::string> list;
    for (size_t i = 0; i < j->size(); ++i) {
        const auto& e = (*j)[i];
        if (!e.is_string() || e.get_ref<const std::string&>().size() > maxLength) {
            // The index goes into the key, so the path names the bad entry, as substitutes[1]. One
            // bad entry refuses the whole list.
            Error(std::string(key) + "[" + std::to_string(i) + "]",
                  "must be a text of at most " + std::to_string(maxLength) + " characters");
            return false;
        }
        list.push_back(e.get<std::string>());
    }
    out = std::move(list);
    return true;
}

const nlohmann::json* TrackJsonReader::Object(std::string_view key) {
    const nlohmann::json* j = Find(key);
    if (!j) return nullptr;
    if (!j->is_object()) {
        Error(key, "must be an object");
        return nullptr;
    }
    return j;
}

const nlohmann::json* TrackJsonReader::Array(std::string_view key, size_t maxCount) {
    const nlohmann::json* j = Find(key);
    // Silent when absent, so null alone doesn't tell a missing key from a wrong kind; ParsePrefabs
    // and ParseScenes call Require afterwards to report a missing one.
    if (!j) return nullptr;
    if (!j->is_array()) {
        Error(key, "must be a list");
        return nullptr;
    }
    if (j->size() > maxCount) {
        Error(key, "has more than " + std::to_string(maxCount) + " entries");
        return nullptr;
    }
    return j;
}

TrackJsonReader TrackJsonReader::Nested(const nlohmann::json& value, std::string_view key) const {
    return TrackJsonReader(value, file_, PathOf(key), errors_);
}

TrackJsonReader TrackJsonReader::Element(const nlohmann::json& value, std::string_view key,
                                         size_t index) const {
    // The index is counted from 0, so the third entry of objects gets the path objects[2].
    return TrackJsonReader(value, file_, PathOf(key) + "[" + std::to_string(index) + "]", errors_);
}

}  // namespace zd
