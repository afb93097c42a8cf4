// The missions and challenge dialogs in the whole scene: the menu fetches and accepts at the
// first start, the boxes show what was accepted, and the run counts it on its panels and pays
// on the reward panel.

#include "engine/ui/Image.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class MissionsDialogTest : public MainSceneFixture {
public:
    // Takes the place of the fixture's SetUp, so the scene is built once. The answers go in
    // through Build's callback because Build installs a new FakeHttp first, and they must be there
    // before the scene starts asking.
    void SetUp() override {
        Build([this] {
            // The mission's fourth field is the number required and the sixth the reward listed in
            // its box: 2 shows as "x2" and 250 as "x250".
            http->Answer(Modules::linkGetMissions, {{"table", "MissionsJexo"}}, "1;a;0;2;0;250");
            http->Answer(Modules::linkGetChallenge, {{"table", "ChallengeJexo"}}, "1;b;RUN;1;3,4");
        });
        ASSERT_TRUE(RunUntil(
            [] { return !Modules::dataMissionsUse.empty() && !Modules::dataChallengeUse.empty(); }, 2.0f));
    }
    // Searches within one box, since both dialogs have children such as "TextTitle". A missing box
    // or child gives "<no text>" instead of a crash.
    std::string BoxText(std::string_view box, std::string_view child) const {
        eng::SceneObject* o = Named(box);
        return TextOf(o ? o->FindDescendant(child) : nullptr);
    }
    void Pick(TypeItems kind) { Hero()->RunFunctionItem(kind, 0, false); }
};

TEST_F(MissionsDialogTest, TheFirstStartAcceptsBothAndTheBoxesShowThem) {
    ASSERT_TRUE(Press("ButtonMissionsClick"));
    Frames(30);
    ASSERT_TRUE(Shown("MissionsBox"));
    EXPECT_EQ(BoxText("MissionsBox", "TextTitle"), "MISSIONS");
    EXPECT_EQ(BoxText("MissionsBox", "TextApplyCancel"), "Cancel");
    EXPECT_EQ(BoxText("MissionsBox", "NumRequire"), "x2");
    EXPECT_EQ(BoxText("MissionsBox", "NumResult"), "x250");
    EXPECT_FALSE(Named("MissionsBox")->FindDescendant("TextNoContent")->IsShown());
    ASSERT_TRUE(Press("ButtonCloseClick"));
    ASSERT_TRUE(RunUntil([&] { return !Shown("MissionsBox"); }, 3.0f));

    // The challenge box in the player's language, cancelled: the server's next one is offered.
    Modules::indexLanguage = 2;
    // The new answer must not change the box yet: it still shows the accepted "RUN" until that is
    // cancelled.
    http->ClearAnswers();
    http->Answer(Modules::linkGetChallenge, "1;b;ZAP;1;3,4");
    ASSERT_TRUE(Press("ButtonChallengeClick"));
    Frames(30);
    EXPECT_EQ(BoxText("ChallengeBox", "TextTitle"), AllLanguages::menuChallenge[2]);
    EXPECT_EQ(BoxText("ChallengeBox", "TextValueText"), "RUN");
    EXPECT_EQ(BoxText("ChallengeBox", "TextApplyCancel"), AllLanguages::menuCancel[2]);
    // One button does both jobs. This press cancels "RUN", which empties dataChallengeUse and
    // brings up "ZAP" as an offer; the next press accepts it.
    ASSERT_TRUE(Press("ButtonApplyCancelClick"));
    Frames(30);
    EXPECT_EQ(BoxText("ChallengeBox", "TextValueText"), "ZAP");
    EXPECT_EQ(BoxText("ChallengeBox", "TextApplyCancel"), AllLanguages::menuApply[2]);
    EXPECT_EQ(Modules::dataChallengeUse, "");
    ASSERT_TRUE(Press("ButtonApplyCancelClick"));
    Frames(1);
    EXPECT_EQ(Modules::dataChallengeUse, "1;b;ZAP;1;3,4");
}

TEST_F(MissionsDialogTest, RunsCountOnTheirPanelsAndTheLastPickUpPays) {
    StartRun();
    Pick(TypeItems::missions);
    Frames(1);
    EXPECT_TRUE(Shown("PanelMissions"));
    EXPECT_EQ(TextOf(Named("PanelMissions")->FindChild("TextMissions/TextMissions")), "1/2");

    // The pick-up reads its letter from the hero, so letter and position are set first: "R" is
    // index 0 of "RUN".
    Hero()->valueChallenge = "R";
    Hero()->indexChallenge = 0;
    Pick(TypeItems::challenge);
    Frames(1);
    ASSERT_TRUE(Shown("PanelChallenge"));
    std::vector<const eng::Text*> letters;
    // Children waiting to be destroyed are still listed, so they are skipped; otherwise the count
    // could exceed the word's three letters.
    for (eng::SceneObject* c : Named("PanelChallenge")->FindChild("Content")->Children())
        if (!c->IsDestroyPending()) letters.push_back(c->GetComponent<eng::Text>());
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0]->text, "R");
    EXPECT_EQ(letters[1]->text, "U");
    EXPECT_NE(letters[0]->color, letters[1]->color) << "R collected, U not yet";
    EXPECT_EQ(letters[1]->color, letters[2]->color);

    // The mission needs two and the panel stood at 1/2, so the next pick-up completes it. The
    // coins are read before it to measure what is paid.
    const int coins = Modules::totalCoin;
    Pick(TypeItems::missions);
    Frames(1);
    EXPECT_FALSE(Shown("PanelMissions"));
    ASSERT_TRUE(Shown("PanelBonus"));
    eng::SceneObject* group = Named("PanelBonus")->Child(1);
    EXPECT_EQ(TextOf(group->Child(1)), "x200");
    EXPECT_EQ(group->Child(0)->GetComponent<eng::Image>()->sprite, Modules::listIconBonus[0]);
    EXPECT_EQ(Modules::totalCoin, coins + 200);
    // The completed mission is kept whole in dataMissionsOld, in the same form in which the server
    // sent it.
    EXPECT_EQ(Modules::dataMissionsOld, "1;a;0;2;0;250");
}

}  // namespace
}  // namespace zd::test
