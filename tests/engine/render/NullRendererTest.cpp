/*
 * Renders small worlds without drawing and checks the list and counts the renderer leaves behind.
 * Each Render walks the world as it is at that moment, collects shapes, cameras and playing
 * effects, and replaces the figures of the frame before. Tests therefore change the world, render,
 * then read LastFrame or List.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleEffect.h"

using namespace eng;

namespace {

class NullRendererTest : public ::testing::Test {
protected:
    // Builds a shape on its own object, all sharing one material. The parent matters to the
    // visibility tests, because hiding or destroying it takes the child along.
    MeshShape* Shape(const std::string& name, SceneObject* parent = nullptr, bool shadow = true) {
        SceneObject* o = world.CreateObject(name, parent);
        return o->AddConfigured<MeshShape>([&](MeshShape& s) {
            s.material = mat;
            s.castShadow = shadow;
        });
    }
    World world;
    std::shared_ptr<Material> mat = MakeMaterial("grey", {0.5f, 0.5f, 0.5f, 1});
    NullRenderer renderer;
};

TEST_F(NullRendererTest, CountsOnlyShownEnabledShapes) {
    MeshShape* body = Shape("body");
    Shape("head", &body->Object(), false);
    MeshShape* hiddenParent = Shape("board");
    Shape("wheel", &hiddenParent->Object());
    MeshShape* off = Shape("ghost");
    hiddenParent->Object().SetShown(false);  // hides its child too
    off->SetEnabled(false);

    renderer.Render(world);
    // Body and head remain: board is hidden, wheel is under it, and ghost is disabled. Head casts
    // no shadow, which leaves one caster.
    EXPECT_EQ(renderer.LastFrame().shapes, 2);
    EXPECT_EQ(renderer.LastFrame().shadowCasters, 1);
    EXPECT_EQ(renderer.LastFrame().draws, 0);  // no camera sees anything
    EXPECT_EQ(renderer.FramesRendered(), 1u);

    hiddenParent->Object().SetShown(true);
    world.Destroy(&body->Object());  // deferred, but no longer drawn
    renderer.Render(world);
    // Again two, but different ones: board and wheel are back, while body is marked for
    // destruction and takes its child head with it.
    EXPECT_EQ(renderer.LastFrame().shapes, 2);
}

TEST_F(NullRendererTest, CamerasDrawByDepthAndSeeTheirLayers) {
    MeshShape* world3d = Shape("street");
    MeshShape* hero = Shape("hero");
    hero->Object().layer = 9;
    auto* ui = world.CreateObject("uiCamera")->AddConfigured<Camera>([](Camera& c) {
        c.depth = 5;
        // The mask holds one bit per layer, so bit 9 lets this camera see the hero's layer and not
        // the street's.
        c.cullingMask = 1u << 9;
    });
    auto* main = world.CreateObject("MainCamera")->AddComponent<Camera>();
    (void)world3d;

    renderer.Render(world);
    const RenderList& list = renderer.List();
    ASSERT_EQ(list.cameras.size(), 2u);
    // The main camera was created second, so its place at the front comes from its lower depth,
    // not from creation order.
    EXPECT_EQ(list.cameras[0], main);
    EXPECT_EQ(list.cameras[1], ui);
    EXPECT_EQ(renderer.LastFrame().cameras, 2);
    EXPECT_EQ(renderer.LastFrame().draws, 3);  // both shapes in the main view, the hero again on top
}

TEST_F(NullRendererTest, ItemsCarryWorldPlacementWithOffset) {
    MeshShape* s = Shape("crate");
    s->Object().SetPosition({1, 2, 3});
    s->offset = {0, 0.5f, 0};
    renderer.Render(world);
    ASSERT_EQ(renderer.List().items.size(), 1u);
    // Multiplying the local origin by the model matrix yields the placement: (1, 2, 3) plus the
    // offset (0, 0.5, 0).
    Vec4 origin = renderer.List().items[0].model * Vec4(0, 0, 0, 1);
    EXPECT_EQ(Vec3(origin), Vec3(1, 2.5f, 3));
}

TEST_F(NullRendererTest, CountsPlayingParticleEffects) {
    auto* fx = world.CreateObject("sparks")->AddComponent<ParticleEffect>();
    renderer.Render(world);
    EXPECT_EQ(renderer.LastFrame().particles, 0);
    fx->Play();
    renderer.Render(world);
    EXPECT_EQ(renderer.LastFrame().particles, 1);
}

}  // namespace
