#pragma once
// The command line of one sub-command, read against its table of flags. Everything not in the
// table is refused: an unknown flag, a flag without its value, a value that is malformed or
// out of range, a flag given twice, a word where none belongs. Each refusal is one line on
// standard error naming what was wrong, and the command exits with 2.
//
// Adding a flag to a command is one line in its table, for example
//     {"--server", Flag::text},

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Flag {
    enum Kind {
        alone,   // no value
        text,    // any word
        whole,   // a whole number within [min, max]
        number,  // a finite decimal number within [min, max]
        folder,  // a folder that exists
        server,  // a server's base address: http:// or https://, a host, no query (see ServerBase)
    };
    std::string_view name;
    Kind kind = alone;
    double min = 0;
    double max = 0;
    bool repeats = false;  // may be given more than once (each value kept, in order)
};

class Options {
public:
    // `command` names the command in messages ("zandeck", "zandeck sim"); `words` is how many
    // plain words (not flags) the command takes, at most.
    Options(std::string_view command, std::span<const Flag> flags, size_t words = 0)
        : command_(command), flags_(flags), maxWords_(words) {}
    // A command whose table has a part shared with other commands (the advertising flags).
    Options(std::string_view command, std::span<const Flag> flags, std::span<const Flag> shared)
        : command_(command), flags_(flags), shared_(shared), maxWords_(0) {}

    // False, with one line on standard error, at the first argument that does not fit.
    bool Parse(std::span<char*> args);

    bool Has(std::string_view flag) const { return Find(flag) != nullptr; }
    std::optional<std::string> Value(std::string_view flag) const;
    // Every value of a repeating flag, in order.
    std::vector<std::string> Values(std::string_view flag) const;
    int64_t Int(std::string_view flag, int64_t fallback) const;
    double Number(std::string_view flag, double fallback) const;
    const std::vector<std::string>& Words() const { return words_; }

    // The value of a `server` flag without its trailing "/"; nothing when the flag is absent.
    std::optional<std::string> ServerBase(std::string_view flag) const;

    // One line "COMMAND: MESSAGE" on standard error; false, for `return opts.Refuse(...)`.
    bool Refuse(const std::string& message) const;

private:
    struct Given {
        const Flag* flag;
        std::string value;
    };
    const Flag* FindFlag(std::string_view name) const;
    const Given* Find(std::string_view flag) const;
    bool Check(const Flag& flag, const std::string& value) const;

    std::string command_;
    std::span<const Flag> flags_;
    std::span<const Flag> shared_;
    size_t maxWords_;
    std::vector<Given> given_;
    std::vector<std::string> words_;
};

}  // namespace app
