// The characters, boards and letters as the player sees them: every body has the joints and
// attach points clips and worn items look for, the people differ at a glance and stand as
// tall as their descriptions say, the boards differ, and letters read the right way round
// from the runner's side.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "content/looks/LetterLooks.h"
#include "content/looks/Skeleton.h"
#include "tests/content/looks/LookTestSupport.h"

namespace zd {
namespace {

using looktest::BuiltBounds;
using looktest::ShapesOf;

const char* const kPeople[] = {"hero001", "hero002", "hero003", "hero004",
                               "hero005", "hero006", "hero007", "police"};

using Rgb = std::tuple<int, int, int>;

std::set<Rgb> Colours(const eng::SceneObject& root) {
    std::set<Rgb> out;
    for (const eng::MeshShape* s : ShapesOf(root)) {
        const eng::Color c = s->material->color;
        out.insert({int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)});
    }
    return out;
}

size_t Difference(const std::set<Rgb>& a, const std::set<Rgb>& b) {
    std::vector<Rgb> d;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
    return d.size();
}

class CharacterLooksTest : public ::testing::Test {
protected:
    eng::World world;
    eng::SceneObject* Build(const std::string& look) {
        eng::SceneObject* holder = world.CreateObject(look);
        return Looks::Build(look, *holder);
    }
};

TEST_F(CharacterLooksTest, EveryBodyHasTheJointsAndAttachPointsAtTheirPlaces) {
    for (const char* look : kPeople) {
        SCOPED_TRACE(look);
        eng::SceneObject* model = Build(look);
        eng::SceneObject* holder = model->Parent();
        for (Joint j : Skeleton::kAll) {
            eng::SceneObject* joint = holder->FindChild(Skeleton::Path(j));
            ASSERT_NE(joint, nullptr) << Skeleton::Path(j);
            EXPECT_EQ(joint->LocalPosition(), Skeleton::Rest(j)) << Skeleton::Path(j);
            EXPECT_EQ(joint->LocalRotation(), eng::Quat(1, 0, 0, 0));
        }
        // Worn items find their points by name anywhere in the body (first match wins), so
        // each name is there once.
        for (const char* point :
             {"HandL", "HandR", "FootL", "FootR", "PointBack", "PointSkis", "Spine", "Hips"}) {
            std::vector<eng::SceneObject*> found;
            std::function<void(eng::SceneObject*)> walk = [&](eng::SceneObject* o) {
                if (o->name == point) found.push_back(o);
                for (eng::SceneObject* c : o->Children())
                    walk(c);
            };
            walk(model);
            EXPECT_EQ(found.size(), 1u) << point;
        }
        // The left hand and foot are on the character's left: -x in our world.
        EXPECT_LT(holder->FindDescendant("HandL")->Position().x, -0.1f);
        EXPECT_GT(holder->FindDescendant("HandR")->Position().x, 0.1f);
        EXPECT_LT(holder->FindDescendant("FootL")->Position().x, 0.0f);
        // The eyes (the darkest small parts of the head) look toward +z.
        int eyes = 0;
        for (const auto& c : holder->FindDescendant("Head")->Components())
            if (auto* shape = dynamic_cast<const eng::MeshShape*>(c.get());
                shape && shape->material->color.r < 0.15f && shape->size.x < 0.05f && shape->size.y < 0.05f) {
                EXPECT_GT(shape->offset.z, 0.1f);
                ++eyes;
            }
        EXPECT_EQ(eyes, 2);
    }
}

TEST_F(CharacterLooksTest, PeopleDifferAtAGlanceAndStandAsTallAsTheirTable) {
    std::map<std::string, std::set<Rgb>> colours;
    std::map<std::string, float> eyes;
    for (const char* look : kPeople) {
        eng::SceneObject* model = Build(look);
        colours[look] = Colours(*model);
        const LookBounds b = BuiltBounds(*model, *model->Parent());
        eyes[look] = model->FindDescendant("Head")->Position().y;
        EXPECT_NEAR(b.min.y, 0.0f, 0.01f) << look << " stands on its origin";
        // The runner's box is 2 high; a hat may stick out of it a little.
        EXPECT_GT(b.max.y, 1.65f) << look;
        EXPECT_LT(b.max.y, 2.2f) << look;
    }
    for (auto a = colours.begin(); a != colours.end(); ++a)
        for (auto b = std::next(a); b != colours.end(); ++b)
            EXPECT_GE(Difference(a->second, b->second), 5u)
                << a->first << " and " << b->first << " look alike";
    // Heights follow the characters' table: Viktor 185 cm, Omar 180, Dario 172, Rosa 170,
    // Lena 168, Kenta 165, Nika 163.
    const char* byHeight[] = {"hero007", "hero003", "hero001", "hero006", "hero004", "hero005", "hero002"};
    for (size_t i = 1; i < std::size(byHeight); ++i)
        EXPECT_GT(eyes[byHeight[i - 1]], eyes[byHeight[i]]) << byHeight[i - 1] << " " << byHeight[i];
}

TEST_F(CharacterLooksTest, BoardsDifferAndLieWithTheirDeckAtTheOrigin) {
    std::vector<std::set<Rgb>> colours;
    for (int i = 1; i <= 10; ++i) {
        char code[4];
        std::snprintf(code, sizeof code, "%03d", i);
        SCOPED_TRACE(code);
        eng::SceneObject* board = Build(Looks::BoardLook(code));
        const LookBounds b = BuiltBounds(*board, *board->Parent());
        // About a metre long along z, narrow, glowing pads below the deck.
        EXPECT_GT(b.Size().z, 0.95f);
        EXPECT_LT(b.Size().z, 1.45f);
        EXPECT_GT(b.Size().z, b.Size().x);
        EXPECT_LT(b.min.y, -0.05f);
        bool glows = false;
        for (const eng::MeshShape* s : ShapesOf(*board))
            glows = glows || s->material->unlit;
        EXPECT_TRUE(glows);
        colours.push_back(Colours(*board));
    }
    for (size_t a = 0; a < colours.size(); ++a)
        for (size_t b = a + 1; b < colours.size(); ++b)
            EXPECT_GE(Difference(colours[a], colours[b]), 3u) << "boards " << a + 1 << " and " << b + 1;
}

TEST_F(CharacterLooksTest, LettersReadTheRightWayRoundFromTheRunnersSide) {
    // Seen from -z, +x is on the viewer's right: the upright of an L, F, P, B or E stands on
    // the left of the letter, the stem of a J on its right.
    for (char c : {'L', 'F', 'P', 'B', 'E', 'J'}) {
        SCOPED_TRACE(std::string(1, c));
        eng::SceneObject* model = Build(Looks::LetterLook(c));
        const LookBounds letter = BuiltBounds(*model, *model->Parent());
        const eng::MeshShape* upright = nullptr;
        for (const eng::MeshShape* s : ShapesOf(*model))
            if (!upright || s->size.y > upright->size.y) upright = s;
        ASSERT_NE(upright, nullptr);
        ASSERT_EQ(&upright->Object(), model) << "uprights are shapes of the letter itself";
        const float x = upright->offset.x;
        if (c == 'J') {
            EXPECT_GT(x, letter.Center().x + 0.1f);
        } else {
            EXPECT_LT(x, letter.Center().x - 0.1f);
        }
    }
}

TEST_F(CharacterLooksTest, EveryLetterFitsTheTokenAndDiffersFromTheOthers) {
    std::set<std::vector<std::pair<float, float>>> shapes;
    for (char c = 'A'; c <= 'Z'; ++c) {
        SCOPED_TRACE(std::string(1, c));
        eng::SceneObject* model = Build(Looks::LetterLook(c));
        const LookBounds b = BuiltBounds(*model, *model->Parent());
        EXPECT_GE(b.Size().y, LetterLooks::kHeight);
        EXPECT_LE(b.Size().y, LetterLooks::kHeight + 0.25f);
        EXPECT_LE(b.Size().x, 0.9f);
        EXPECT_NEAR(b.Size().z, LetterLooks::kDepth, 1e-3f);
        EXPECT_NEAR(b.Center().y, 0.0f, 0.06f);
        std::vector<std::pair<float, float>> strokes;
        for (const auto& s : LetterLooks::Strokes(c))
            strokes.push_back({s.first.x * 7 + s.first.y, s.second.x * 7 + s.second.y});
        std::sort(strokes.begin(), strokes.end());
        EXPECT_TRUE(shapes.insert(strokes).second) << "drawn like another letter";
    }
    EXPECT_TRUE(LetterLooks::Strokes('a').empty());
    EXPECT_TRUE(LetterLooks::Strokes('?').empty());
}

}  // namespace
}  // namespace zd
