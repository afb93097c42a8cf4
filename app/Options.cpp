/*
 * Finds flags by scanning the argument words afresh on each call, so their order does not matter
 * and unknown ones go unreported. Int and Float build on Value and count an absent flag as
 * success, which leaves the caller's default in place.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace app {

bool Options::Has(std::string_view flag) const {
    for (char* a : args_)
        if (flag == a) return true;
    return false;
}

std::optional<std::string> Options::Value(std::string_view flag) const {
    // Stops before the last word, so a flag at the very end counts as absent. The first of several
    // equal flags wins, and the next word is taken even if it starts with dashes.
    for (size_t i = 0; i + 1 < args_.size(); ++i)
        if (flag == args_[i]) return std::string(args_[i + 1]);
    return std::nullopt;
}

bool Options::Int(std::string_view flag, int64_t& out) const {
    auto v = Value(flag);
    if (!v) return true;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // Rejects overflow and leftover text. For "12x" out already holds 12 when this returns false,
    // so callers must not use it then.
    if (ec != std::errc() || p != v->data() + v->size()) {
        std::fprintf(stderr, "zandeck: %.*s expects a whole number, got \"%s\"\n",
                     static_cast<int>(flag.size()), flag.data(), v->c_str());
        return false;
    }
    return true;
}

bool Options::Float(std::string_view flag, double& out) const {
    auto v = Value(flag);
    if (!v) return true;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    // For an empty value strtod stops right at the end and would seem to succeed, hence the
    // separate test.
    if (end != v->c_str() + v->size() || v->empty()) {
        std::fprintf(stderr, "zandeck: %.*s expects a number, got \"%s\"\n", static_cast<int>(flag.size()),
                     flag.data(), v->c_str());
        return false;
    }
    out = d;
    return true;
}

}  // namespace app
