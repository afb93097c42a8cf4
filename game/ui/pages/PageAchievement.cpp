/*
 * Fills the results page with either the run just finished or the stored totals, and handles its
 * buttons. CallStart is the way in: it takes the choice from Modules::showScorePlay, sets texts,
 * preview and loading indicators, then starts the server exchanges. The coin button blinks through
 * a delayed call that keeps renewing itself until it is cancelled. OnHide cancels the calls and
 * clears onlineRunning, which the next CallStart relies on.
 */
#include "game/ui/pages/PageAchievement.h"

#include <string>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/runner/HeroController.h"
#include "game/tools/ReplayRecorder.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/TextLoading.h"

namespace zd {

namespace {

// Two separate counts kept between sessions: the first grows at each CallStart, the second only
// when check_is_heyzap_avail runs.
constexpr const char* kCountRateUsCheck = "CountRateUsCheck";
constexpr const char* kCountRateUsShow = "CountRateUsShow";

}  // namespace

void PageAchievement::CallStart() {
    CheckToShow_RateUs();
    // CallStart can run again while the page is still open; a blink left pending would recolour
    // the button after the menu case has set it at rest.
    CancelCall("BlinkDoubleCoin");

    // Kept in a local because the flag is cleared further down, so that the next opening from a
    // menu shows totals instead of this run.
    const bool afterRun = Modules::showScorePlay;
    float score = Modules::totalScore;
    float coins = static_cast<float>(Modules::totalCoin);
    if (afterRun) {
        score = Modules::scorePlayer;
        coins = static_cast<float>(Modules::coinPlayer);
        if (eng::Button* button = doubleCoin.Get()) button->interactable = true;
        CallAfter("BlinkDoubleCoin", 0, [this] { BlinkDoubleCoin(); });
    } else {
        // A blink may have stopped on the B colours, so the resting look is set outright.
        SetDoubleCoinLook(colorBlinkCoinA, colorBlinkTextA);
        if (eng::Button* button = doubleCoin.Get()) button->interactable = false;
    }

    pages::SetText(textKey, std::to_string(Modules::totalKey));
    pages::SetText(textCoin, std::to_string(Modules::totalCoin));
    pages::CountUp(textHighScore, score);
    pages::CountUp(textHighCoin, coins);
    pages::SetText(fbScore, pages::WholeNumber(Modules::totalScore));

    ShowPreview(afterRun);
    Modules::showScorePlay = false;
    if (eng::SceneObject* watch = watchAgain.Get()) watch->SetShown(ReplayRecorder::CanWatch());

    // The indicators come before StartOnline, because an answer may hide one or turn it into the
    // offline text, and ShowLoading afterwards would undo that.
    ShowLoading(panelTopCountry, panelLoadingC);
    ShowLoading(panelTopWorld, panelLoadingB);
    ShowLoading(panelTopMultiplayer, panelLoadingD);
    StartOnline();
}

void PageAchievement::ShowPreview(bool afterRun) {
    eng::World& world = GetWorld();
    // The old preview goes first and its reference is emptied, so the early returns below leave no
    // character rather than a stale one.
    if (eng::SceneObject* old = mainCharacter.Get()) world.Destroy(old);
    mainCharacter.Reset();
    eng::SceneObject* tmpl = pages::HeroTemplate();
    if (!tmpl) return;
    auto* hero = tmpl->GetComponent<HeroController>();
    // After a run the hero's stun model is cloned alone; from a menu the whole template is cloned,
    // because the idle animation below needs its HeroController.
    eng::SceneObject* model = afterRun ? hero->modelIdelStun.Get() : tmpl;
    if (!model) return;

    eng::SceneObject* preview =
        world.Clone(*model, pointShowHero, eng::Quat(1, 0, 0, 0), Modules::containAchievement.Get());
    preview->SetShown(true);
    preview->SetLocalScale(scaleShowHero);
    preview->SetEuler({0.0f, 180.0f, 0.0f});
    mainCharacter = preview;
    if (afterRun) return;
    if (auto* shown = preview->GetComponent<HeroController>()) {
        shown->SetupShowMenu(2);
        shown->CallAniMenu(shown->aniIdleMenu, 1, true);
    }
}

void PageAchievement::ShowLoading(const ObjectRef& list, const ObjectRef& loading) {
    eng::SceneObject* indicator = loading.Get();
    if (!indicator) return;
    // A list that was already built stays in its tab, so its indicator is not needed. Otherwise
    // the text is restarted, which also replaces an offline notice from an earlier opening.
    if (list) {
        indicator->SetShown(false);
        return;
    }
    indicator->SetShown(true);
    if (auto* text = indicator->GetComponentInChildren<TextLoading>(true)) text->CallStart();
}

// --- Rating prompt

void PageAchievement::CheckToShow_RateUs() {
    const int openings = eng::Preferences::GetInt(kCountRateUsCheck, 0) + 1;
    eng::Preferences::SetInt(kCountRateUsCheck, openings);
    eng::Preferences::Save();
    // With kRateUsEvery at 4, openings one to three stop here. The count is never reset on this
    // page, so every later opening goes on to the stored answer.
    if (openings < kRateUsEvery) return;
    const int answer = eng::Preferences::GetInt("yes_no_rate_us", 0);
    if (answer == -1) {
        pages::Show(RateUsCheckPanel, true);
    } else if (answer == 1) {
        check_is_heyzap_avail();
    }
}

void PageAchievement::check_is_heyzap_avail() {
    // The first call stores 0 and goes straight on to the panel. Later calls count 1, 2, 3 and
    // return, and 4 goes on again, so calls 1, 5 and 9 may show it.
    if (!eng::Preferences::HasKey(kCountRateUsShow)) {
        eng::Preferences::SetInt(kCountRateUsShow, 0);
    } else {
        const int shown = eng::Preferences::GetInt(kCountRateUsShow, 0) + 1;
        eng::Preferences::SetInt(kCountRateUsShow, shown);
        if (shown % kRateUsEvery != 0) {
            eng::Preferences::Save();
            return;
        }
    }
    eng::Preferences::Save();
    // Once rate_us_pressed holds anything but 0 the panel stays away, though the count above keeps
    // growing.
    if (eng::Preferences::GetInt("rate_us_pressed", 0) == 0) pages::Show(RateUSPanel, true);
}

// --- Double coins

void PageAchievement::DoubleCoins() {
    // Only notes which bonus was chosen; no coins change here.
    Modules::itemBonusViewAds = "DoubleCoins";
}

void PageAchievement::SetDoubleCoinLook(eng::Color image, eng::Color label) {
    eng::Button* button = doubleCoin.Get();
    if (!button) return;
    if (auto* picture = button->GetComponent<eng::Image>()) picture->color = image;
    if (auto* text = button->Object().GetComponentInChildren<eng::Text>(true)) text->color = label;
}

// Swaps the button between its A and B colours, so the offer pulses while it is open.
void PageAchievement::BlinkDoubleCoin() {
    eng::Button* button = doubleCoin.Get();
    const auto* picture = button ? button->GetComponent<eng::Image>() : nullptr;
    // The current colour is the only record of the phase, so colours A and B must differ for the
    // button to pulse.
    if (picture && picture->color == colorBlinkCoinA) {
        SetDoubleCoinLook(colorBlinkCoinB, colorBlinkTextB);
    } else {
        SetDoubleCoinLook(colorBlinkCoinA, colorBlinkTextA);
    }
    // Renews itself under the same name, which is how CancelCall finds it. At half a second a
    // step, a full A to B to A cycle takes one second.
    CallAfter("BlinkDoubleCoin", kBlinkSeconds, [this] { BlinkDoubleCoin(); });
}

// --- Tabs and navigation
// Each tab shows its own list and hides every other one: leaving a list "unchanged" showed
// two lists over each other (world then country, say).

void PageAchievement::ShowOnlyList(const ObjectRef& shown) {
    pages::ButtonSound();
    // Lists are matched by address, so callers must pass the member itself; a copy would match
    // none and hide all four.
    for (const ObjectRef* list :
         {&parentListFriend, &parentListCountry, &parentListWorld, &parentListMultiplayer})
        pages::Show(*list, list == &shown);
}

void PageAchievement::ButtonTopCountryClick() {
    ShowOnlyList(parentListCountry);
}

void PageAchievement::ButtonTopWorldClick() {
    ShowOnlyList(parentListWorld);
}

void PageAchievement::ButtonTopMultiplayerClick() {
    ShowOnlyList(parentListMultiplayer);
}

void PageAchievement::ButtonPlayClick() {
    pages::PlayFrom(Modules::containAchievement, Modules::audioTapPlay);
}

void PageAchievement::ButtonGoHomeClick() {
    pages::HomeFrom(Modules::containAchievement);
}

void PageAchievement::ButtonShopClick() {
    pages::ButtonSound();
    pages::SwitchPage(Modules::containAchievement, Modules::containShopItem);
}

void PageAchievement::OnHide() {
    // Ends the blink too. Were onlineRunning left true after the routines stopped, StartOnline
    // would return at once at each later opening and no list would be fetched.
    CancelAllCalls();
    // Hiding stops the page's routines; the next opening starts them afresh.
    onlineRunning = false;
}

void PageAchievement::WatchAgain() {
    ReplayRecorder::RequestWatch();
}

bool PageAchievement::OnMessage(std::string_view name, const eng::MessageValue&) {
    // Everything listed takes no argument, and any value sent with the message is ignored.
    static constexpr pages::Operation<PageAchievement> kOps[] = {
        {"CallStart", &PageAchievement::CallStart},
        {"DoubleCoins", &PageAchievement::DoubleCoins},
        {"WatchAgain", &PageAchievement::WatchAgain},
        {"ButtonTopCountryClick", &PageAchievement::ButtonTopCountryClick},
        {"ButtonTopWorldClick", &PageAchievement::ButtonTopWorldClick},
        {"ButtonTopMultiplayerClick", &PageAchievement::ButtonTopMultiplayerClick},
        {"ButtonPlayClick", &PageAchievement::ButtonPlayClick},
        {"ButtonGoHomeClick", &PageAchievement::ButtonGoHomeClick},
        {"ButtonShopClick", &PageAchievement::ButtonShopClick},
        {"ChangeAllLanguage", &PageAchievement::ChangeAllLanguage},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
