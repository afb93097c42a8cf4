/*
 * Checks who owns a material once several MeshShapes point at the same one. A shape starts with a
 * shared pointer and gets a material of its own when an animation or OwnMaterial changes it, so
 * the others keep their colour. A clone starts out sharing again, even when its source already
 * owned what it points at.
 */
#include "engine/render/MeshShape.h"

#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

TEST(MeshShapeTest, AnimatedColourTintsOnlyTheAnimatedShape) {
    World world;
    auto shared = MakeMaterial("light", {1, 0, 0, 1});
    SceneObject* lamp = world.CreateObject("lamp");
    SceneObject* bulb = world.CreateObject("Bulb", lamp);
    auto* bulbShape = bulb->AddConfigured<MeshShape>([&](MeshShape& s) { s.material = shared; });
    auto* other =
        world.CreateObject("other")->AddConfigured<MeshShape>([&](MeshShape& s) { s.material = shared; });

    auto clip = MakeClip("blink", 1);
    // The track names its target by object name, so playing on the lamp reaches its child Bulb.
    clip->tracks.push_back(
        MakeTrack("Bulb", AnimProperty::color, {{0, Vec4(0, 0, 0, 1)}, {1, Vec4(0, 1, 0, 1)}}));
    auto* player = lamp->AddComponent<ClipPlayer>();
    player->AddClip(clip);
    player->Play("blink");
    world.RunFrame(0.25f);
    // Two quarter-second frames reach 0.5 s, halfway between the black and green keys, hence green
    // 0.5.
    world.RunFrame(0.25f);

    EXPECT_TRUE(bulbShape->OwnsMaterial());
    EXPECT_EQ(bulbShape->material->color, (Color{0, 0.5f, 0, 1}));
    EXPECT_EQ(shared->color, (Color{1, 0, 0, 1}));  // the shared material is untouched
    EXPECT_EQ(other->material, shared);
}

TEST(MeshShapeTest, CloneSharesTheMaterialUntilItChangesItsOwn) {
    World world;
    SceneObject* o = world.CreateObject("sign");
    auto* s = o->AddConfigured<MeshShape>([](MeshShape& m) { m.material = MakeMaterial("paint", {}); });
    s->OwnMaterial().color = {0, 0, 1, 1};
    auto* copy = world.Clone(*o)->GetComponent<MeshShape>();
    EXPECT_EQ(copy->material, s->material);
    // The source owned its material before cloning, but that ownership must not be copied:
    // otherwise the colour set on the copy below would also repaint the source.
    EXPECT_FALSE(copy->OwnsMaterial());
    copy->OwnMaterial().color = {1, 1, 0, 1};
    EXPECT_EQ(s->material->color, (Color{0, 0, 1, 1}));

    // Without a material, owning one makes a default white one.
    auto* bare = world.CreateObject("bare")->AddComponent<MeshShape>();
    EXPECT_EQ(bare->OwnMaterial().color, Color{});
}

}  // namespace
