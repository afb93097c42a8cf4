// The catalogue as a whole: every name builds, the engine places the parts where the look's
// own bounds say, fitting, the names the track's prefabs ask for, and unknown names.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "tests/content/looks/LookTestSupport.h"

namespace zd {
namespace {

using looktest::BuiltBounds;
using looktest::ShapesOf;

// The path starts at ZD_SOURCE_DIR rather than the working directory, so the prefab file read is
// the one in the source tree.
const std::filesystem::path kPrefabs = std::filesystem::path(ZD_SOURCE_DIR) / "content/track/prefabs.json";

// A failure is reported at these lines, whichever test called, so `what` has to say which vector
// was compared; the caller's trace names the look.
void ExpectNear(eng::Vec3 a, eng::Vec3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(Looks, EveryNameBuildsAModelOfSoundShapesWhereItsBoundsSay) {
    eng::World world;
    eng::SceneObject* parent = world.CreateObject("Parent");
    // Set before anything is built, because the loop expects each model's root and the objects of
    // its shapes to carry the parent's layer.
    parent->layer = 9;
    // Keeps the test from passing on an empty or badly shrunken catalogue, where the loop would
    // check little or nothing.
    ASSERT_GT(Looks::Names().size(), 80u);
    std::set<std::string> seen;
    for (const std::string& name : Looks::Names()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second) << "listed twice";
        EXPECT_TRUE(Looks::Has(name));
        eng::SceneObject* root = Looks::Build(name, *parent);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name, "Model");
        EXPECT_EQ(root->Parent(), parent);
        EXPECT_EQ(root->layer, 9);
        const auto shapes = ShapesOf(*root);
        ASSERT_FALSE(shapes.empty());
        for (const eng::MeshShape* s : shapes) {
            ASSERT_NE(s->material, nullptr);
            EXPECT_TRUE(s->size.x > 0 && s->size.y > 0 && s->size.z > 0);
            EXPECT_EQ(s->Object().layer, 9);
        }
        // The look's own bounds (worked out from its description) are where the engine
        // actually draws it.
        const LookBounds own = Looks::Bounds(name);
        // Models pile up under the one parent, but the box is gathered from `root` down, so
        // earlier looks do not widen it. The parent is the frame because the look's own bounds are
        // compared in its units.
        const LookBounds built = BuiltBounds(*root, *parent);
        ExpectNear(built.min, own.min, 1e-3f, "min");
        ExpectNear(built.max, own.max, 1e-3f, "max");
    }
}

// Text for failure messages only. Three significant digits are kept, so 1.2345 prints as 1.23 and
// two sizes that print alike may still differ. snprintf cuts the text off at the buffer's end
// rather than running past it.
std::string Describe(const eng::MeshShape& m) {
    char text[128];
    std::snprintf(text, sizeof text, "size %.3g %.3g %.3g at %.3g %.3g %.3g", m.size.x, m.size.y, m.size.z,
                  m.offset.x, m.offset.y, m.offset.z);
    return text;
}

// Two boxes of one part whose faces lie in the same plane, facing the same way and
// overlapping, flicker against each other when their colours differ.
TEST(Looks, NoTwoFacesOfDifferentColoursShareAPlane) {
    eng::World world;
    eng::SceneObject* parent = world.CreateObject("Parent");
    for (const std::string& name : Looks::Names()) {
        eng::SceneObject* root = Looks::Build(name, *parent);
        // Walks the whole model breadth first: the list grows while it is read. It is read by
        // index because push_back may move the elements, which would invalidate an iterator.
        std::vector<eng::SceneObject*> parts = {root};
        for (size_t i = 0; i < parts.size(); ++i)
            for (eng::SceneObject* c : parts[i]->Children())
                parts.push_back(c);
        // Boxes are compared only within one part, since offset and size are in that part's own
        // space; boxes of two parts would first need a common frame.
        for (eng::SceneObject* part : parts) {
            std::vector<const eng::MeshShape*> boxes;
            for (const auto& c : part->Components())
                if (auto* m = dynamic_cast<const eng::MeshShape*>(c.get()); m && m->shape == eng::Shape::box)
                    boxes.push_back(m);
            for (size_t a = 0; a < boxes.size(); ++a)
                for (size_t b = a + 1; b < boxes.size(); ++b) {
                    // Colours are compared, not material pointers: two materials of equal colour
                    // do not show a flicker.
                    if (boxes[a]->material->color == boxes[b]->material->color) continue;
                    const eng::Vec3 amin = boxes[a]->offset - 0.5f * boxes[a]->size;
                    const eng::Vec3 amax = boxes[a]->offset + 0.5f * boxes[a]->size;
                    const eng::Vec3 bmin = boxes[b]->offset - 0.5f * boxes[b]->size;
                    const eng::Vec3 bmax = boxes[b]->offset + 0.5f * boxes[b]->size;
                    for (int axis = 0; axis < 3; ++axis) {
                        // The two axes that span the face across `axis`: for axis 1 (y) they are 2
                        // (z) and 0 (x).
                        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                        // The shared span must exceed the tolerance on both axes, so boxes that
                        // merely touch along an edge do not count: spans 0 to 1 and 1 to 2 share
                        // min(1, 2) - max(0, 1) = 0.
                        const bool overlap =
                            std::min(amax[u], bmax[u]) - std::max(amin[u], bmin[u]) > 1e-4f &&
                            std::min(amax[v], bmax[v]) - std::max(amin[v], bmin[v]) > 1e-4f;
                        if (!overlap) continue;
                        // Low is compared with low and high with high, which are the faces looking
                        // the same way. Stacked boxes at 0 to 1 and 1 to 3 pass, as their touching
                        // faces look at each other; 0 to 1 and 0.5 to 1 fail, as both end at 1.
                        const bool low = std::abs(amin[axis] - bmin[axis]) < 1e-4f;
                        const bool high = std::abs(amax[axis] - bmax[axis]) < 1e-4f;
                        EXPECT_FALSE(low || high)
                            << name << ": part " << part->name << ", boxes " << a << " and " << b
                            << " share a face across axis " << axis << " (" << Describe(*boxes[a]) << " / "
                            << Describe(*boxes[b]) << ")";
                    }
                }
        }
    }
}

TEST(Looks, InstancesShareMaterialsButLooksDoNot) {
    eng::World world;
    eng::SceneObject* parent = world.CreateObject("Parent");
    eng::SceneObject* a = Looks::Build("trainCar", *parent);
    eng::SceneObject* b = Looks::Build("trainCar", *parent);
    eng::SceneObject* red = Looks::Build("trainCarRed", *parent);
    const auto sa = ShapesOf(*a), sb = ShapesOf(*b), sr = ShapesOf(*red);
    // Must stop here on a mismatch, since the loop indexes both lists by the first one's length.
    // It also relies on two builds of a look listing their shapes in the same order.
    ASSERT_EQ(sa.size(), sb.size());
    for (size_t i = 0; i < sa.size(); ++i)
        EXPECT_EQ(sa[i]->material, sb[i]->material);
    // Sharing is judged by pointer, so a red carriage with an equal but separate material passes.
    // The scene tests recognise a look by these same pointers.
    std::set<eng::Material*> carMaterials;
    for (auto* s : sa)
        carMaterials.insert(s->material.get());
    for (auto* s : sr)
        EXPECT_EQ(carMaterials.count(s->material.get()), 0u) << "a red carriage shares a material";
}

TEST(Looks, FittedLooksFillTheBoxTheyAreGiven) {
    struct Case {
        const char* look;
        eng::Vec3 size, center, turn;
    };
    // Size and centre are given in the parent's frame, after the turn. The hero, 3 high and
    // centred at 1.5, spans 0 to 3 in y; the bus, turned 90 degrees about x, has its 12 of length
    // along y.
    const Case cases[] = {
        {"crates", {3.6f, 2.5f, 2}, {0, 0, 0}, {0, 0, 0}},
        {"coin", {2, 2, 0.5f}, {1, 2, 3}, {0, 0, 0}},
        {"hero003", {1, 3, 1}, {0, 1.5f, 0}, {0, 0, 0}},
        // The bus in the bus prefab's body frame: y along the bus, z up.
        {"bus", {4.21f, 12, 4.08f}, {0, 0, 0}, {90, 0, 0}},
        {"trainHead", {3.6f, 20, 4}, {0, 0, 2}, {-90, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        eng::World world;
        eng::SceneObject* parent = world.CreateObject("Parent");
        // Moved and squeezed on purpose: the fit has to hold in the parent's local units. Fitting
        // the crates to 3.6 in world units would measure 3.6 / 0.76, about 4.74, here.
        parent->SetLocalPosition({5, 1, -3});
        parent->SetLocalScale({0.76f, 1, 1});
        eng::SceneObject* root = Looks::BuildFitted(c.look, *parent, c.size, c.center, c.turn);
        ASSERT_NE(root, nullptr);
        const LookBounds b = BuiltBounds(*root, *parent);
        ExpectNear(b.Size(), c.size, 1e-3f, "size");
        ExpectNear(b.Center(), c.center, 1e-3f, "centre");
    }
    // Upright in the prefab's turned frame: the bus's roof ends up on top, its front toward
    // the runner.
    eng::World world;
    eng::SceneObject* bus = world.CreateObject("bus_01");
    // Traced through both turns: the look's up (y) goes to z by the 90 about x, stays there under
    // the 180 about z, and returns to y by the -90 about x. Its forward (z) goes to -y, then y,
    // then -z.
    bus->SetLocalEuler({-90, 0, 180});
    eng::SceneObject* body = world.CreateObject("Body", bus);
    eng::SceneObject* root = Looks::BuildFitted("bus", *body, {4.21f, 12, 4.08f}, {}, {90, 0, 0});
    EXPECT_NEAR(root->Up().y, 1, 1e-4f);
    EXPECT_NEAR(root->Forward().z, -1, 1e-4f);
}

TEST(Looks, AZeroExtentKeepsTheLooksOwn) {
    eng::World world;
    eng::SceneObject* parent = world.CreateObject("Parent");
    const eng::Vec3 own = Looks::Bounds("pillar").Size();
    // Only the height is given; the zeros for x and z ask for the look's own width and depth, not
    // for a flat model.
    eng::SceneObject* root = Looks::BuildFitted("pillar", *parent, {0, 6, 0});
    const LookBounds b = BuiltBounds(*root, *parent);
    EXPECT_NEAR(b.Size().x, own.x, 1e-4f);
    EXPECT_NEAR(b.Size().y, 6, 1e-4f);
    EXPECT_NEAR(b.Size().z, own.z, 1e-4f);
}

// Every prefab look with a model name has that look, and obstacles and ground pieces are
// modelled at the size of their box: a model larger than the collider it stands for shows
// the runner a wall where there is none, or hides one.
TEST(Looks, TheTracksModelNamesAreLooksOfTheSizeOfTheirBoxes) {
    std::ifstream in(kPrefabs);
    ASSERT_TRUE(in) << kPrefabs;
    const nlohmann::json doc = nlohmann::json::parse(in);
    // Counted so that the test fails if the walk finds few or no model names, instead of passing
    // without checking them.
    int named = 0;
    // A std::function captured by reference, because the lambda calls itself for the children.
    std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& node,
                                                                               const std::string& layer) {
        // A node without a layer takes its parent's, so a child of a QRT-Barrier node is held to
        // the size check too unless it names another layer.
        const std::string own = node.value("layer", layer);
        if (node.contains("look") && node["look"].contains("mesh")) {
            const std::string mesh = node["look"]["mesh"];
            SCOPED_TRACE(node.value("name", "") + " " + mesh);
            ++named;
            EXPECT_TRUE(Looks::Has(mesh));
            const bool solid = own == "QRT-Barrier" || own == "QRT-Terrain";
            // Turned looks are left out because their box's axes are not the look's, so comparing
            // axis by axis would mismatch them.
            if (solid && !node["look"].contains("turn") && node["look"].contains("size")) {
                const auto& size = node["look"]["size"];
                const eng::Vec3 box(size[0].get<float>(), size[1].get<float>(), size[2].get<float>());
                const eng::Vec3 look = Looks::Bounds(mesh).Size();
                // The tolerance grows with the box: a side of 12 may be off by 0.38, a side of 0.5
                // by 0.035.
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(look[i], box[i], 0.03f * box[i] + 0.02f) << "axis " << i;
            }
        }
        if (node.contains("children"))
            for (const auto& child : node["children"])
                visit(child, own);
    };
    for (const auto& prefab : doc["prefabs"])
        visit(prefab, "");
    EXPECT_GT(named, 25);
}

TEST(Looks, UnknownNamesBuildNothingAndSaySo) {
    std::vector<std::string> lines;
    // The sink writes into the local `lines`, so it has to be removed before this test returns.
    // Each line is copied into a string, as a view need not outlive the call.
    eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    eng::World world;
    eng::SceneObject* parent = world.CreateObject("Parent");
    EXPECT_EQ(Looks::Build("trainCarPurple", *parent), nullptr);
    EXPECT_EQ(Looks::BuildFitted("", *parent, {1, 1, 1}), nullptr);
    EXPECT_FALSE(Looks::Has("hero000"));
    const LookBounds none = Looks::Bounds("letter?");
    // Removed ahead of the ASSERT below, which leaves the test at once when it fails and would
    // otherwise leave a sink pointing at a dead vector.
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_EQ(none.Size(), eng::Vec3(0.0f));
    // Two lines in all are expected from the calls above, the first from the first Build. The
    // count is asserted because lines[0] is read next.
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(lines[0].rfind("LOOKS: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("trainCarPurple"), std::string::npos);
}

TEST(Looks, NamesFromTheGamesCodes) {
    EXPECT_EQ(Looks::HeroLook("004"), "hero004");
    EXPECT_EQ(Looks::BoardLook("010"), "hoverboard010");
    EXPECT_EQ(Looks::LetterLook('Q'), "letterQ");
    for (int i = 1; i <= 10; ++i) {
        // Three digits and the terminator fill the buffer exactly: 1 gives "001" and 10 gives
        // "010".
        char code[4];
        std::snprintf(code, sizeof code, "%03d", i);
        EXPECT_TRUE(Looks::Has(Looks::BoardLook(code))) << code;
        if (i <= 7) {
            EXPECT_TRUE(Looks::Has(Looks::HeroLook(code))) << code;
        }
    }
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_TRUE(Looks::Has(Looks::LetterLook(c))) << c;
}

}  // namespace
}  // namespace zd
