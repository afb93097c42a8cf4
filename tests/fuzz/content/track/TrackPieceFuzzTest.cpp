/*
 * Runs the track fuzz entry over a fixed corpus in an ordinary gtest, then checks one refusal
 * directly on TrackLibrary. Feed puts a selector byte in front of each input, and the entry uses
 * it to choose between the piece, prefab and scene readers. Handwritten JSON, cut or extended
 * shipped files and oversized inputs all pass through the three readers. The entry traps on a
 * refusal without an error or on a badly formed one, so such a failure stops the process.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/track/TrackLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// The entry takes the first byte modulo 3: 0 reads a piece, 1 prefabs, 2 scenes. With that byte in
// front, even an empty string gets past the entry's check for size zero and reaches a reader.
int Feed(char kind, const std::string& s) {
    std::string input(1, kind);
    input += s;
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Returns the whole file as text. One that can't be opened gives an empty string, not an error.
std::string Shipped(const char* relative) {
    std::ifstream in(std::filesystem::path(ZD_SOURCE_DIR) / "content" / "track" / relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TrackPieceFuzzTest, HostileFilesAreHandled) {
    const std::string piece = Shipped("pieces/A03.json");
    const std::string prefabs = Shipped("prefabs.json");
    std::vector<std::string> corpus = {
        "",
        "{",
        "null",
        "[]",
        "\"text\"",
        "{\"code\": null, \"length\": null}",
        "{\"code\": \"A01\", \"length\": 60, \"objects\": null, \"coins\": {}}",
        "{\"code\": \"A01\", \"length\": 60, \"objects\": [null, 1, \"x\", [], {}]}",
        "{\"code\": \"A01\", \"length\": 60, \"objects\": [{\"prefab\": \"Coin\", \"position\": [1, 2]}]}",
        "{\"code\": \"A01\", \"length\": 60, \"objects\": [{\"prefab\": \"Coin\", \"position\": [1e308, "
        "-1e308, 0]}]}",
        "{\"code\": \"A01\", \"length\": -0.0, \"percentRan\": 2147483648}",
        "{\"code\": \"A01\", \"length\": 60, \"percentRan\": 50.5}",
        "{\"code\": \"\\u0000\\u0000\\u0000\", \"length\": 60}",
        "{\"code\": \"A01\", \"length\": 60, \"substitutes\": [\"A01\", 5, null]}",
        "{\"code\": \"A01\", \"length\": 60, \"coins\": [{\"z\": 0, \"count\": 1000000, \"spacing\": 0}]}",
        "{\"code\": \"A01\", \"length\": 60, \"objects\": [{\"name\": \"a\", \"look\": {\"color\": [2, -1, "
        "0.5]}}]}",
        "{\"code\": \"A01\", \"length\": 60, \"objects\": [{\"name\": \"a\", \"look\": {\"color\": "
        "\"#zzzzzz\"}}]}",
        "{\"code\": \"A01\", \"length\": 60, \"objects\": [{\"name\": \"a\", \"barrier\": {\"lights\": "
        "\"//\"}}]}",
        "{\"code\": \"A01\", \"length\": 60, \"objects\": [{\"name\": \"a\", \"bonusTile\": {\"timeFall\": "
        "[5, 1]}}]}",
        "{\"code\": \"A01\", \"code\": \"A02\", \"length\": 60}",
        "{\"code\": \"A01\", \"length\": 60}\x00garbage",
        "\xef\xbb\xbf{\"code\": \"A01\", \"length\": 60}",
        "{\"code\": \"\xc3\x28\xed\xa0\x80\", \"length\": 60}",
        "{\"prefabs\": [{\"name\": \"Loop\", \"prefab\": \"Loop\"}]}",
        "{\"prefabs\": [{\"name\": \"Coin\"}, {\"name\": \"Coin\"}]}",
        "{\"scenes\": [{\"name\": \"s\", \"kind\": \"normal\", \"codes\": [\"F00\", \"F00\"]}]}",
        "{\"scenes\": [{\"name\": \"s\", \"kind\": \"bonus\", \"codes\": \"F00\"}]}",
        piece.substr(0, piece.size() / 2),
        piece + "}",
        prefabs.substr(0, prefabs.size() / 3),
    };
    // Deeply nested objects: the reader stops at its depth limit, the parser keeps its own stack.
    std::string deep = "{\"code\": \"A01\", \"length\": 60, \"objects\": [";
    std::string close;
    // Each level opens an object and an array, so its closer is "]}". All closers are alike, which
    // lets them be gathered in the same loop without reversing; the last "]}" ends the outer
    // objects array and the piece.
    for (int i = 0; i < 2000; ++i) {
        deep += "{\"name\": \"n\", \"children\": [";
        close += "]}";
    }
    corpus.push_back(deep + close + "]}");
    corpus.push_back(std::string(200000, '[') + std::string(200000, ']'));
    std::string many = "{\"code\": \"A01\", \"length\": 60, \"objects\": [";
    // Tests breadth rather than depth: 5000 siblings, with the comma left out before the first.
    for (int i = 0; i < 5000; ++i)
        many += std::string(i ? "," : "") + "{\"prefab\": \"Coin\"}";
    corpus.push_back(many + "]}");
    // One byte over the size limit, and blank, so that it has no content besides its length.
    corpus.push_back(std::string(zd::TrackLibrary::kMaxFileBytes + 1, ' '));
    // Each input goes to every reader, including those it wasn't written for, so a scene file is
    // also read as a piece and as prefabs.
    for (char kind : {'\0', '\1', '\2'})
        for (const auto& input : corpus)
            EXPECT_EQ(Feed(kind, input), 0) << int(kind) << ": " << input.substr(0, 60);
    EXPECT_EQ(Feed('\1', prefabs), 0);
}

TEST(TrackPieceFuzzTest, NestingBeyondTheLimitIsRefusedByName) {
    // Uses the library directly because Feed returns just a number and hides the message. Forty
    // levels are enough to pass the limit, far fewer than the 2000 above.
    zd::TrackLibrary lib;
    std::string deep = "{\"code\": \"A01\", \"length\": 60, \"objects\": [";
    std::string close;
    for (int i = 0; i < 40; ++i) {
        deep += "{\"name\": \"n\", \"children\": [";
        close += "]}";
    }
    EXPECT_FALSE(lib.ParsePiece(deep + close + "]}", "track/pieces/A01.json"));
    // Must stop the test if the list is empty, since calling front() on an empty vector is
    // undefined.
    ASSERT_FALSE(lib.errors.empty());
    EXPECT_NE(lib.errors.front().message.find("nested more than"), std::string::npos);
}

}  // namespace
