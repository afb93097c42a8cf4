/*
 * Packs a recorded game into one zstd-compressed byte stream and unpacks it again within fixed
 * limits. Encode lays out a header, the preferences and the frames through Writer; Decode checks
 * the sizes, unpacks, and has DecodeRaw read the same fields in the same order through Reader, so
 * a change on one side needs its twin on the other. Frame times are written only when they change:
 * both sides carry the last time along from the same starting value. ToText and FromText turn the
 * packed bytes into form-safe text and back, while WriteFile and Read move them to and from disk.
 */
#include "game/tools/Replay.h"

#include <zstd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/BitCast.h"

namespace zd {

namespace {

// Opens the unpacked stream, so it lies inside the compression and can be checked only after
// unpacking.
constexpr uint8_t kMagic[4] = {'Z', 'D', 'R', 'P'};
// DecodeRaw accepts this value alone. A change to the layout needs a new number, or files of the
// old layout would be misread.
constexpr uint8_t kFormat = 1;

// Per-frame flags.
constexpr uint8_t kNewTime = 1, kPointers = 2, kPresses = 4, kScreen = 8, kAnswers = 16;

// Checks no limits: a value beyond what the reading side accepts is written all the same and
// refused on decoding.
class Writer {
public:
    void Byte(uint8_t b) { out.push_back(b); }
    // Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes AC
    // 02.
    void Varint(uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<uint8_t>(v));
    }
    // Interleaves the signs so that small negative numbers stay short too: 0, -1, 1, -2 become 0,
    // 1, 2, 3.
    void Signed(int64_t v) { Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    // Written low byte first by shifting, so the file does not depend on the machine's byte order.
    void Float(float f) {
        const uint32_t bits = eng::BitCast<uint32_t>(f);
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void Text(std::string_view s) {
        Varint(s.size());
        out.insert(out.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> out;
};

// Each read returns false at the end of the input instead of running past it. The position is not
// wound back after a failure, so a caller has to give up at the first false.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> in) : in_(in) {}
    bool Byte(uint8_t& b) {
        if (at_ >= in_.size()) return false;
        b = in_[at_++];
        return true;
    }
    bool Varint(uint64_t& v) {
        v = 0;
        // The shifts run 0, 7 and so on to 63, which allows the ten bytes a 64-bit value can need;
        // a tenth byte that still announces another fails.
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b;
            if (!Byte(b)) return false;
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Bounded(uint64_t& v, uint64_t most) { return Varint(v) && v <= most; }
    bool Signed(int64_t& v) {
        uint64_t u;
        if (!Varint(u)) return false;
        // Undoes the sign interleaving: 5 gives 2 ^ -1, which is -3.
        v = static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
        return true;
    }
    bool Float(float& f) {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!Byte(b)) return false;
            bits |= static_cast<uint32_t>(b) << (8 * i);
        }
        f = eng::BitCast<float>(bits);
        // Infinity and NaN are refused here because range checks written as "below the least or
        // above the most" would let a NaN through: both comparisons are false for it.
        return std::isfinite(f);
    }
    bool Text(std::string& s, size_t most) {
        uint64_t n;
        // The length is held against what is left before anything is copied. The subtraction
        // cannot wrap, since at_ never passes the end.
        if (!Bounded(n, most) || n > in_.size() - at_) return false;
        s.assign(reinterpret_cast<const char*>(in_.data() + at_), n);
        at_ += n;
        return true;
    }
    bool AtEnd() const { return at_ == in_.size(); }

private:
    std::span<const uint8_t> in_;
    size_t at_ = 0;
};

// The kind byte is the variant's index: 0 for int, 1 for float, 2 for string. Reordering the
// alternatives in ReplayPreference would change the file format.
void WritePreference(Writer& w, const ReplayPreference& p) {
    w.Text(p.key);
    w.Byte(static_cast<uint8_t>(p.value.index()));
    if (auto* i = std::get_if<int>(&p.value)) w.Signed(*i);
    if (auto* f = std::get_if<float>(&p.value)) w.Float(*f);
    if (auto* s = std::get_if<std::string>(&p.value)) w.Text(*s);
}

bool ReadPreference(Reader& r, ReplayPreference& p) {
    uint8_t kind;
    if (!r.Text(p.key, Replay::kMaxText) || !r.Byte(kind)) return false;
    if (kind == 0) {
        int64_t i;
        // Checked while still 64 bits wide, as the cast below would otherwise change an oversized
        // value silently.
        if (!r.Signed(i) || i < INT32_MIN || i > INT32_MAX) return false;
        p.value = static_cast<int>(i);
        return true;
    }
    if (kind == 1) {
        float f;
        if (!r.Float(f)) return false;
        p.value = f;
        return true;
    }
    std::string s;
    if (kind != 2 || !r.Text(s, Replay::kMaxPreferenceText)) return false;
    p.value = std::move(s);
    return true;
}

// A flags byte says which parts follow, so a frame with no input and an unchanged time costs a
// single byte. The parts must follow in the order ReadFrame takes them.
void WriteFrame(Writer& w, const ReplayFrame& f, float& lastSeconds) {
    uint8_t flags = 0;
    // Compared exactly, with no tolerance: a small difference dropped here would make the replay
    // run with another frame time than the game did.
    if (f.seconds != lastSeconds) flags |= kNewTime;
    if (!f.pointers.empty()) flags |= kPointers;
    if (!f.presses.empty()) flags |= kPresses;
    if (f.screenWidth > 0) flags |= kScreen;
    if (!f.answers.empty()) flags |= kAnswers;
    w.Byte(flags);
    if (flags & kNewTime) w.Float(f.seconds);
    lastSeconds = f.seconds;
    if (flags & kPointers) {
        w.Varint(f.pointers.size());
        for (const ReplayPointer& p : f.pointers) {
            w.Byte(static_cast<uint8_t>(p.kind));
            w.Float(p.x);
            w.Float(p.y);
        }
    }
    if (flags & kPresses) {
        w.Varint(f.presses.size());
        for (uint16_t p : f.presses)
            w.Varint(p);
    }
    if (flags & kScreen) {
        w.Varint(static_cast<uint64_t>(f.screenWidth));
        w.Varint(static_cast<uint64_t>(f.screenHeight));
    }
    if (flags & kAnswers) {
        w.Varint(f.answers.size());
        for (const eng::RecordedAnswer& a : f.answers) {
            w.Varint(a.request);
            w.Signed(a.status);
            w.Text(a.body);
            w.Text(a.error);
        }
    }
}

// Accepts 16 to 16384 pixels for each side, and leaves w and h untouched on failure.
bool ReadScreen(Reader& r, int& w, int& h) {
    uint64_t a, b;
    if (!r.Bounded(a, 16384) || !r.Bounded(b, 16384) || a < 16 || b < 16) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// lastSeconds goes in as the previous frame's time and comes out as this one's. Only a frame time
// out of range fills in `why`; for the other failures Decode supplies a general reason.
bool ReadFrame(Reader& r, ReplayFrame& f, float& lastSeconds, std::string& why) {
    uint8_t flags;
    // The five flags add up to 31, so a byte of 32 or more is refused: an unknown part has no
    // stated length and could not be skipped.
    if (!r.Byte(flags) || (flags & ~(kNewTime | kPointers | kPresses | kScreen | kAnswers))) return false;
    if (flags & kNewTime) {
        if (!r.Float(lastSeconds)) return false;
        if (lastSeconds < Replay::kMinFrameSeconds || lastSeconds > Replay::kMaxFrameSeconds) {
            why = "a frame time of " + std::to_string(lastSeconds) + " s, which no frame loop gives";
            return false;
        }
    }
    f.seconds = lastSeconds;
    uint64_t n;
    if (flags & kPointers) {
        // An empty list is refused because the writer sets the flag only when there is something
        // to list. The same holds for presses and answers below.
        if (!r.Bounded(n, Replay::kMaxEventsPerFrame) || n == 0) return false;
        f.pointers.resize(n);
        for (ReplayPointer& p : f.pointers) {
            uint8_t kind;
            if (!r.Byte(kind) || kind > 2 || !r.Float(p.x) || !r.Float(p.y)) return false;
            p.kind = static_cast<ReplayPointer::Kind>(kind);
        }
    }
    if (flags & kPresses) {
        if (!r.Bounded(n, Replay::kMaxPressesPerFrame) || n == 0) return false;
        f.presses.resize(n);
        for (uint16_t& p : f.presses) {
            uint64_t v;
            if (!r.Bounded(v, 4096)) return false;
            p = static_cast<uint16_t>(v);
        }
    }
    if ((flags & kScreen) && !ReadScreen(r, f.screenWidth, f.screenHeight)) return false;
    if (flags & kAnswers) {
        if (!r.Bounded(n, Replay::kMaxAnswersPerFrame) || n == 0) return false;
        f.answers.resize(n);
        for (eng::RecordedAnswer& a : f.answers) {
            uint64_t request;
            int64_t status;
            if (!r.Bounded(request, UINT32_MAX) || !r.Signed(status) || status < 0 || status > 999 ||
                !r.Text(a.body, eng::RecordingHttp::kMaxBody) || !r.Text(a.error, Replay::kMaxText))
                return false;
            a.request = static_cast<uint32_t>(request);
            a.status = static_cast<int>(status);
        }
    }
    return true;
}

// Reads the fields in the order Encode writes them. On false `out` may be half filled; Decode is
// what resets it.
bool DecodeRaw(std::span<const uint8_t> raw, Replay& out, std::string& why) {
    Reader r(raw);
    uint8_t magic[4], format;
    for (uint8_t& b : magic)
        if (!r.Byte(b)) return false;
    if (std::memcmp(magic, kMagic, 4) != 0) return false;
    if (!r.Byte(format) || format != kFormat) {
        why = "a replay format this build does not read";
        return false;
    }
    uint64_t n;
    if (!r.Text(out.version, Replay::kMaxText) || !r.Text(out.commit, Replay::kMaxText) ||
        !r.Varint(out.contentHash) || !r.Varint(out.seed) || !r.Signed(out.clockStartMs) ||
        !r.Text(out.device, Replay::kMaxText) || !r.Text(out.language, Replay::kMaxText) ||
        !r.Text(out.territory, Replay::kMaxText) || !ReadScreen(r, out.screenWidth, out.screenHeight) ||
        !r.Float(out.score))
        return false;
    int64_t coins;
    if (!r.Signed(coins) || coins < INT32_MIN || coins > INT32_MAX) return false;
    out.coins = static_cast<int>(coins);
    uint8_t flags;
    // Two bits are in use, so 3 is the largest value: 2 means the start-up scene without recorded
    // network answers.
    if (!r.Byte(flags) || flags > 3) return false;
    out.networkRecorded = flags & 1;
    out.startupScene = flags & 2;
    uint8_t ads;
    if (!r.Byte(ads) || ads > 3 || !r.Float(out.sponsorCardSeconds) || out.sponsorCardSeconds < 0 ||
        out.sponsorCardSeconds > 60)
        return false;
    out.removeAds = ads & 1;
    out.rewardedOffers = ads & 2;
    if (!r.Bounded(n, Replay::kMaxPreferences)) return false;
    out.preferences.resize(n);
    for (ReplayPreference& p : out.preferences)
        if (!ReadPreference(r, p)) return false;
    // Every frame takes at least its flags byte: the count cannot claim more than is there.
    if (!r.Varint(n) || n > raw.size()) return false;
    out.frames.resize(n);
    // Must equal the starting value in Encode: a first frame of exactly this length is written
    // without a time.
    float lastSeconds = 1.0f / 60.0f;
    double played = 0;
    for (ReplayFrame& f : out.frames) {
        if (!ReadFrame(r, f, lastSeconds, why)) return false;
        // Added up as the frames arrive, so an overlong replay is refused at the frame that
        // crosses the limit and the rest is not read.
        played += f.seconds;
        if (played > Replay::kMaxPlaySeconds) {
            why = "longer than the longest replay kept";
            return false;
        }
    }
    // Bytes left over after the last frame make the replay malformed.
    return r.AtEnd();
}

}  // namespace

double Replay::PlaySeconds() const {
    double s = 0;
    for (const ReplayFrame& f : frames)
        s += f.seconds;
    return s;
}

// Gives an empty vector when compression fails; WriteFile treats that as an error.
std::vector<uint8_t> Replay::Encode() const {
    Writer w;
    w.out.assign(std::begin(kMagic), std::end(kMagic));
    w.Byte(kFormat);
    w.Text(version);
    w.Text(commit);
    w.Varint(contentHash);
    w.Varint(seed);
    w.Signed(clockStartMs);
    w.Text(device);
    w.Text(language);
    w.Text(territory);
    w.Varint(static_cast<uint64_t>(screenWidth));
    w.Varint(static_cast<uint64_t>(screenHeight));
    w.Float(score);
    w.Signed(coins);
    w.Byte(static_cast<uint8_t>((networkRecorded ? 1 : 0) | (startupScene ? 2 : 0)));
    w.Byte(static_cast<uint8_t>((removeAds ? 1 : 0) | (rewardedOffers ? 2 : 0)));
    w.Float(sponsorCardSeconds);
    w.Varint(preferences.size());
    for (const ReplayPreference& p : preferences)
        WritePreference(w, p);
    w.Varint(frames.size());
    float lastSeconds = 1.0f / 60.0f;
    for (const ReplayFrame& f : frames)
        WriteFrame(w, f, lastSeconds);
    // The bound is zstd's worst case for this input, so the compressor cannot run out of room.
    std::vector<uint8_t> packed(ZSTD_compressBound(w.out.size()));
    // The one-shot call records the unpacked size in the frame header, and Decode refuses a file
    // without it.
    const size_t size = ZSTD_compress(packed.data(), packed.size(), w.out.data(), w.out.size(), 19);
    packed.resize(ZSTD_isError(size) ? 0 : size);
    return packed;
}

// `out` is reset at the start and again after a failed DecodeRaw, so on false it holds a default
// Replay and never a partial one.
bool Replay::Decode(std::span<const uint8_t> bytes, Replay& out, std::string& why) {
    out = Replay{};
    why.clear();
    if (bytes.size() > kMaxFileBytes) {
        why = "larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB";
        return false;
    }
    // The frame must say how large it unpacks to, and that must be within bounds, before
    // anything is unpacked.
    const unsigned long long raw = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    if (raw == ZSTD_CONTENTSIZE_ERROR || raw == ZSTD_CONTENTSIZE_UNKNOWN || raw > kMaxRawBytes) {
        why = "not a replay file";
        return false;
    }
    std::vector<uint8_t> plain(static_cast<size_t>(raw));
    const size_t got = ZSTD_decompress(plain.data(), plain.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(got) || got != raw) {
        why = "a damaged or cut-off replay file";
        return false;
    }
    if (DecodeRaw(plain, out, why)) return true;
    if (why.empty()) why = "a malformed replay";
    out = Replay{};
    return false;
}

namespace {
// The order must agree with DigitValue: letters give 0 to 51, digits 52 to 61, then '-' is 62 and
// '_' is 63.
constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}
}  // namespace

// Takes six bits at a time from the top of those collected. One byte FF gives 63, then its last
// two bits padded to 110000, which is 48: "_w". Bits already used stay in the upper part of
// `bits`, where the mask hides them until they shift out.
std::string Replay::ToText(std::span<const uint8_t> file) {
    std::string out;
    out.reserve((file.size() + 2) / 3 * 4);
    uint32_t bits = 0;
    int count = 0;
    for (uint8_t b : file) {
        bits = (bits << 8) | b;
        count += 8;
        while (count >= 6) {
            count -= 6;
            out.push_back(kDigits[(bits >> count) & 63]);
        }
    }
    if (count > 0) out.push_back(kDigits[(bits << (6 - count)) & 63]);
    return out;
}

bool Replay::FromText(std::string_view text, std::vector<uint8_t>& file) {
    file.clear();
    // One, two or three bytes make two, three or four digits, so a single digit left over cannot
    // occur: its six bits would not fill a byte.
    if (text.size() > kMaxTextBytes || text.size() % 4 == 1) return false;
    file.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = DigitValue(c);
        if (v < 0) return false;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            file.push_back(static_cast<uint8_t>(bits >> count));
        }
    }
    // The unused low bits of the last digit are zero in a text this writer made.
    return (bits & ((1u << count) - 1)) == 0;
}

bool Replay::Write(const std::string& path, const Replay& replay, std::string& why) {
    return WriteFile(path, replay.Encode(), why);
}

bool Replay::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
    // Kept in the same folder as the target, so that the rename stays within one file system and
    // replaces no content until the new file is written.
    const std::string temporary = path + ".part";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // An empty vector is how a failed Encode arrives, so it is refused before the target is
        // touched.
        if (!file || bytes.empty()) {
            why = "cannot write " + temporary;
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        why = "cannot write " + path;
        return false;
    }
    return true;
}

bool Replay::Read(const std::string& path, Replay& out, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "cannot open " + path;
        return false;
    }
    std::vector<uint8_t> bytes;
    char chunk[65536];
    // The last, shorter chunk makes read report failure while gcount is still above zero, so it is
    // appended too; the next pass gets nothing and ends the loop.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + file.gcount());
        // Tested after each chunk, so an oversized file is dropped at most one 64 KiB chunk beyond
        // the limit.
        if (bytes.size() > kMaxFileBytes) {
            why = path + " is larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB";
            return false;
        }
    }
    return Decode(bytes, out, why);
}

}  // namespace zd
