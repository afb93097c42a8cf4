// The characters and hoverboards page: lists built a step at a time and scrolled to the
// choice, buying with exact coins or one short, selecting, prices from the templates, and
// lookups kept inside their lists.

#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "game/runner/SkisController.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/ChangeImageClick.h"
#include "game/ui/pages/PageConstructHero.h"
#include "game/ui/pages/RotateZModels.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

// Plays a visit to the shop page against small, known lists: three characters costing 0, 10000 and
// 20000 and two boards costing 0 and 5000. Open starts the page and runs enough frames for its
// list to fill; a click on an entry then changes the preview and the price label, and the price
// button buys, selects or refuses. Tests set coins, owned codes and the current choice in Modules
// before opening, then compare Modules, the labels and the store. Buttons reads the entries of a
// list and PreviewHero the character on display.
class ConstructHeroTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        StubPages();
        const char* ids[] = {"001", "002", "003"};
        const float costs[] = {0, 10000, 20000};
        for (int i = 0; i < 3; ++i) {
            HeroTemplate(ids[i])->GetComponent<HeroController>()->costHero = costs[i];
            // The note number is an index into the character texts, so each character gets its
            // own; HeroTemplate has just put this one at the end of the list.
            Modules::listHeroUse.back()->GetComponent<HeroController>()->noteHero = i;
        }
        // One template with a sale icon and two without let the list test see both states of the
        // badge.
        Modules::listHeroUse.front()->GetComponent<HeroController>()->iconSale =
            std::make_shared<eng::Sprite>();
        for (int i = 0; i < 2; ++i) {
            eng::SceneObject* board = Make("Skis", templates);
            board->AddConfigured<SkisController>([&](SkisController& s) {
                s.idSkis = ids[i];
                // Half the character prices: the second board costs 10000 / 2 = 5000.
                s.costSkis = costs[i] / 2;
                s.noteSkis = i;
            });
            Modules::listSkisUse.emplace_back(board);
        }
        container = Container("ContainHeroConstruct", Modules::containHeroConstruct);
        container->SetShown(true);
        coins = Label("TextCoin");
        value = Label("TextValueHero");
        valueSkis = Label("TextValueSkis");
        note = Label("TextNoteHero");
        panelHero = Make("PanelBuyHero");
        panelSkis = Make("PanelBuySkis");
        nec = Make("NecPanel");
        nec->SetShown(false);
        content = Make("ContentHero");
        content->AddComponent<eng::UiRect>();
        contentSkis = Make("ContentSkis");
        eng::SceneObject* buttons = Make("Buttons");
        // The entry template sits under a hidden parent, so it is not itself on view; both lists
        // are built from this one item.
        buttons->SetShown(false);
        eng::SceneObject* item = Make("ItemTemp", buttons);
        item->AddComponent<eng::Image>();
        item->AddComponent<ChangeImageClick>();
        Make("IconSale", item)->AddComponent<eng::Image>();
        page = CameraOf(Modules::containHeroConstruct)
                   ->AddConfigured<PageConstructHero>([&](PageConstructHero& p) {
                       p.textCoin = coins;
                       p.textValueHero = value;
                       p.textValueSkis = valueSkis;
                       p.textNoteHero = note;
                       p.panelBuyHero = panelHero;
                       p.panelBuySkis = panelSkis;
                       p.NecPanel = nec;
                       p.contentHero = content;
                       p.contentSkis = contentSkis;
                       p.itemTempHero = item;
                       p.itemTempSkis = item;
                       // One scroll offset per place in the character list; the third character
                       // brings the content to -200.
                       p.valueScrollHero = {0, -100, -200};
                       p.audioHero = {ShortClip("voice1")};  // shorter than the list
                   });
        world.RunFrame(0.02f);
    }

    // Opens the page and lets its list finish.
    void Open() {
        page->CallStart();
        // One entry is added per step, so five frames are more than the three characters need.
        Frames(5);
    }
    std::vector<ChangeImageClick*> Buttons(eng::SceneObject* list) {
        std::vector<ChangeImageClick*> out;
        // Entries from an earlier build may still be children while they wait to be destroyed;
        // counting them would make a rebuilt list look too long.
        for (eng::SceneObject* child : list->Children())
            if (!child->IsDestroyPending()) out.push_back(child->GetComponent<ChangeImageClick>());
        return out;
    }
    const HeroController* PreviewHero() const {
        // Yields null when no preview is up, so callers assert on it before reading its fields.
        return page->Preview() ? page->Preview()->GetComponent<HeroController>() : nullptr;
    }

    PageConstructHero* page = nullptr;
    eng::SceneObject *container = nullptr, *panelHero = nullptr, *panelSkis = nullptr, *nec = nullptr,
                     *content = nullptr, *contentSkis = nullptr;
    eng::Text *coins = nullptr, *value = nullptr, *valueSkis = nullptr, *note = nullptr;
};

