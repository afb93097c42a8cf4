#include "app/Options.h"

#include <algorithm>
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
    for (size_t i = 0; i + 1 < args_.size(); ++i)
        if (flag == args_[i]) return std::string(args_[i + 1]);
    return std::nullopt;
}

bool Options::Int(std::string_view flag, int64_t& out) const {
    auto v = Value(flag);
    if (!v) return true;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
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
    if (end != v->c_str() + v->size() || v->empty()) {
        std::fprintf(stderr, "zandeck: %.*s expects a number, got \"%s\"\n", static_cast<int>(flag.size()),
                     flag.data(), v->c_str());
        return false;
    }
    out = d;
    return true;
}

bool Options::ServerUrl(std::string_view flag, std::optional<std::string>& out) const {
    auto v = Value(flag);
    if (!v) return true;
    std::string url = *v;
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    const size_t scheme = url.rfind("http://", 0) == 0 ? 7 : url.rfind("https://", 0) == 0 ? 8 : 0;
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#' || c == 0x7f;
    });
    if (scheme == 0 || url.size() <= scheme || url[scheme] == '/' || !plain) {
        std::fprintf(stderr,
                     "zandeck: %.*s expects a server address such as http://127.0.0.1:8631, got \"%s\"\n",
                     static_cast<int>(flag.size()), flag.data(), v->c_str());
        return false;
    }
    out = std::move(url);
    return true;
}

}  // namespace app
