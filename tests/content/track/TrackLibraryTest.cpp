// The piece library as shipped, and the loader's answers to broken files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/track/TrackLibrary.h"
#include "engine/core/Log.h"

namespace zd {
namespace {

// Checks the shipped track content against what the game needs, and then the loader's answers to
// faulty input. The first group loads the content folder once and walks its prefabs, pieces and
// scenes; its tests share that library and only compare it. The second group feeds texts to
// ParsePrefabs, ParsePiece and ParseScenes in that order, because pieces refer to prefabs and
// scenes to pieces. Validate then runs the checks that need pieces and scenes together, and the
// tests read the collected errors or the logged lines.
const std::filesystem::path kContent = std::filesystem::path(ZD_SOURCE_DIR) / "content";

// Joins the errors one to a line, so that a failing test prints the whole list and not just the
// first.
std::string AllErrors(const TrackLibrary& lib) {
    std::string s;
    for (const auto& e : lib.errors)
        s += e.Line() + "\n";
    return s;
}

class ShippedLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lib_ = new TrackLibrary(TrackLibrary::Load(kContent)); }
    static void TearDownTestSuite() {
        delete lib_;
        // Cleared so that the static pointer does not go on pointing at the deleted library.
        lib_ = nullptr;
    }
    static TrackLibrary* lib_;
};
TrackLibrary* ShippedLibrary::lib_ = nullptr;

TEST_F(ShippedLibrary, LoadsWithoutErrors) {
    EXPECT_TRUE(lib_->errors.empty()) << AllErrors(*lib_);
    EXPECT_FALSE(lib_->usedFallback);
}

TEST_F(ShippedLibrary, HasTheScenesAndPiecesTheGameNeeds) {
    // Lower bounds, so the content can grow without a change here.
    EXPECT_GE(lib_->pieces.size(), 30u);
    EXPECT_GE(lib_->NormalScenes().size(), 3u);
    EXPECT_GE(lib_->BonusScenes().size(), 2u);
    // Both start beyond the expected range, so the first piece replaces them: with a length of 60,
    // min(1e9, 60) and max(0, 60) both give 60.
    float shortest = 1e9f, longest = 0;
    bool resumable = false, notResumable = false, substituted = false;
    for (const auto& p : lib_->pieces) {
        shortest = std::min(shortest, p.info->lengthTerrain);
        longest = std::max(longest, p.info->lengthTerrain);
        (p.info->supportMenu ? resumable : notResumable) = true;
        // A piece counts only if it has both a list of substitutes and a chance above 0; one
        // without the other never leads to a swap.
        substituted = substituted || (!p.info->listTerrainRan.empty() && p.info->percentRan > 0);
    }
    // Exact, unlike the counts above: a shipped piece shorter than 40 or longer than 100 fails
    // here, and so does removing the last piece of either length.
    EXPECT_EQ(shortest, 40);
    EXPECT_EQ(longest, 100);
    EXPECT_TRUE(resumable && notResumable && substituted);
}

// Written out by hand and used by two tests: a kind added to TypeItems is not looked for until it
// is listed here too.
const TypeItems kEveryItemKind[] = {TypeItems::coin,      TypeItems::key,         TypeItems::sneaker,
                                    TypeItems::magnet,    TypeItems::jetpack,     TypeItems::trampoline,
                                    TypeItems::xpoint,    TypeItems::hoverboard,  TypeItems::mysteryBox,
                                    TypeItems::hoverbike, TypeItems::balloon,     TypeItems::missions,
                                    TypeItems::challenge, TypeItems::nextGate,    TypeItems::roadBonus,
                                    TypeItems::boxBonus,  TypeItems::startTunner, TypeItems::endTunner};

// Calls `f` on a node, its alternative and all their children.
template <typename F>
void Walk(const TrackNode& n, F&& f) {
    // The node comes first, then its alternative, then its children. The visitor is passed down by
    // reference, so what it gathers covers the whole tree.
    f(n);
    for (const auto& o : n.other)
        Walk(o, f);
    for (const auto& c : n.children)
        Walk(c, f);
}

