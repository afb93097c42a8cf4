// The small dialogs of the menu and the widgets that serve dialogs: the rating and sharing
// requests, the animation hooks, the enabled look, the room button and the random idle
// animation.

#include "game/ui/pages/ButtonRoom.h"
#include "game/ui/pages/ButtonStatus.h"
#include "game/ui/pages/CallAniRandom.h"
#include "game/ui/pages/MessageRate.h"
#include "game/ui/pages/MessageShareFB.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

// Stands for the online lobby: records the rooms it is asked to join.
class LobbyStub : public eng::Behaviour<LobbyStub> {
public:
    // One entry is added for each join request, in the order they arrive, so a test can check both
    // which room was asked for and how often.
    std::vector<std::string> rooms;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override {
        if (name != "ButtonJoinSelect") return false;
        const auto* room = std::get_if<std::string>(&value);
        rooms.push_back(room ? *room : "<none>");
        return true;
    }
};

using DialogWidgetsTest = PagesTest;

TEST_F(DialogWidgetsTest, TheRatingRequestRecordsTheRatingAndClosesHidden) {
    eng::SceneObject* dialog = Dialog("RateBox");
    eng::Text* title = Label("TextTitle", dialog);
    eng::Text* note = Label("TextNote", dialog);
    eng::Text* action = Label("TextButton", dialog);
    dialog->AddConfigured<MessageRate>([&](MessageRate& m) {
        m.textTitle = title;
        m.textNote = note;
        m.textButton = action;
    });
    dialog->SendMessage("StartShowMessage");
    EXPECT_EQ(title->text, "REVIEW");
    EXPECT_EQ(note->text, "<color=green>Rate</color> and review.");
    EXPECT_EQ(action->text, "RATE");

    // Hush forgets the sounds played so far, so Played below can only answer for this click.
    Hush();
    dialog->SendMessage("ButtonRateClick");
    EXPECT_EQ(Modules::clickRate, 1);
    EXPECT_EQ(Saved("SaveRateGame"), "1");
    EXPECT_TRUE(Played(button));
    // A dialog made by Dialog closes through its animation, so the hidden state is read only after
    // this wait.
    Wait(0.3f);
    EXPECT_FALSE(dialog->ShownSelf());

    // The count is shared static state and still holds 1 from the rating, and the dialog is still
    // hidden. Both are put back first, or the closing check would start from a closed dialog and
    // the final comparison with 0 would fail.
    Modules::clickRate = 0;
    dialog->SetShown(true);
    dialog->SendMessage("ButtonCloseClick");
    Wait(0.3f);
    EXPECT_FALSE(dialog->ShownSelf());
    EXPECT_EQ(Modules::clickRate, 0) << "closing records nothing";
}

TEST_F(DialogWidgetsTest, TheSharingRequestFillsItsTextsAndCloses) {
    eng::SceneObject* dialog = Dialog("ShareFBBox");
    eng::Text* title = Label("TextTitle", dialog);
    eng::Text* action = Label("TextButton", dialog);
    dialog->AddConfigured<MessageShareFB>([&](MessageShareFB& m) {
        m.textTitle = title;
        m.textButton = action;  // no note: skipped
    });
    dialog->SendMessage("StartShowMessage");
    EXPECT_EQ(title->text, "SHARE");
    EXPECT_EQ(action->text, "SHARE NOW");
    dialog->SendMessage("ButtonCloseClick");
    Wait(0.3f);
    EXPECT_FALSE(dialog->ShownSelf());
}

TEST_F(DialogWidgetsTest, ADialogWithoutAnAnimationClosesAtOnce) {
    eng::SceneObject* dialog = Make("Plain");
    // Nothing is wired into this component and the object is given no state machine. The close
    // must therefore hide the object within the message itself, which is why no Wait stands before
    // the check.
    dialog->AddComponent<MessageRate>();
    dialog->SendMessage("ButtonCloseClick");
    EXPECT_FALSE(dialog->ShownSelf());
}

TEST_F(DialogWidgetsTest, TheOpeningPlaysTheDialogSoundUnlessSoundsAreOff) {
    eng::SceneObject* dialog = Dialog("Box");
    // The sound belongs to the act of showing, so the dialog is hidden, the recorded sounds are
    // cleared, and only then is it shown again.
    dialog->SetShown(false);
    Hush();
    dialog->SetShown(true);
    Frames(1);
    EXPECT_TRUE(Played(showMessage));

    dialog->SetShown(false);
    Hush();
    // A volume of 0 is what counts as sounds being off. The steps are otherwise the same as above,
    // so the silence can only come from this value.
    Modules::volumeAction = 0;
    dialog->SetShown(true);
    Frames(1);
    EXPECT_FALSE(Played(showMessage));
}

