#pragma once
// One pose of the character skeleton: a turn per joint (Euler degrees, as localEuler keys
// take them), how far the hips are moved from rest and where the board point is. Clips are
// built from poses keyed in time (CharacterClips).

#include <array>

#include "content/looks/Skeleton.h"
#include "engine/core/Math.h"

namespace zd {

struct Pose {
    std::array<eng::Vec3, Skeleton::kJointCount> euler{};
    eng::Vec3 hips{0.0f};   // hips offset from their rest place
    eng::Vec3 board{0.0f};  // PointSkis offset from its rest place

    eng::Vec3& operator[](Joint j) { return euler[static_cast<size_t>(j)]; }
    const eng::Vec3& operator[](Joint j) const { return euler[static_cast<size_t>(j)]; }

    // The same pose for the other side: left and right joints swapped, turns mirrored
    // across the character's middle plane.
    Pose Mirrored() const;

    // Where a joint is (model units, the root's frame) and how it is turned.
    eng::Vec3 JointPosition(Joint j) const;
    eng::Quat JointRotation(Joint j) const;
    // The middle of a foot's sole (a point under the ankle, toward the toes).
    eng::Vec3 Sole(Joint foot) const;

    // Raises or lowers the hips so that the lower of the two soles is at `height`.
    void StandSolesAt(float height);
    // Puts the board point at the middle of the two soles, turned like the hips plus `spin`.
    void BoardUnderFeet(eng::Vec3 spin = eng::Vec3(0.0f));
};

}  // namespace zd
