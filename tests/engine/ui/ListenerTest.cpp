/*
 * Checks how buttons, sliders and pointer areas tell others about a press, a new value or a touch.
 * There are two kinds of listener: scene listeners are data naming a target component and a
 * message, and runtime listeners are callbacks tied to an owner component. Receivers record the
 * messages that reach them, and the fixture collects log lines, so the tests can see both
 * deliveries and complaints. Much of this is about lifetime: owners destroyed, targets gone, and
 * panels cloned with their listeners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

class ListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The line is only a view, so it is copied into a string. The sink holds the fixture's
        // address and must be removed in TearDown, or later logging would write into a destroyed
        // vector.
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override { Log::SetSink(nullptr); }
    World world;
    std::vector<std::string> logged;
};

TEST_F(ListenerTest, RuntimeListenersOfDestroyedOwnersAreSkipped) {
    SceneObject* canvas = MakeCanvas(world);
    Button* button = MakeButton(world, canvas, "Play", {240, 400}, {100, 100});
    auto* pageA = world.CreateObject("PageA")->AddComponent<Receiver>();
    auto* pageB = world.CreateObject("PageB")->AddComponent<Receiver>();
    std::vector<std::string> calls;
    // The owner is the page and not the button, so destroying the page is what silences the
    // callback while the button lives on.
    button->AddListener(pageA, [&] { calls.push_back("A"); });
    button->AddListener(pageB, [&] { calls.push_back("B"); });

    world.Destroy(&pageA->Object());
    EXPECT_TRUE(button->Press());  // A is marked: already skipped in the same frame
    world.RunFrame(0.02f);         // and gone after it
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "B"}));
    // The dead owner's entry has been removed from the list as well, not merely passed over.
    EXPECT_EQ(button->RuntimeListenerCount(), 1u);
}

TEST_F(ListenerTest, AListenerMayAddListenersWhileAPressRuns) {
    SceneObject* canvas = MakeCanvas(world);
    Button* button = MakeButton(world, canvas, "Play", {240, 400}, {100, 100});
    int added = 0;
    // The outer callback adds another inner one on each press. The second press runs the one added
    // by the first and adds a second that does not run yet, hence exactly 1. The list grows while
    // it is being walked, which must not disturb the walk.
    button->AddListener(button, [&] { button->AddListener(button, [&] { ++added; }); });
    button->Press();  // the new one waits for the next press
    EXPECT_EQ(added, 0);
    button->Press();
    EXPECT_EQ(added, 1);
}

TEST_F(ListenerTest, SceneListenersInsideAClonePointAtTheCopies) {
    // A panel template whose button calls the panel itself and a page outside it.
    SceneObject* canvas = MakeCanvas(world);
    auto* page = world.CreateObject("Page")->AddComponent<Receiver>();
    SceneObject* panel = MakeBox(world, canvas, "Panel", {240, 400}, {200, 200});
    auto* panelReceiver = panel->AddComponent<Receiver>();
    Button* close = MakeButton(world, panel, "Close", {100, 100}, {50, 50});
    close->onClick.push_back({panelReceiver, "ButtonCloseClick", {}});
    close->onClick.push_back({page, "ButtonBuyItem", MessageValue{3}});
    close->AddListener(page, [] {});  // a runtime one: not carried over

    // Cloning redirects a target inside the copied tree to its counterpart in the copy. The page
    // lies outside the tree and has no counterpart, so the copy's button keeps pointing at the
    // original page.
    SceneObject* copy = world.Clone(*panel, canvas);
    Button* copyClose = copy->FindChild("Close")->GetComponent<Button>();
    EXPECT_EQ(copyClose->RuntimeListenerCount(), 0u);
    ASSERT_TRUE(copyClose->Press());

    auto* copyReceiver = copy->GetComponent<Receiver>();
    EXPECT_EQ(copyReceiver->got, std::vector<std::string>{"ButtonCloseClick"});
    EXPECT_TRUE(panelReceiver->got.empty());
    EXPECT_EQ(page->got, std::vector<std::string>{"ButtonBuyItem"});  // outside targets stay
    // The payload is a variant, and std::get throws if it holds another type than int, so this
    // checks the type along with the number.
    EXPECT_EQ(std::get<int>(page->values[0]), 3);
}

TEST_F(ListenerTest, AMissingTargetIsLoggedAndTheOtherListenersStillRun) {
    SceneObject* canvas = MakeCanvas(world);
    auto* gone = world.CreateObject("Gone")->AddComponent<Receiver>();
    auto* page = world.CreateObject("Page")->AddComponent<Receiver>();
    Button* button = MakeButton(world, canvas, "Play", {240, 400}, {100, 100});
    button->onClick.push_back({gone, "ButtonPlayClick", {}});
    button->onClick.push_back({page, "ButtonPlayClick", {}});
    world.Destroy(&gone->Object());
    world.RunFrame(0.02f);
    // Lines logged during set-up and the frame are dropped, so the count below covers the press
    // alone.
    logged.clear();
    button->Press();
    EXPECT_EQ(page->got.size(), 1u);
    ASSERT_EQ(logged.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(logged[0].rfind("UI: ", 0), 0u) << logged[0];
}

TEST_F(ListenerTest, AnUnhandledMessageIsLoggedOnce) {
    SceneObject* canvas = MakeCanvas(world);
    Button* button = MakeButton(world, canvas, "Play", {240, 400}, {100, 100});
    button->onClick.push_back({button, "NoSuchMethod", {}});  // a Button handles no messages
    logged.clear();
    button->Press();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("NoSuchMethod"), std::string::npos);
}

struct SliderCase {
    const char* what;
    float min, max;
    bool whole;
    float set;
    float expected;
};

// Values are clamped, then rounded, and the result still has to lie in the range: 3.5 would round
// to the even 4, but with a top of 3.5 the largest whole number allowed is 3. Not-a-number gives
// the minimum, and a range with its ends reversed still accepts a value between them.
TEST_F(ListenerTest, SliderClampsAndRoundsToWholeNumbersTiesToEven) {
    const SliderCase cases[] = {
        {"inside", 0, 1, false, 0.625f, 0.625f},
        {"below", 0, 1, false, -3, 0},
        {"above", 0, 1, false, 7, 1},
        {"not a number", 0, 1, false, NAN, 0},
        {"whole, down", 0, 10, true, 3.4f, 3},
        {"whole, up", 0, 10, true, 3.6f, 4},
        {"whole, half to even below", 0, 10, true, 2.5f, 2},
        {"whole, half to even above", 0, 10, true, 3.5f, 4},
        {"whole, clamped first", 0, 10, true, 12.7f, 10},
        {"whole, fractional range", 0.5f, 3.5f, true, 0.6f, 1},
        {"whole, fractional top", 0.5f, 3.5f, true, 3.5f, 3},
        {"reversed range", 1, 0, false, 0.5f, 0.5f},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = world.CreateObject(c.what)->AddConfigured<Slider>([&](Slider& slider) {
            slider.minValue = c.min;
            slider.maxValue = c.max;
            slider.wholeNumbers = c.whole;
            // This lies outside each range in the table, so no case can end early as an unchanged
            // value.
            slider.value = -100;  // so every case is a change
        });
        s->SetValue(c.set);
        EXPECT_EQ(s->value, c.expected);
    }
}

TEST_F(ListenerTest, SliderNotifiesOnlyRealChangesAndPassesTheValue) {
    auto* page = world.CreateObject("Settings")->AddComponent<Receiver>();
    auto* s = world.CreateObject("Slider")->AddComponent<Slider>();
    // The payload is left empty here; the message arrives with the slider's new value in its
    // place, as the std::get<float> below shows.
    s->onValueChanged.push_back({page, "SliderSensitivity", {}});
    std::vector<float> seen;
    s->AddListener(page, [&](float v) { seen.push_back(v); });
    s->SetValue(0.375f);
    s->SetValue(0.375f);  // same value: quiet
    s->SetValue(5);       // clamps to 1
    s->SetValue(9);       // still 1: quiet
    s->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(s->value, 0.5f);
    // The comparison is exact because 0.375 and 1 have exact binary forms.
    EXPECT_EQ(seen, (std::vector<float>{0.375f, 1.0f}));
    ASSERT_EQ(page->values.size(), 2u);
    EXPECT_EQ(std::get<float>(page->values[0]), 0.375f);
    EXPECT_FLOAT_EQ(s->NormalizedValue(), 0.5f);
}

TEST_F(ListenerTest, PointerAreaCallsSceneListenersThenRuntimeOnes) {
    auto* page = world.CreateObject("Page")->AddComponent<Receiver>();
    auto* area = world.CreateObject("Touch")->AddComponent<PointerArea>();
    area->onDown.push_back({page, "InputButtonDown", {}});
    area->onHeld.push_back({page, "InputButtonStay", {}});
    area->onUp.push_back({page, "InputButtonUp", {}});
    // The callback writes into the same list as the messages, so one comparison shows the order
    // between the two kinds of listener.
    area->AddUpListener(page, [&] { page->got.push_back("runtime up"); });
    area->NotifyDown();
    area->NotifyHeld();
    area->NotifyUp();
    EXPECT_EQ(page->got, (std::vector<std::string>{"InputButtonDown", "InputButtonStay", "InputButtonUp",
                                                   "runtime up"}));
}

}  // namespace
