#pragma once
// The one skeleton every character (the seven runners and the police officer) is built on:
// the joint names, their rest places and the paths clips use to reach them. Characters of
// different heights scale their "Model" root; the joints keep these places in model units, so
// one clip fits every character.
//
//   Model                      the root, at the feet, facing +z (the world is left-handed,
//                              x to the right, so the character's left is -x)
//     Hips                     keyed: turn and place
//       Spine
//         Head
//         ArmL / ArmR          shoulders
//           ForeArmL / R       elbows
//             HandL / R        attach points (magnet), not keyed
//         PointBack            attach point on the back (jetpack, spare board), not keyed
//       LegL / LegR            hip joints
//         ShinL / R            knees
//           FootL / R          ankles (sneakers)
//     PointSkis                under the feet at board height (ridden board, hoverbike); keyed
//                              turn only, for board tricks

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace zd {

enum class Joint {
    hips,
    spine,
    head,
    armL,
    foreArmL,
    armR,
    foreArmR,
    legL,
    shinL,
    footL,
    legR,
    shinR,
    footR,
    pointSkis
};

class Skeleton {
public:
    static constexpr int kJointCount = 14;
    // Height of the ridden board's top above the feet; riding clips lift the hips to it.
    static constexpr float kBoardHeight = 0.2f;
    // Height of the top of the head at model scale 1.
    static constexpr float kHeight = 1.8f;

    static std::string_view Name(Joint j);
    // From the object the look was built under (where the clip player sits): "Model/Hips/...".
    static std::string_view Path(Joint j);
    // The joint's place under its parent joint, at rest.
    static eng::Vec3 Rest(Joint j);
    // The joint for a side-mirrored pose: ArmL <-> ArmR and so on.
    static Joint Mirror(Joint j);

    static constexpr std::array<Joint, kJointCount> kAll = {
        Joint::hips, Joint::spine,    Joint::head,  Joint::armL,     Joint::foreArmL,
        Joint::armR, Joint::foreArmR, Joint::legL,  Joint::shinL,    Joint::footL,
        Joint::legR, Joint::shinR,    Joint::footR, Joint::pointSkis};

    // Attach points that are not keyed.
    static constexpr eng::Vec3 kHand{0.0f, -0.27f, 0.0f};   // under ForeArmL / R
    static constexpr eng::Vec3 kBack{0.0f, 0.30f, -0.16f};  // under Spine
};

}  // namespace zd