TEST_F(ConstructHeroTest, OpeningShowsTheCurrentCharacterChosenAndTheListScrolledToItOnceBuilt) {
    Modules::codeHeroUse = "003";
    Modules::listHeroUnlock = {"001", "003"};
    page->CallStart();
    EXPECT_TRUE(page->IsBuildingList());
    EXPECT_TRUE(panelHero->IsShown());
    EXPECT_FALSE(panelSkis->IsShown());
    world.RunFrame(0.02f);
    // A single frame has run, so a full list here would mean it was built in one go.
    EXPECT_LT(Buttons(content).size(), 3u) << "the list is built one entry per step";
    Frames(4);
    EXPECT_FALSE(page->IsBuildingList());
    std::vector<ChangeImageClick*> buttons = Buttons(content);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FLOAT_EQ(content->GetComponent<eng::UiRect>()->anchoredPosition.x, -200);
    for (size_t i = 0; i < 3; ++i) {
        const bool chosen = i == 2;
        EXPECT_EQ(buttons[i]->codeObject, std::string("00") + std::to_string(i + 1));
        // The chosen entry differs in two ways: it has the highlight colour and its thumbnail is
        // the one set to turn.
        EXPECT_EQ(buttons[i]->GetComponent<eng::Image>()->color,
                  chosen ? buttons[i]->colorFontButton : buttons[i]->colorOriginButton);
        auto* turn = buttons[i]->thumbnail->GetComponent<RotateZModels>();
        ASSERT_NE(turn, nullptr);
        EXPECT_EQ(turn->startStatus, chosen) << i;
    }
    // Only the first character has a sale badge: the others' badge is fully transparent.
    EXPECT_FLOAT_EQ(buttons[0]->Object().Children().front()->GetComponent<eng::Image>()->color.a, 1);
    EXPECT_FLOAT_EQ(buttons[1]->Object().Children().front()->GetComponent<eng::Image>()->color.a, 0);
    ASSERT_NE(PreviewHero(), nullptr);
    EXPECT_EQ(PreviewHero()->idHero, "003");
    EXPECT_EQ(value->text, "SELECTED");
    EXPECT_EQ(note->text, LocalText(AllLanguages::heroInfoHero[2]));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "only the price button changes the game";
}

TEST_F(ConstructHeroTest, BuyingWithExactlyThePriceLeavesNoCoinsAndIsSavedWholeBeforeItShowsSelected) {
    Modules::totalCoin = 10000;
    Open();
    page->ButtonHeroClick("002");
    EXPECT_EQ(value->text, "10000");
    // The count is taken after the entry click, so the difference below belongs to the price
    // button alone.
    const int saves = store->SaveCount();
    page->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::codeHeroUse, "002");
    EXPECT_EQ(store->SaveCount(), saves + 1) << "coins, owned list and choice went to the store apart";
    EXPECT_EQ(value->text, "SELECTED");
    EXPECT_EQ(coins->text, "0");
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // A restart reads what was saved.
    store->RevertToSaved();
    // Going back to the saved state drops whatever was only in memory, so these three values prove
    // that the purchase was written.
    EXPECT_EQ(Saved("SaveCoin"), "0");
    EXPECT_EQ(Saved("SaveHeroUnlock"), "001;002");
    EXPECT_EQ(Saved("SaveBodyHero"), "002");
}

TEST_F(ConstructHeroTest, OneCoinShortClosesThePanelAndItsPreviewUntilTheRefusalIsDismissed) {
    // One below the price of 10000, the closest amount that must still be refused.
    Modules::totalCoin = 9999;
    Open();
    page->ButtonHeroClick("002");
    const int saves = store->SaveCount();
    page->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::totalCoin, 9999);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(store->SaveCount(), saves);
    EXPECT_TRUE(nec->IsShown());
    EXPECT_FALSE(panelHero->IsShown());
    // The preview is removed along with the panel, then made anew when the refusal is dismissed.
    EXPECT_EQ(page->Preview(), nullptr);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);

    page->GoHome_NecPanelClicked();
    EXPECT_FALSE(nec->IsShown());
    EXPECT_TRUE(panelHero->IsShown());
    ASSERT_NE(PreviewHero(), nullptr);
    Frames(5);
    // Coming back builds the list again; entries kept from the first build would show up here as
    // more than three.
    EXPECT_EQ(Buttons(content).size(), 3u);
}

