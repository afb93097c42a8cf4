// The library built into a world: templates, pools and the links inside the objects.

#include <gtest/gtest.h>

#include "content/track/TrackBuilder.h"
#include "content/track/TrackLibrary.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleEffect.h"
#include "game/state/Modules.h"
#include "game/tools/LevelChangerAutomation.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/HighItemsController.h"
#include "game/track/ItemInformation.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

// Builds objects from the shipped track library into a world and checks their components, their
// visibility and the links between them. The library is loaded once for the suite and shared, so
// tests must leave it unchanged, while the world is new for each test. A test makes a TrackBuilder
// on the library, builds the whole set, one piece or one prefab, and then looks up parts by path.
// Those paths and numbers come from the shipped content as well as from the builder, so editing a
// piece can require a change here.
class TrackBuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // ZD_SOURCE_DIR makes the path independent of the directory the tests are started from.
        lib_ = new TrackLibrary(TrackLibrary::Load(std::filesystem::path(ZD_SOURCE_DIR) / "content"));
    }
    static void TearDownTestSuite() { delete lib_; }
    static TrackLibrary* lib_;
    eng::World world_;
    // Declared after world_, so it is destroyed first, while the world still exists.
    GameStateGuard guard;
};
TrackLibrary* TrackBuilderTest::lib_ = nullptr;

TEST_F(TrackBuilderTest, BuildsHiddenTemplatesAPoolAndTheAirPool) {
    TrackBuilder builder(*lib_);
    const auto built = builder.BuildInto(world_);
    EXPECT_FALSE(built.templates->ShownSelf());
    auto* pool = built.poolTerrains->GetComponent<CreatePoolTerrains>();
    ASSERT_NE(pool, nullptr);
    // Compared with the library and not with fixed numbers, so adding pieces or scenes needs no
    // change here.
    EXPECT_EQ(pool->listTypeTerrain.size(), lib_->pieces.size());
    EXPECT_EQ(pool->listSceneTerrain.size(), lib_->scenes.size());
    EXPECT_FALSE(pool->mesStart);  // the loading controller starts it
    auto* high = built.poolOthers->GetComponent<HighItemsController>();
    ASSERT_NE(high, nullptr);
    EXPECT_TRUE(built.poolOthers->keepOnSceneLoad);
    EXPECT_EQ(high->listCoins.size(), static_cast<size_t>(TrackBuilder::kAirCoins));
    for (const auto& c : high->listCoins) {
        EXPECT_FALSE(c->ShownSelf());
        EXPECT_TRUE(c->GetComponent<ItemInformation>()->heightItem);
    }
    // Six items per copy; the 6 must follow if the set of items in the air pool changes.
    EXPECT_EQ(high->listItems.size(), 6u * TrackBuilder::kAirItemCopies);
    EXPECT_EQ(high->listParCoins.size(), static_cast<size_t>(TrackBuilder::kCoinShines));
    for (const auto& e : high->listParEatItems)
        EXPECT_NE(e->GetComponent<eng::ParticleEffect>(), nullptr);

    eng::SceneObject* cam = world_.CreateObject("MainCamera");
    auto* terrain = cam->AddComponent<TerrainController>();
    builder.Configure(*terrain);
    EXPECT_EQ(terrain->listIndexScenesNormal, lib_->NormalScenes());
    EXPECT_EQ(terrain->listIndexScenesBonus, lib_->BonusScenes());
}

