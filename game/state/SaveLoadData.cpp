/*
 * Stores, reads back and deletes text values in the preference store, with an optional enciphered
 * check copy. Saving with check runs the value through CheckText and Encipher; loading deciphers
 * the copy, unescapes it if needed, and returns the plain value only on a match. Both directions
 * share khoaBiMat, so a copy made under one key generally fails under another. Writes end in
 * Flush, which a shared depth counter holds back while any Group is alive.
 */
#include "game/state/SaveLoadData.h"

#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace zd {
namespace {

constexpr int kAlphabetSize = static_cast<int>(SaveLoadData::banKyTu.size());
static_assert(kAlphabetSize == 67, "ten digits, 52 letters and ; - . , /");
constexpr char kEscape = '/';
constexpr std::string_view kHex = "0123456789ABCDEF";

// Inverts banKyTu at compile time, with -1 for bytes outside it. The unsigned char cast keeps
// bytes above 127 from becoming negative subscripts.
constexpr std::array<int, 256> MakeIndexTable() {
    std::array<int, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < kAlphabetSize; ++i)
        table[static_cast<unsigned char>(SaveLoadData::banKyTu[static_cast<size_t>(i)])] = i;
    return table;
}
constexpr std::array<int, 256> kIndex = MakeIndexTable();

// The key repeated (and cut) to `length` characters, as alphabet indices. A key character
// outside the alphabet counts as index 0, so an odd device key still gives a working cipher.
std::vector<int> KeyStream(size_t length) {
    std::vector<int> k(length, 0);
    const std::string& key = SaveLoadData::khoaBiMat;
    // Returning here also keeps the modulo below from dividing by zero.
    if (key.empty()) return k;
    for (size_t i = 0; i < length; ++i)
        k[i] = std::max(0, SaveLoadData::AlphabetIndex(key[i % key.size()]));
    return k;
}

bool NeedsEscape(char c) {
    return c == kEscape || SaveLoadData::AlphabetIndex(c) < 0;
}

bool AllAlphabet(std::string_view text) {
    for (char c : text)
        if (SaveLoadData::AlphabetIndex(c) < 0) return false;
    return true;
}

// A space (0x20) becomes "/20" and "/" itself becomes "/2F". The result holds alphabet characters
// only, so Encipher drops nothing from it.
std::string Escape(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (!NeedsEscape(c)) {
            out += c;
            continue;
        }
        auto b = static_cast<unsigned char>(c);
        out += kEscape;
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

int HexValue(char c) {
    size_t at = kHex.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// False on a malformed escape.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kEscape) {
            out += text[i];
            continue;
        }
        // Two digits must follow the slash: "/2" at the end of the text is refused.
        if (i + 2 >= text.size()) return false;
        int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

bool warnedSaveFailing = false;

}  // namespace

SaveLoadData::Group::Group() {
    ++groupDepth_;
}

SaveLoadData::Group::~Group() {
    if (--groupDepth_ == 0) Flush();
}

bool SaveLoadData::Flush() {
    // True here means the write is deferred to the outermost group's end, not that it has reached
    // the disk.
    if (groupDepth_ > 0) return true;
    bool saved = eng::Preferences::Save();
    // The store says why in its own line; this one says what it means for the player, once.
    if (!saved && !warnedSaveFailing)
        eng::Log::Warning("SAVE: " + std::string(kCannotSaveNotice) + "; the changes are kept in memory");
    // A successful save clears the flag, so a later run of failures is logged again.
    warnedSaveFailing = !saved;
    return saved;
}

bool SaveLoadData::SavesFailing() {
    return eng::Preferences::Store().SavesFailing();
}

int SaveLoadData::AlphabetIndex(char c) {
    return kIndex[static_cast<unsigned char>(c)];
}

// Adds the key index to each character's index, modulo 67: 60 with key 10 gives 70, which wraps to
// 3. The key advances with the input position, even past a skipped character, so pass text through
// CheckText first to keep Decipher aligned.
std::string SaveLoadData::Encipher(std::string_view plain) {
    std::vector<int> k = KeyStream(plain.size());
    std::string out;
    out.reserve(plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        int p = AlphabetIndex(plain[i]);
        if (p < 0) continue;
        out += banKyTu[static_cast<size_t>((p + k[i]) % kAlphabetSize)];
    }
    return out;
}

std::string SaveLoadData::Decipher(std::string_view text) {
    std::vector<int> k = KeyStream(text.size());
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        int c = AlphabetIndex(text[i]);
        if (c < 0) continue;
        // Undoes the shift: 3 with key 10 gives -7, and adding 67 restores 60.
        int p = c - k[i];
        if (p < 0) p += kAlphabetSize;
        out += banKyTu[static_cast<size_t>(p)];
    }
    return out;
}

std::string SaveLoadData::CheckText(std::string_view plain) {
    return AllAlphabet(plain) ? std::string(plain) : Escape(plain);
}

bool SaveLoadData::MatchesCheck(std::string_view plain, std::string_view copy) {
    std::string deciphered = Decipher(copy);
    // The direct comparison comes first because a value such as "1/2" is all alphabet characters
    // and was enciphered unescaped; Unescape would refuse it.
    if (deciphered == plain) return true;
    std::string unescaped;
    return Unescape(deciphered, unescaped) && unescaped == plain;
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
    eng::Preferences::SetString(varName, data);
    // Set before the flush so that value and copy are saved together.
    if (MaHoa) eng::Preferences::SetString(std::string(varName) + "mh", Encipher(CheckText(data)));
    Flush();
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
    std::string plain = eng::Preferences::GetString(varName, "");
    if (!MaHoa) return plain;
    std::string copy = eng::Preferences::GetString(std::string(varName) + "mh", "");
    // A stored empty value therefore reads the same as a missing one.
    if (plain.empty() || copy.empty()) return "";
    return MatchesCheck(plain, copy) ? plain : "";
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    eng::Preferences::DeleteKey(varName);
    // Removes the copy too, whichever way the value was saved.
    eng::Preferences::DeleteKey(std::string(varName) + "mh");
    Flush();
}

}  // namespace zd
