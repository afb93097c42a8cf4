#pragma once
// Reads an application/x-www-form-urlencoded body (or a query string) into its fields, inside
// fixed bounds, so that a hostile body costs little and never reaches the store.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zds {

class FormParser {
public:
    static constexpr size_t kMaxBody = 16 * 1024;
    static constexpr size_t kMaxFields = 32;
    static constexpr size_t kMaxFieldBytes = 1024;
    // A score post may carry its run's replay in one field, "replay", of up to this many bytes
    // (a 256 KiB replay as base64url); the rest of the body keeps the limits above.
    static constexpr std::string_view kReplayField = "replay";
    static constexpr size_t kMaxReplayField = 349528;
    static constexpr size_t kMaxBodyWithReplay = kMaxBody + kMaxReplayField + kReplayField.size() + 2;

    enum class Outcome { ok, bodyTooLarge, tooManyFields, fieldTooLarge, badEncoding, duplicateField };
    struct Result {
        Outcome outcome = Outcome::ok;
        std::vector<std::pair<std::string, std::string>> fields;  // in the order sent
        // The field's value, or nothing when it was not sent.
        std::optional<std::string_view> Get(std::string_view name) const;
    };

    static Result Parse(std::string_view body);
    // %XX and '+' decoding; nothing when a % escape is cut short or not hexadecimal.
    static std::optional<std::string> Decode(std::string_view text);
    static std::string Encode(std::string_view text);
    static const char* OutcomeText(Outcome outcome);
};

}  // namespace zds
