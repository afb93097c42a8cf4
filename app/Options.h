#pragma once
// Small command-line reading shared by the sub-commands.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

class Options {
public:
    explicit Options(std::span<char*> args) : args_(args) {}
    bool Has(std::string_view flag) const;
    // The word after the flag, if any.
    std::optional<std::string> Value(std::string_view flag) const;
    // Parses the value after the flag; false (with a message) when it is malformed.
    bool Int(std::string_view flag, int64_t& out) const;
    bool Float(std::string_view flag, double& out) const;
    // A server's base address after the flag: http:// or https://, a host, no spaces, query or
    // fragment; a trailing "/" is dropped. Left empty when the flag is absent.
    bool ServerUrl(std::string_view flag, std::optional<std::string>& out) const;

private:
    std::span<char*> args_;
};

}  // namespace app
