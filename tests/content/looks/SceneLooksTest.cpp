// The looks as the main scene uses them: every model name a shape of the scene carries was
// turned into its look, every look of the catalogue is drawn somewhere, and the mission and
// letter models the track copies onto its tokens are the mission and letter looks.
//
// A look is recognised in the scene by its materials: instances of a look share them and
// looks never share them with each other.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/looks/LookCatalog.h"
#include "game/state/Modules.h"
#include "tests/content/looks/LookTestSupport.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd {
namespace {

using looktest::ShapesOf;

std::set<const eng::Material*> MaterialsOf(const std::vector<eng::MeshShape*>& shapes) {
    std::set<const eng::Material*> out;
    for (const eng::MeshShape* s : shapes)
        out.insert(s->material.get());
    return out;
}

// The materials of a look as the catalogue shares them.
std::set<const eng::Material*> LookMaterials(const std::string& lookName) {
    eng::World world;
    eng::SceneObject* parent = world.CreateObject("Parent");
    eng::SceneObject* root = Looks::Build(lookName, *parent);
    return root ? MaterialsOf(ShapesOf(*root)) : std::set<const eng::Material*>{};
}

class SceneLooks : public test::MainSceneFixture {
protected:
    // Every shape of the scene, shown or hidden.
    std::vector<eng::MeshShape*> SceneShapes() const {
        std::vector<eng::MeshShape*> shapes;
        for (eng::SceneObject* root : world->Roots())
            root->GetComponentsInChildren<eng::MeshShape>(shapes, true);
        return shapes;
    }

    // The model holds the look and nothing else: its shapes are the look's, with the look's
    // materials except for parts given a colour of their own (`ownColours` of them at most).
    static void ExpectModelIsLook(const eng::SceneObject* model, const std::string& lookName,
                                  size_t ownColours) {
        SCOPED_TRACE(lookName);
        ASSERT_NE(model, nullptr);
        const std::set<const eng::Material*> look = LookMaterials(lookName);
        const auto shapes = ShapesOf(*model);
        size_t foreign = 0;
        for (const eng::MeshShape* s : shapes) {
            EXPECT_TRUE(s->mesh.empty()) << "names the model \"" << s->mesh << "\" instead of being it";
            if (!look.count(s->material.get())) ++foreign;
        }
        EXPECT_EQ(static_cast<int>(shapes.size()), LookCatalog::Shared().Find(lookName)->ShapeCount());
        EXPECT_LE(foreign, ownColours);
        EXPECT_LT(foreign, shapes.size());
    }
};

// A shape still naming a model is one whose name resolved to no look: it is drawn as its
// plain placeholder box.
TEST_F(SceneLooks, NoShapeNamesAModelThatWasNotBuilt) {
    std::map<std::string, int> unresolved;
    for (const eng::MeshShape* s : SceneShapes())
        if (!s->mesh.empty()) ++unresolved[s->mesh];
    for (const auto& [mesh, count] : unresolved)
        ADD_FAILURE() << count << " shapes name the model \"" << mesh << "\", which no look builds";
}

// A look nothing builds is one the game was meant to show and does not.
TEST_F(SceneLooks, EveryLookIsDrawnSomewhere) {
    const std::set<const eng::Material*> used = MaterialsOf(SceneShapes());
    for (const std::string& name : Looks::Names()) {
        bool drawn = false;
        for (const eng::Material* m : LookMaterials(name))
            drawn = drawn || used.count(m);
        EXPECT_TRUE(drawn) << "the look \"" << name << "\" is not drawn anywhere in the main scene";
    }
}

TEST_F(SceneLooks, TokensCopyTheMissionAndLetterLooks) {
    ASSERT_EQ(Modules::listChallenge.size(), 26u);
    std::set<std::string> letters;
    for (const ListChallengeClass& entry : Modules::listChallenge) {
        ASSERT_EQ(entry.value.size(), 1u);
        letters.insert(entry.value);
        ExpectModelIsLook(entry.model.Get(), Looks::LetterLook(entry.value[0]), 0);
    }
    EXPECT_EQ(letters.size(), 26u);

    // One mission look for every kind, each ring in the kind's own colour.
    ASSERT_GE(Modules::listMissions.size(), 2u);
    std::set<std::string> ringColours;
    for (const ListMissionsClass& entry : Modules::listMissions) {
        ExpectModelIsLook(entry.model.Get(), "missionToken", 1);
        const eng::SceneObject* ring = entry.model ? entry.model->FindDescendant("Ring") : nullptr;
        ASSERT_NE(ring, nullptr);
        const eng::Color c = ring->GetComponent<eng::MeshShape>()->material->color;
        ringColours.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    EXPECT_EQ(ringColours.size(), Modules::listMissions.size());
}

}  // namespace
}  // namespace zd
