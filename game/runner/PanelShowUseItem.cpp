/*
 * Runs a power-up's panel from its drawn duration to its close-out. Each physics step compares
 * runTimeCool with totalTime; once the count is full, SetClosePanel starts the animation and
 * schedules DestroyPanel, which takes the power-up off, lowers the panels above and destroys this
 * one. RemovePanel joins the same path by filling the count, while Reopen calls off a scheduled
 * close and starts a new count.
 */
#include "game/runner/PanelShowUseItem.h"

#include <cmath>

#include "engine/anim/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Body2D.h"
#include "engine/ui/Image.h"
#include "game/runner/HeroController.h"
#include "game/track/HighItemsController.h"

namespace zd {
namespace {

void Push(eng::SceneObject& panel) {
    if (auto* body = panel.GetComponent<eng::Body2D>()) body->AddForce(PanelShowUseItem::kDropForce);
}

void FireTrigger(eng::SceneObject& panel, std::string_view trigger) {
    if (auto* machine = panel.GetComponent<eng::StateMachine>()) machine->SetTrigger(trigger);
}

}  // namespace

void PanelShowUseItem::OnStart() {
    Push(Object());
    // This zeroes runTimeCool and so wipes out an earlier RemovePanel, which is why
    // removeRequested_ is tested after it.
    ResetTime(timeUseItem);
    // A removal asked for before the panel's first step (a crash in the frame the power-up was
    // taken) still ends it.
    if (removeRequested_) runTimeCool = totalTime;
    if (eng::SceneObject* bar = Object().FindChild("RunTime"))
        imgProgressBar = bar->GetComponent<eng::Image>();
}

void PanelShowUseItem::ResetTime(eng::Vec2 newTime) {
    timeUseItem = newTime;
    // Upgrade levels come from saved data: keep an absurd one to a bounded duration.
    float drawn = eng::Clamp(eng::Random::Range(newTime.x, newTime.y), 0.0f, kLongestSeconds);
    // Under the default rounding mode halves go to the even number: 12.5 gives 12 seconds, 13.5
    // gives 14.
    int seconds = static_cast<int>(std::nearbyint(drawn));
    totalTime = Modules::SecondsToTimePerFrame(seconds);
    runTimeCool = 0;
}

// With false the panel closes but leaves the runner's power-up alone.
void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    runTimeCool = totalTime;
    removeRequested_ = true;
}

void PanelShowUseItem::Reopen(eng::Vec2 newTime) {
    if (auto* machine = GetComponent<eng::StateMachine>()) {
        // Both triggers are cleared first, so a TriClose still waiting cannot follow the new
        // TriOpen.
        machine->ResetTrigger("TriOpen");
        machine->ResetTrigger("TriClose");
        machine->SetTrigger("TriOpen");
    }
    if (closing_) {
        // Left scheduled, DestroyPanel would still take off the power-up that was just renewed.
        CancelCall("DestroyPanel");
        closing_ = false;
    }
    removeRequested_ = false;
    ResetTime(newTime);
    SetFill(1);
}

void PanelShowUseItem::OnPhysicsStep() {
    if (Modules::statusGame == StatusGame::over) {
        GetWorld().Destroy(&Object());
        return;
    }
    // A totalTime of 0 also ends here, which keeps the division below from a zero divisor.
    if (runTimeCool >= totalTime) {
        SetFill(0);
        // Steps keep arriving here during the close animation; closing_ lets only the first one
        // schedule DestroyPanel.
        if (!closing_) SetClosePanel();
        return;
    }
    bool flightItem = codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike;
    bool flying = Modules::useRocket || Modules::useJumper || Modules::useCable;
    if (flightItem || (!flying && Modules::statusGame == StatusGame::play)) ++runTimeCool;
    // With totalTime 500 and 125 steps counted, the bar shows 375 / 500 = 0.75.
    SetFill(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime));
}

void PanelShowUseItem::SetFill(float amount) {
    if (imgProgressBar) imgProgressBar->fillAmount = eng::Clamp01(amount);
}

void PanelShowUseItem::SetClosePanel() {
    closing_ = true;
    FireTrigger(Object(), "TriClose");
    CallAfter("DestroyPanel", kCloseSeconds, [this] { DestroyPanel(); });
}

void PanelShowUseItem::DestroyPanel() {
    // A second pass would take the power-up off again and lower the panels above by another row.
    if (closedOut_) return;
    closedOut_ = true;
    if (handleContent) TakeOffPowerUp();
    // Runs before Destroy because it finds the other panels through this object's parent.
    DropPanelsAbove();
    GetWorld().Destroy(&Object());
}

// Items without a case, such as the jetpack, return before the end sound and the burst, and so
// does a missing runner or hero.
void PanelShowUseItem::TakeOffPowerUp() {
    eng::SceneObject* runner = Modules::mainCharacter.Get();
    auto* hero = runner ? runner->GetComponent<HeroController>() : nullptr;
    if (!hero) return;
    switch (codeItemNow) {
        case TypeItems::sneaker:
            hero->RemovePowerItem();
            break;
        case TypeItems::magnet:
            hero->RemoveMagnetItem(true);
            break;
        case TypeItems::xpoint:
            hero->RemoveXPointItem();
            break;
        case TypeItems::hoverboard:
            hero->RemoveSkisItem(true);
            break;
        default:
            return;
    }
    // Its time ran out: heard, and seen as a burst at the runner like the pickup's.
    Modules::PlayAudioClipFree(Modules::audioPowerEnd);
    if (eng::SceneObject* others = Modules::poolOthers.Get())
        if (auto* effects = others->GetComponent<HighItemsController>())
            effects->PlayEffectEatItems(runner->Position() + eng::Vec3(0.0f, 1.0f, 0.0f));
}

void PanelShowUseItem::DropPanelsAbove() {
    eng::SceneObject* container = Object().Parent();
    if (!container) return;
    for (eng::SceneObject* child : container->Children()) {
        if (child == &Object() || child->IsDestroyPending()) continue;
        auto* other = child->GetComponent<PanelShowUseItem>();
        // Two slots make one row: when slot 2 closes, slot 4 becomes 2 and slot 6 becomes 4, while
        // slot 3 in the other column stays.
        if (!other || other->IsLeftColumn() != IsLeftColumn() || other->numberSlot <= numberSlot) continue;
        other->numberSlot -= 2;
        Push(*child);
    }
}

}  // namespace zd
