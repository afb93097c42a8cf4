#pragma once
// The look of every object of the game, built from boxes, cylinders, wedges and spheres with
// flat colours, and the keyframed clips of the runner and the police officer. Everything is
// addressed by name (content/looks/README.md lists the names, the frame each look is built in,
// the joints of the characters and the points items are worn at).
//
// Looks and clips are made once per name and shared; building a look only copies its parts
// into the world. Nothing here draws random numbers.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class SceneObject;
class ClipPlayer;
struct AnimationClip;
}  // namespace eng

namespace zd {

// The box a look's shapes fill, in the frame of its root.
struct LookBounds {
    eng::Vec3 min{0.0f};
    eng::Vec3 max{0.0f};
    eng::Vec3 Size() const { return max - min; }
    eng::Vec3 Center() const { return 0.5f * (min + max); }
};

using ClipList = std::vector<std::shared_ptr<const eng::AnimationClip>>;

class Looks {
public:
    // Every look name, in catalogue order.
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view lookName);

    // Builds the look as a new child "Model" of `parent`, at its origin with no turn, and
    // returns that root. An unknown name builds nothing, logs one line and gives nullptr.
    static eng::SceneObject* Build(std::string_view lookName, eng::SceneObject& parent);
    // As Build, then scales and moves the root so that the look's bounds fill the box of
    // `size` centred at `center` (in the parent's local units), the way a shape of that size
    // and offset would. `turn` (Euler degrees, quarter turns) turns the look first, for a
    // box whose axes are not the look's own. A zero extent keeps the look's own along that
    // axis.
    static eng::SceneObject* BuildFitted(std::string_view lookName, eng::SceneObject& parent, eng::Vec3 size,
                                         eng::Vec3 center = eng::Vec3(0.0f),
                                         eng::Vec3 turn = eng::Vec3(0.0f));
    // The box the look's shapes fill when built under a parent, in the parent's units.
    // Zero bounds for an unknown name.
    static LookBounds Bounds(std::string_view lookName);

    // Look names by the game's codes: "001" -> "hero001" / "hoverboard001"; 'A' -> "letterA".
    static std::string HeroLook(std::string_view idHero);
    static std::string BoardLook(std::string_view idSkis);
    static std::string LetterLook(char letter);

    // The clips of the character models, named and timed as the runner's and the police
    // officer's clip fields expect them (game/runner/RunnerClips). Their tracks turn the
    // joints below "Model", so they are played by a ClipPlayer on the object the character
    // look was built under.
    static const ClipList& RunnerClips();
    static const ClipList& PoliceClips();
    // Adds every clip of the list to the player, replacing clips of the same names.
    static void AddClips(eng::ClipPlayer& player, const ClipList& clips);
};

}  // namespace zd
