// Every picture the interface asks for by name is painted: not empty, not one flat colour,
// the same each time, different from every other, at a size for its widget; the families
// cover every index; unknown names get a plain stand-in and one log line; the portraits keep
// their models' colours; and the main scene's sprites all carry painted textures.

#include "content/sprites/Sprites.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/looks/LookCatalog.h"
#include "content/sprites/PortraitIcons.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "game/localisation/AllLanguages.h"
#include "game/runner/HeroController.h"
#include "game/runner/SkisController.h"
#include "game/ui/pages/MessageSetting.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {

namespace {

// FNV-1a over the size and the pixels.
uint64_t Fingerprint(const eng::ImageData& image) {
    uint64_t h = 1469598103934665603ull;
    // Xor comes before the multiply, as FNV-1a has it, and the product wraps modulo 2^64, which is
    // well defined for an unsigned type.
    auto mix = [&](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    // Each side goes in as four bytes, lowest first, so a 64 by 128 picture and a 128 by 64 one
    // with the same pixel bytes still feed the hash differently.
    for (int side : {image.width, image.height})
        for (int k = 0; k < 4; ++k)
            mix(static_cast<uint8_t>(side >> (8 * k)));
    for (uint8_t b : image.rgba)
        mix(b);
    return h;
}

// Compares each later pixel with the first one, channel by channel, and stops at the first
// difference. An image of one pixel or none counts as uniform, so callers check for emptiness
// separately.
bool Uniform(const eng::ImageData& image) {
    for (size_t i = 4; i < image.rgba.size(); i += 4)
        for (size_t k = 0; k < 4; ++k)
            if (image.rgba[i + k] != image.rgba[k]) return false;
    return true;
}

// Opaque pixels in a share of the picture, so an icon is more than a speck.
float PaintedShare(const eng::ImageData& image) {
    size_t painted = 0;
    // Starts at 3 and steps by 4 to read just the alpha bytes. The test is strict, so a half-clear
    // pixel stored as 128 is not counted.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] > 128) ++painted;
    // An empty image would give 0 / 0 here, which is NaN, so the caller rules that out first.
    return static_cast<float>(painted) / static_cast<float>(image.rgba.size() / 4);
}

// Collects the log lines written while it is in scope, whatever their level. The sink holds a
// pointer to this object, so it must stay where it was made. On the way out the sink is cleared
// and the level is set to info, not to whatever it was before, so two captures should not be
// nested.
struct LogCapture {
    LogCapture() {
        eng::Log::SetLevel(eng::LogLevel::debug);
        // The line arrives as a view, so its text is copied into a string that can outlive the
        // call.
        eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        eng::Log::SetSink(nullptr);
        eng::Log::SetLevel(eng::LogLevel::info);
    }
    std::vector<std::string> lines;
};

}  // namespace

TEST(Sprites, EveryNamePaintsAPictureOfItsOwnAtAWidgetSize) {
    LogCapture log;
    // Maps each fingerprint to the first name that produced it, so a clash can report both names.
    std::map<uint64_t, std::string> seen;
    for (const std::string& name : Sprites::Names()) {
        const eng::ImageData image = Sprites::Paint(name);
        ASSERT_FALSE(image.Empty()) << name;
        // The cast on the width makes the whole product size_t, matching the type of size().
        ASSERT_EQ(image.rgba.size(), static_cast<size_t>(image.width) * image.height * 4) << name;
        EXPECT_GE(std::min(image.width, image.height), 64) << name;
        EXPECT_LE(std::max(image.width, image.height), 456) << name;
        EXPECT_FALSE(Uniform(image)) << name;
        // For a 64 by 64 picture, 4096 pixels, this asks for at least 123 that are mostly opaque.
        EXPECT_GT(PaintedShare(image), 0.03f) << name;
        // When the fingerprint is already present, emplace leaves the old entry alone and returns
        // it, so it->second is the earlier name. For a fresh one it is the name just added.
        const auto [it, fresh] = seen.emplace(Fingerprint(image), name);
        // A head start is a ride on the hoverbike: one item, one picture.
        const bool twins =
            (name == "item:11" && it->second == "item:9") || (name == "item:9" && it->second == "item:11");
        EXPECT_TRUE(fresh || twins) << name << " looks just like " << it->second;
        EXPECT_EQ(Sprites::Paint(name).rgba, image.rgba) << name << " is painted differently a second time";
    }
    // The message is evaluated only when the check fails, and then there is at least one line, so
    // front() is never called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(Sprites, FamiliesCoverEveryIndexAndNoMore) {
    // Checks names without painting them, and reports each missing member by its full name.
    auto expectFamily = [](const std::string& prefix, const std::vector<std::string>& members) {
        for (const std::string& m : members)
            EXPECT_TRUE(Sprites::Knows(prefix + m)) << prefix + m;
    };
    std::vector<std::string> items, rewards, heroes, boards;
    for (int i = 0; i < 20; ++i)
        items.push_back(std::to_string(i));
    for (int i = 0; i < 5; ++i)
        rewards.push_back(std::to_string(i));
    for (int i = 1; i <= 7; ++i)
        heroes.push_back("00" + std::to_string(i));
    // Codes have three digits: 9 gives "009", and 10 is spelled out. The fixed "010" holds only
    // while the loop ends at 10.
    for (int i = 1; i <= 10; ++i)
        boards.push_back(i < 10 ? "00" + std::to_string(i) : "010");
    expectFamily("item:", items);
    expectFamily("reward:", rewards);
    // The flags are taken from the language list itself, so a language added there without a flag
    // fails here.
    expectFamily("flag:", {AllLanguages::listLangShort.begin(), AllLanguages::listLangShort.end()});
    expectFamily("hero:", heroes);
    expectFamily("board:", boards);
    expectFamily("mission:",
                 {"MissionStar", "MissionCup", "MissionGem", "MissionHeart", "MissionBolt", "MissionClover"});
    // Near misses for the families above: one past the last index, a negative one, a bare prefix,
    // trailing text after a number, and codes on either side of the valid range.
    for (const char* stranger : {"item:20", "item:-1", "item:", "item:1x", "reward:5", "flag:XX",
                                 "flag:", "hero:008", "board:000", "mission:MissionMoon", "Button", ""})
        EXPECT_FALSE(Sprites::Knows(stranger)) << stranger;
}

TEST(Sprites, AnUnknownNameGetsAPlainStandInAndOneLogLine) {
    LogCapture log;
    const eng::ImageData image = Sprites::Paint("item:99");
    EXPECT_FALSE(image.Empty());
    EXPECT_FALSE(Uniform(image));
    // A second unknown name must give the very same pixels, and its call accounts for the second
    // of the two log lines expected below.
    EXPECT_EQ(Sprites::Paint("no such picture").rgba, image.rgba);
    ASSERT_EQ(log.lines.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The ASSERT above keeps the indexing within bounds.
    EXPECT_EQ(log.lines[0].rfind("SPRITES: ", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find("item:99"), std::string::npos);
}

TEST(Sprites, TexturesArePaintedOnceAndShared) {
    const auto first = Sprites::Texture("item:3");
    ASSERT_NE(first, nullptr);
    // Compares the handles, not the pixels: a second request must return the same texture object.
    EXPECT_EQ(Sprites::Texture("item:3"), first);
    EXPECT_EQ(first->image.rgba, Sprites::Paint("item:3").rgba);
    EXPECT_NE(Sprites::Texture("item:4"), first);
}

TEST(Sprites, PaintingOnSeveralThreadsGivesTheSamePicturesInOrder) {
    // Needs at least 16 names to exist, or the end iterator would run past the list.
    const std::vector<std::string> names(Sprites::Names().begin(), Sprites::Names().begin() + 16);
    // Sixteen names do not divide evenly by 5, so an uneven split is covered too.
    const std::vector<eng::ImageData> images = Sprites::PaintAll(names, 5);
    ASSERT_EQ(images.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(images[i].rgba, Sprites::Paint(names[i]).rgba) << names[i];
    EXPECT_TRUE(Sprites::PaintAll({}, 4).empty());
}

TEST(Sprites, PortraitsKeepTheColoursOfTheirModels) {
    LookCatalog& looks = LookCatalog::Shared();
    // Reads the colour of the first shape on the named part. A missing model, part or shape gives
    // clear black, so the comparison is made without following a null pointer.
    auto colourOf = [&](const std::string& look, std::string_view part) {
        const LookModel* model = looks.Find(look);
        const LookNode* node = model ? model->Find(part) : nullptr;
        return node && !node->shapes.empty() ? node->shapes.front().material->color : eng::Color{0, 0, 0, 0};
    };
    for (const auto& hero : PortraitIcons::Heroes()) {
        const std::string look = std::string("hero") + hero.code;
        EXPECT_EQ(colourOf(look, "Hips/Spine/Head"), hero.skin) << look;
        EXPECT_EQ(colourOf(look, "Hips/Spine"), hero.top) << look;
    }
    for (const auto& board : PortraitIcons::Boards()) {
        const std::string look = std::string("hoverboard") + board.code;
        const LookModel* model = looks.Find(look);
        // An ASSERT, since the walk below dereferences the model.
        ASSERT_NE(model, nullptr) << look;
        std::set<std::tuple<float, float, float>> colours;
        // Boards are searched whole, with an explicit stack, because the colours may sit on any
        // node; the heroes above are checked at fixed part paths. The set keeps red, green and
        // blue and leaves alpha out, and matches must be exact.
        std::vector<const LookNode*> open{&model->root};
        while (!open.empty()) {
            const LookNode* n = open.back();
            open.pop_back();
            for (const LookShape& s : n->shapes)
                colours.emplace(s.material->color.r, s.material->color.g, s.material->color.b);
            for (const LookNode& c : n->children)
                open.push_back(&c);
        }
        EXPECT_TRUE(colours.count({board.deck.r, board.deck.g, board.deck.b})) << look << " deck";
        EXPECT_TRUE(colours.count({board.glow.r, board.glow.g, board.glow.b})) << look << " glow";
    }
}

using SceneSprites = MainSceneFixture;

// Every sprite the scene hands out, by where it is kept.
TEST_F(SceneSprites, EverySpriteOfTheSceneCarriesItsPaintedPicture) {
    std::vector<SpritePtr> sprites;
    // Walks the scene from its roots with a stack, adding the children of each object as it is
    // visited.
    std::vector<eng::SceneObject*> open(world->Roots().begin(), world->Roots().end());
    while (!open.empty()) {
        eng::SceneObject* o = open.back();
        open.pop_back();
        // An Image without a sprite is allowed and skipped. The sprites gathered from the other
        // components and lists go in unchecked, so a null among them fails the ASSERT further
        // down.
        if (auto* image = o->GetComponent<eng::Image>(); image && image->sprite)
            sprites.push_back(image->sprite);
        if (auto* s = o->GetComponent<MessageSetting>())
            sprites.insert(sprites.end(), {s->OnImage, s->OffImage});
        if (auto* h = o->GetComponent<HeroController>()) sprites.push_back(h->iconSale);
        if (auto* b = o->GetComponent<SkisController>()) sprites.push_back(b->iconSale);
        open.insert(open.end(), o->Children().begin(), o->Children().end());
    }
    auto add = [&](const auto& list) { sprites.insert(sprites.end(), list.begin(), list.end()); };
    add(Modules::listIconItem);
    add(Modules::listIconBonus);
    add(AllLanguages::listIconLang);
    for (const ListMissionsClass& m : Modules::listMissions)
        sprites.push_back(m.icon);
    sprites.insert(sprites.end(),
                   {Modules::iconHeadStart, Modules::iconScoreBooster, Modules::iconAvatarNull});

    // The same sprite can be reached from several places, so names are gathered in a set and the
    // count below is of different pictures.
    std::set<std::string> names;
    for (const SpritePtr& sprite : sprites) {
        ASSERT_NE(sprite, nullptr);
        names.insert(sprite->name);
        EXPECT_TRUE(Sprites::Knows(sprite->name)) << sprite->name;
        ASSERT_NE(sprite->texture, nullptr) << sprite->name;
        EXPECT_FALSE(sprite->texture->image.Empty()) << sprite->name;
        EXPECT_FALSE(Uniform(sprite->texture->image)) << sprite->name;
    }
    EXPECT_EQ(Modules::listIconItem.size(), 6u);
    EXPECT_EQ(AllLanguages::listIconLang.size(), AllLanguages::listLangShort.size());
    // Hero and board portraits, all flags, items, rewards and missions, and the widgets.
    EXPECT_GE(names.size(), 7u + 10u + 11u + 6u + 5u + 6u + 10u);
    // A scene made again shares the pictures, not the sprites.
    const std::shared_ptr<eng::Texture> texture = Modules::iconHeadStart->texture;
    // Both handles are taken before Build(), which replaces what Modules holds; afterwards there
    // would be nothing old to compare with.
    const SpritePtr sprite = Modules::iconHeadStart;
    Build();
    EXPECT_EQ(Modules::iconHeadStart->texture, texture);
    EXPECT_NE(Modules::iconHeadStart, sprite);
}

}  // namespace zd::test
