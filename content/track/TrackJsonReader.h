#pragma once
// Reads the fields of one JSON object of a track data file without exceptions. Every read
// checks the type and range; a bad or unknown field is recorded as an error naming the file
// and the field's path, and the value keeps what it had (its default).

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/track/TrackError.h"
#include "engine/core/Math.h"

namespace zd {

class TrackJsonReader {
public:
    static constexpr float kHuge = 100000.0f;  // no length, size or place in a piece is bigger

    TrackJsonReader(const nlohmann::json& value, std::string file, std::string path,
                    std::vector<TrackError>& errors);

    // False (with an error) when the value is not an object.
    bool ExpectObject();
    // Records an error for every key not in the list (a misspelt field would go unnoticed).
    void KnownKeys(std::initializer_list<std::string_view> keys);

    bool Has(std::string_view key) const;
    // Each returns true when the key is present and valid; absent keys leave `out` alone.
    bool Float(std::string_view key, float& out, float lo = -kHuge, float hi = kHuge);
    bool Int(std::string_view key, int& out, int lo = std::numeric_limits<int>::min(),
             int hi = std::numeric_limits<int>::max());
    bool Bool(std::string_view key, bool& out);
    bool String(std::string_view key, std::string& out, size_t maxLength = 64);
    bool Vec3(std::string_view key, eng::Vec3& out, float lo = -kHuge, float hi = kHuge);
    // "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1.
    bool Color(std::string_view key, eng::Color& out);
    bool StringList(std::string_view key, std::vector<std::string>& out, size_t maxCount = 64,
                    size_t maxLength = 64);
    // A required key: an error when absent.
    bool Require(std::string_view key);

    // The member, when present and of the given kind; nullptr (with an error if present) otherwise.
    const nlohmann::json* Object(std::string_view key);
    const nlohmann::json* Array(std::string_view key, size_t maxCount);

    TrackJsonReader Nested(const nlohmann::json& value, std::string_view key) const;
    TrackJsonReader Element(const nlohmann::json& value, std::string_view key, size_t index) const;

    void Error(std::string_view key, std::string message);
    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view key) const;
    std::vector<TrackError>& Errors() { return errors_; }

private:
    const nlohmann::json* Find(std::string_view key) const;
    const nlohmann::json& value_;
    std::string file_;
    std::string path_;
    std::vector<TrackError>& errors_;
};

}  // namespace zd
