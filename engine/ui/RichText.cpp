/*
 * Turns tagged interface text into styled runs or plain text. Walk makes the pass over the text:
 * it asks ReadTag whether a '<' begins a well-formed tag, keeps the open tags on a stack and hands
 * each stretch of shown text to a callback. Parse's callback builds runs and Strip's only joins
 * the pieces, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

namespace {

struct Style {
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

enum class TagKind { color, bold, italic, size };

struct Tag {
    TagKind kind;
    bool closing;
    std::string_view value;
};

constexpr int kMaxSize = 1000;
// Tags are short; looking further for a '>' would make a text full of '<' quadratic.
constexpr size_t kMaxTagLength = 64;

struct NamedColor {
    std::string_view name;
    Color color;
};
constexpr std::array kNamed{
    NamedColor{"black", {0, 0, 0, 1}},         NamedColor{"white", {1, 1, 1, 1}},
    NamedColor{"red", {1, 0, 0, 1}},           NamedColor{"green", {0.18f, 0.8f, 0.25f, 1}},
    NamedColor{"lime", {0, 1, 0, 1}},          NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"yellow", {1, 1, 0, 1}},        NamedColor{"cyan", {0, 1, 1, 1}},
    NamedColor{"aqua", {0, 1, 1, 1}},          NamedColor{"magenta", {1, 0, 1, 1}},
    NamedColor{"orange", {1, 0.647f, 0, 1}},   NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1}},
    NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1}}, NamedColor{"brown", {0.647f, 0.165f, 0.165f, 1}},
    NamedColor{"purple", {0.5f, 0, 0.5f, 1}},  NamedColor{"silver", {0.753f, 0.753f, 0.753f, 1}},
    NamedColor{"navy", {0, 0, 0.5f, 1}},       NamedColor{"maroon", {0.5f, 0, 0, 1}},
    NamedColor{"olive", {0.5f, 0.5f, 0, 1}},   NamedColor{"teal", {0, 0.5f, 0.5f, 1}},
};

// Reads two characters whatever the size of s, so the caller must ensure they exist; ParseColor
// checks the length first. Both must be hex digits: "8g" stops after one and fails, while "80"
// gives 128 / 255, about 0.502.
bool HexByte(std::string_view s, float& out) {
    unsigned v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + 2, v, 16);
    if (ec != std::errc() || ptr != s.data() + 2) return false;
    out = static_cast<float>(v) / 255.0f;
    return true;
}

// One tag starting at text[0] == '<'; nullopt when it is not a tag we know, written well.
std::optional<Tag> ReadTag(std::string_view text, size_t& length) {
    // The '>' must fall within the first kMaxTagLength characters, counting the '<'. For "<b>" end
    // is 2, the body is "b" and length is 3.
    size_t end = text.substr(0, kMaxTagLength).find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(1, end - 1);
    length = end + 1;
    bool closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    std::string_view name = body, value;
    if (size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // One pair of matching quotes is dropped, so a quoted "red" reads as red. An unpaired
        // quote stays in the value and makes the tag fail the checks below.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    if (closing && !value.empty()) return std::nullopt;
    Tag tag{TagKind::bold, closing, value};
    if (name == "b") {
        tag.kind = TagKind::bold;
        if (!value.empty()) return std::nullopt;
    } else if (name == "i") {
        tag.kind = TagKind::italic;
        if (!value.empty()) return std::nullopt;
    } else if (name == "color") {
        tag.kind = TagKind::color;
        Color unused;
        // Checking the value here lets ApplyTag ignore the parse result later.
        if (!closing && !RichText::ParseColor(value, unused)) return std::nullopt;
    } else if (name == "size") {
        tag.kind = TagKind::size;
        if (!closing) {
            int n = 0;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // Parsing must consume the whole value, so "20px" is refused, as are 0, negative
            // numbers and sizes above kMaxSize.
            if (ec != std::errc() || ptr != value.data() + value.size() || n <= 0 || n > kMaxSize)
                return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    return tag;
}

// Takes the enclosing style by value and changes one attribute, so the others carry inward: a
// colour inside bold text stays bold. Expects an opening tag that ReadTag accepted.
Style ApplyTag(Style s, const Tag& tag) {
    switch (tag.kind) {
        case TagKind::bold:
            s.bold = true;
            break;
        case TagKind::italic:
            s.italic = true;
            break;
        case TagKind::color:
            RichText::ParseColor(tag.value, s.color);
            break;
        case TagKind::size:
            std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), s.size);
            break;
    }
    return s;
}

// Walks the text once; `emit` gets each piece of shown text with its style.
template <class Emit>
void Walk(std::string_view text, Color base, Emit&& emit) {
    // Each open tag remembers the whole style from before it, so closing it restores that style
    // without working out which attribute to undo.
    struct Open {
        TagKind kind;
        Style before;
    };
    std::vector<Open> stack;
    Style style{base};
    size_t i = 0, plainFrom = 0;
    // Emits the text waiting since plainFrom in the current style, so it has to run before a tag
    // changes `style`. Empty stretches are not emitted.
    auto flush = [&](size_t upTo) {
        if (upTo > plainFrom) emit(text.substr(plainFrom, upTo - plainFrom), style);
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t length = 0;
        std::optional<Tag> tag = ReadTag(text.substr(i), length);
        bool used = false;
        if (tag && !tag->closing && stack.size() < static_cast<size_t>(RichText::kMaxDepth)) {
            flush(i);
            stack.push_back({tag->kind, style});
            style = ApplyTag(style, *tag);
            used = true;
        } else if (tag && tag->closing && !stack.empty() && stack.back().kind == tag->kind) {
            // Only the innermost open tag can be closed. In "<b><i>x</b>" the </b> meets an open
            // <i>, so it is shown as text and both styles run to the end.
            flush(i);
            style = stack.back().before;
            stack.pop_back();
            used = true;
        }
        if (used) {
            i += length;
            plainFrom = i;
        } else {
            // Steps over the '<' alone, so a tag starting right after it is still found: "<<b>"
            // shows one '<' and then opens bold.
            ++i;  // shown as written
        }
    }
    flush(text.size());
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        Color c;
        if (!HexByte(hex.substr(0, 2), c.r) || !HexByte(hex.substr(2, 2), c.g) ||
            !HexByte(hex.substr(4, 2), c.b))
            return false;
        if (hex.size() == 8 && !HexByte(hex.substr(6, 2), c.a)) return false;
        // Written only after all the digits have parsed, so a malformed value leaves the caller's
        // colour untouched. Six digits leave the alpha at Color's default.
        out = c;
        return true;
    }
    // Names match exactly, including case: "red" is found, "Red" is not.
    for (const auto& named : kNamed)
        if (named.name == value) {
            out = named.color;
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    Walk(text, base, [&](std::string_view piece, const Style& s) {
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Tags can split text without changing its style: "<b>a</b><b>b</b>" arrives as two
            // bold pieces and is joined into one run, "ab".
            if (last.color == s.color && last.bold == s.bold && last.italic == s.italic &&
                last.size == s.size) {
                last.text.append(piece);
                return;
            }
        }
        runs.push_back({std::string(piece), s.color, s.bold, s.italic, s.size});
    });
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // Removing tags cannot lengthen the text, so this one reservation is enough.
    out.reserve(text.size());
    Walk(text, Color{}, [&](std::string_view piece, const Style&) { out.append(piece); });
    return out;
}

}  // namespace eng
