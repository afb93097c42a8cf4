#pragma once
// The saved-progress wrapper over the preference store. Every value is text; a value saved
// with check is stored twice, the plain text under its key and an enciphered check copy under
// the key + "mh", and it reads back only when the copy deciphers to exactly the plain text.
// Each write is flushed to disk at once, as one committed transaction.
//
// The cipher is a Vigenere cipher over the 67 characters of banKyTu, keyed by khoaBiMat.
// Characters outside the alphabet cannot be enciphered; a value holding any (a space, an
// accented letter) gets its check copy in escaped form, "/" followed by two upper-case hex
// digits per byte outside the alphabet (and per "/"), so it survives a restart too. Values
// made only of alphabet characters are stored exactly as they always were.

#include <string>
#include <string_view>

#include "game/state/GameSettings.h"

namespace zd {

struct SaveLoadData {
    // The cipher alphabet, in the game's own order; a character's index is its place here.
    // Never reorder it: every saved check copy depends on it.
    static constexpr std::string_view banKyTu =
        "Gf;-oW5uZnBDmYpqK3,9/tCQIsA0ekHL6UTPrgbMSiENyOxv4RVjX2lJ1whFza7cd8.";

    // The cipher key: the build's initial key until the load at start-up binds it to the device.
    static inline std::string khoaBiMat = std::string(GameSettings::initialCipherKey);

    static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
    // "" when the value is missing, or (with check) when its check copy does not match.
    static std::string LoadData(std::string_view varName, bool MaHoa);
    static void DeleteVar(std::string_view varName);

    // Makes every change durable now (inside a Group: when the outermost group ends); false
    // while saving fails. The changes then stay pending and the next save tries again.
    static bool Flush();
    // What the screen shows while saves fail, and the state it shows.
    static constexpr std::string_view kCannotSaveNotice = "progress cannot be saved right now";
    static bool SavesFailing();

    // Position in banKyTu, or -1 for a character outside it.
    static int AlphabetIndex(char c);
    // Characters outside the alphabet are left out of the result.
    static std::string Encipher(std::string_view plain);
    static std::string Decipher(std::string_view text);
    // The text the check copy enciphers: the value itself when it is all alphabet characters,
    // else its escaped form.
    static std::string CheckText(std::string_view plain);
    static bool MatchesCheck(std::string_view plain, std::string_view copy);

    // Saves made while a Group lives are written in one transaction when the outermost group
    // ends: a purchase's coins and what they bought are never stored apart.
    class Group {
    public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
    };

private:
    static inline int groupDepth_ = 0;
};

}  // namespace zd
