// `zandeck level replace` on piece files: placeholders become instances of their prefabs.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/track/PieceReplacer.h"
#include "content/track/TrackLibrary.h"

namespace zd {
namespace {

// Runs the replacer on short piece texts held in memory and compares the JSON that comes back.
// SetUp parses three prefabs into a library; a test passes that library to a PieceReplacer, calls
// Replace with a text and a file name, and reads the flag, errors, counts and text of the result.
// The expected objects draw on these prefabs, so changing a name or scale there changes what the
// tests must expect.
class PieceReplacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lib_.ParsePrefabs(R"({"prefabs": [
          {"name": "Barrier_1", "barrier": {"lengthBarrier": 0.5},
           "children": [{"name": "Body", "look": {"size": [4, 1.5, 0.5]}, "collider": {"size": [4, 1.5, 0.5]}}]},
          {"name": "Key", "position": [0, 1, 0], "item": {"typeItem": "key"}},
          {"name": "bus_01", "rotation": [-90, 0, 180], "scale": [0.76, 1, 1], "barrier": {"lengthBarrier": 12}}
        ]})",
                                      "track/prefabs.json"));
    }
    TrackLibrary lib_;
};

TEST_F(PieceReplacerTest, PlaceholdersBecomeInstancesKeepingPlaceAndBehaviour) {
    const char* piece = R"({
      "code": "P01", "length": 60,
      "objects": [
        {"name": "Barrier_1", "lane": 1, "y": 0.25, "z": -12, "rotation": [0, 90, 0],
         "look": {"color": "#ff00ff"}, "barrier": {"percentShow": 40}, "layer": "QRT-Scenery"},
        {"prefab": "Key", "lane": 0, "z": 5},
        {"name": "Train_Blue", "lane": -1, "z": 0},
        {"name": "Decoration", "z": 10, "children": [{"name": "Barrier_1", "z": 2, "shown": false, "tag": "t1"}]}
      ]
    })";
    const PieceReplaceResult r = PieceReplacer(lib_).Replace(piece, "P01.json");
    ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
    // The two are the first object and the Barrier_1 inside Decoration. The Key already names its
    // prefab and is not counted.
    EXPECT_EQ(r.replaced, 2);
    // Decoration has no prefab here either, yet it is not listed: an unmatched name alone is not
    // enough to be reported.
    EXPECT_EQ(r.skipped, (std::vector<std::string>{"Train_Blue"}));  // no prefab of that name here
    const auto doc = nlohmann::ordered_json::parse(r.text);
    const auto& o = doc["objects"];
    // Look and layer are dropped, while place, rotation and the barrier override stay.
    // ordered_json compares keys in their order, so the order in the expected text matters too.
    EXPECT_EQ(o[0], nlohmann::ordered_json::parse(
                        R"({"prefab": "Barrier_1", "lane": 1, "y": 0.25, "z": -12, "rotation": [0, 90, 0],
                            "barrier": {"percentShow": 40}})"));
    EXPECT_EQ(o[1], nlohmann::ordered_json::parse(R"({"prefab": "Key", "lane": 0, "z": 5})"));  // untouched
    EXPECT_EQ(o[2]["name"], "Train_Blue");
    // The result spells out lane 0 and y 0, which the placeholder left unsaid, and drops its tag.
    EXPECT_EQ(o[3]["children"][0],
              nlohmann::ordered_json::parse(
                  R"({"prefab": "Barrier_1", "lane": 0, "y": 0, "z": 2, "shown": false})"));
    EXPECT_EQ(doc["code"], "P01");  // the rest of the file keeps its order and values
    // A second library with the same prefabs shows that the piece loader accepts the result,
    // without adding a piece to lib_.
    TrackLibrary check;
    check.prefabs = lib_.prefabs;
    EXPECT_TRUE(check.ParsePiece(r.text, "P01.json"));
    // A second pass finds nothing more to do.
    const PieceReplaceResult again = PieceReplacer(lib_).Replace(r.text, "P01.json");
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.replaced, 0);
    EXPECT_EQ(again.text, r.text);
}

