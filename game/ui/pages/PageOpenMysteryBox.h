#pragma once
// The page on which mystery boxes are opened, one tap per box: the tap bursts the box, half
// a second later a random prize is drawn, paid and shown, and from a second after the tap
// the next tap prepares the next box or leaves for the page named by
// Modules::nextPageOpenBox ("ShowAchievement": the results, "ShopItems": the shop, "MainMenu":
// the menu, after a run left from the pause dialog).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class PageOpenMysteryBox : public eng::Behaviour<PageOpenMysteryBox> {
public:
    // Prize kinds, the order of listItemBonus.
    enum Prize : int { coins = 0, keys = 1, hoverboards = 2, headStarts = 3, scoreBoosters = 4 };
    static constexpr int kPrizeCount = 5;
    static constexpr float kRemoveBoxSeconds = 0.4f;
    static constexpr float kAllowTapSeconds = 1.0f;
    static constexpr float kRemoveExplosionSeconds = 3.0f;

    std::vector<ObjectRef> listItemBonus;  // prize templates, in Prize order
    ObjectRef containItemBonus;            // where the prize is shown (animated)
    ObjectRef mysteryBox;                  // box template (animated)
    ObjectRef effectExplosion;             // burst template, optional
    ObjectRef effectAura;                  // glow template (animated)
    TextRef textKey, textCoin, textBox;
    TextRef textStatus;  // tap to open / tap to continue
    TextRef textTitleItem, textNoteItem;
    float timeCreateItem = 0.5f;  // seconds from the opening tap to the prize

    // The prize kind for a draw r in [0, 100): 40 % coins, 20 % keys, 15 % hoverboards,
    // 15 % head starts, 10 % score boosters.
    static Prize PrizeForDraw(int r);
    // A coin amount as paid: at least 100, rounded to hundreds (halves to the even hundred).
    static int CoinAmount(int drawn);

    void CallStart();
    void TapScene();

    bool IsOpenDone() const { return openDone; }
    bool IsTapAllowed() const { return allowTap; }
    eng::SceneObject* ShownPrize() const { return itemBonus.Get(); }
    eng::SceneObject* ShownBox() const { return mysteryBoxUse.Get(); }

    // "CallStart", "TapScene".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void OpenBox();
    void LeavePage();
    void CreateItemBonus();
    void AllowClickTap();
    // Pays the prize; returns the amount for the title.
    int Credit(Prize kind, int amount);
    eng::SceneObject* Replace(ObjectRef& current, const ObjectRef& tmpl);
    void ShowPrizeTexts(Prize kind, int amount, int indexInfo);

    bool openDone = false;
    bool allowTap = true;
    ObjectRef mysteryBoxUse, effectAuraUse, itemBonus;
};

}  // namespace zd
