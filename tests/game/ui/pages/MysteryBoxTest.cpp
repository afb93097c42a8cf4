// The mystery-box page: the draw, the amounts and caps, the taps and the way out.

#include "game/localisation/Langauge_Changer_UI_Text.h"
#include "game/ui/pages/ItemBonusInformation.h"
#include "game/ui/pages/PageOpenMysteryBox.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

using Prize = PageOpenMysteryBox::Prize;

TEST(MysteryBoxDrawTest, TheDrawSplitsFortyTwentyFifteenFifteenTen) {
    // Each band is checked at its first and last draw, so a limit moved by one fails here. Keys
    // take 40 to 59, which is twenty of the hundred draws, and hoverboards take 60 to 74, which is
    // fifteen.
    const std::pair<int, Prize> cases[] = {
        {0, Prize::coins},          {39, Prize::coins},       {40, Prize::keys},
        {59, Prize::keys},          {60, Prize::hoverboards}, {74, Prize::hoverboards},
        {75, Prize::headStarts},    {89, Prize::headStarts},  {90, Prize::scoreBoosters},
        {99, Prize::scoreBoosters},
    };
    for (const auto& [r, kind] : cases)
        EXPECT_EQ(PageOpenMysteryBox::PrizeForDraw(r), kind) << "r = " << r;
}

TEST(MysteryBoxDrawTest, CoinsAreAtLeastOneHundredInHundredsWithHalvesToEven) {
    // Amounts go to the nearest hundred, and an exact half goes to the even hundred: 150 is 1.5
    // hundreds and pays 200, 250 is 2.5 hundreds and also pays 200, while 251 is past the half and
    // pays 300. Results below 100, including those from zero and negative draws, are raised to
    // 100, so 30 does not round down to nothing.
    const std::pair<int, int> cases[] = {{30, 100},    {0, 100},     {-40, 100},   {100, 100},  {149, 100},
                                         {150, 200},   {250, 200},   {350, 400},   {251, 300},  {1250, 1200},
                                         {1350, 1400}, {1349, 1300}, {2050, 2000}, {2150, 2200}};
    for (const auto& [drawn, paid] : cases)
        EXPECT_EQ(PageOpenMysteryBox::CoinAmount(drawn), paid) << drawn;
}

class MysteryBoxTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        // The stubs come first because StubPages fills in every page container. The Container call
        // after it then replaces the open-box one with a container whose camera carries the real
        // page. In the other order the stub would take the real page's place.
        StubPages();
        eng::SceneObject* container = Container("ContainOpenBox", Modules::containOpenBox);
        prizeHolder = Make("ContainItemBonus", container);
        prizeHolder->AddConfigured<eng::StateMachine>([](eng::StateMachine& m) { m.graph = DialogGraph(); });
        // The templates stay under a hidden holder, so whatever the tests find shown elsewhere was
        // put there by the page.
        eng::SceneObject* holder = Make("BoxTemplates");
        holder->SetShown(false);
        box = Make("MysteryBox", holder);
        box->AddConfigured<eng::StateMachine>([](eng::StateMachine& m) { m.graph = DialogGraph(); });
        aura = Make("Aura", holder);
        aura->AddConfigured<eng::StateMachine>([](eng::StateMachine& m) { m.graph = DialogGraph(); });
        burst = Make("Explosion", holder);
        // Each prize pays a fixed amount here, so a draw's kind decides the whole outcome.
        const char* names[] = {"Coins", "Keys", "Boards", "HeadStarts", "Boosters"};
        // The loop index serves as the prize kind, the template's position in the page's list and
        // the index into names and amounts. All of these must keep the order of Prize, because the
        // tests look up prizes by kind.
        for (int i = 0; i < PageOpenMysteryBox::kPrizeCount; ++i) {
            prizes.push_back(Make(names[i], holder));
            prizes.back()->AddConfigured<ItemBonusInformation>([&](ItemBonusInformation& b) {
                b.codeItem = i;
                b.indexInfo = i;
                b.valueItem = {amounts[i], amounts[i]};
            });
        }
        keys = Label("TextKey", container);
        coins = Label("TextCoin", container);
        boxes = Label("TextBox", container);
        status = Label("TextStatus", container);
        title = Label("TextTitleItem", container);
        note = Label("TextNoteItem", container);
        page =
            CameraOf(Modules::containOpenBox)->AddConfigured<PageOpenMysteryBox>([&](PageOpenMysteryBox& p) {
                for (eng::SceneObject* prize : prizes)
                    p.listItemBonus.emplace_back(prize);
                p.containItemBonus = prizeHolder;
                p.mysteryBox = box;
                p.effectAura = aura;
                p.effectExplosion = burst;
                p.textKey = keys;
                p.textCoin = coins;
                p.textBox = boxes;
                p.textStatus = status;
                p.textTitleItem = title;
                p.textNoteItem = note;
            });
    }

    // The container has to be visible before the page is told to start, which is the order the
    // page's openers use.
    void Open() {
        Modules::containOpenBox->SetShown(true);
        CameraOf(Modules::containOpenBox)->SendMessage("CallStart");
    }
    void Tap() { CameraOf(Modules::containOpenBox)->SendMessage("TapScene"); }

    // Seeds the draw so that the next box holds this kind of prize.
    static void NextPrize(Prize kind) {
        // Tries seeds from 1 upwards until the first draw from 0 to 99 falls in the wanted band.
        // This works only while that draw is the first random number the page takes after the
        // seeding. If the page drew anything earlier, the prize would no longer match the kind
        // asked for.
        for (uint64_t seed = 1;; ++seed) {
            eng::Random::Seed(seed);
            if (PageOpenMysteryBox::PrizeForDraw(eng::Random::Range(0, 100)) != kind) continue;
            // The trial draw has used up a number, so the same seed is set again to make the page
            // repeat that draw.
            eng::Random::Seed(seed);
            return;
        }
    }
    // Opens one box with a prize of this kind and waits until taps are taken again.
    void OpenOne(Prize kind) {
        NextPrize(kind);
        Tap();
        // The prize comes out at 0.5 s and taps count again after 1 s. Waiting 1.1 s, or 55 frames
        // of 0.02 s, passes both.
        Wait(1.1f);
    }

    // Indexed by Prize. The 250 coins are a half case on purpose: they are paid as 200.
    float amounts[PageOpenMysteryBox::kPrizeCount] = {250, 2, 3, 3, 2};
    std::vector<eng::SceneObject*> prizes;
    eng::SceneObject *prizeHolder = nullptr, *box = nullptr, *aura = nullptr, *burst = nullptr;
    eng::Text *keys = nullptr, *coins = nullptr, *boxes = nullptr, *status = nullptr, *title = nullptr,
              *note = nullptr;
    PageOpenMysteryBox* page = nullptr;
};

TEST_F(MysteryBoxTest, EachPrizeIsPaidSavedAndNamedWithItsCap) {
    struct Case {
        Prize kind;
        int before, after;
        const char* title;
        const char* saved;
    };
    // Set high so that the hoverboard case meets the cap at the top of its range: 9998 + 3 would
    // be 10001 and stops at 9999.
    Modules::maxHoverboard = 9999;
    // The last three cases run into a cap: 9 + 3 head starts stop at 10 and 6 + 2 boosters stop at
    // 7. The title still names the full amount of the prize, not the part that fitted.
    const Case cases[] = {
        {Prize::coins, 1000, 1200, "200 COIN PACKAGE", "SaveCoin"},
        {Prize::keys, 5, 7, "2 KEY PACKAGE", "SaveKey"},
        {Prize::hoverboards, 9998, 9999, "3x HOVERBOARD", "SaveSkis"},
        {Prize::headStarts, 9, 10, "3x HEADSTART", "SaveHeadStart"},
        {Prize::scoreBoosters, 6, 7, "2x SCOREBOOSTER", "SaveScoreBooster"},
    };
    // Listed in the order of Prize, since each case picks its total by kind.
    int* totals[] = {&Modules::totalCoin, &Modules::totalKey, &Modules::totalSkis, &Modules::totalHeadStart,
                     &Modules::totalScoreBooster};
    for (const Case& c : cases) {
        *totals[c.kind] = c.before;
        Modules::totalMysteryBox = 1;
        Open();
        OpenOne(c.kind);
        EXPECT_EQ(*totals[c.kind], c.after) << c.title;
        // Read back from the saved progress, so a prize added only to the running total would
        // fail.
        EXPECT_EQ(Saved(c.saved), std::to_string(c.after)) << c.title;
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(note->text, AllLanguages::otherInfoItemBonus[c.kind][0]);
        EXPECT_TRUE(title->Object().ShownSelf());
        ASSERT_NE(page->ShownPrize(), nullptr);
        EXPECT_EQ(page->ShownPrize()->name, prizes[c.kind]->name);
        EXPECT_EQ(page->ShownPrize()->Parent(), prizeHolder);
        EXPECT_EQ(Modules::totalMysteryBox, 0);
    }
    // The totals carry over from case to case, so after the last box the labels still show what
    // the coin and key cases left.
    EXPECT_EQ(coins->text, "1200");
    EXPECT_EQ(keys->text, "7");
}

