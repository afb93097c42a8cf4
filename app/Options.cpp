#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

namespace {

bool ParseWhole(const std::string& v, int64_t& out) {
    const char* first = v.data();
    if (!v.empty() && *first == '+') ++first;
    auto [p, ec] = std::from_chars(first, v.data() + v.size(), out);
    return !v.empty() && ec == std::errc() && p == v.data() + v.size();
}

bool ParseNumber(const std::string& v, double& out) {
    char* end = nullptr;
    out = std::strtod(v.c_str(), &end);
    return !v.empty() && end == v.c_str() + v.size() && std::isfinite(out);
}

std::string Shown(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

bool LooksLikeFlag(std::string_view word) {
    return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9') && word[1] != '.';
}

}  // namespace

bool Options::Refuse(const std::string& message) const {
    std::fprintf(stderr, "%s: %s\n", command_.c_str(), message.c_str());
    return false;
}

namespace {

std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

// http:// or https://, then a host; no spaces, controls, query or fragment (the game appends
// its own paths).
bool IsServerAddress(const std::string& value) {
    const std::string url = WithoutTrailingSlashes(value);
    const size_t scheme = url.rfind("http://", 0) == 0 ? 7 : url.rfind("https://", 0) == 0 ? 8 : 0;
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#' || c == 0x7f;
    });
    return scheme != 0 && url.size() > scheme && url[scheme] != '/' && plain;
}

}  // namespace

const Flag* Options::FindFlag(std::string_view name) const {
    for (const Flag& f : flags_)
        if (f.name == name) return &f;
    for (const Flag& f : shared_)
        if (f.name == name) return &f;
    return nullptr;
}

const Options::Given* Options::Find(std::string_view flag) const {
    for (const Given& g : given_)
        if (g.flag->name == flag) return &g;
    return nullptr;
}

bool Options::Check(const Flag& flag, const std::string& value) const {
    const std::string name(flag.name);
    const std::string range = " from " + Shown(flag.min) + " to " + Shown(flag.max);
    switch (flag.kind) {
        case Flag::whole: {
            int64_t v = 0;
            if (!ParseWhole(value, v) || static_cast<double>(v) < flag.min ||
                static_cast<double>(v) > flag.max)
                return Refuse(name + " expects a whole number" + range + ", got \"" + value + "\"");
            return true;
        }
        case Flag::number: {
            double v = 0;
            if (!ParseNumber(value, v) || v < flag.min || v > flag.max)
                return Refuse(name + " expects a number" + range + ", got \"" + value + "\"");
            return true;
        }
        case Flag::folder: {
            std::error_code ec;
            if (!std::filesystem::is_directory(value, ec))
                return Refuse(name + ": \"" + value + "\" is not a folder that exists");
            return true;
        }
        case Flag::server:
            if (!IsServerAddress(value))
                return Refuse(name + " expects a server address such as http://127.0.0.1:8631, got \"" +
                              value + "\"");
            return true;
        case Flag::alone:
        case Flag::text:
            return true;
    }
    return true;
}

std::optional<std::string> Options::ServerBase(std::string_view flag) const {
    std::optional<std::string> url = Value(flag);
    if (url) url = WithoutTrailingSlashes(*url);
    return url;
}

bool Options::Parse(std::span<char*> args) {
    given_.clear();
    words_.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string word = args[i];
        if (!LooksLikeFlag(word)) {
            if (words_.size() >= maxWords_)
                return Refuse("unexpected argument \"" + word + "\" (see zandeck --help)");
            words_.push_back(word);
            continue;
        }
        const Flag* flag = FindFlag(word);
        if (!flag) return Refuse("unknown option \"" + word + "\" (see zandeck --help)");
        if (!flag->repeats && Find(flag->name)) return Refuse(word + " is given more than once");
        std::string value;
        if (flag->kind != Flag::alone) {
            if (i + 1 >= args.size() || LooksLikeFlag(args[i + 1])) return Refuse(word + " needs a value");
            value = args[++i];
            if (!Check(*flag, value)) return false;
        }
        given_.push_back({flag, value});
    }
    return true;
}

std::optional<std::string> Options::Value(std::string_view flag) const {
    const Given* g = Find(flag);
    return g ? std::optional<std::string>(g->value) : std::nullopt;
}

std::vector<std::string> Options::Values(std::string_view flag) const {
    std::vector<std::string> out;
    for (const Given& g : given_)
        if (g.flag->name == flag) out.push_back(g.value);
    return out;
}

int64_t Options::Int(std::string_view flag, int64_t fallback) const {
    const Given* g = Find(flag);
    int64_t v = fallback;
    if (g) ParseWhole(g->value, v);
    return v;
}

double Options::Number(std::string_view flag, double fallback) const {
    const Given* g = Find(flag);
    double v = fallback;
    if (g) ParseNumber(g->value, v);
    return v;
}

}  // namespace app