TEST_F(ShippedLibrary, OffersEveryKindOfObstacleAndItem) {
    std::set<TypeBarrier> barriers;
    std::set<TypeItems> items;
    bool moving = false, horn = false, lights = false, skis = false, wallLeft = false, wallRight = false,
         neverDestroy = false, follow = false, tile = false, balloonPlaceholder = false;
    // Each flag is only ever switched on, so one matching node anywhere among the prefabs is
    // enough. Horn and lights count only on a node with a barrier, and a follow path only on one
    // with an item.
    auto visit = [&](const TrackNode& n) {
        if (n.barrier) {
            moving = moving || n.barrier->speedMove < 0;
            horn = horn || !n.hornSound.empty();
            lights = lights || !n.lightsPath.empty();
        }
        if (n.barrierInfo) {
            barriers.insert(n.barrierInfo->typeBarrier);
            skis = skis || n.barrierInfo->supportSkis;
            wallLeft = wallLeft || n.barrierInfo->isWallLeft;
            wallRight = wallRight || n.barrierInfo->isWallRight;
            neverDestroy = neverDestroy || n.barrierInfo->neverDestroy;
        }
        if (n.item) {
            items.insert(n.item->typeItem);
            follow = follow || !n.followPath.empty();
        }
        tile = tile || static_cast<bool>(n.bonusTile);
        balloonPlaceholder = balloonPlaceholder || n.name == "PreBalloone";
    };
    for (const auto& p : lib_->prefabs)
        Walk(p, visit);
    // The set holds distinct types, so four means four different obstacle types, however many
    // prefabs share one.
    EXPECT_EQ(barriers.size(), 4u);
    for (TypeItems t : kEveryItemKind)
        EXPECT_TRUE(items.count(t)) << "no prefab is an item of kind " << static_cast<int>(t);
    EXPECT_TRUE(moving && horn && lights && skis && wallLeft && wallRight && neverDestroy && follow && tile &&
                balloonPlaceholder);
}

// A prefab that no piece lays never reaches the track (the air trail only adds a few
// power-ups, some of them only on the trampoline), so the pieces themselves must lay every
// obstacle, every item and every kind of item.
TEST_F(ShippedLibrary, PiecesLayEveryObstacleAndItem) {
    std::set<std::string> laid;
    std::set<TypeItems> kinds;
    for (const auto& piece : lib_->pieces) {
        for (const auto& object : piece.objects)
            Walk(object, [&](const TrackNode& n) {
                // Objects described in the piece itself have no prefab name and are left out of
                // the names, but their items still count as kinds.
                if (!n.prefab.empty()) laid.insert(n.prefab);
                if (n.item) kinds.insert(n.item->typeItem);
            });
        // Coin rows are not nodes, so Walk does not reach them; the kind of item they lay has to
        // be looked up through their prefab.
        for (const auto& row : piece.coins) {
            laid.insert(row.prefab);
            if (const TrackNode* coin = lib_->FindPrefab(row.prefab); coin && coin->item)
                kinds.insert(coin->item->typeItem);
        }
    }
    for (TypeItems t : kEveryItemKind)
        EXPECT_TRUE(kinds.count(t)) << "no piece lays an item of kind " << static_cast<int>(t);
    for (const auto& prefab : lib_->prefabs) {
        // Prefabs with neither a barrier nor an item are not asked for, so pure scenery may stay
        // unused.
        if (prefab.barrier || prefab.item) {
            EXPECT_TRUE(laid.count(prefab.name)) << "no piece lays the prefab " << prefab.name;
        }
    }
}

TEST_F(ShippedLibrary, ScenesNamePiecesOnly) {
    for (const auto& scene : lib_->scenes) {
        // A scene needs the minimum number of places, not of different pieces: a code that is
        // repeated counts each time.
        EXPECT_GE(scene.codes.size(), TrackLibrary::kMinSceneLength) << scene.name;
        for (const auto& code : scene.codes)
            EXPECT_NE(lib_->FindPiece(code), nullptr) << scene.name << " " << code;
    }
}

