/*
 * Answers every joint lookup from one constant table indexed by the Joint value, so rows must stay
 * in the enum's order. Names and paths are views of string literals and stay valid for the whole
 * run.
 */
#include "content/looks/Skeleton.h"

namespace zd {

namespace {

struct JointInfo {
    std::string_view name;
    std::string_view path;
    // Measured from the parent joint, not the ground: the head rests at 0.95 + 0.05 + 0.56 = 1.56.
    eng::Vec3 rest;
    // Pairs point at each other and middle joints at themselves, so Pose::Mirrored fills each slot
    // exactly once.
    Joint mirror;
};

const JointInfo& Info(Joint j) {
    // Built on the first call and shared afterwards. The parents spelled out in the paths must
    // agree with ParentOf in Pose.cpp, or computed positions would differ from the built figure.
    static const std::array<JointInfo, Skeleton::kJointCount> info = {{
        {"Hips", "Model/Hips", {0.0f, 0.95f, 0.0f}, Joint::hips},
        {"Spine", "Model/Hips/Spine", {0.0f, 0.05f, 0.0f}, Joint::spine},
        {"Head", "Model/Hips/Spine/Head", {0.0f, 0.56f, 0.0f}, Joint::head},
        {"ArmL", "Model/Hips/Spine/ArmL", {-0.23f, 0.50f, 0.0f}, Joint::armR},
        {"ForeArmL", "Model/Hips/Spine/ArmL/ForeArmL", {0.0f, -0.29f, 0.0f}, Joint::foreArmR},
        {"ArmR", "Model/Hips/Spine/ArmR", {0.23f, 0.50f, 0.0f}, Joint::armL},
        {"ForeArmR", "Model/Hips/Spine/ArmR/ForeArmR", {0.0f, -0.29f, 0.0f}, Joint::foreArmL},
        {"LegL", "Model/Hips/LegL", {-0.11f, -0.05f, 0.0f}, Joint::legR},
        {"ShinL", "Model/Hips/LegL/ShinL", {0.0f, -0.45f, 0.0f}, Joint::shinR},
        {"FootL", "Model/Hips/LegL/ShinL/FootL", {0.0f, -0.38f, 0.0f}, Joint::footR},
        {"LegR", "Model/Hips/LegR", {0.11f, -0.05f, 0.0f}, Joint::legL},
        {"ShinR", "Model/Hips/LegR/ShinR", {0.0f, -0.45f, 0.0f}, Joint::shinL},
        {"FootR", "Model/Hips/LegR/ShinR/FootR", {0.0f, -0.38f, 0.0f}, Joint::footL},
        {"PointSkis", "Model/PointSkis", {0.0f, Skeleton::kBoardHeight, 0.0f}, Joint::pointSkis},
    }};
    return info[static_cast<size_t>(j)];
}

}  // namespace

std::string_view Skeleton::Name(Joint j) {
    return Info(j).name;
}
std::string_view Skeleton::Path(Joint j) {
    return Info(j).path;
}
eng::Vec3 Skeleton::Rest(Joint j) {
    return Info(j).rest;
}
Joint Skeleton::Mirror(Joint j) {
    return Info(j).mirror;
}

}  // namespace zd