TEST_F(ConstructHeroTest, SelectingAnOwnedCharacterSavesItAndResetsTheMenuOnTheWayOut) {
    Modules::listHeroUnlock = {"001", "003"};
    Modules::totalCoin = 50;
    Open();
    page->ButtonHeroClick("003");
    EXPECT_EQ(value->text, "UNLOCKED");
    page->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::codeHeroUse, "003");
    EXPECT_EQ(Saved("SaveBodyHero"), "003");
    // The character is already owned, so its price of 20000 is neither charged nor compared with
    // the 50 coins.
    EXPECT_EQ(Modules::totalCoin, 50);
    EXPECT_EQ(value->text, "SELECTED");
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(ConstructHeroTest, ThePriceIsTheTemplatesWhateverTheLabelSays) {
    for (const char* label : {"NOT ENOUGH", "SELECTED", "-99999", "0"}) {
        SCOPED_TRACE(label);
        // Each pass buys the second character, so ownership, choice and coins go back to their
        // starting values before the next label.
        Modules::listHeroUnlock = {"001"};
        Modules::codeHeroUse = "001";
        Modules::totalCoin = 15000;
        Open();
        page->ButtonHeroClick("002");
        // The label is overwritten after the entry click because that click writes it; the price
        // button then meets the false text.
        value->text = label;
        page->ButtonCoinHeroClick();
        EXPECT_EQ(Modules::totalCoin, 5000);
        // The 5000 coins left after 15000 - 10000 do not cover 20000, so this purchase must be
        // refused whatever the label reads.
        page->ButtonHeroClick("003");
        value->text = label;
        page->ButtonCoinHeroClick();
        EXPECT_EQ(Modules::totalCoin, 5000) << "a purchase was had for less than its price";
        EXPECT_EQ(Modules::codeHeroUse, "002");
        nec->SetShown(false);
        // The refused purchase closed the character panel; this brings the page back before the
        // next pass opens it again.
        page->GoHome_NecPanelClicked();
    }
}

TEST_F(ConstructHeroTest, BoardsAreBoughtAndSelectedOnTheirOwnPanel) {
    Modules::totalCoin = 5000;
    Open();
    page->ButtonBuySkisClick(true);
    EXPECT_FALSE(panelHero->IsShown());
    EXPECT_TRUE(panelSkis->IsShown());
    // Opening the board panel starts a list of its own, and three frames are enough for its two
    // entries.
    Frames(3);
    EXPECT_EQ(Buttons(contentSkis).size(), 2u);
    ASSERT_NE(PreviewHero(), nullptr);
    // The previewed character rides the board in use, here the first template, as nothing else has
    // been chosen yet.
    EXPECT_EQ(PreviewHero()->mySkis.Get(), Modules::listSkisUse[0].Get());
    page->ButtonSkisClick("002");
    EXPECT_EQ(valueSkis->text, "5000");
    page->ButtonCoinSkisClick();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::codeSkisUse, "002");
    store->RevertToSaved();
    EXPECT_EQ(Saved("SaveSkisUnlock"), "001;002");
    EXPECT_EQ(Saved("SaveSkisHero"), "002");
    EXPECT_EQ(Modules::codeHeroUse, "001") << "the character stays";
}

TEST_F(ConstructHeroTest, ListsAndTablesOfDifferentLengthsAreReadOnlyInsideThem) {
    // The third character needs the offset at index 2, but only index 0 exists, so the content
    // stays at 0.
    page->valueScrollHero = {-50};  // shorter than the list; the voices are too
    Modules::codeHeroUse = "003";
    Modules::listHeroUnlock = {"001", "003"};
    Open();
    EXPECT_FLOAT_EQ(content->GetComponent<eng::UiRect>()->anchoredPosition.x, 0)
        << "no offset for that place";
    page->ButtonHeroClick("003");
    // A code no template has removes the preview and shows nothing.
    page->ButtonHeroClick("999");
    EXPECT_EQ(page->Preview(), nullptr);
    // With no preview there is nothing to buy or select, so the price button must leave the
    // current choice alone.
    page->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::codeHeroUse, "003");
    // A note number far past the end of the texts gives an empty note instead of a read outside
    // the table.
    Modules::listHeroUse.back()->GetComponent<HeroController>()->noteHero = 500;
    page->ButtonHeroClick("003");
    EXPECT_EQ(note->text, "");
}

}  // namespace
}  // namespace zd::testing
