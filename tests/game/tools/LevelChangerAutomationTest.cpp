// The balloon placeholders made inert at run time, and replacing placeholders while authoring.

#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshShape.h"
#include "game/tools/LevelChangerAutomation.h"
#include "game/tools/ListsItemsToChange.h"
#include "game/track/BarrierController.h"

namespace zd {
namespace {

// Each test builds a small tree of named objects in its own world. The tool recognises
// placeholders by object name, so the names given here decide what it touches.
class LevelToolTest : public ::testing::Test {
protected:
    // A null parent makes a root object. The look and collider flags add the two components whose
    // enabled state or copying the tests check.
    eng::SceneObject* Object(const char* name, eng::SceneObject* parent, bool look = false,
                             bool collider = false) {
        eng::SceneObject* o = world_.CreateObject(name, parent);
        if (look) o->AddComponent<eng::MeshShape>();
        if (collider) o->AddComponent<eng::Collider>();
        return o;
    }
    eng::World world_;
};

TEST_F(LevelToolTest, PieceWithoutBalloonPlaceholdersIsUnchangedWhenShown) {
    eng::SceneObject* piece = Object("Piece", nullptr);
    // The piece is hidden while it is put together, so that SetShown(true) at the end is the
    // moment the component reacts to, with the children already in place.
    piece->SetShown(false);
    // This name alone does not mark a balloon placeholder. Without a PreBalloone object in the
    // tree, both of its components stay enabled.
    eng::SceneObject* balloon = Object("ItemBalloone", piece, true, true);
    piece->AddComponent<LevelChangerAutomation>();
    piece->SetShown(true);
    EXPECT_TRUE(balloon->GetComponent<eng::MeshShape>()->IsEnabled());
    EXPECT_TRUE(balloon->GetComponent<eng::Collider>()->IsEnabled());
}

TEST_F(LevelToolTest, BalloonPlaceholdersLoseTheirColliderAndTheirShapesWhenShown) {
    eng::SceneObject* piece = Object("Piece", nullptr);
    piece->SetShown(false);
    eng::SceneObject* item = Object("ItemBalloone", piece, true, true);
    eng::SceneObject* pre = Object("PreBalloone", item, true, true);
    eng::SceneObject* rope = Object("Rope", pre, true, true);
    // An extra level between the piece and the second PreBalloone shows that the search goes below
    // direct children and does not stop at the first match. That placeholder has no collider, so
    // the missing component must be tolerated too.
    eng::SceneObject* deeper = Object("Group", piece);
    eng::SceneObject* pre2 = Object("PreBalloone", deeper, true, false);
    piece->AddComponent<LevelChangerAutomation>();
    piece->SetShown(true);
    EXPECT_FALSE(pre->GetComponent<eng::Collider>()->IsEnabled());
    EXPECT_FALSE(pre->GetComponent<eng::MeshShape>()->IsEnabled());
    EXPECT_FALSE(rope->GetComponent<eng::MeshShape>()->IsEnabled());
    EXPECT_TRUE(rope->GetComponent<eng::Collider>()->IsEnabled());  // only the placeholder's own collider
    EXPECT_FALSE(pre2->GetComponent<eng::MeshShape>()->IsEnabled());
    EXPECT_TRUE(item->GetComponent<eng::MeshShape>()->IsEnabled());
    EXPECT_TRUE(item->GetComponent<eng::Collider>()->IsEnabled());
}

TEST_F(LevelToolTest, PlaceholdersAreCollectedByNameDepthFirst) {
    eng::SceneObject* root = Object("Piece", nullptr);
    eng::SceneObject* a = Object("Train_Blue", root);
    Object("Train_Blue_Head", a);
    Object("Decoration", root);
    Object("bus_01", root);
    Object("train_blue", root);  // names are matched exactly
    auto* tool = root->AddComponent<LevelChangerAutomation>();
    // Fills AllObjs with a parent before its children and a branch before the next sibling.
    // Train_Blue is therefore followed by its child Train_Blue_Head, and bus_01 comes last;
    // Decoration and train_blue match no placeholder name.
    tool->GetListsFilled(root);
    std::vector<std::string> names;
    for (const auto& o : tool->AllObjs)
        names.push_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Train_Blue", "Train_Blue_Head", "bus_01"}));
    // The number of known placeholder names is fixed here, so adding or removing one means
    // changing this count as well.
    EXPECT_EQ(LevelChangerAutomation::Placeholders().size(), 35u);
    // The result is the address of the tool's own template field, not the model in it, so a known
    // name gives a non-null result even while its field is empty. Null means that the name is
    // unknown.
    EXPECT_EQ(tool->TemplateFor("Barrier_2"), &tool->Barrier_2_obj);
    EXPECT_EQ(tool->TemplateFor("Decoration"), nullptr);
}

TEST_F(LevelToolTest, ReplacementKeepsPlaceTransformAndExtraComponents) {
    eng::SceneObject* templates = Object("Templates", nullptr);
    // The model sits under a hidden parent, yet the copy must end up shown and under the
    // placeholder's parent.
    templates->SetShown(false);
    eng::SceneObject* model = Object("BarrierModel", templates, true, false);
    Object("Body", model, true, true);
    eng::SceneObject* root = Object("Piece", nullptr);
    eng::SceneObject* group = Object("Objects", root);
    eng::SceneObject* old = Object("Barrier_1", group, true, false);
    old->SetLocalPosition({5, 0, -12});
    old->SetLocalEuler({0, 90, 0});
    old->SetLocalScale({1, 2, 3});
    // The 40 is there to be recognised: finding it on the copy shows that the component's settings
    // came along, not just its type.
    old->AddConfigured<BarrierController>([](BarrierController& b) { b.percentShow = 40; });
    old->AddConfigured<ListsItemsToChange>([](ListsItemsToChange& l) { l.TypeOfItem = ItemType::Barrier_1; });
    old->AddComponent<eng::ClipPlayer>();
    old->AddComponent<eng::StateMachine>();
    eng::SceneObject* untouched = Object("Train_Blue", group);
    auto* tool = root->AddComponent<LevelChangerAutomation>();
    // Only this template is assigned. Train_Blue is collected as well but has no model, which
    // gives the case of a placeholder that cannot be replaced.
    tool->Barrier_1_Obj = model;
    tool->GetListsFilled(root);
    tool->ReplaceIt();

    // AllReplacements runs parallel to AllObjs. Entry 0 belongs to Barrier_1, and entry 1 belongs
    // to Train_Blue and stays empty, so the indexes of the two lists keep matching.
    ASSERT_EQ(tool->AllReplacements.size(), 2u);
    eng::SceneObject* copy = tool->AllReplacements[0].Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(tool->AllReplacements[1]);
    EXPECT_EQ(untouched->name, "Train_Blue");  // no template: left alone
    EXPECT_TRUE(untouched->ShownSelf());
    EXPECT_EQ(copy->name, "Barrier_1");
    EXPECT_EQ(old->name, "Barrier_1_OLD");
    EXPECT_FALSE(old->ShownSelf());
    EXPECT_TRUE(copy->ShownSelf());
    EXPECT_EQ(copy->Parent(), group);
    EXPECT_EQ(copy->LocalPosition(), eng::Vec3(5, 0, -12));
    EXPECT_NEAR(copy->LocalEuler().y, 90, 1e-3f);
    EXPECT_EQ(copy->LocalScale(), eng::Vec3(1, 2, 3));
    ASSERT_NE(copy->FindChild("Body"), nullptr);
    auto* barrier = copy->GetComponent<BarrierController>();
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->percentShow, 40);
    EXPECT_EQ(copy->GetComponent<ListsItemsToChange>()->TypeOfItem, ItemType::Barrier_1);
    std::vector<eng::MeshShape*> shapes;
    // Both the placeholder and the model have a MeshShape, so a count of two would mean that the
    // old look was copied over. The shape on the child Body is not counted, because only the
    // copy's own components are collected.
    copy->GetComponents(shapes);
    EXPECT_EQ(shapes.size(), 1u);                               // the model's own look only
    EXPECT_EQ(copy->GetComponent<eng::ClipPlayer>(), nullptr);  // the placeholder's animation stays
    EXPECT_NE(copy->GetComponent<eng::StateMachine>(), nullptr);
}

TEST_F(LevelToolTest, BusesStandInTheMiddleAtRoofHeightTurnedAndScaled) {
    eng::SceneObject* templates = Object("Templates", nullptr);
    templates->SetShown(false);
    eng::SceneObject* model = Object("BusModel", templates, true, false);
    eng::SceneObject* root = Object("Piece", nullptr);
    root->SetLocalPosition({1.5f, 0, 0});
    eng::SceneObject* old = Object("bus_02", root);
    old->SetLocalPosition({5, 0, 20});
    old->SetLocalScale({2, 2, 1.25f});
    auto* tool = root->AddComponent<LevelChangerAutomation>();
    tool->bus_02_Obj = model;
    tool->GetListsFilled(root);
    tool->ReplaceIt();
    eng::SceneObject* bus = tool->AllReplacements[0].Get();
    ASSERT_NE(bus, nullptr);
    // Only z comes from the placeholder's position. Its x of 5 gives way to 1.5, the same value as
    // the root's x, and its y of 0 becomes 4.08.
    EXPECT_EQ(bus->LocalPosition(), eng::Vec3(1.5f, 4.08f, 20));
    EXPECT_EQ(bus->LocalScale(), eng::Vec3(0.76f, 1.25f, 1.25f));
    const eng::Quat expected = eng::EulerToQuat({-90, 0, 180});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. A result of 1 means that the two rotations agree.
    EXPECT_NEAR(std::abs(glm::dot(bus->Rotation(), expected)), 1.0f, 1e-5f);
    // The old bus is only marked at first, so pointers to it still work here. Once the world has
    // flushed, its entry in AllObjs reads as empty.
    EXPECT_TRUE(old->IsDestroyPending());
    world_.FlushDestroyed();
    EXPECT_FALSE(tool->AllObjs[0]);
}

}  // namespace
}  // namespace zd
