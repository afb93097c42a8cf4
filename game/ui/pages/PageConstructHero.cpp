/*
 * Runs a page that browses, previews, buys and equips runner characters and hoverboards. Opening a
 * panel restarts that panel's list, which the physics step then fills one button at a time, while
 * the large preview is replaced at once. List clicks change the page's own choice and redraw the
 * preview; the codes in use stay as they are until Buy succeeds. Both panels share one preview
 * object, and the hoverboard preview is built on top of the character preview, so the character
 * step has to run first. A purchase that can't be paid for hides the panel and leaves a flag that
 * brings it back later.
 */
#include "game/ui/pages/PageConstructHero.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/runner/HeroController.h"
#include "game/runner/SkisController.h"
#include "game/state/SaveLoadData.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/ChangeImageClick.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/RotateZModels.h"
#include "game/ui/pages/ThumbnailView.h"

namespace zd {

namespace {

// Clones start unrotated; the Euler turns below, in degrees, are applied afterwards.
const eng::Quat kNoRotation(1, 0, 0, 0);
const eng::Vec3 kHeroTurn{0, 180, 0};
const eng::Vec3 kSkisThumbTurn{50, -215, -10};
const eng::Vec3 kSkisPreviewTurn{20, 180, 0};

bool Owns(const StringList& owned, const std::string& code) {
    return std::find(owned.begin(), owned.end(), code) != owned.end();
}

// The entry of a nested table, English-safe for any index.
std::string NestedText(const NestedLanguageTable& table, int index) {
    // An index outside the table gives an empty text: with 3 entries, 2 reads the last one, while
    // 3 and -1 give nothing.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return {};
    return LocalText(table[static_cast<size_t>(index)]);
}

// A missing icon hides the badge through its alpha alone, so the object stays active and its red,
// green and blue are kept for the next icon.
void ShowBadge(eng::Image* badge, const SpritePtr& icon) {
    if (!badge) return;
    badge->sprite = icon;
    badge->color.a = icon ? 1.0f : 0.0f;
}

// Accepts null, so the result of a reference lookup can be passed straight in; null comes back for
// a missing object as well as for one without the component.
const HeroController* HeroOf(const eng::SceneObject* o) {
    return o ? o->GetComponent<HeroController>() : nullptr;
}
const SkisController* SkisOf(const eng::SceneObject* o) {
    return o ? o->GetComponent<SkisController>() : nullptr;
}

}  // namespace

// Returns the shared template itself, not a copy, so callers clone it before changing anything. If
// two templates carry the same code, the earlier one in the list wins. A non-null result is known
// to have a HeroController, which LoadHeroChoose and Buy rely on.
eng::SceneObject* PageConstructHero::FindHero(const std::string& code) {
    for (const ObjectRef& ref : Modules::listHeroUse) {
        const HeroController* hero = HeroOf(ref.Get());
        if (hero && hero->idHero == code) return ref.Get();
    }
    return nullptr;
}

// Same contract as FindHero: first match wins, and a non-null result has a SkisController.
eng::SceneObject* PageConstructHero::FindSkis(const std::string& code) {
    for (const ObjectRef& ref : Modules::listSkisUse) {
        const SkisController* skis = SkisOf(ref.Get());
        if (skis && skis->idSkis == code) return ref.Get();
    }
    return nullptr;
}

void PageConstructHero::CallStart() {
    if (const eng::Text* t = textValueHero.Get()) colorOriginButBuyHero = t->color;
    if (const eng::Text* t = textValueSkis.Get()) colorOriginButBuySkis = t->color;
    pages::SetText(textKey, pages::WholeNumber(static_cast<float>(Modules::totalKey)));
    pages::SetText(textCoin, pages::WholeNumber(static_cast<float>(Modules::totalCoin)));
    // Each opening starts from the models in use, dropping a choice that was viewed but not taken.
    // Both codes must be set before ButtonBuyHeroClick below, whose preview and list read them.
    codeHeroChoose = Modules::codeHeroUse;
    codeSkisChoose = Modules::codeSkisUse;
    pages::CountUp(textHighScore, static_cast<float>(Modules::totalScore));
    ButtonBuyHeroClick(false);
}

// --- Panels and lists

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
    SkisOpen = false;
    if (playAudio) pages::ButtonSound();
    pages::Show(panelBuyHero, true);
    pages::Show(panelBuySkis, false);
    RebuildList(false);
    LoadHeroChoose();
}