// What the runner meets in an obstacle's part: where it is, what it collides with, how it fells.
std::string GameplayOf(const TrackNode& n) {
    // Turns the node into one line of text, so that two parts can be compared at once and a
    // failure shows both in readable form. The node's look and children are not in it. %g keeps
    // six significant digits, so smaller differences go unnoticed.
    char text[256];
    std::snprintf(text, sizeof text, "%s at %g %g %g turned %g %g %g on %s", n.name.c_str(), n.position.x,
                  n.position.y, n.position.z, n.rotation.x, n.rotation.y, n.rotation.z, n.layer.c_str());
    std::string s = text;
    // Added only when there is a box, so a part without a collider never equals one that has it.
    if (n.collider) {
        std::snprintf(text, sizeof text, "; box %g %g %g at %g %g %g%s", n.collider->size.x,
                      n.collider->size.y, n.collider->size.z, n.collider->center.x, n.collider->center.y,
                      n.collider->center.z, n.collider->trigger ? " trigger" : "");
        s += text;
    }
    if (n.barrierInfo) {
        const BarrierInformation& b = *n.barrierInfo;
        std::snprintf(text, sizeof text, "; barrier %d falling %d skis %d walls %d %d kept %d",
                      static_cast<int>(b.typeBarrier), static_cast<int>(b.typeFalling), b.supportSkis,
                      b.isWallLeft, b.isWallRight, b.neverDestroy);
        s += text;
    }
    return s;
}

// A prefab that only looks different from another (its own model, lights shown with the
// horn) plays exactly as that one: the same colliders, in the same places, felling alike.
TEST_F(ShippedLibrary, LookAlikeObstaclesPlayAlike) {
    // A further look-alike needs just another pair here, the plain prefab first and the lit one
    // second.
    const std::pair<const char*, const char*> pairs[] = {{"Barrier_2", "Barrier_2_Light"}};
    for (const auto& [plainName, litName] : pairs) {
        // Adds the prefab's name to any failure in this round of the loop, as the checks
        // themselves do not say which pair they are on.
        SCOPED_TRACE(litName);
        const TrackNode* plain = lib_->FindPrefab(plainName);
        const TrackNode* lit = lib_->FindPrefab(litName);
        ASSERT_TRUE(plain && lit);
        ASSERT_TRUE(plain->barrier && lit->barrier);
        EXPECT_EQ(plain->barrier->lengthBarrier, lit->barrier->lengthBarrier);
        EXPECT_EQ(plain->barrier->speedMove, lit->barrier->speedMove);
        std::vector<std::string> plainParts, litParts;
        for (const TrackNode& c : plain->children)
            plainParts.push_back(GameplayOf(c));
        // The part with the lights is left out only if it has no box and no barrier data. Were it
        // given a collider, it would be kept, and the lists would differ as they should.
        for (const TrackNode& c : lit->children)
            if (c.collider || c.barrierInfo || c.name != lit->lightsPath) litParts.push_back(GameplayOf(c));
        // Vectors compare in order, so the parts must be listed in the same order in both prefabs.
        EXPECT_EQ(litParts, plainParts);
        EXPECT_FALSE(lit->lightsPath.empty());
    }
}

// The same idea as GameplayOf, but for the model, shape, size, offset and colour. A node without a
// look gets a text of its own, so it cannot equal one that has a look.
std::string LookOf(const TrackNode& n) {
    if (!n.look) return "no look";
    const TrackLook& l = *n.look;
    char text[256];
    std::snprintf(text, sizeof text, "%s shape %d size %g %g %g offset %g %g %g colour %g %g %g",
                  l.mesh.c_str(), static_cast<int>(l.shape), l.size.x, l.size.y, l.size.z, l.offset.x,
                  l.offset.y, l.offset.z, l.color.r, l.color.g, l.color.b);
    return text;
}