TEST_F(DialogWidgetsTest, TheEnabledLookSkipsAMissingTextOrIcon) {
    eng::SceneObject* o = Make("ButtonPauseGameClick");
    auto* pressable = o->AddComponent<eng::Button>();
    auto* background = o->AddComponent<eng::Image>();
    eng::Image* icon = Make("Icon", o)->AddComponent<eng::Image>();
    const eng::Color on{1, 1, 1, 1}, off{0.3f, 0.3f, 0.3f, 1}, textOn{0, 0, 0, 1},
        textOff{0.5f, 0.5f, 0.5f, 1};
    // No text is wired, only the icon. The icon takes the text colours, not the background ones;
    // off and textOff differ (0.3 against 0.5) so that a mix-up would show.
    auto* status = o->AddConfigured<ButtonStatus>([&](ButtonStatus& s) {
        s.myBackground = background;
        s.myIcon = icon;
        s.enableColorBackground = on;
        s.disableColorBackground = off;
        s.enableColorText = textOn;
        s.disableColorText = textOff;
    });
    o->SendMessage("Disable");
    EXPECT_FALSE(pressable->interactable);
    EXPECT_EQ(background->color, off);
    EXPECT_EQ(icon->color, textOff);
    status->Enable();
    EXPECT_TRUE(pressable->interactable);
    EXPECT_EQ(background->color, on);
    EXPECT_EQ(icon->color, textOn);
}

TEST_F(DialogWidgetsTest, TheRoomButtonAsksTheLobbyForItsRoom) {
    eng::SceneObject* lobby = Make("NetworkManager");
    auto* stub = lobby->AddComponent<LobbyStub>();
    eng::SceneObject* o = Make("RoomButton");
    o->AddConfigured<ButtonRoom>([&](ButtonRoom& r) {
        r.nameRoom = "Room7";
        r.networkManagerBox = lobby;
    });
    o->SendMessage("ClickButton");
    EXPECT_EQ(stub->rooms, std::vector<std::string>{"Room7"});
    // Clearing the reference while the lobby object still lives shows that the button goes by its
    // own field and does not search for a lobby by name.
    o->GetComponent<ButtonRoom>()->networkManagerBox.Reset();
    o->SendMessage("ClickButton");  // no lobby: nothing happens
    EXPECT_EQ(stub->rooms.size(), 1u);
}

TEST_F(DialogWidgetsTest, TheIdleAnimationFiresOnlyWhileTheMainPageIsShownAndKeepsItsSchedule) {
    Modules::containMainGame = Make("ContainMainGame");
    eng::SceneObject* parent = Make("Menu", Modules::containMainGame.Get());
    eng::SceneObject* o = Make("Character", parent);
    auto* machine =
        o->AddConfigured<eng::StateMachine>([](eng::StateMachine& m) { m.graph = DialogGraph(); });
    auto* idle = o->AddConfigured<CallAniRandom>([&](CallAniRandom& c) {
        c.myAnimator = machine;
        c.nameTrigger = "TriOpen";
        // Each delay is drawn between 0.5 and 1.0 seconds, and the waits below are chosen from the
        // upper end.
        c.timeRandom = {0.5f, 1.0f};
    });
    Frames(1);
    ASSERT_TRUE(idle->IsCallPending("PlayAnimation"));

    Modules::containMainGame->SetShown(false);
    Wait(3.0f);  // at least three turns, all away from the main page
    EXPECT_FALSE(machine->IsTriggerSet("TriOpen"));
    EXPECT_TRUE(idle->IsCallPending("PlayAnimation")) << "still scheduled";

    Modules::containMainGame->SetShown(true);
    // The count is taken before the wait and compared after it, so a firing at any moment in
    // between is noticed. The wait of 1.1 seconds is longer than the longest delay of 1.0, so at
    // least one turn must fall inside it.
    const uint64_t before = machine->TransitionCount();
    Wait(1.1f);
    EXPECT_GT(machine->TransitionCount(), before) << "fired once the page is back";
    EXPECT_TRUE(idle->IsCallPending("PlayAnimation"));
}

}  // namespace
}  // namespace zd::testing