// SkisOpen is not set here; LoadSkisChoose does it before building the preview.
void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
    if (playAudio) pages::ButtonSound();
    pages::Show(panelBuyHero, false);
    pages::Show(panelBuySkis, true);
    RebuildList(true);
    LoadSkisChoose();
}

// Clears one list and queues it for OnPhysicsStep. The other list's progress is untouched, so if
// the player switches panels early, both can be filling in the same steps.
void PageConstructHero::RebuildList(bool skis) {
    eng::World& world = GetWorld();
    if (eng::SceneObject* content = (skis ? contentSkis : contentHero).Get())
        for (eng::SceneObject* child : content->Children())
            world.Destroy(child);
    // A list half built for the other visit starts again from its first entry.
    if (skis) {
        mesLoadListSkis = 0;
        runLoadListSkis = true;
        indexChooseSkis = 0;
    } else {
        mesLoadListHero = 0;
        runLoadListHero = true;
        indexChooseHero = 0;
    }
}

// The size is checked again after building, so the last entry and the finish share a step: three
// templates take three steps, and the third also calls FinishList. An empty list builds nothing
// and finishes on its first step.
void PageConstructHero::OnPhysicsStep() {
    if (runLoadListHero) {
        if (mesLoadListHero < static_cast<int>(Modules::listHeroUse.size()))
            BuildEntry(false, mesLoadListHero++);
        if (mesLoadListHero >= static_cast<int>(Modules::listHeroUse.size())) FinishList(false);
    }
    if (runLoadListSkis) {
        if (mesLoadListSkis < static_cast<int>(Modules::listSkisUse.size()))
            BuildEntry(true, mesLoadListSkis++);
        if (mesLoadListSkis >= static_cast<int>(Modules::listSkisUse.size())) FinishList(true);
    }
}