TEST_F(MysteryBoxTest, PreparingABoxShowsTheTotalsAndAFreshBox) {
    Modules::totalKey = 3;
    Modules::totalCoin = 450;
    Modules::totalMysteryBox = 2;
    // Gives the status label a translator that already holds an older text, as if a box had been
    // opened before.
    auto* translator = status->Object().AddComponent<Langauge_Changer_UI_Text>();
    translator->temp = "Tap to continue";
    translator->save_orignal_word = true;
    // Shown beforehand, so that finding it hidden later proves the page hid it.
    title->Object().SetShown(true);
    Open();
    EXPECT_EQ(keys->text, "3");
    EXPECT_EQ(coins->text, "450");
    EXPECT_EQ(boxes->text, "2");
    EXPECT_EQ(status->text, "Tap to open!");
    EXPECT_FALSE(title->Object().ShownSelf());
    EXPECT_FALSE(note->Object().ShownSelf());
    ASSERT_NE(page->ShownBox(), nullptr);
    EXPECT_EQ(page->ShownBox()->Parent(), Modules::containOpenBox.Get());
    EXPECT_TRUE(page->ShownBox()->IsShown());
    Frames(1);
    // Looked up again rather than read through the earlier pointer, so the check holds whether the
    // page resets the translator or replaces it.
    auto* fresh = status->Object().GetComponent<Langauge_Changer_UI_Text>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->save_orignal_word) << "the label takes its new text as its own";
}

TEST_F(MysteryBoxTest, TheOpeningTapBurstsTheBoxAndTheNextSecondIgnoresTaps) {
    Modules::totalMysteryBox = 2;
    Open();
    // A reference that turns false once the object is destroyed, which a raw pointer could not
    // show.
    const ObjectRef opened = page->ShownBox();
    NextPrize(Prize::keys);
    // Silences earlier sounds so that Played hears only this tap. The clip lasts 10 ms, less than
    // one frame, so it is checked before any frame runs.
    Hush();
    Tap();
    EXPECT_TRUE(Played(openBox));
    EXPECT_TRUE(opened->GetComponent<eng::StateMachine>()->IsTriggerSet("TriOpen"));
    EXPECT_FALSE(page->IsTapAllowed());

    Wait(0.3f);
    Tap();  // before the prize
    EXPECT_FALSE(page->IsOpenDone());
    // The box is counted off when its prize comes out, not at the tap that opens it.
    EXPECT_EQ(Modules::totalMysteryBox, 2);

    Wait(0.3f);  // the prize is out at 0.5 s, and the box gone at 0.4 s
    EXPECT_TRUE(page->IsOpenDone());
    EXPECT_FALSE(opened);
    EXPECT_EQ(status->text, "Tap to continue");
    EXPECT_EQ(Modules::totalMysteryBox, 1);
    Tap();  // between 0.5 s and 1 s
    EXPECT_TRUE(page->IsOpenDone()) << "still the same prize";
    // The label keeps the count from when this box was prepared, although the total is already 1.
    // It catches up when the next box is prepared.
    EXPECT_EQ(boxes->text, "2");

    Wait(0.5f);
    EXPECT_TRUE(page->IsTapAllowed());
    Hush();
    // With a box left, this tap only prepares it: no prize is shown and opening it takes another
    // tap.
    Tap();  // the next box
    EXPECT_TRUE(Played(button));
    EXPECT_FALSE(page->IsOpenDone());
    EXPECT_EQ(boxes->text, "1");
    EXPECT_EQ(page->ShownPrize(), nullptr);
}

