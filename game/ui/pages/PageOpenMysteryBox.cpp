/*
 * Runs the box page as a loop driven by taps. CallStart puts up a new box and clears away the last
 * prize; the tap after it locks input, bursts the box and schedules two delayed calls, one that
 * draws and pays the prize and one that unlocks input. The flag openDone then decides what the
 * next accepted tap means: open this box, or go on to another box or page. The totals live in
 * Modules and are shared with other pages, so the prize is paid and the box deducted there, while
 * this page keeps references to the copies it shows.
 */
#include "game/ui/pages/PageOpenMysteryBox.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/localisation/Langauge_Changer_UI_Text.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/ItemBonusInformation.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

namespace {

constexpr eng::Quat kNoRotation{1, 0, 0, 0};

// The result is a reference, so an index outside the table is answered with a static empty string
// that outlives the call. The index can come from a prize template and is therefore checked
// against the table here.
const std::string& PrizeText(const NestedLanguageTable& table, int index) {
    static const std::string none;
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return none;
    return LocalText(table[static_cast<size_t>(index)]);
}

void Hide(const TextRef& text) {
    if (eng::Text* t = text.Get()) t->Object().SetShown(false);
}

void Reveal(const TextRef& text) {
    if (eng::Text* t = text.Get()) t->Object().SetShown(true);
}

}  // namespace

// The limits are running totals, so each share is the gap to the limit before it: 40 to 59 gives
// keys, 60 to 74 hoverboards. Moving one limit changes the shares on both sides of it.
PageOpenMysteryBox::Prize PageOpenMysteryBox::PrizeForDraw(int r) {
    if (r < 40) return coins;
    if (r < 60) return keys;
    if (r < 75) return hoverboards;
    if (r < 90) return headStarts;
    return scoreBoosters;
}

int PageOpenMysteryBox::CoinAmount(int drawn) {
    const int atLeast = std::max(drawn, 100);
    // The division is done in double because whole-number division would cut 190 down to 100
    // before any rounding. Traced: 190 gives 1.9 and pays 200, 250 gives 2.5 and pays 200, 350
    // gives 3.5 and pays 400.
    return static_cast<int>(std::nearbyint(static_cast<double>(atLeast) / 100.0)) * 100;
}

void PageOpenMysteryBox::CallStart() {
    openDone = false;
    allowTap = true;
    pages::SetText(textKey, std::to_string(Modules::totalKey));
    pages::SetText(textCoin, std::to_string(Modules::totalCoin));
    pages::SetText(textBox, std::to_string(Modules::totalMysteryBox));

    // Removes the box and glow left from the previous round before new ones appear, so CallStart
    // can be run again for each further box.
    Replace(mysteryBoxUse, mysteryBox);
    Replace(effectAuraUse, effectAura);
    if (eng::SceneObject* old = itemBonus.Get()) GetWorld().Destroy(old);
    itemBonus.Reset();

    Hide(textTitleItem);
    Hide(textNoteItem);
    eng::Text* status = textStatus.Get();
    if (!status) return;
    status->text = LocalText(AllLanguages::otherTapOpen);
    // A translated label would put back the text it was first given; a fresh translator takes
    // this one as its own.
    std::vector<Langauge_Changer_UI_Text*> translators;
    // The translators are collected into a list of their own first, so replacing a component
    // inside the loop does not disturb what is being walked.
    status->Object().GetComponents(translators);
    for (Langauge_Changer_UI_Text* translator : translators) {
        // One already marked for removal can still be attached; it is passed over so that the live
        // one is replaced.
        if (translator->IsDestroyPending()) continue;
        GetWorld().Destroy(translator);
        status->Object().AddComponent<Langauge_Changer_UI_Text>();
        // One removed and one added is enough; going on would swap out further translators too.
        break;
    }
}

eng::SceneObject* PageOpenMysteryBox::Replace(ObjectRef& current, const ObjectRef& tmpl) {
    if (eng::SceneObject* old = current.Get()) GetWorld().Destroy(old);
    // Cleared before the template is checked, so a missing template leaves the reference empty
    // instead of pointing at the copy just destroyed.
    current.Reset();
    const eng::SceneObject* original = tmpl.Get();
    if (!original) return nullptr;
    eng::SceneObject* copy = GetWorld().Clone(*original, Modules::containOpenBox.Get(), false);
    copy->SetShown(true);
    current = copy;
    return copy;
}

void PageOpenMysteryBox::TapScene() {
    // Taps between the opening tap and AllowClickTap are dropped, so one box cannot be opened
    // twice.
    if (!allowTap) return;
    if (!openDone) {
        OpenBox();
        return;
    }
    pages::ButtonSound();
    // CreateItemBonus has already taken off the opened box, so this counts those still left: with
    // two boxes, the first prize leaves 1 and the tap prepares another, the second leaves 0 and
    // the tap leaves the page.
    if (Modules::totalMysteryBox >= 1) {
        CallStart();
    } else {
        LeavePage();
    }
}

