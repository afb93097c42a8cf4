#pragma once
// The keyframed clips of the character skeleton (Skeleton.h). Every clip keys every joint, so
// switching clips (the players switch at once, without blending) never leaves a joint where
// the last clip put it. The names are those the runner's and the officer's clip fields hold;
// lengths and looping come from the same tables (game/runner/RunnerClipFields.inc).

#include <memory>
#include <string_view>
#include <vector>

#include "content/looks/Looks.h"
#include "content/looks/Pose.h"

namespace zd {

class CharacterClips {
public:
    static const ClipList& Runner();
    static const ClipList& Police();

    struct Key {
        float time;
        Pose pose;
    };
    // A clip from poses keyed in time (ascending, the first at 0).
    static std::shared_ptr<eng::AnimationClip> Make(std::string_view name, float length, bool loop,
                                                    const std::vector<Key>& keys);
};

}  // namespace zd