// A car standing without a ramp to it is a plain obstacle (running into its end is a crash);
// otherwise it is the same car: the same look, boxes, felling and ground for the resume height.
TEST_F(ShippedLibrary, ParkedCarsDifferFromTheirCarsOnlyInTheHeadOnHit) {
    const std::pair<const char*, const char*> pairs[] = {{"Train_Blue", "Train_Blue_Parked"},
                                                         {"Train_Red", "Train_Red_Parked"}};
    for (const auto& [carName, parkedName] : pairs) {
        SCOPED_TRACE(parkedName);
        const TrackNode* car = lib_->FindPrefab(carName);
        const TrackNode* parked = lib_->FindPrefab(parkedName);
        ASSERT_TRUE(car && parked);
        ASSERT_TRUE(car->barrier && parked->barrier);
        EXPECT_EQ(car->barrier->lengthBarrier, parked->barrier->lengthBarrier);
        // The loop pairs the parts by index, so the counts must agree before parked->children[i]
        // may be read.
        ASSERT_EQ(car->children.size(), parked->children.size());
        int bodies = 0;
        for (size_t i = 0; i < car->children.size(); ++i) {
            TrackNode part = parked->children[i];
            if (part.barrierInfo) {
                ++bodies;
                EXPECT_EQ(part.barrierInfo->typeBarrier, TypeBarrier::normal);
                ASSERT_TRUE(car->children[i].barrierInfo);
                EXPECT_EQ(car->children[i].barrierInfo->typeBarrier, TypeBarrier::neverFall);
                // The type is the one difference allowed, and GameplayOf prints it. Setting it to
                // the car's value lets the comparison below demand that everything else is equal.
                part.barrierInfo->typeBarrier = TypeBarrier::neverFall;
            }
            EXPECT_EQ(GameplayOf(part), GameplayOf(car->children[i]));
            EXPECT_EQ(LookOf(part), LookOf(car->children[i]));
        }
        // Exactly one part carries barrier data; with none, the checks inside the if would have
        // been skipped unnoticed.
        EXPECT_EQ(bodies, 1);
    }
}

// --- Broken files: each answer names the file and the field.

struct BrokenCase {
    // Also becomes the name of the test, so it must stay unique after spaces and signs have turned
    // into underscores.
    const char* what;
    const char* text;
    const char* field;    // expected in the error
    const char* message;  // expected in the error
};

class BrokenPiece : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPiece, IsRejectedWithItsFileAndField) {
    TrackLibrary lib;
    // The prefabs must be there first: a piece naming Barrier_1 would otherwise fail as unknown
    // before the fault under test is reached.
    ASSERT_TRUE(lib.ParsePrefabs(R"({"prefabs": [{"name": "Coin", "item": {"typeItem": "coin"}},
                                                 {"name": "Barrier_1", "barrier": {"lengthBarrier": 0.5}}]})",
                                 "track/prefabs.json"))
        << AllErrors(lib);
    const BrokenCase& c = GetParam();
    EXPECT_FALSE(lib.ParsePiece(c.text, "track/pieces/X01.json"));
    // A refused piece must leave nothing behind in the library, not even the fields that were read
    // correctly.
    EXPECT_TRUE(lib.pieces.empty());
    ASSERT_FALSE(lib.errors.empty());
    // Only the first error is looked at, so each text should hold a single fault, or the one meant
    // must be reported first.
    const std::string line = lib.errors.front().Line();
    EXPECT_NE(line.find("TRACK: track/pieces/X01.json"), std::string::npos) << line;
    EXPECT_NE(line.find(c.field), std::string::npos) << line;
    EXPECT_NE(line.find(c.message), std::string::npos) << line;
}