// Makes the button, thumbnail and view for one template. An entry whose template is gone or lacks
// the right controller is skipped, but its index is still used up, so a gap stays in the grid and
// the later entries keep their places.
void PageConstructHero::BuildEntry(bool skis, int index) {
    const std::vector<ObjectRef>& templates = skis ? Modules::listSkisUse : Modules::listHeroUse;
    eng::SceneObject* content = (skis ? contentSkis : contentHero).Get();
    const eng::SceneObject* buttonTemplate = (skis ? itemTempSkis : itemTempHero).Get();
    const eng::SceneObject* model = templates[static_cast<size_t>(index)].Get();
    if (!content || !buttonTemplate || !model) return;
    const HeroController* hero = HeroOf(model);
    const SkisController* board = SkisOf(model);
    if (!(skis ? board != nullptr : hero != nullptr)) return;
    const std::string code = skis ? board->idSkis : hero->idHero;
    const SpritePtr& sale = skis ? board->iconSale : hero->iconSale;

    eng::World& world = GetWorld();
    eng::SceneObject* button = world.Clone(*buttonTemplate, content, false);
    button->name = buttonTemplate->name + code;  // a name per model, for scripts and tools
    button->SetShown(true);
    if (auto* rect = button->GetComponent<eng::UiRect>()) {
        // At least one column, since the count is used as a divisor below.
        const int columns = std::max(1, skis ? listColumnsSkis : listColumnsHero);
        const eng::Vec2 step = skis ? listStepSkis : listStepHero;
        // The offset is added to the position copied from the button template, filling rows left
        // to right and then downwards. With 7 columns and a step of 140 by 170, index 9 is column
        // 2 of row 1 and moves by (280, -170).
        rect->anchoredPosition += eng::Vec2(static_cast<float>(index % columns) * step.x,
                                            -static_cast<float>(index / columns) * step.y);
    }
    auto* change = button->GetComponent<ChangeImageClick>();
    if (change) change->codeObject = code;
    const auto& children = button->Children();
    // The badge is expected as the template's first child. It is looked up before the thumbnail
    // and the view are added under the same button.
    if (!children.empty()) ShowBadge(children.front()->GetComponent<eng::Image>(), sale);

    // The thumbnail, apart from the others in the world, and its own view.
    const eng::Vec3 slot =
        (skis ? thumbnailOriginSkis : thumbnailOriginHero) + static_cast<float>(index) * thumbnailSpacing;
    // With the default origin and spacing, character 3 gets the slot (1060, 1000, 0); hoverboard 3
    // has the same x but y 1100, so the two lists don't meet.
    const eng::Vec3 at = slot + (skis ? pointShowThumSkis : pointShowThumHero);
    // The thumbnail and its view are parented to the button, because RebuildList destroys just the
    // buttons and counts on the rest going with them.
    eng::SceneObject* thumb = world.Clone(*model, at, kNoRotation, button);
    thumb->SetShown(true);
    thumb->SetLocalPosition(at);
    thumb->SetLocalScale(skis ? scaleShowThumSkis : scaleShowThumHero);
    const eng::Vec3 turn = skis ? kSkisThumbTurn : kHeroTurn;
    thumb->SetLocalEuler(turn);
    thumb->AddConfigured<RotateZModels>([&](RotateZModels& r) {
        r.originAngle = turn;
        // A standing figure turns about its up; a board spins along its length.
        if (!skis) r.axis = {0, 1, 0};
    });
    if (auto* shown = thumb->GetComponent<HeroController>()) {
        shown->SetupShowMenu(2);
        shown->CallAniMenu(shown->aniIdleMenu, 1, true);
    }
    if (const eng::SceneObject* view = thumbnailView.Get()) {
        eng::SceneObject* camera = world.Clone(*view, button, false);
        camera->SetLocalPosition(slot + view->LocalPosition());
        camera->SetShown(true);
        if (auto* follow = camera->GetComponent<ThumbnailView>())
            follow->frame = button->GetComponent<eng::UiRect>();
    }
    if (!change) return;
    change->thumbnail = thumb;
    // Compared with the choice at this moment, so a click made while the list is still filling is
    // respected by buttons built after it. The index is kept for FinishList to pick the scroll
    // offset.
    const bool chosen = code == (skis ? codeSkisChoose : codeHeroChoose);
    change->ShowChosen(chosen);
    if (chosen) (skis ? indexChooseSkis : indexChooseHero) = index;
}

// The run flag is cleared before the early return; otherwise a list without a usable offset would
// be finished again on every physics step.
void PageConstructHero::FinishList(bool skis) {
    (skis ? runLoadListSkis : runLoadListHero) = false;
    eng::SceneObject* content = (skis ? contentSkis : contentHero).Get();
    auto* rect = content ? content->GetComponent<eng::UiRect>() : nullptr;
    const std::vector<float>& offsets = skis ? valueScrollSkis : valueScrollHero;
    const int index = skis ? indexChooseSkis : indexChooseHero;
    // Offsets are page design: a list longer than its table keeps its scroll.
    if (!rect || index < 0 || static_cast<size_t>(index) >= offsets.size()) return;
    rect->anchoredPosition.x = offsets[static_cast<size_t>(index)];
}

// Only removes marks; it doesn't set one on the chosen button. Old buttons waiting for destruction
// after a rebuild can still be among the children and are skipped.
void PageConstructHero::ShowOthersNotChosen(const ObjectRef& content, const std::string& code) {
    const eng::SceneObject* list = content.Get();
    if (!list) return;
    for (eng::SceneObject* button : list->Children()) {
        if (button->IsDestroyPending()) continue;
        auto* change = button->GetComponent<ChangeImageClick>();
        if (change && change->codeObject != code) change->ShowChosen(false);
    }
}