TEST_F(TrackBuilderTest, PieceTemplateCarriesItsGroupsAndLinks) {
    TrackBuilder builder(*lib_);
    // Needs piece A15 in the shipped content, since the result of FindPiece is dereferenced
    // directly.
    eng::SceneObject* piece = builder.BuildPiece(world_, *lib_->FindPiece("A15"), nullptr);
    auto* info = piece->GetComponent<TerrainInformation>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(piece->ShownSelf());
    EXPECT_EQ(info->codeTerrain, "A15");
    EXPECT_FLOAT_EQ(info->lengthTerrain, 60);
    ASSERT_TRUE(info->objectTwoSide);
    // "Low" effects hide only the detail: the buildings themselves stand outside it.
    EXPECT_EQ(info->objectTwoSide.Get(), piece->FindChild("Sides/Details"));
    ASSERT_NE(piece->FindChild("Sides/Building"), nullptr);
    EXPECT_NE(piece->FindChild("Sides/Details/Windows"), nullptr);
    ASSERT_EQ(info->listObjectChilds.size(), 1u);
    eng::SceneObject* floor = piece->FindChild("Road/Floor");
    ASSERT_NE(floor, nullptr);
    // The box is as long as the piece, 60, so the floor leaves no gap at either end if it is
    // centred.
    EXPECT_EQ(floor->GetComponent<eng::Collider>()->size, eng::Vec3(15, 1, 60));
    EXPECT_EQ(floor->layer, eng::Layers::Get("QRT-Terrain"));
    // The sneakers (60 %) give way to a coin, which waits hidden among the alternatives.
    eng::SceneObject* sneaker = piece->FindChild("Objects/SneakerFull");
    ASSERT_NE(sneaker, nullptr);
    auto* item = sneaker->GetComponent<ItemInformation>();
    EXPECT_EQ(item->percentShow, 60);
    EXPECT_EQ(item->meshShow.Get(), sneaker->FindChild("Mesh"));
    ASSERT_TRUE(item->objectOther);
    // The alternative hangs under Insteads and not under the sneakers, so hiding the sneakers does
    // not keep the coin hidden with them.
    EXPECT_EQ(item->objectOther->Parent(), piece->FindChild("Insteads"));
    EXPECT_FALSE(item->objectOther->ShownSelf());
    EXPECT_EQ(item->objectOther->LocalPosition(), eng::Vec3(0, 1, 0));
    // A collider part knows its whole obstacle.
    eng::SceneObject* body = piece->FindChild("Objects/Barrier_1/Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponent<BarrierInformation>()->parentBarrier.Get(),
              piece->FindChild("Objects/Barrier_1"));
    EXPECT_EQ(body->GetComponent<BarrierInformation>()->typeFalling, TypeFalling::front);
    // Coin rows under the coin group.
    ASSERT_TRUE(info->coinDisplays);
    EXPECT_EQ(info->coinDisplays->Child(0)->ChildCount(), 6u);
    // The counterpart of the balloon test below, where piece A18 must have this component.
    EXPECT_EQ(piece->GetComponent<LevelChangerAutomation>(), nullptr);
}

TEST_F(TrackBuilderTest, BalloonPiecesMakeTheirPlaceholderInertWhenShown) {
    TrackBuilder builder(*lib_);
    eng::SceneObject* piece = builder.BuildPiece(world_, *lib_->FindPiece("A18"), nullptr);
    ASSERT_NE(piece->GetComponent<LevelChangerAutomation>(), nullptr);
    eng::SceneObject* pre = piece->FindDescendant("PreBalloone");
    ASSERT_NE(pre, nullptr);
    // Checked before the piece is shown, so that the same check afterwards proves that showing it
    // made the difference.
    EXPECT_TRUE(pre->GetComponent<eng::Collider>()->IsEnabled());
    piece->SetShown(true);
    EXPECT_FALSE(pre->GetComponent<eng::Collider>()->IsEnabled());
    std::vector<eng::MeshShape*> shapes;
    pre->GetComponentsInChildren(shapes, true);
    // Without this, the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(shapes.empty()) << "the placeholder has a look";
    for (auto* shape : shapes)
        EXPECT_FALSE(shape->IsEnabled());
}

TEST_F(TrackBuilderTest, OncomingTrainsGetTheirHornAndLights) {
    int asked = 0;
    // The second argument is how the builder asks for sounds by name. Returning null shows that a
    // train is still built without its clip, and the counter, captured by reference and declared
    // before the builder, shows that one request was made.
    TrackBuilder builder(*lib_, [&](std::string_view name) -> std::shared_ptr<const eng::AudioClip> {
        EXPECT_EQ(name, "trainHorn");
        ++asked;
        return nullptr;
    });
    eng::SceneObject* train = builder.BuildPrefab(world_, "Train_Red_Head", nullptr);
    auto* b = train->GetComponent<BarrierController>();
    EXPECT_EQ(asked, 1);
    EXPECT_FLOAT_EQ(b->speedMove, -0.5f);
    EXPECT_EQ(b->listLights.Get(), train->FindChild("Lights"));
    // An unknown name gives null, so callers must check the result before using it.
    EXPECT_EQ(builder.BuildPrefab(world_, "NoSuchPrefab", nullptr), nullptr);
}

}  // namespace
}  // namespace zd
