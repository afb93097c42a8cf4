/*
 * Runs the script fuzz entry over a fixed corpus inside an ordinary gtest, without a fuzzer. The
 * corpus joins handwritten edge cases, one very long script and damaged copies of the scripts in
 * the source tree. The entry traps when a check fails, so a broken rule ends the process instead
 * of failing an assertion.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Passes the length along with the pointer, so NUL bytes inside a script reach the reader instead
// of ending it.
int Feed(const std::string& s) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

TEST(ScriptReaderFuzzTest, HostileScriptsAreHandled) {
    // The entry with a NUL in the middle states its length, 6 + 1 + 6 = 13, because building it
    // from the bare literal would stop at the NUL.
    std::vector<std::string> corpus = {
        "",
        "\n\n\n",
        "#",
        "# only a comment\r\n\r\n",
        std::string("wait 1\0wait 2", 13),
        std::string(1, '\0'),
        "wait 1e309",
        "wait -0",
        "wait 0x10",
        "frames 99999999999999999999999",
        "frames 1e12",
        "frames -1",
        "until Modules.statusGame == 2 1e400",
        "until Modules.statusGame == 2 -5",
        "until Modules.statusGame < 1 2 3",
        "expect Modules. == 1",
        "expect pref: == 1",
        "expect text:\xc3\x28 == \xed\xa0\x80",
        "expect shown:A == ",
        "expect shown:A ==",
        "expect shown:A",
        "expect Modules.speedGame >= nan",
        "expect Modules.speedGame >= inf",
        "set pref:k",
        "set pref:k \t ",
        "set shown:A true",
        "swipe",
        "swipe LEFT",
        "press " + std::string(5000, 'x'),
        std::string(100000, 'w'),
        "wait\t1\vframes 2",
        "\xef\xbb\xbfwait 1",
        "autopilot ON",
        "restart now",
        "get Modules.speedGame#comment",
        "get #Modules.speedGame",
        "###\n###\nbogus",
    };
    // Many lines, most of them fine.
    std::string many;
    for (int i = 0; i < 20000; ++i)
        many += i % 3 ? "frames 1\n" : "# note\n";
    corpus.push_back(many + "oops\n");
    for (const char* dir : {"tests/app/scripts"}) {
        const auto folder = std::filesystem::path(ZD_SOURCE_DIR) / dir;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Binary mode keeps line endings and other bytes as they are on disk.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            const std::string text = s.str();
            corpus.push_back(text);
            // Cut short anywhere, and with bytes flipped.
            for (size_t cut = 0; cut < text.size(); cut += 37)
                corpus.push_back(text.substr(0, cut));
            // Starts from the full text again and changes every eleventh byte, beginning with the
            // first; a leading 'w' (0x77), for example, becomes '-' (0x2d).
            std::string flipped = text;
            for (size_t i = 0; i < flipped.size(); i += 11)
                flipped[i] = static_cast<char>(flipped[i] ^ 0x5a);
            corpus.push_back(flipped);
        }
    }
    for (const std::string& c : corpus)
        EXPECT_EQ(Feed(c), 0);
}

}  // namespace