// --- Previews

std::string PageConstructHero::ValueText(const std::string& code, float cost, const StringList& owned,
                                         const std::string& inUse) {
    // Being in use is tested before ownership, so the model in use reads as selected even if it is
    // absent from the owned list.
    if (code == inUse) return LocalText(AllLanguages::heroSelected);
    if (Owns(owned, code)) return LocalText(AllLanguages::heroUnlocked);
    return pages::WholeNumber(cost);
}

// Replaces the preview with a fresh clone and refills the character texts. The old preview goes
// first, so an unknown code leaves the page with no preview and the texts as they were.
void PageConstructHero::LoadHeroChoose() {
    eng::World& world = GetWorld();
    if (eng::SceneObject* old = heroChooseShow.Get()) world.Destroy(old);
    heroChooseShow.Reset();
    eng::SceneObject* tmpl = FindHero(codeHeroChoose);
    if (!tmpl) return;
    const HeroController* hero = HeroOf(tmpl);
    eng::SceneObject* preview =
        world.Clone(*tmpl, pointShowHero, kNoRotation, Modules::containHeroConstruct.Get());
    preview->SetShown(true);
    Modules::SetLayer(preview, "QRT-Hero", true);
    preview->SetPosition(pointShowHero);
    preview->SetLocalScale(scaleShowHero);
    preview->SetEuler(kHeroTurn);
    heroChooseShow = preview;
    if (auto* shown = preview->GetComponent<HeroController>()) {
        shown->SetupShowMenu(2);
        // For the hoverboard panel the idle animation is left out, as LoadSkisChoose starts the
        // riding one on this same object.
        if (!SkisOpen) shown->CallAniMenu(shown->aniIdleMenu, 1, true);
    }
    ShowBadge(iconHeroSale.Get(), hero->iconSale);
    pages::SetText(textNoteHero, NestedText(AllLanguages::heroInfoHero, hero->noteHero));
    valueOriginButBuyHero =
        ValueText(hero->idHero, hero->costHero, Modules::listHeroUnlock, Modules::codeHeroUse);
    pages::SetText(textValueHero, valueOriginButBuyHero);
    // The template's position in listHeroUse selects the voice, so audioHero must be in the same
    // order as that list.
    int index = 0;
    for (const ObjectRef& ref : Modules::listHeroUse) {
        if (ref.Get() == tmpl) break;
        ++index;
    }
    PlayVoice(index);
}

void PageConstructHero::PlayVoice(int index) {
    // Any volume setting below 1 silences voices. A missing clip or index returns before Stop, so
    // a voice already playing carries on.
    if (index < 0 || static_cast<size_t>(index) >= audioHero.size() || Modules::volumeAction < 1) return;
    auto* voice = GetComponent<eng::SoundPlayer>();
    if (!voice || !audioHero[static_cast<size_t>(index)]) return;
    voice->Stop();
    voice->clip = audioHero[static_cast<size_t>(index)];
    voice->Play();
}

