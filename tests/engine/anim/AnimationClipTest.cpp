/*
 * Checks the two calculations behind playing a clip, without a world or objects: WrapClipTime
 * turns the running time into a time inside the clip, and a track's Sample turns such a time into
 * a value. Both have to give a defined answer outside the clip or its keys.
 */
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

struct WrapCase {
    WrapMode wrap;
    float time, expected;
};

TEST(AnimationClipTest, WrapModesMapPlayingTimeOntoTheClip) {
    const float len = 2;
    // With length 2, pingPong repeats every 4 seconds: 2.5 is half a second into the way back and
    // gives 1.5, and 3.75 gives 4 - 3.75 = 0.25. A negative loop time counts back from the end.
    const WrapCase cases[] = {
        {WrapMode::once, -1, 0},          {WrapMode::once, 1.5f, 1.5f},
        {WrapMode::once, 5, 2},           {WrapMode::clampForever, 9, 2},
        {WrapMode::loop, 0.5f, 0.5f},     {WrapMode::loop, 2, 0},
        {WrapMode::loop, 5.5f, 1.5f},     {WrapMode::loop, -0.5f, 1.5f},
        {WrapMode::pingPong, 1.5f, 1.5f}, {WrapMode::pingPong, 2.5f, 1.5f},
        {WrapMode::pingPong, 4.5f, 0.5f}, {WrapMode::pingPong, 3.75f, 0.25f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(WrapClipTime(c.wrap, c.time, len), c.expected)
            << "wrap " << static_cast<int>(c.wrap) << " at " << c.time;
    // A clip of no length stays at its start whatever the mode.
    for (WrapMode w : {WrapMode::once, WrapMode::loop, WrapMode::pingPong, WrapMode::clampForever})
        EXPECT_EQ(WrapClipTime(w, 3, 0), 0);
}

TEST(AnimationClipTest, TracksBlendBetweenKeysAndHoldOutside) {
    AnimationTrack t = MakeTrack("", AnimProperty::localPosition,
                                 {{0.5f, Vec4(0, 0, 0, 0)}, {1.5f, Vec4(10, -2, 4, 0)}, {2, Vec4(0)}});
    EXPECT_EQ(t.Sample(0), Vec4(0));            // before the first key
    EXPECT_EQ(t.Sample(1), Vec4(5, -1, 2, 0));  // halfway between the first two
    EXPECT_EQ(t.Sample(1.75f), Vec4(5, -1, 2, 0));
    EXPECT_EQ(t.Sample(7), Vec4(0));  // after the last

    // A stepped track keeps the earlier key's value up to the next key and changes exactly on it.
    t.stepped = true;
    EXPECT_EQ(t.Sample(1.4f), Vec4(0));
    EXPECT_EQ(t.Sample(1.5f), Vec4(10, -2, 4, 0));

    AnimationTrack shown = MakeTrack("", AnimProperty::shown, {{0, Vec4(1)}, {1, Vec4(0)}});
    EXPECT_EQ(shown.Sample(0.9f).x, 1);  // shown never blends: it flips at the key
    EXPECT_EQ(AnimationTrack{}.Sample(1), Vec4(0));
}

}  // namespace