void PageOpenMysteryBox::OpenBox() {
    allowTap = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox);
    if (eng::SceneObject* box = mysteryBoxUse.Get()) {
        pages::Trigger(box, "TriOpen");
        // The delay lets the opening animation play; at 0.4 s the box is gone before the prize
        // appears at the default 0.5 s.
        GetWorld().Destroy(box, kRemoveBoxSeconds);
    }
    // The burst plays once; its copy goes when it has played.
    if (const eng::SceneObject* burst = effectExplosion.Get()) {
        eng::SceneObject* copy = GetWorld().Clone(*burst, eng::Vec3(0.0f), kNoRotation);
        copy->SetShown(true);
        GetWorld().Destroy(copy, kRemoveExplosionSeconds);
    }
    // timeCreateItem has to stay below kAllowTapSeconds: openDone is set by CreateItemBonus, and a
    // tap allowed before that would count as an opening tap again.
    CallAfter("CreateItemBonus", timeCreateItem, [this] { CreateItemBonus(); });
    CallAfter("AllowClickTap", kAllowTapSeconds, [this] { AllowClickTap(); });
}

void PageOpenMysteryBox::LeavePage() {
    if (Modules::nextPageOpenBox == "ShowAchievement") {
        // The empty first argument means SwitchPage hides nothing; this page is hidden by the last
        // line, which all branches share.
        pages::SwitchPage(ObjectRef{}, Modules::containAchievement);
    } else if (Modules::nextPageOpenBox == "ShopItems") {
        pages::SwitchPage(ObjectRef{}, Modules::containShopItem);
    } else if (Modules::nextPageOpenBox == pages::kOpenBoxThenMenu) {
        // Showing the container is enough here, because BackToMenu reset the main page before it
        // opened this one.
        pages::Show(Modules::containMainGame, true);
    }
    pages::Show(Modules::containOpenBox, false);
}

void PageOpenMysteryBox::AllowClickTap() {
    allowTap = true;
}

void PageOpenMysteryBox::CreateItemBonus() {
    if (eng::SceneObject* aura = effectAuraUse.Get()) {
        if (auto* machine = aura->GetComponent<eng::StateMachine>()) {
            machine->ResetTrigger("TriOpen");
            machine->SetTrigger("TriOpen");
        }
    }

    // The kind is drawn before its template is looked up, so a missing template changes what is
    // shown and the amount, not the odds.
    const Prize kind = PrizeForDraw(eng::Random::Range(0, 100));
    const ItemBonusInformation* info = nullptr;
    if (static_cast<size_t>(kind) < listItemBonus.size()) {
        if (const eng::SceneObject* tmpl = listItemBonus[static_cast<size_t>(kind)].Get()) {
            eng::SceneObject* prize =
                GetWorld().Clone(*tmpl, eng::Vec3(0.0f), kNoRotation, containItemBonus.Get());
            prize->SetLocalPosition(eng::Vec3(0.0f));
            prize->SetLocalRotation(kNoRotation);
            prize->SetShown(true);
            itemBonus = prize;
            info = prize->GetComponent<ItemBonusInformation>();
        }
    }
    pages::Trigger(containItemBonus.Get(), "TriOpen");

    // A prize template without its information pays the smallest amount of its kind.
    const eng::Vec2 range = info ? info->valueItem : eng::Vec2(0.0f);
    // The draw is rounded to a whole count: with a range of 1 to 3, only draws above 2.5 give 3.
    // The zero range of a missing information component gives 0, which CoinAmount raises to 100
    // for coins.
    const int drawn = static_cast<int>(std::nearbyint(eng::Random::Range(range.x, range.y)));
    // Paid before the title is written, because Credit may change the amount: a coin draw of 145
    // is paid and shown as 100.
    const int amount = Credit(kind, drawn);
    ShowPrizeTexts(kind, amount, info ? info->indexInfo : static_cast<int>(kind));

    Modules::totalMysteryBox = std::max(Modules::totalMysteryBox - 1, 0);
    pages::SetText(textStatus, LocalText(AllLanguages::otherTapContinue));
    // Set once the prize is paid and the box deducted, so the tap that reads it finds the final
    // count.
    openDone = true;
}

int PageOpenMysteryBox::Credit(Prize kind, int amount) {
    switch (kind) {
        case coins:
            amount = CoinAmount(amount);
            Modules::totalCoin += amount;
            pages::SetText(textCoin, std::to_string(Modules::totalCoin));
            Modules::SaveCoin();
            break;
        case keys:
            Modules::totalKey += amount;
            pages::SetText(textKey, std::to_string(Modules::totalKey));
            Modules::SaveKey();
            break;
        case hoverboards:
            // The cap limits the stored total, not the returned amount, which stays as drawn.
            Modules::totalSkis = std::min(Modules::totalSkis + amount, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case headStarts:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + amount, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case scoreBoosters:
            Modules::totalScoreBooster =
                std::min(Modules::totalScoreBooster + amount, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            break;
    }
    return amount;
}

void PageOpenMysteryBox::ShowPrizeTexts(Prize kind, int amount, int indexInfo) {
    Reveal(textTitleItem);
    Reveal(textNoteItem);
    std::string title = std::to_string(amount);
    // Coins and keys read as a plain amount, "300 " and the name; the other kinds get a
    // multiplier, "3x " and the name.
    if (kind != coins && kind != keys) title += "x";
    title += " ";
    title += PrizeText(AllLanguages::otherNameItemBonus, indexInfo);
    pages::SetText(textTitleItem, std::move(title));
    pages::SetText(textNoteItem, PrizeText(AllLanguages::otherInfoItemBonus, indexInfo));
}

bool PageOpenMysteryBox::OnMessage(std::string_view name, const eng::MessageValue&) {
    // The steps in between are not in the table, so a message cannot run them out of turn.
    static constexpr pages::Operation<PageOpenMysteryBox> kOps[] = {
        {"CallStart", &PageOpenMysteryBox::CallStart},
        {"TapScene", &PageOpenMysteryBox::TapScene},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