// Some faults show only on a closer look. "Barier_1" lacks an r, so it names no prefab. The coin
// row starts at z 20, inside a piece of length 60, but its 10 coins run past the end. 1e999 is
// well-formed but too large for a double, so the parser refuses it and the message is the one for
// invalid JSON.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPiece,
    ::testing::Values(
        BrokenCase{"not JSON", R"({"code": "X01", "length": 60,)", "", "is not valid JSON"},
        BrokenCase{"not an object", R"([1, 2])", "", "must be an object"},
        BrokenCase{"no code", R"({"length": 60})", "code", "is required"},
        BrokenCase{"bad code", R"({"code": "x1", "length": 60})", "code", "three capital letters"},
        BrokenCase{"length as text", R"({"code": "X01", "length": "60"})", "length", "must be a number"},
        BrokenCase{"length too short", R"({"code": "X01", "length": 2})", "length", "must be 10"},
        BrokenCase{"chance over 100", R"({"code": "X01", "length": 60, "percentRan": 140})", "percentRan",
                   "must be 0 to 100"},
        BrokenCase{"misspelt field", R"({"code": "X01", "length": 60, "lenght": 40})", "lenght",
                   "unknown field"},
        BrokenCase{"unknown prefab", R"({"code": "X01", "length": 60, "objects": [{"prefab": "Barier_1"}]})",
                   "objects[0].prefab", "unknown prefab \"Barier_1\""},
        BrokenCase{"object outside the piece",
                   R"({"code": "X01", "length": 60, "objects": [{"prefab": "Barrier_1", "z": 45}]})",
                   "objects[0].z", "within the piece"},
        BrokenCase{
            "bad obstacle chance",
            R"({"code": "X01", "length": 60, "objects": [{"prefab": "Barrier_1", "barrier": {"percentShow": -5}}]})",
            "objects[0].barrier.percentShow", "must be 0 to 100"},
        BrokenCase{
            "bad item kind",
            R"({"code": "X01", "length": 60, "objects": [{"name": "Thing", "item": {"typeItem": "diamond"}}]})",
            "objects[0].item.typeItem", "\"diamond\" is not one of"},
        BrokenCase{"bad lane", R"({"code": "X01", "length": 60, "coins": [{"lane": 2, "z": 0}]})",
                   "coins[0].lane", "must be -1 to 1"},
        BrokenCase{"coin row beyond the end",
                   R"({"code": "X01", "length": 60, "coins": [{"z": 20, "count": 10}]})", "coins[0].z",
                   "within the piece"},
        BrokenCase{"bad colour",
                   R"({"code": "X01", "length": 60, "objects": [{"name": "Box", "look": {"color": "red"}}]})",
                   "objects[0].look.color", "#rrggbb"},
        BrokenCase{"bad layer",
                   R"({"code": "X01", "length": 60, "objects": [{"name": "Box", "layer": "Water"}]})",
                   "objects[0].layer", "is not one of"},
        BrokenCase{"number out of range", R"({"code": "X01", "length": 1e999})", "", "is not valid JSON"}),
    [](const auto& test) {
        // GoogleTest allows only letters, digits and underscores in these names: "length as text"
        // becomes "length_as_text". The cast is needed because isalnum is undefined for negative
        // char values.
        std::string n = test.param.what;
        std::replace_if(
            n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

TEST(TrackLibraryLoad, BrokenSceneFallsBackToThePlainRoadAndLogsIt) {
    std::vector<std::string> lines;
    // The sink gets a view of the line, so the text is copied into a string to outlast the call.
    eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
    TrackLibrary lib;
    lib.ParsePrefabs(R"({"prefabs": []})", "track/prefabs.json");
    lib.ParsePiece(R"({"code": "A01", "length": 60})", "track/pieces/A01.json");
    // A01 was parsed just above and A09 was not, so the error must point at index 1 of the codes.
    EXPECT_FALSE(
        lib.ParseScenes(R"({"scenes": [{"name": "Short", "kind": "normal", "codes": ["A01", "A09"]}]})",
                        "track/scenes.json"));
    lib.Validate();
    lib.LogErrors();
    // The sink holds a reference to lines, so it has to be removed before that vector goes out of
    // scope.
    eng::Log::SetSink(nullptr);
    EXPECT_TRUE(lib.usedFallback);
    ASSERT_EQ(lib.NormalScenes().size(), 1u);
    // The text has no bonus scene at all, so this one, too, must come from the fallback.
    ASSERT_EQ(lib.BonusScenes().size(), 1u);
    bool namedCode = false;
    for (const auto& l : lines)
        namedCode =
            namedCode || l.find("scenes[0].codes[1]: no valid piece has code \"A09\"") != std::string::npos;
    EXPECT_TRUE(namedCode);
    for (const auto& l : lines)
        EXPECT_EQ(l.rfind("TRACK: ", 0), 0u) << l;
}

TEST(TrackLibraryLoad, MissingFolderGivesAClearErrorAndThePlainRoad) {
    // The errors are expected here, so whatever is logged meanwhile is thrown away to keep the
    // test output readable.
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    TrackLibrary lib = TrackLibrary::Load("/nonexistent/zandeck-content");
    eng::Log::SetSink(nullptr);
    EXPECT_TRUE(lib.usedFallback);
    ASSERT_FALSE(lib.errors.empty());
    EXPECT_EQ(lib.errors.front().file, "track/prefabs.json");
}

TEST(TrackLibraryLoad, SubstituteOutsideItsSceneIsReported) {
    TrackLibrary lib;
    lib.ParsePrefabs(R"({"prefabs": []})", "track/prefabs.json");
    // All three pieces name A03 as their substitute. The pieces go in as A01, A02, A03, and the
    // test expects A01's error first.
    for (const char* code : {"A01", "A02", "A03"})
        lib.ParsePiece(std::string(R"({"code": ")") + code + R"(", "length": 60, "substitutes": ["A03"]})",
                       std::string("track/pieces/") + code + ".json");
    // A03 is a valid piece and lies in scene B, but A01 is laid in scene N, which lacks it. That a
    // substitute exists somewhere is thus not enough.
    lib.ParseScenes(
        R"({"scenes": [{"name": "N", "kind": "normal", "codes": ["A01","A02","A01","A02","A01","A02"]},
                                   {"name": "B", "kind": "bonus", "codes": ["A03","A03","A03","A03","A03","A03"]}]})",
        "track/scenes.json");
    lib.Validate();
    ASSERT_FALSE(lib.errors.empty());
    EXPECT_EQ(lib.errors.front().Line(),
              "TRACK: track/pieces/A01.json: substitutes[0]: \"A03\" is not in scene \"N\", so it can never "
              "stand in there");
}