// Builds the character preview through LoadHeroChoose, then moves, turns and equips that clone.
// The character texts are refreshed and the voice played on the way, so picking a hoverboard also
// replays the character's voice.
void PageConstructHero::LoadSkisChoose() {
    SkisOpen = true;
    LoadHeroChoose();
    eng::SceneObject* board = FindSkis(codeSkisChoose);
    eng::SceneObject* preview = heroChooseShow.Get();
    if (!board || !preview) return;
    const SkisController* skis = SkisOf(board);
    preview->SetParent(Modules::containHeroConstruct.Get(), true);
    preview->SetPosition(pointShowSkis);
    preview->SetLocalScale(scaleShowSkis);
    preview->SetEuler(kSkisPreviewTurn);
    if (auto* shown = preview->GetComponent<HeroController>()) {
        shown->mySkis = board;
        shown->SetupShowMenu(2);
        shown->CallAniMenu(shown->aniRunSkis, 1, true);
        ShowBadge(iconSkisSale.Get(), skis->iconSale);
        // The item under "Skis" is removed before the chosen board is put on.
        Modules::RemoveModelUseItem(preview, "Skis");
        Modules::SetModelUseItem(preview, shown->codeBody, board, "Skis", true);
        // Layered again because LoadHeroChoose set the layer before this board was attached.
        Modules::SetLayer(preview, "QRT-Hero", true);
        for (const eng::Ref<eng::SceneObject>& part : shown->listObjectHide)
            if (eng::SceneObject* o = part.Get()) o->SetShown(false);
    }
    pages::SetText(textNoteSkis, NestedText(AllLanguages::heroInfoHoverboard, skis->noteSkis));
    valueOriginButBuySkis =
        ValueText(skis->idSkis, skis->costSkis, Modules::listSkisUnlock, Modules::codeSkisUse);
    pages::SetText(textValueSkis, valueOriginButBuySkis);
}

// --- Choosing, buying, selecting

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
    pages::ButtonSound();
    // The code is stored first, since LoadHeroChoose takes the model from the member and not from
    // an argument.
    codeHeroChoose = codeHero;
    LoadHeroChoose();
    ShowOthersNotChosen(contentHero, codeHero);
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
    pages::ButtonSound();
    codeSkisChoose = codeSkis;
    LoadSkisChoose();
    ShowOthersNotChosen(contentSkis, codeSkis);
}

void PageConstructHero::ButtonCoinHeroClick() {
    Buy(false);
}

void PageConstructHero::ButtonCoinSkisClick() {
    Buy(true);
}

// Has three outcomes: an owned model is put in use for free, one that costs more than the coins
// held opens the not-enough-coins panel and changes no saved state, and otherwise it is bought and
// put in use. The first and last end by setting the game status.
void PageConstructHero::Buy(bool skis) {
    pages::ButtonSound();
    const std::string& code = skis ? codeSkisChoose : codeHeroChoose;
    StringList& owned = skis ? Modules::listSkisUnlock : Modules::listHeroUnlock;
    std::string& inUse = skis ? Modules::codeSkisUse : Modules::codeHeroUse;
    void (*saveInUse)() = skis ? &Modules::SaveSkisHero : &Modules::SaveBodyHero;
    const TextRef& label = skis ? textValueSkis : textValueHero;
    // The price is the template's: a label can read "SELECTED" or anything else.
    const eng::SceneObject* tmpl = skis ? FindSkis(code) : FindHero(code);
    if (!tmpl) return;

    // Owned models never reach the purchase below, so a code is not charged twice or added twice
    // to the list.
    if (Owns(owned, code)) {
        inUse = code;
        saveInUse();
    } else {
        const float cost = skis ? SkisOf(tmpl)->costSkis : HeroOf(tmpl)->costHero;
        // Rounded to whole coins, with a negative cost treated as 0 so that a purchase can't add
        // coins. A cost of 1499.6 becomes 1500: a balance of 1500 is enough, 1499 is not.
        const int price = static_cast<int>(std::nearbyint(std::max(cost, 0.0f)));
        if (Modules::totalCoin < price) {
            const ObjectRef& panel = skis ? panelBuySkis : panelBuyHero;
            // The flag is raised only if the panel was actually showing, so closing the coins
            // panel doesn't open one the player hadn't been on.
            if (panel.Get() && panel->IsShown()) {
                if (eng::SceneObject* preview = heroChooseShow.Get()) GetWorld().Destroy(preview);
                heroChooseShow.Reset();
                pages::Show(panel, false);
                (skis ? FalseSkis : FalseHeros) = true;
            }
            pages::Show(NecPanel, true);
            pages::Show(DoubleCoins_Obj, true);
            return;
        }
        {
            // The inner braces end the group's lifetime after the coins, the owned list and the
            // code in use are saved, and before the labels change.
            SaveLoadData::Group purchase;
            Modules::totalCoin -= price;
            Modules::SaveCoin();
            owned.push_back(code);
            skis ? Modules::SaveListSkisUnlock() : Modules::SaveListHeroUnlock();
            inUse = code;
            saveInUse();
        }
        pages::SetText(textCoin, pages::WholeNumber(static_cast<float>(Modules::totalCoin)));
    }
    (skis ? valueOriginButBuySkis : valueOriginButBuyHero) = LocalText(AllLanguages::heroSelected);
    pages::SetText(label, LocalText(AllLanguages::heroSelected));
    // Leaving the page rebuilds the runner in its new look.
    Modules::SetStatusGame(StatusGame::over, "PageConstructHero::Buy");
}

