// The golden run's hash follows what decides play and nothing drawn only: each case changes
// one thing in a running main scene, and undoing it gives the first value back.

#include "app/sim/PlayHash.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/SimSession.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "game/state/Modules.h"
#include "tests/support/ScratchDir.h"

namespace app::sim {
namespace {

// Stepping happens only in the set-up, so between two hashes nothing but a case's own edit changes
// the standing world. The helpers pick one drawn object and one collider out of that world, and
// the test drives both, along with two values in Modules, through a table of change and undo
// pairs. Each hash is compared with one taken before the first case, so an edit left behind would
// spoil the cases after it.
class PlayHashTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimSetup setup;
        setup.dataDir = folder.Path();
        session = std::make_unique<SimSession>(setup);
        session->Steps(30);
    }
    void TearDown() override { session.reset(); }

    // The first shown object with a mesh and no collider anywhere in its subtree.
    eng::MeshShape* DrawnOnly() const {
        std::vector<eng::MeshShape*> shapes;
        for (eng::SceneObject* root : session->World().Roots())
            root->GetComponentsInChildren(shapes);
        for (eng::MeshShape* s : shapes) {
            std::vector<eng::Collider*> colliders;
            // The search covers the whole subtree because moving or hiding an object takes its
            // children along, and a collider below it would move too.
            s->Object().GetComponentsInChildren(colliders, true);
            // The material is required because the colour case writes through it.
            if (colliders.empty() && s->material) return s;
        }
        return nullptr;
    }

    eng::Collider* FirstShownCollider() const {
        std::vector<eng::Collider*> all;
        for (eng::SceneObject* root : session->World().Roots())
            root->GetComponentsInChildren(all);
        // Null when no collider is found; the test asserts on that before using the pointer.
        return all.empty() ? nullptr : all.front();
    }

    // Declared before the session, which was given its path, so it is destroyed after it.
    testsupport::ScratchDir folder{"zandeck-playhash"};
    std::unique_ptr<SimSession> session;
};

TEST_F(PlayHashTest, LooksLeaveItAndRulesMoveIt) {
    eng::MeshShape* shape = DrawnOnly();
    ASSERT_NE(shape, nullptr);
    eng::Collider* collider = FirstShownCollider();
    ASSERT_NE(collider, nullptr);
    const eng::Color colour = shape->material->color;
    // Undo assigns these saved positions instead of subtracting the offset, since adding 1 to a
    // float and taking it away again can leave a rounding difference.
    const eng::Vec3 shapeAt = shape->Object().LocalPosition();
    const eng::Vec3 colliderAt = collider->Object().LocalPosition();
    const eng::Color line = zd::Modules::colorListLine;
    const int keys = zd::Modules::totalKey;

    struct Case {
        const char* what;
        std::function<void()> change, undo;
        // True when the change must alter the hash, false when the hash must stay equal.
        bool moves;
    };
    // The lambdas capture by reference, so the saved values above must stay unmodified while the
    // cases run.
    const Case cases[] = {
        {"a mesh's colour",
         [&] {
             shape->material->color = {1, 0, 0, 1};
         },
         [&] { shape->material->color = colour; }, false},
        {"a drawn-only object moved", [&] { shape->Object().SetLocalPosition(shapeAt + eng::Vec3(0, 1, 0)); },
         [&] { shape->Object().SetLocalPosition(shapeAt); }, false},
        {"a drawn-only object hidden", [&] { shape->Object().SetShown(false); },
         [&] { shape->Object().SetShown(true); }, false},
        {"the list line colour",
         [&] {
             zd::Modules::colorListLine = {0, 0, 0, 1};
         },
         [&] { zd::Modules::colorListLine = line; }, false},
        {"the keys owned", [&] { zd::Modules::totalKey = keys + 1; }, [&] { zd::Modules::totalKey = keys; },
         true},
        {"a collider moved", [&] { collider->Object().SetLocalPosition(colliderAt + eng::Vec3(0, 0, 1)); },
         [&] { collider->Object().SetLocalPosition(colliderAt); }, true},
        {"a collider switched off", [&] { collider->SetEnabled(false); }, [&] { collider->SetEnabled(true); },
         true},
    };
    const uint64_t before = PlayHash::Of(session->World());
    for (const Case& c : cases) {
        // A failed EXPECT does not stop the loop, so the trace tells which case it came from.
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(PlayHash::Of(session->World()) != before, c.moves);
        c.undo();
        EXPECT_EQ(PlayHash::Of(session->World()), before);
    }
}

}  // namespace
}  // namespace app::sim
