#pragma once
// Serves files from one folder only: no "..", no hidden names, no symbolic link that leads out
// of the folder, only the listed file kinds, each file bounded in size.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zds {

class StaticFiles {
public:
    struct Kind {
        std::string extension;  // ".jpg"
        std::string contentType;
    };
    struct File {
        std::string bytes;
        std::string contentType;
    };

    StaticFiles(std::filesystem::path root, std::vector<Kind> kinds, size_t maxBytes);

    // `path` is the request's path below the folder, still %-encoded ("inst/1.jpg").
    std::optional<File> Read(std::string_view path) const;
    // The checked file the path names, or nothing when it may not be served.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

private:
    std::filesystem::path root;  // canonical, empty when the folder does not exist
    std::vector<Kind> kinds;
    size_t maxBytes;
};

}  // namespace zds
