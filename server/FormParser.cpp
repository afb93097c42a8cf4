/*
 * Turns a URL-encoded body into decoded key and value pairs, and writes text back in the same
 * encoding. Parsing walks the body once, cutting at '&' and then at the first '=' of a piece, and
 * decodes both halves before checking their sizes, so the field limits apply to decoded bytes. The
 * first broken rule ends the walk with an empty field list, so a caller never gets half a form.
 */
#include "server/FormParser.h"

#include <algorithm>

#include <algorithm>

namespace zds {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The view points into the string held in fields, so it is valid only while this Result lives and
// its fields stay unchanged.
std::optional<std::string_view> FormParser::Result::Get(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return std::string_view(value);
    return std::nullopt;
}

std::optional<std::string> FormParser::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // An escape needs two more characters: for "%4" the test is 2 >= 2 and refuses it,
            // while "%41" has size 3 and passes.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string FormParser::Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

FormParser::Result FormParser::Parse(std::string_view body) {
    Result r;
    // Past the limit only the replay field may take the room; anything else is refused whole
    // before a field is read.
    if (body.size() > kMaxBodyWithReplay ||
        (body.size() > kMaxBody && body.find(std::string(kReplayField) + "=") == std::string_view::npos))
        return {Outcome::bodyTooLarge, {}};
    size_t start = 0, replayBytes = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view piece = body.substr(start, end - start);
        start = end + 1;
        // Empty pieces, as in "a=1&&b=2" or after a trailing '&', are skipped and do not count as
        // fields.
        if (piece.empty()) {
            if (end == body.size()) break;
            continue;
        }
        if (r.fields.size() == kMaxFields) return {Outcome::tooManyFields, {}};
        const size_t eq = piece.find('=');
        auto key = Decode(piece.substr(0, eq));
        auto value = Decode(eq == std::string_view::npos ? std::string_view() : piece.substr(eq + 1));
        if (!key || !value) return {Outcome::badEncoding, {}};
        const bool replay = *key == kReplayField;
        if (key->size() > kMaxFieldBytes || value->size() > (replay ? kMaxReplayField : kMaxFieldBytes))
            return {Outcome::fieldTooLarge, {}};
        // Counts the raw piece and its '&', because the total below is in raw bytes too.
        if (replay) replayBytes = piece.size() + 1;
        if (r.Get(*key)) return {Outcome::duplicateField, {}};
        r.fields.emplace_back(std::move(*key), std::move(*value));
        if (end == body.size()) break;
    }
    // The early check only looked for the text "replay=", which may sit inside another key, so the
    // size without the replay piece is tested here. For the body "replay=x" replayBytes is 9 but
    // the size is 8; the min gives 0 where the subtraction would wrap round.
    if (body.size() - std::min(replayBytes, body.size()) > kMaxBody) return {Outcome::bodyTooLarge, {}};
    return r;
}

const char* FormParser::OutcomeText(Outcome outcome) {
    switch (outcome) {
        case Outcome::ok:
            return "ok";
        case Outcome::bodyTooLarge:
            return "body too large";
        case Outcome::tooManyFields:
            return "too many fields";
        case Outcome::fieldTooLarge:
            return "field too large";
        case Outcome::badEncoding:
            return "bad encoding";
        case Outcome::duplicateField:
            return "duplicate field";
    }
    return "?";
}

}  // namespace zds
