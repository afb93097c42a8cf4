/*
 * Works out where joints are by climbing from a joint to its root, adding each rest offset turned
 * by the joints above it. Nothing is cached, so a changed turn counts at once. Set the leg turns
 * first, then the hip height, then the board, since each step reads the ones before.
 */
#include "content/looks/Pose.h"

#include <algorithm>

namespace zd {

namespace {

// Parent joint of each joint; the root stands for the hips' and the board point's parent.
Joint ParentOf(Joint j, bool& isRoot) {
    isRoot = false;
    switch (j) {
        case Joint::hips:
        case Joint::pointSkis:
            // A root comes back as its own parent, so callers test isRoot before they recurse.
            isRoot = true;
            return j;
        case Joint::spine:
        case Joint::legL:
        case Joint::legR:
            return Joint::hips;
        case Joint::head:
        case Joint::armL:
        case Joint::armR:
            return Joint::spine;
        case Joint::foreArmL:
            return Joint::armL;
        case Joint::foreArmR:
            return Joint::armR;
        case Joint::shinL:
            return Joint::legL;
        case Joint::shinR:
            return Joint::legR;
        case Joint::footL:
            return Joint::shinL;
        case Joint::footR:
            return Joint::shinR;
    }
    return j;
}

// With all turns zero the sole is at height 0: 0.95 - 0.05 - 0.45 - 0.38 - 0.07.
const eng::Vec3 kSole{0.0f, -0.07f, 0.05f};

}  // namespace

Pose Pose::Mirrored() const {
    Pose m;
    for (Joint j : Skeleton::kAll) {
        const eng::Vec3 e = (*this)[j];
        // Reflecting x keeps turns about x and reverses those about y and z: {10, 20, 30} becomes
        // {10, -20, -30}.
        m[Skeleton::Mirror(j)] = {e.x, -e.y, -e.z};
    }
    m.hips = {-hips.x, hips.y, hips.z};
    m.board = {-board.x, board.y, board.z};
    return m;
}

eng::Quat Pose::JointRotation(Joint j) const {
    bool isRoot = false;
    const Joint parent = ParentOf(j, isRoot);
    const eng::Quat own = eng::EulerToQuat((*this)[j]);
    return isRoot ? own : JointRotation(parent) * own;
}

eng::Vec3 Pose::JointPosition(Joint j) const {
    bool isRoot = false;
    const Joint parent = ParentOf(j, isRoot);
    if (isRoot) return Skeleton::Rest(j) + (j == Joint::hips ? hips : board);
    return JointPosition(parent) + JointRotation(parent) * Skeleton::Rest(j);
}

eng::Vec3 Pose::Sole(Joint foot) const {
    return JointPosition(foot) + JointRotation(foot) * kSole;
}

void Pose::StandSolesAt(float height) {
    const float lowest = std::min(Sole(Joint::footL).y, Sole(Joint::footR).y);
    // Moving the hips shifts both soles equally: lowest at 0.05 and height 0.2 lifts them 0.15.
    hips.y += height - lowest;
}

void Pose::BoardUnderFeet(eng::Vec3 spin) {
    const eng::Vec3 middle = 0.5f * (Sole(Joint::footL) + Sole(Joint::footR));
    // The board point hangs from the root, not the hips, so later hip moves leave it behind.
    board = middle - Skeleton::Rest(Joint::pointSkis);
    (*this)[Joint::pointSkis] = (*this)[Joint::hips] + spin;
}

}  // namespace zd