// The track controller looks for a substitute's clone outside the pieces laid ahead and those
// still on show: a substitute whose every place in the scene is among them is never laid.
TEST(TrackLibraryLoad, ASubstituteThatCanNeverBeChosenIsReported) {
    struct Case {
        std::vector<std::string> codes;
        bool reported;
    };
    // A02 must lie outside A01's place and the 3 after it, and outside the 3 places before it
    // (counted round the scene's end, as it is laid in a loop).
    const Case cases[] = {
        {{"A01", "A02", "A03", "A03", "A03", "A03", "A03"}, true},          // only ahead
        {{"A01", "A03", "A03", "A03", "A03", "A02", "A03", "A03"}, true},   // only just behind
        {{"A01", "A03", "A03", "A03", "A02", "A03", "A03", "A03"}, false},  // past the pieces ahead
        {{"A03", "A03", "A02", "A03", "A03", "A03", "A03", "A01", "A03", "A03", "A03", "A03"}, false},
        {{"A03", "A01", "A03", "A03", "A03", "A03", "A03", "A02"}, true},  // just behind, round the end
    };
    for (const Case& c : cases) {
        TrackLibrary lib;
        lib.ParsePrefabs(R"({"prefabs": []})", "track/prefabs.json");
        lib.ParsePiece(R"({"code": "A01", "length": 60, "substitutes": ["A02"], "percentRan": 50})",
                       "track/pieces/A01.json");
        for (const char* code : {"A02", "A03"})
            lib.ParsePiece(std::string(R"({"code": ")") + code + R"(", "length": 60})",
                           std::string("track/pieces/") + code + ".json");
        // In these braces a list of pairs that start with a string becomes an object, and other
        // lists become arrays. Scene B holds only A03, which has no substitutes, so it adds no
        // error of its own.
        nlohmann::json scenes = {
            {"scenes",
             {{{"name", "N"}, {"kind", "normal"}, {"codes", c.codes}},
              {{"name", "B"}, {"kind", "bonus"}, {"codes", std::vector<std::string>(6, "A03")}}}}};
        ASSERT_TRUE(lib.ParseScenes(scenes.dump(), "track/scenes.json"));
        lib.Validate();
        const std::string joined = nlohmann::json(c.codes).dump();
        if (c.reported) {
            // Also guards the access to errors[0] below, as ASSERT leaves the test if the list is
            // empty.
            ASSERT_EQ(lib.errors.size(), 1u) << joined;
            EXPECT_EQ(
                lib.errors[0].Line(),
                "TRACK: track/pieces/A01.json: substitutes[0]: \"A02\" can never stand in for it in scene "
                "\"N\": its places there are on show or about to be whenever this piece is laid");
        } else {
            // The message is built only when the check fails, and then the list has at least one
            // entry, so errors[0] can be read.
            EXPECT_TRUE(lib.errors.empty()) << joined << ": " << lib.errors[0].Line();
        }
    }
}

}  // namespace
}  // namespace zd