// Nothing of the file is lost: a placeholder keeps its children (those that are placeholders
// are replaced in turn), and placeholders in an alternative are replaced like any other.
TEST_F(PieceReplacerTest, ChildrenAndAlternativesAreKeptAndReplacedToo) {
    const char* piece = R"({
      "code": "P04", "length": 60,
      "objects": [
        {"name": "Barrier_1", "lane": -1, "z": 0,
         "children": [{"name": "Barrier_1", "z": 2}, {"name": "Lamp", "z": 3}]},
        {"prefab": "Key", "lane": 0, "z": 5, "other": {"name": "Barrier_1", "lane": 1, "z": 5}},
        {"name": "Decoration", "z": 10, "other": {"name": "Key", "z": 10,
                                                   "other": {"name": "Barrier_1", "z": 10}}}
      ]
    })";
    const PieceReplaceResult r = PieceReplacer(lib_).Replace(piece, "P04.json");
    ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
    // Two in the first object (itself and its first child), one in the Key's alternative, and two
    // in the chain of alternatives under Decoration, which itself stays as it was.
    EXPECT_EQ(r.replaced, 5);
    const auto o = nlohmann::ordered_json::parse(r.text)["objects"];
    EXPECT_EQ(o[0]["prefab"], "Barrier_1");
    ASSERT_EQ(o[0]["children"].size(), 2u);
    EXPECT_EQ(o[0]["children"][0]["prefab"], "Barrier_1");
    EXPECT_EQ(o[0]["children"][1], nlohmann::ordered_json::parse(R"({"name": "Lamp", "z": 3})"));
    EXPECT_EQ(o[1]["other"]["prefab"], "Barrier_1");
    EXPECT_EQ(o[2]["name"], "Decoration");
    EXPECT_EQ(o[2]["other"]["prefab"], "Key");
    EXPECT_EQ(o[2]["other"]["other"]["prefab"], "Barrier_1");
}

TEST_F(PieceReplacerTest, BusesGoToTheMiddleAtRoofHeight) {
    const PieceReplaceResult r = PieceReplacer(lib_).Replace(
        R"({"code": "P02", "length": 60, "objects": [{"name": "bus_01", "lane": 1, "z": 14, "scale": [1, 1, 1.5]}]})",
        "P02.json");
    ASSERT_TRUE(r.ok);
    const auto bus = nlohmann::ordered_json::parse(r.text)["objects"][0];
    // Lane 1 becomes 0 and a y of 4.08 is added. The x scale is the prefab's 0.76, and the
    // placeholder's 1.5 appears on both y and z.
    EXPECT_EQ(bus, nlohmann::ordered_json::parse(
                       R"({"prefab": "bus_01", "lane": 0, "y": 4.08, "z": 14, "scale": [0.76, 1.5, 1.5]})"));
}

TEST_F(PieceReplacerTest, BrokenFilesAreRefusedWithTheirFileAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Columns count from 1: in the third text, two spaces, "length":, a space, 60 and another
    // space fill 15 columns, so column 16 is the quote that opens "objects". In the last, z 40 is
    // refused although the length is 60, while the first test has z -12 accepted: z is not counted
    // from the piece's start.
    for (Case c :
         {Case{"{", "TRACK: P03.json: is not valid JSON (line 1, column 2)"},
          Case{"[1, 2]", "TRACK: P03.json: is not a JSON object"},
          Case{"{\"code\": \"P03\",\n  \"length\": 60 \"objects\": []}",
               "TRACK: P03.json: is not valid JSON (line 2, column 16)"},
          // The usual reading keeps the last of the two and drops the first unseen.
          Case{R"({"code": "P03", "length": 60, "objects": [{"name": "Barrier_1", "z": 1, "z": 2}]})",
               "TRACK: P03.json: repeats the key \"z\" in one object"},
          Case{R"({"code": "P03", "length": 60, "objects": [{"name": "Barrier_1", "z": "far"}]})",
               "TRACK: P03.json: objects[0].z: must be a number"},
          Case{R"({"code": "P03", "length": 60, "objects": [{"name": "x", "children": [7]}]})",
               "TRACK: P03.json: objects[0].children[0]: must be an object"},
          Case{R"({"code": "P03", "length": 60, "objects": [{"name": "Barrier_1", "z": 40}]})",
               "TRACK: P03.json: objects[0].z: must lie within the piece"}}) {
        const PieceReplaceResult r = PieceReplacer(lib_).Replace(c.text, "P03.json");
        EXPECT_FALSE(r.ok) << c.text;
        ASSERT_FALSE(r.errors.empty()) << c.text;
        // rfind with position 0 can match only at the start, so this is a prefix test and the
        // message may go on with further detail.
        EXPECT_EQ(r.errors[0].rfind(c.expected, 0), 0u) << r.errors[0];
        EXPECT_TRUE(r.text.empty());
    }
}

}  // namespace
}  // namespace zd