// --- Not-enough-coins panel and navigation

void PageConstructHero::RestorePanels() {
    if (FalseHeros) {
        FalseHeros = false;
        ButtonBuyHeroClick(false);
    } else if (FalseSkis) {
        FalseSkis = false;
        ButtonBuySkisClick(false);
    }
}

void PageConstructHero::GoHome_NecPanelClicked() {
    pages::Show(NecPanel, false);
    RestorePanels();
}

void PageConstructHero::GoHome_Doublecoins() {
    pages::Show(NecPanel, false);
    pages::Show(DoubleCoins_Obj, false);
    RestorePanels();
}

void PageConstructHero::ButtonPlayClick() {
    pages::PlayFrom(Modules::containHeroConstruct, Modules::audioButton);
}

void PageConstructHero::ButtonGoHomeClick() {
    pages::HomeFrom(Modules::containHeroConstruct);
}

void PageConstructHero::ButtonRankClick() {
    pages::ButtonSound();
    pages::SwitchPage(Modules::containHeroConstruct, Modules::containAchievement);
}

// Messages with an argument are handled by hand first; the parameterless ones go through the table
// at the end.
bool PageConstructHero::OnMessage(std::string_view name, const eng::MessageValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (name == "ButtonHeroClick" || name == "ButtonSkisClick") {
        // A click without a model code is dropped but still reported as handled.
        if (!text) return true;
        name == "ButtonHeroClick" ? ButtonHeroClick(*text) : ButtonSkisClick(*text);
        return true;
    }
    // A panel button plays its click; the page's own opening does not.
    const auto* flag = std::get_if<bool>(&value);
    // A message without a bool counts as a real button press and plays the sound.
    const bool playAudio = flag ? *flag : true;
    if (name == "ButtonBuyHeroClick") {
        ButtonBuyHeroClick(playAudio);
        return true;
    }
    if (name == "ButtonBuySkisClick") {
        ButtonBuySkisClick(playAudio);
        return true;
    }
    // The rewarded video for coins belongs to the advertising code; this page only offers it.
    if (name == "ShowVideoCoins") return true;
    static constexpr pages::Operation<PageConstructHero> kOps[] = {
        {"CallStart", &PageConstructHero::CallStart},
        {"ButtonCoinHeroClick", &PageConstructHero::ButtonCoinHeroClick},
        {"ButtonCoinSkisClick", &PageConstructHero::ButtonCoinSkisClick},
        {"ButtonPlayClick", &PageConstructHero::ButtonPlayClick},
        {"ButtonGoHomeClick", &PageConstructHero::ButtonGoHomeClick},
        {"ButtonRankClick", &PageConstructHero::ButtonRankClick},
        {"GoHome_NecPanelClicked", &PageConstructHero::GoHome_NecPanelClicked},
        {"GoHome_Doublecoins", &PageConstructHero::GoHome_Doublecoins},
        {"ChangeAllLanguage", &PageConstructHero::ChangeAllLanguage},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
