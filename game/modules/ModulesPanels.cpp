// In-run item panels, the floating points text and the two large messages.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fx/Gradient.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/CurrentLanguage.h"
#include "game/runner/PanelShowUseItem.h"
#include "game/state/Modules.h"

namespace zd {
namespace {

// Local positions inside the container: one x for each column, and the vertical step from one row
// to the next.
constexpr float kLeftColumnX = -490.0f;
constexpr float kRightColumnX = 250.0f;
constexpr float kRowHeight = 60.0f;

// Panels still on screen: one whose close-out has run is gone even before the frame ends.
std::vector<PanelShowUseItem*> LivePanels(eng::SceneObject& container) {
    std::vector<PanelShowUseItem*> panels;
    for (eng::SceneObject* child : container.Children()) {
        if (child->IsDestroyPending()) continue;
        if (auto* panel = child->GetComponent<PanelShowUseItem>()) panels.push_back(panel);
    }
    return panels;
}

// Finds the lowest free slot. Even slots are the left column and odd ones the right; reserved
// starts at 1 and steps by 2, which keeps new panels out of the left column. With 0 and 1 taken
// the result is 2, or 3 when reserved. The loop ends because each panel holds just one slot.
int FreeSlot(const std::vector<PanelShowUseItem*>& panels, bool reserved) {
    auto taken = [&](int slot) {
        return std::any_of(panels.begin(), panels.end(), [&](auto* p) { return p->numberSlot == slot; });
    };
    int slot = reserved ? 1 : 0;
    while (taken(slot))
        slot += reserved ? 2 : 1;
    return slot;
}

void SetChildText(eng::SceneObject& parent, std::string_view child, std::string text) {
    if (eng::SceneObject* o = parent.FindChild(child))
        if (auto* t = o->GetComponent<eng::Text>()) t->text = std::move(text);
}

// The text lines of a banner or message: the children of its second child.
std::vector<eng::SceneObject*> MessageLines(eng::SceneObject& message) {
    eng::SceneObject* group = message.Child(1);
    return group ? group->Children() : std::vector<eng::SceneObject*>{};
}

// A null line is ignored, so callers can pass lines that the scene lacks. A null endColor leaves
// the gradient as it is.
void SetLine(eng::SceneObject* line, const eng::Color* endColor, std::string_view text) {
    if (!line) return;
    if (auto* g = line->GetComponent<Gradient>(); g && endColor) g->EndColor = *endColor;
    if (auto* t = line->GetComponent<eng::Text>()) t->text = std::string(text);
}

void PlayState(eng::SceneObject& message, std::string_view state) {
    if (auto* machine = message.GetComponent<eng::StateMachine>()) machine->Play(state);
}

}  // namespace

// Keeps one panel per item kind: picking the item up again reopens its live panel with a fresh
// time. Panels waiting for destruction are left out by LivePanels, so they are neither reopened
// nor block a slot.
void Modules::SetPanelShowItem(TypeItems codeItem, SpritePtr icon) {
    eng::SceneObject* container = containMesItems.Get();
    if (!container) return;
    std::vector<PanelShowUseItem*> panels = LivePanels(*container);
    for (PanelShowUseItem* panel : panels) {
        if (panel->codeItemNow != codeItem) continue;
        panel->Reopen(GetTimeItemUse(codeItem));
        return;
    }

    // While the player owns head starts or score boosters, the left column is kept free of new
    // panels.
    bool reserved = totalHeadStart != 0 || totalScoreBooster != 0;
    int slot = FreeSlot(panels, reserved);
    bool left = slot % 2 == 0;
    eng::SceneObject* templ = (left ? panelShowEatItemsLeft : panelShowEatItemsRight).Get();
    if (!templ) return;

    // Slot 5 is odd, so it goes to the right column at x 250; 5 / 2 is row 2, which puts it at y
    // 120.
    eng::Vec3 place(left ? kLeftColumnX : kRightColumnX, static_cast<float>(slot / 2) * kRowHeight, 0.0f);
    eng::SceneObject* made = container->GetWorld().Clone(*templ, container, false);
    made->SetLocalPosition(place);
    made->SetLocalRotation(eng::Quat(1, 0, 0, 0));
    made->SetShown(true);
    made->AddConfigured<PanelShowUseItem>([&](PanelShowUseItem& p) {
        // The slot stored here is what FreeSlot compares when the next panel opens; without it two
        // panels could land on the same place.
        p.numberSlot = slot;
        p.codeItemNow = codeItem;
        p.timeUseItem = GetTimeItemUse(codeItem);
    });

    if (eng::SceneObject* o = made->FindChild("Icon"))
        if (auto* image = o->GetComponent<eng::Image>()) image->sprite = std::move(icon);
    if (eng::SceneObject* o = made->FindChild("RunTime"))
        if (auto* image = o->GetComponent<eng::Image>()) image->fillAmount = 1;
    // Only the hoverboard shows a count, one less than the stock: 5 boards show as 4. Other kinds
    // get empty text, which replaces whatever the template held.
    SetChildText(*made, "Number", codeItem == TypeItems::hoverboard ? std::to_string(totalSkis - 1) : "");
    if (auto* machine = made->GetComponent<eng::StateMachine>()) machine->SetTrigger("TriOpen");
}

// Floats a "+points" text at a place local to parent. The copy is handed to a delayed Destroy at
// once, so the caller has nothing to keep or clean up.
void Modules::ShowPanelEffectAddPoint(int pointAdd, eng::Vec3 location, eng::SceneObject* parent,
                                      float timeDestroy) {
    eng::SceneObject* templ = panelEffectAddPoint.Get();
    if (!templ) return;
    eng::World& world = templ->GetWorld();
    eng::SceneObject* made = world.Clone(*templ, parent, false);
    made->SetLocalPosition(location);
    made->SetLocalRotation(eng::Quat(1, 0, 0, 0));
    std::string points = "+";
    points += std::to_string(pointAdd);
    SetChildText(*made, "TextXPoint", points);
    world.Destroy(made, timeDestroy);
}

// Both lines are filled before the animation state starts, so it plays with the current language.
// A banner with fewer than two lines shows those it has.
void Modules::ShowMessageBonusRoad(int typeMessage) {
    eng::SceneObject* banner = panelTextEffectBonus.Get();
    if (!banner) return;
    banner->SetShown(true);
    const eng::Color orange{1.0f, 0.59f, 0.0f, 1.0f};
    auto lines = MessageLines(*banner);
    SetLine(lines.size() > 0 ? lines[0] : nullptr, &orange, LocalText(AllLanguages::playBonus));
    SetLine(lines.size() > 1 ? lines[1] : nullptr, &orange, LocalText(AllLanguages::playRoad));
    PlayState(*banner, "TextEffectBonusRoadRun");
    oldTypeMessage = typeMessage;
}

// Shows the result and also pays: a title together with a bonus of at least 1 adds the coins and
// saves them, so a second call pays again. Type 1 means lost and any other value means won.
void Modules::ShowMessageWinLose(int typeMessage, std::string_view textTitle, int valueBonus) {
    eng::SceneObject* message = panelTextEffectWinLose.Get();
    if (!message) return;
    message->SetShown(true);
    auto lines = MessageLines(*message);
    auto line = [&](size_t i) { return i < lines.size() ? lines[i] : nullptr; };

    bool lost = typeMessage == 1;
    const eng::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    SetLine(line(0), lost ? &red : &green,
            LocalText(lost ? AllLanguages::playYouLose : AllLanguages::playYouWin));

    // Does not look at the outcome, so a lost game with a title and a bonus is paid as well.
    bool paid = !textTitle.empty() && valueBonus >= 1;
    // Set on every call, because the message object is reused and would otherwise keep the lines
    // of an earlier paid message.
    for (size_t i : {size_t{1}, size_t{2}})
        if (eng::SceneObject* l = line(i)) l->SetShown(paid);
    if (paid) {
        // The null colour keeps the gradient of these lines, as only the headline turns red or
        // green.
        SetLine(line(1), nullptr, textTitle);
        std::string coins = "+";
        coins += std::to_string(valueBonus);
        coins += " ";
        coins += LocalText(AllLanguages::playCoins);
        SetLine(line(2), nullptr, coins);
        totalCoin += valueBonus;
        SaveCoin();
    }
    PlayState(*message, "TextEffectWinLoseRun");
}

}  // namespace zd