TEST_F(MysteryBoxTest, ThreeBoxesAreOpenedBeforeThePageLeavesForTheResults) {
    Modules::totalMysteryBox = 3;
    Modules::nextPageOpenBox = "ShowAchievement";
    Open();
    for (int i = 0; i < 3; ++i) {
        OpenOne(Prize::keys);
        EXPECT_TRUE(Shown(Modules::containOpenBox)) << "box " << i + 1;
        EXPECT_EQ(Starts(Modules::containAchievement), 0);
        // The tap after each prize moves on. For the first two boxes it prepares the next one, and
        // after the third it leaves the page, which is why the checks above come before it.
        Tap();
    }
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    EXPECT_FALSE(Shown(Modules::containOpenBox));
    EXPECT_TRUE(Shown(Modules::containAchievement));
    EXPECT_EQ(Starts(Modules::containAchievement), 1);
    // The test sets no keys, so 10 is the total it starts from, and three boxes of 2 keys bring it
    // to 16.
    EXPECT_EQ(Modules::totalKey, 10 + 3 * 2);
}

TEST_F(MysteryBoxTest, ABoxBoughtInTheShopGoesBackToTheShopAndNeverMakesTheCountNegative) {
    // A bought box is opened without being in the count, so the count starts at 0 and has to stay
    // there instead of going to -1.
    Modules::totalMysteryBox = 0;
    Modules::nextPageOpenBox = "ShopItems";
    Open();
    OpenOne(Prize::coins);
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    Tap();
    EXPECT_TRUE(Shown(Modules::containShopItem));
    EXPECT_EQ(Starts(Modules::containShopItem), 1);
    EXPECT_FALSE(Shown(Modules::containOpenBox));
}

TEST_F(MysteryBoxTest, TheBurstIsPlayedOnceAndRemoved) {
    Open();
    Tap();
    Frames(1);
    eng::SceneObject* copy = nullptr;
    // The template sits under the hidden holder and is not a root, so a root of this name can only
    // be the copy the page made.
    for (eng::SceneObject* root : world.Roots())
        if (root->name == "Explosion") copy = root;
    ASSERT_NE(copy, nullptr);
    const ObjectRef made = copy;
    EXPECT_TRUE(copy->IsShown());
    EXPECT_EQ(copy->Position(), (eng::Vec3{0, 0, 0}));
    Wait(PageOpenMysteryBox::kRemoveExplosionSeconds + 0.1f);
    EXPECT_FALSE(made);
}

TEST_F(MysteryBoxTest, AMissingPrizeTemplateStillFinishesTheBox) {
    // Keeps the templates at 0 and 1, coins and keys. The hoverboard draw then points at index 2,
    // past the end of the list.
    page->listItemBonus.resize(2);  // no hoverboard, head-start or booster templates
    Modules::totalMysteryBox = 1;
    Modules::totalSkis = 5;
    Open();
    OpenOne(Prize::hoverboards);
    EXPECT_TRUE(page->IsOpenDone());
    EXPECT_EQ(Modules::totalSkis, 5);
    // Without a template there is no amount to read, so the prize counts as 0. The total stays at
    // 5, yet the box is still used up and the page can go on.
    EXPECT_EQ(title->text, "0x HOVERBOARD");
    EXPECT_EQ(Modules::totalMysteryBox, 0);
}

}  // namespace
}  // namespace zd::testing
