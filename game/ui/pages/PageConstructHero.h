#pragma once
// The characters and hoverboards page: two panels, each a list of buttons (one per model, with
// a small turning thumbnail, built one entry per physics step) and a large preview of the
// chosen model with its description and a price-or-status button that buys it or makes it the
// one in use. Prices come from the templates (costHero, costSkis), never from the label; a
// purchase is saved, coins and model together, before the page shows it as owned.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace eng {
class Image;
}

namespace zd {

class HeroController;
class SkisController;

class PageConstructHero : public eng::Behaviour<PageConstructHero> {
public:
    ObjectRef NecPanel;         // the not-enough-coins panel
    ObjectRef DoubleCoins_Obj;  // its offer of coins for a video
    TextRef textKey, textCoin, textHighScore;
    ObjectRef panelBuyHero, panelBuySkis;
    TextRef textValueHero, textValueSkis;  // labels of the price-or-status buttons
    TextRef textNoteHero, textNoteSkis;    // descriptions of the shown models
    ObjectRef contentHero, contentSkis;    // the lists' contents
    ObjectRef itemTempHero, itemTempSkis;  // list button templates (with a ChangeImageClick)
    eng::Vec3 pointShowHero{0.0f}, scaleShowHero{1.0f};
    eng::Vec3 pointShowSkis{0.0f}, scaleShowSkis{1.0f};
    eng::Vec3 pointShowThumHero{0.0f}, scaleShowThumHero{1.0f};
    eng::Vec3 pointShowThumSkis{0.0f}, scaleShowThumSkis{1.0f};
    eng::Color colorError{1, 0, 0, 1};
    std::vector<float> valueScrollHero, valueScrollSkis;  // scroll offset per list position
    std::vector<ClipPtr> audioHero;                       // one voice per character
    eng::Ref<eng::Image> iconHeroSale, iconSkisSale;

    // Where list buttons go: columns per row and the step between them (reference pixels).
    int listColumnsHero = 7, listColumnsSkis = 5;
    eng::Vec2 listStepHero{140, 170}, listStepSkis{185, 170};
    // Each thumbnail has a slot of its own in the world, far from the page's scene and this
    // far from the next, seen by its own view; the thumbnail stands at pointShowThum* in it.
    eng::Vec3 thumbnailOriginHero{1000, 1000, 0}, thumbnailOriginSkis{1000, 1100, 0};
    eng::Vec3 thumbnailSpacing{20, 0, 0};
    // The view cloned into every slot (a Camera with a ThumbnailView), at its own local
    // position in the slot.
    ObjectRef thumbnailView;

    void CallStart();
    void ButtonBuyHeroClick(bool playAudio);
    void ButtonBuySkisClick(bool playAudio);
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void GoHome_NecPanelClicked();
    void GoHome_Doublecoins();
    void ChangeAllLanguage() {}

    void OnPhysicsStep() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

    // What the page shows, for tests and tools.
    const std::string& ShownHero() const { return codeHeroChoose; }
    const std::string& ShownSkis() const { return codeSkisChoose; }
    eng::SceneObject* Preview() const { return heroChooseShow.Get(); }
    bool IsBuildingList() const { return runLoadListHero || runLoadListSkis; }

    // Template lookups by code; nullptr when no template has it.
    static eng::SceneObject* FindHero(const std::string& code);
    static eng::SceneObject* FindSkis(const std::string& code);

private:
    void RebuildList(bool skis);
    void BuildEntry(bool skis, int index);
    void FinishList(bool skis);
    void LoadHeroChoose();
    void LoadSkisChoose();
    void ShowOthersNotChosen(const ObjectRef& content, const std::string& code);
    std::string ValueText(const std::string& code, float cost, const StringList& owned,
                          const std::string& inUse);
    void PlayVoice(int index);
    void Buy(bool skis);
    void RestorePanels();

    ObjectRef heroChooseShow;
    std::string codeHeroChoose = "001", codeSkisChoose = "001";
    bool SkisOpen = false;
    int indexChooseHero = 0, indexChooseSkis = 0;
    int mesLoadListHero = 0, mesLoadListSkis = 0;
    bool runLoadListHero = false, runLoadListSkis = false;
    std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
    eng::Color colorOriginButBuyHero{1, 1, 1, 1}, colorOriginButBuySkis{1, 1, 1, 1};
    bool FalseHeros = false, FalseSkis = false;
};

}  // namespace zd
