/*
 * Checks the way from raw pointer input to the control that reacts to it. Input only queues downs,
 * moves and releases; running a world frame hands them in order to the topmost control under the
 * point, by canvas sort order first and hierarchy order next. A press stays with the control it
 * began on until the release, wherever the pointer goes. The same order serves drawing and the
 * tooling that lists and presses buttons by name. Input is shared static state, so the fixture
 * resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Input.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

class PointerDispatchTest : public ::testing::Test {
protected:
    // A press or queued event left over from one test would otherwise be delivered to the next
    // test's world.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Counts clicks per button name in `clicks`.
    Button* CountedButton(SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
        Button* b = MakeButton(world, parent, name, centre, size);
        // The name is captured by value because the callback runs long after the caller's string
        // may be gone. The button is its own owner, so the callback lasts as long as the button
        // does.
        b->AddListener(b, [this, name] { clicks.push_back(name); });
        return b;
    }
    // The point is in window pixels, not reference units. Both events are queued before the frame
    // runs, so a tap that begins and ends within one frame must still count as a click.
    void Tap(Vec2 p) {
        Input::PointerDown(p);
        Input::PointerUp(p);
        world.RunFrame(0.02f);
    }

    World world;
    std::vector<std::string> clicks;
};

TEST_F(PointerDispatchTest, TheLaterDrawnButtonIsOnTop) {
    SceneObject* canvas = MakeCanvas(world);
    CountedButton(canvas, "Below", {240, 400}, {200, 200});
    CountedButton(canvas, "Above", {240, 400}, {100, 100});
    Tap({240, 400});  // both under the pointer: the later sibling wins
    // The upper button covers x from 190 to 290 and the lower one from 140 to 340, so 160 meets
    // only the lower.
    Tap({160, 400});  // only the lower one there
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(PointerDispatchTest, CanvasSortOrderDecidesBeforeHierarchyOrder) {
    SceneObject* front = MakeCanvas(world, "Front", 5);
    SceneObject* back = MakeCanvas(world, "Back", 0);  // made later, but sorted below
    CountedButton(front, "FrontButton", {240, 400}, {100, 100});
    CountedButton(back, "BackButton", {240, 400}, {100, 100});
    Tap({240, 400});
    // The order is read anew for later taps, so changing it on a live canvas is enough to swap the
    // two.
    front->GetComponent<Canvas>()->sortOrder = -1;
    Tap({240, 400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"FrontButton", "BackButton"}));
}

TEST_F(PointerDispatchTest, HiddenButtonsLetTapsThroughAndCannotBePressed) {
    SceneObject* canvas = MakeCanvas(world);
    CountedButton(canvas, "Below", {240, 400}, {200, 200});
    Button* above = CountedButton(canvas, "Above", {240, 400}, {100, 100});
    above->Object().SetShown(false);
    Tap({240, 400});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});

    // Shown itself, but under a hidden parent: neither a tap nor Press reaches it.
    SceneObject* dialog = MakeBox(world, canvas, "Dialog", {240, 400}, {300, 300});
    // The dialog's lower left corner is (90, 250), which puts this button's centre at (240, 400),
    // right under the tap.
    Button* ok = CountedButton(dialog, "Ok", {150, 150}, {50, 50});
    dialog->SetShown(false);
    // The button's own flag stays true; being reachable depends on its ancestors too, so the flag
    // alone does not tell whether it can be pressed.
    EXPECT_TRUE(ok->Object().ShownSelf());
    EXPECT_FALSE(ok->Press());
    Tap({240, 400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Below"}));
}

TEST_F(PointerDispatchTest, NonInteractableButtonSwallowsTheTapAndDoesNothing) {
    SceneObject* canvas = MakeCanvas(world);
    CountedButton(canvas, "Below", {240, 400}, {200, 200});
    Button* pause = CountedButton(canvas, "Pause", {240, 400}, {100, 100});
    // A disabled button still takes part in finding what lies under the pointer. Were it left out
    // like a hidden one, the tap would fall through and click the button below.
    pause->interactable = false;
    Tap({240, 400});
    EXPECT_FALSE(pause->Press());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(pause->TintColor(), pause->disabledColor);
    pause->interactable = true;
    Tap({240, 400});
    EXPECT_EQ(clicks, std::vector<std::string>{"Pause"});
}

TEST_F(PointerDispatchTest, AClickNeedsTheReleaseOverTheSameButton) {
    SceneObject* canvas = MakeCanvas(world);
    Button* a = CountedButton(canvas, "A", {100, 400}, {100, 100});
    CountedButton(canvas, "B", {300, 400}, {100, 100});

    Input::PointerDown({100, 400});
    // Running a frame between press and release lets the test see the button while it is held
    // down.
    world.RunFrame(0.02f);
    EXPECT_TRUE(a->IsPointerDown());
    EXPECT_EQ(a->TintColor(), a->pressedColor);
    Input::PointerMove({300, 400});
    Input::PointerUp({300, 400});  // released over B: nothing
    world.RunFrame(0.02f);
    EXPECT_FALSE(a->IsPointerDown());
    EXPECT_TRUE(clicks.empty());

    Input::PointerDown({100, 400});
    Input::PointerMove({300, 400});
    // Only the place of the release matters, not the path: leaving the button in between does not
    // cancel the click.
    Input::PointerMove({110, 390});  // back over A before the release
    Input::PointerUp({110, 390});
    world.RunFrame(0.02f);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(PointerDispatchTest, TapsBubbleFromPicturesToTheirButtonAndStopAtBackdrops) {
    SceneObject* canvas = MakeCanvas(world);
    CountedButton(canvas, "Outside", {240, 400}, {480, 800});  // a dialog's tap-outside area
    SceneObject* box = MakeBox(world, canvas, "Box", {240, 400}, {300, 300});
    box->AddComponent<Image>();  // the dialog's frame: no handler, swallows
    // Measured from the box's corner at (90, 250), the button covers (180, 270) to (300, 330). The
    // icon is then centred on (240, 300) and the label on (200, 300), which are the first two
    // taps.
    Button* ok = CountedButton(box, "Ok", {150, 50}, {120, 60});
    SceneObject* icon = MakeBox(world, &ok->Object(), "Icon", {60, 30}, {30, 30});
    icon->AddComponent<Image>();
    SceneObject* label = MakeBox(world, &ok->Object(), "Label", {20, 30}, {40, 40});
    label->AddComponent<Text>();  // texts are not raycast targets by default

    Tap({240, 300});  // on the icon, inside the button
    Tap({200, 300});  // on the label: the button below it
    Tap({240, 500});  // on the frame
    Tap({20, 20});    // outside the frame
    // Four taps give three clicks. A tap climbs from the picture it hits to that picture's
    // parents, never to a sibling drawn beneath, so the one on the frame ends there although
    // "Outside" spans the screen behind it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok", "Outside"}));

    box->GetComponent<Image>()->raycastTarget = false;
    Tap({240, 500});
    EXPECT_EQ(clicks.back(), "Outside");
}

TEST_F(PointerDispatchTest, PointsAreConvertedByTheCanvasScale) {
    Input::SetScreenSize(1080, 1920);  // width match: 2.25 screen pixels per reference pixel
    SceneObject* canvas = MakeCanvas(world);
    // On screen the button covers x from 900 to 1080 and y from 0 to 180. The tap at 1070 is
    // inside it and the one at 890 is 10 pixels short. Without the conversion both would miss.
    CountedButton(canvas, "Corner", {440, 40}, {80, 80});  // reference (400, 0)-(480, 80)
    Tap({1080 - 10, 10});
    Tap({400 * 2.25f - 10, 10});  // just left of it on screen
    EXPECT_EQ(clicks, std::vector<std::string>{"Corner"});
}

// Each entry holds the event, the pointer position and whether the pointer was still held, all
// read from Input inside the callback. The entries therefore also show that Input's state moves
// along with each delivered event and does not jump to the newest one queued.
struct AreaLog : Behaviour<AreaLog> {
    std::vector<std::string> events;
    void Hook(PointerArea& area) {
        auto record = [this](const char* what) {
            Vec2 p = Input::PointerPosition();
            events.push_back(std::string(what) + "@" + std::to_string(int(p.x)) + "," +
                             std::to_string(int(p.y)) + (Input::IsPointerHeld() ? "" : " released"));
        };
        // Each listener takes its own copy of the small recording function, since the original
        // ends with this method. The log component is the owner, so the callbacks end with it.
        area.AddDownListener(this, [=] { record("down"); });
        area.AddHeldListener(this, [=] { record("held"); });
        area.AddUpListener(this, [=] { record("up"); });
    }
};

TEST_F(PointerDispatchTest, TouchAreaGetsDownHeldEveryFrameAndUpWherever) {
    SceneObject* canvas = MakeCanvas(world);
    SceneObject* areaObj = world.CreateObject("TouchArea", canvas);
    // Anchors from 0 to 1 with no extra size stretch the area over the whole canvas.
    areaObj->AddConfigured<UiRect>([](UiRect& r) {
        r.anchorMin = Vec2{0};
        r.anchorMax = Vec2{1};
        r.sizeDelta = Vec2{0};
    });
    auto* area = areaObj->AddComponent<PointerArea>();
    CountedButton(canvas, "Pause", {440, 760}, {60, 60});  // above the area
    auto* log = world.CreateObject("Log")->AddComponent<AreaLog>();
    log->Hook(*area);

    Input::PointerDown({100, 100});
    world.RunFrame(0.02f);  // no move in this frame: one held
    Input::PointerMove({100, 130});
    Input::PointerMove({100, 170});
    world.RunFrame(0.02f);  // each move is a held, and no extra one
    world.RunFrame(0.02f);  // still down, not moving
    Input::PointerMove({-50, 900});
    Input::PointerUp({-50, 900});  // off the screen: the area still gets its up
    world.RunFrame(0.02f);
    world.RunFrame(0.02f);  // nothing held any more
    Tap({440, 760});        // the button above takes it, the area hears nothing

    // The first frame gives the down and one held, the second one held for each move, the third a
    // single held at the old place. In the fourth the move counts as its held and the release
    // follows, already marked as released.
    std::vector<std::string> expected = {"down@100,100", "held@100,100", "held@100,130",       "held@100,170",
                                         "held@100,170", "held@-50,900", "up@-50,900 released"};
    EXPECT_EQ(log->events, expected);
    EXPECT_EQ(clicks, std::vector<std::string>{"Pause"});
}

TEST_F(PointerDispatchTest, ASwipeWithinOneFrameArrivesInOrder) {
    SceneObject* canvas = MakeCanvas(world);
    SceneObject* areaObj = MakeBox(world, canvas, "TouchArea", {240, 400}, {480, 800});
    auto* area = areaObj->AddComponent<PointerArea>();
    auto* log = world.CreateObject("Log")->AddComponent<AreaLog>();
    log->Hook(*area);
    Input::PointerDown({200, 200});
    Input::PointerMove({200, 300});
    Input::PointerUp({200, 300});
    world.RunFrame(0.02f);
    // The frame contains a move, so no held is added at the starting point (200, 200).
    std::vector<std::string> expected = {"down@200,200", "held@200,300", "up@200,300 released"};
    EXPECT_EQ(log->events, expected);
}

TEST_F(PointerDispatchTest, APressEndsQuietlyWhenItsHandlerGoesAway) {
    SceneObject* canvas = MakeCanvas(world);
    SceneObject* areaObj = MakeBox(world, canvas, "TouchArea", {240, 400}, {480, 800});
    auto* area = areaObj->AddComponent<PointerArea>();
    auto* log = world.CreateObject("Log")->AddComponent<AreaLog>();
    log->Hook(*area);
    Input::PointerDown({10, 10});
    world.RunFrame(0.02f);
    // The area goes away in the middle of a press. The frame that removes it adds no further held,
    // and the later release finds nobody to tell.
    world.Destroy(areaObj);
    world.RunFrame(0.02f);
    Input::PointerUp({10, 10});
    world.RunFrame(0.02f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"down@10,10", "held@10,10"}));
}

TEST_F(PointerDispatchTest, SliderFollowsThePointerAcrossItsWidth) {
    SceneObject* canvas = MakeCanvas(world);
    SceneObject* o = MakeBox(world, canvas, "Sensitivity", {240, 400}, {200, 40});  // x 140..340
    auto* slider = o->AddComponent<Slider>();
    std::vector<float> seen;
    slider->AddListener(slider, [&](float v) { seen.push_back(v); });
    // The value is the distance from the left edge over the width: (265 - 140) / 200 = 0.625.
    // Positions past an end are clamped to it, and the height of the pointer plays no part once
    // the drag has begun.
    Input::PointerDown({265, 400});  // 62.5 %
    Input::PointerMove({400, 420});  // past the right end
    Input::PointerMove({140, 0});    // the left end, far below: still dragging
    Input::PointerUp({140, 0});
    world.RunFrame(0.02f);
    EXPECT_EQ(seen, (std::vector<float>{0.625f, 1.0f, 0.0f}));
    // At 300 an active slider would go to 0.8, so the unchanged 0 shows that the tap was ignored.
    slider->interactable = false;
    Tap({300, 400});
    EXPECT_EQ(slider->value, 0.0f);
}

TEST_F(PointerDispatchTest, ToolingListsAndPressesShownInteractableButtonsByName) {
    SceneObject* canvas = MakeCanvas(world);
    CountedButton(canvas, "Play", {240, 100}, {100, 50});
    CountedButton(canvas, "Shop", {240, 200}, {100, 50})->interactable = false;
    Button* hidden = CountedButton(canvas, "Settings", {240, 300}, {100, 50});
    hidden->Object().SetShown(false);
    SceneObject* top = MakeCanvas(world, "Dialogs", 10);
    // Made without the counting helper so that it can report a text of its own; with the helper
    // both buttons would log the same name.
    Button* topPlay = MakeButton(world, top, "Play", {240, 400}, {100, 50});  // same name, on top
    topPlay->AddListener(topPlay, [this] { clicks.push_back("Play on top"); });

    UiSystem* ui = world.GetSystem<UiSystem>();
    ASSERT_NE(ui, nullptr);
    std::vector<std::string> names;
    for (Button* b : ui->PressableButtons())
        names.push_back(b->Object().name + "/" + b->Object().Parent()->name);
    // The list runs from the bottom layer to the top one. The two "Play" buttons do not overlap,
    // so both can be reached and both appear.
    EXPECT_EQ(names, (std::vector<std::string>{"Play/Canvas", "Play/Dialogs"}));
    // Of several buttons with the same name the topmost is pressed, here the one on the canvas
    // with sort order 10.
    EXPECT_TRUE(ui->PressButton("Play"));
    EXPECT_FALSE(ui->PressButton("Shop"));
    EXPECT_FALSE(ui->PressButton("Settings"));
    EXPECT_FALSE(ui->PressButton("Nothing"));
    EXPECT_EQ(clicks, std::vector<std::string>{"Play on top"});
}

TEST_F(PointerDispatchTest, ToolingSkipsButtonsATapCannotReach) {
    SceneObject* menu = MakeCanvas(world, "Menu", 0);
    CountedButton(menu, "Pause", {240, 700}, {100, 100});
    CountedButton(menu, "Shop", {240, 100}, {100, 100});
    CountedButton(menu, "Under", {400, 100}, {100, 100});
    CountedButton(menu, "Over", {400, 100}, {100, 100});  // the later sibling covers "Under"
    SceneObject* dialogs = MakeCanvas(world, "Dialogs", 10);
    // A backdrop over the top half, a picture with no handler: it swallows the taps there.
    SceneObject* backdrop = MakeBox(world, dialogs, "Backdrop", {240, 600}, {480, 400});
    backdrop->AddComponent<Image>();
    // A child of the backdrop is drawn over it, so this button at (240, 600) can be reached while
    // "Pause" beneath the backdrop cannot.
    CountedButton(backdrop, "Close", {240, 200}, {100, 50});

    std::vector<std::string> names;
    for (Button* b : world.GetSystem<UiSystem>()->PressableButtons())
        names.push_back(b->Object().name);
    // "Shop" lies below y = 400, where the backdrop begins, and so stays in reach. "Under" is
    // missing because "Over" covers exactly the same rectangle.
    EXPECT_EQ(names, (std::vector<std::string>{"Shop", "Over", "Close"}));
    EXPECT_FALSE(world.GetSystem<UiSystem>()->PressButton("Pause"));
    EXPECT_FALSE(world.GetSystem<UiSystem>()->PressButton("Under"));
    // Reach is worked out from what is shown at the time of the call, so "Pause" can be pressed as
    // soon as the backdrop is hidden.
    backdrop->SetShown(false);
    EXPECT_TRUE(world.GetSystem<UiSystem>()->PressButton("Pause"));
    EXPECT_EQ(clicks, std::vector<std::string>{"Pause"});
}

TEST_F(PointerDispatchTest, DrawOrderIsTheOrderTapsSee) {
    SceneObject* dialogs = MakeCanvas(world, "Dialogs", 1);
    SceneObject* menu = MakeCanvas(world, "Menu", 0);
    Button* play = MakeButton(world, menu, "Play", {240, 400}, {100, 100});
    SceneObject* hiddenPage = MakeBox(world, menu, "Shop", {240, 400}, {480, 800});
    hiddenPage->SetShown(false);
    MakeBox(world, hiddenPage, "ShopItem", {10, 10}, {10, 10});
    SceneObject* popup = MakeCanvas(world, "Popup", 0);  // nested: a layer of its own
    // The popup now hangs below the button, yet what it contains is reported under its own canvas
    // and not under the menu's.
    popup->SetParent(&play->Object(), false);
    MakeBox(world, popup, "PopupBox", {240, 400}, {10, 10});
    MakeBox(world, dialogs, "Box", {50, 60}, {20, 40});

    std::vector<std::string> order;
    UiRect::Rect boxRect;
    world.GetSystem<UiSystem>()->VisitDrawOrder(
        [&](const Canvas& c, const SceneObject& o, const UiRect::Rect& r) {
            order.push_back(c.Object().name + ":" + o.name);
            if (o.name == "Box") boxRect = r;
        });
    // The dialogs were made first but come last because of their higher sort order. The hidden
    // page is left out together with its item, although the item itself was never hidden.
    std::vector<std::string> expected = {"Menu:Menu",      "Menu:Play",       "Popup:Popup",
                                         "Popup:PopupBox", "Dialogs:Dialogs", "Dialogs:Box"};
    EXPECT_EQ(order, expected);
    // The centre (50, 60) less half the size of 20 by 40 gives the corner (40, 40).
    EXPECT_EQ(boxRect, (UiRect::Rect{40, 40, 20, 40}));
}

TEST_F(PointerDispatchTest, AFullQueueDropsMovesButNeverTheRelease) {
    SceneObject* canvas = MakeCanvas(world);
    SceneObject* areaObj = MakeBox(world, canvas, "TouchArea", {240, 400}, {480, 800});
    auto* area = areaObj->AddComponent<PointerArea>();
    int downs = 0, ups = 0;
    area->AddDownListener(area, [&] { ++downs; });
    area->AddUpListener(area, [&] { ++ups; });
    Input::PointerDown({10, 10});
    // No frame runs in between, so the queue has to overflow. Losing a move costs a little
    // precision, but losing the release would leave the pointer held with no up ever reaching the
    // area.
    for (size_t i = 0; i < 3 * Input::kMaxQueued; ++i)
        Input::PointerMove({10, 10 + i * 0.01f});
    Input::PointerUp({10, 50});
    world.RunFrame(0.02f);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(Input::IsPointerHeld());
    // The release carries its own position, so the pointer ends in the right place whichever moves
    // were dropped.
    EXPECT_EQ(Input::PointerPosition(), (Vec2{10, 50}));
}

}  // namespace

namespace {

// A landscape window round a portrait column: taps beside the column land on its nearest edge,
// so what spans the canvas takes them and what is set in from the edge does not.
TEST_F(PointerDispatchTest, TapsBesideAColumnReachWhatSpansTheCanvas) {
    SceneObject* canvas = MakeCanvas(world);
    canvas->GetComponent<Canvas>()->scaleMode = CanvasScaleMode::expand;
    canvas->GetComponent<Canvas>()->maxAspect = 0.75f;
    // The scale is 720 / 800 = 0.9, and the column is 720 * 0.75 = 540 pixels wide, which makes
    // 540 / 0.9 = 600 reference units.
    Input::SetScreenSize(1280, 720);  // the column: 540 pixels from x = 370, 600 x 800 reference
    SceneObject* whole = world.CreateObject("Whole", canvas);
    whole->AddConfigured<UiRect>([](UiRect& r) {
        r.anchorMin = Vec2{0};
        r.anchorMax = Vec2{1};
        r.sizeDelta = Vec2{0};
    });
    whole->AddComponent<Image>();
    Button* wholeButton = whole->AddComponent<Button>();
    wholeButton->AddListener(wholeButton, [this] { clicks.push_back("Whole"); });
    // The button covers x from 70 to 130 in reference units, so a tap moved to the column's left
    // edge at 0 does not meet it, even at the same height.
    CountedButton(canvas, "Inset", {100, 400}, {60, 60});
    Tap({100, 360});               // left of the column, level with the inset button
    Tap({1270, 360});              // right of it
    // Column pixels are turned back by the scale: 100 * 0.9 past the column's left edge is
    // reference x = 100, and 360 / 0.9 is y = 400, the centre of the button.
    Tap({370 + 100 * 0.9f, 360});  // on the inset button itself
    EXPECT_EQ(clicks, (std::vector<std::string>{"Whole", "Whole", "Inset"}));
}

}  // namespace
