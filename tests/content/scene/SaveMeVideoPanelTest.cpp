// The panel the save-me offer brings up when the keys are short: its video button carries the
// offer's label, in the player's language, and the panel shows no second caption for it.

#include <vector>

#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class SaveMeVideoPanelTest : public MainSceneFixture {};

TEST_F(SaveMeVideoPanelTest, TheVideoButtonShowsTheOffersOwnLabel) {
    Modules::gameGuide = "NO";
    Modules::totalKey = 0;
    StartRun();
    const int language = 1;  // not the language the scene was built in
    Modules::indexLanguage = language;
    Hero()->ColliderWithBarrier(TypeFalling::front);
    ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
    Seconds(0.5f);
    ASSERT_TRUE(Press("ButtonSaveMeClick"));
    ASSERT_TRUE(RunUntil([&] { return Shown("Show_VidPanelNotEnough_Keys"); }, 2.0f));

    eng::SceneObject* panel = Named("Show_VidPanelNotEnough_Keys");
    eng::SceneObject* video = panel->FindDescendant("ButtonVideo");
    ASSERT_NE(video, nullptr);
    std::vector<eng::Text*> labels;
    video->GetComponentsInChildren<eng::Text>(labels, true);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text, AllLanguages::menuUpVideo[language]);
    // Besides it the title, the note saying what the player can do and the home button's label.
    std::vector<eng::Text*> texts;
    panel->GetComponentsInChildren<eng::Text>(texts, true);
    EXPECT_EQ(texts.size(), 4u);
    EXPECT_EQ(TextOf(panel->FindDescendant("TextTitle")), "NOT ENOUGH KEYS");
    EXPECT_NE(TextOf(panel->FindDescendant("TextNoteKeys")).find("keys"), std::string::npos);
}

}  // namespace
}  // namespace zd::test
