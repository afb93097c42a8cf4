/*
 * Serves files from one folder, limited to listed extensions and a largest size. The constructor
 * fixes the folder's real path, Resolve turns a request path into a real file inside it, and Read
 * loads that file with its content type. Every refusal looks the same to the caller: no file.
 */
#include "server/StaticFiles.h"

#include <algorithm>
#include <fstream>

#include "server/FormParser.h"

namespace zds {

StaticFiles::StaticFiles(std::filesystem::path folder, std::vector<Kind> served, size_t largest)
    : kinds(std::move(served)), maxBytes(largest) {
    std::error_code ec;
    // A folder that is missing or not configured leaves root empty, and Resolve then finds
    // nothing.
    root = std::filesystem::canonical(folder, ec);
    if (ec) root.clear();
}

std::optional<std::filesystem::path> StaticFiles::Resolve(std::string_view encoded) const {
    if (root.empty() || encoded.size() > 512) return std::nullopt;
    // '+' is a plain character in a path, unlike in a form.
    std::string plus;
    for (char c : encoded)
        plus += c == '+' ? std::string("%2B") : std::string(1, c);
    // The checks below work on the decoded text, so "%2e%2e" is seen as "..".
    const auto path = FormParser::Decode(plus);
    if (!path || path->empty()) return std::nullopt;
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
        if (path->ends_with(k.extension)) kind = &k;
    if (!kind) return std::nullopt;
    std::filesystem::path relative;
    size_t start = 0;
    // "a/b.png" is taken as "a", then "b.png". Joining checked segments one at a time keeps the
    // path relative.
    while (start <= path->size()) {
        size_t end = path->find('/', start);
        if (end == std::string::npos) end = path->size();
        const std::string segment = path->substr(start, end - start);
        // No empty, hidden, parent or odd segments: every name is plain.
        if (segment.empty() || segment[0] == '.') return std::nullopt;
        for (unsigned char c : segment)
            if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return std::nullopt;
        relative /= segment;
        start = end + 1;
        if (end == path->size()) break;
    }
    std::error_code ec;
    const auto real = std::filesystem::canonical(root / relative, ec);
    if (ec) return std::nullopt;
    // The file itself, after every link is followed, must still be inside the folder.
    const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    // The comparison goes by whole path components, so with root /srv/a a file in /srv/ab does not
    // count as inside.
    if (rootEnd != root.end()) return std::nullopt;
    if (!std::filesystem::is_regular_file(real, ec)) return std::nullopt;
    // Checked again on the real name: a link x.png that leads to notes.txt is not served.
    for (const Kind& k : kinds)
        if (real.string().ends_with(k.extension)) return real;
    return std::nullopt;
}

std::optional<StaticFiles::File> StaticFiles::Read(std::string_view path) const {
    const auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(*file, ec);
    // A file of exactly maxBytes is still served.
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // A file that became shorter since its size was taken fails here instead of being served
    // padded with zeros.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    std::string type;
    for (const Kind& k : kinds)
        if (file->string().ends_with(k.extension)) type = k.contentType;
    return File{std::move(bytes), type};
}

}  // namespace zds
