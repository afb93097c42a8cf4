// The accepted mission and challenge during runs: parsing the records, counting pickups,
// the in-run panels and the reward.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/missions/ChallengeRecord.h"
#include "game/state/Modules.h"

namespace zd {
namespace {

constexpr eng::Color kLetterCollected{1.0f, 0.92f, 0.016f, 1.0f};
constexpr eng::Color kLetterMissing{0.0f, 40.0f / 255.0f, 70.0f / 255.0f, 1.0f};
// Smallest number of fields a record is padded to, so that the fixed positions read by the parsers
// exist even in a short record.
constexpr size_t kMissionFields = 6;
constexpr size_t kChallengeFields = 5;

// Keeps empty fields, so positions do not shift: "a;;b" gives "a", "" and "b". There is at least
// one part, as empty text gives a single empty one.
StringList Split(std::string_view text, char mark) {
    StringList parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(mark, from);
        parts.emplace_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// Bounds-checked lookup: a negative or too large index gives null. The pointer leads into the list
// itself, so it must not be kept across a change of the list.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

eng::Text* TextOf(eng::SceneObject* o) {
    return o ? o->GetComponent<eng::Text>() : nullptr;
}
eng::Image* ImageOf(eng::SceneObject* o) {
    return o ? o->GetComponent<eng::Image>() : nullptr;
}

void ShowPanel(const ObjectRef& panel, bool shown) {
    if (eng::SceneObject* p = panel.Get()) p->SetShown(shown);
}

// A total already above the limit is brought down to it, even when nothing is added.
int AddLimited(int total, int add, int limit) {
    return std::min(total + add, limit);
}

}  // namespace

// Reads the accepted mission from fields 2 to 5 of its record. "a;b;1;20;0;500" means item kind 1,
// 20 pickups to collect, and a reward of kind 0, which is coins, worth 500. Progress starts at 0
// with each reset. Without an accepted mission the old values stay, and CollectItemMissions
// ignores pickups then.
void Modules::ResetMissions() {
    if (dataMissionsUse.empty()) return;
    StringList f = Split(dataMissionsUse, ';');
    // Added fields are empty strings, which IntParseFast reads as 0. Taking the larger size keeps
    // a longer record whole.
    f.resize(std::max(f.size(), kMissionFields));
    indexItemMissions = IntParseFast(f[2]);
    totalItemMissions = IntParseFast(f[3]);
    indexBonusMissions = IntParseFast(f[4]);
    totalBonusMissions = IntParseFast(f[5]);
    runItemMissions = 0;
}

// Takes the letters from field 2, the reward kind from field 3 and the reward range from field 4,
// written as "low,high". Letters collected so far are dropped, so progress starts again with each
// reset.
void Modules::ResetChallenge() {
    if (dataChallengeUse.empty()) return;
    StringList f = Split(dataChallengeUse, ';');
    f.resize(std::max(f.size(), kChallengeFields));
    listTextRequire = ChallengeRecord::Letters(f[2]);
    listTextColect.clear();
    indexBonusChallenge = IntParseFast(f[3]);
    StringList range = Split(f[4], ',');
    range.resize(std::max<size_t>(range.size(), 2));
    const int lowest = IntParseFast(range[0]), pastHighest = IntParseFast(range[1]);
    // The amount is drawn once per accepted challenge and kept, so it does not change from
    // run to run; a save from before it was kept (or one outside the range) draws again.
    const int kept = IntParseFast(dataBonusChallenge);
    // With "3,6" a kept 5 is used again, while a kept 6 is drawn anew because the top is
    // exclusive. For "3,3" no number lies below the top, so only the lower end is checked. The
    // test for empty text is needed because it parses as 0, which could fit a range.
    if (!dataBonusChallenge.empty() && kept >= lowest && (kept < pastHighest || lowest >= pastHighest)) {
        totalBonusChallenge = kept;
        return;
    }
    totalBonusChallenge = eng::Random::Range(lowest, pastHighest);
    dataBonusChallenge = std::to_string(totalBonusChallenge);
    SaveBonusChallenge();
}

// Must run when a challenge ends, or the next one would reuse this amount whenever it fits the new
// range.
void Modules::ForgetBonusChallenge() {
    dataBonusChallenge.clear();
    SaveBonusChallenge();
}

// Fills the panel without showing it, which is left to the caller. A mission kind outside the list
// clears the icon.
void Modules::UpdateValueMissions() {
    eng::SceneObject* panel = panelMissions.Get();
    if (!panel) return;
    if (eng::Image* icon = ImageOf(panel->FindChild("IconMissions"))) {
        const ListMissionsClass* kind = At(listMissions, indexItemMissions);
        icon->sprite = kind ? kind->icon : nullptr;
    }
    if (eng::Text* text = TextOf(panel->FindChild("TextMissions/TextMissions")))
        text->text = std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions);
}

// Rebuilds the row of letters. The child "Text" survives as the template and serves as the first
// letter; the other children are destroyed and cloned afresh from it.
void Modules::UpdateValueChallenge() {
    eng::SceneObject* panel = panelChallenge.Get();
    eng::SceneObject* content = panel ? panel->FindChild("Content") : nullptr;
    if (!content) return;
    eng::SceneObject* templ = content->FindChild("Text");
    for (eng::SceneObject* child : content->Children())
        if (child != templ) child->GetWorld().Destroy(child);
    if (!templ) return;
    for (size_t i = 0; i < listTextRequire.size(); ++i) {
        eng::SceneObject* letter = i == 0 ? templ : templ->GetWorld().Clone(*templ, content, false);
        if (eng::Text* text = TextOf(letter)) {
            text->text = listTextRequire[i];
            // Position alone decides the colour, which works because CollectItemChallenge accepts
            // letters strictly in order. With five letters and two collected, 0 and 1 are bright
            // and 2 to 4 dark.
            text->color = i < listTextColect.size() ? kLetterCollected : kLetterMissing;
        }
    }
}

// Credits and saves the reward, then shows it. The kind indexes both the switch and listIconBonus,
// so the order of the icons must match the cases. An empty title hides the title line.
void Modules::BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus, eng::Vec3) {
    eng::SceneObject* panel = panelBonus.Get();
    eng::SceneObject* group = panel ? panel->Child(1) : nullptr;
    if (panel) panel->SetShown(true);
    eng::SceneObject* titleLine = group ? group->Child(2) : nullptr;
    if (titleLine) {
        titleLine->SetShown(!title.empty());
        if (eng::Text* text = TextOf(titleLine); text && !title.empty()) text->text = std::string(title);
    }

    int amount = valueBonus;
    switch (indexBonus) {
        case 0:  // coins, in whole hundreds
            // Less than 100 counts as 100. Halves go to the even neighbour under the default
            // rounding: 250 becomes 2.5, then 2, and pays 200, while 350 pays 400. The panel shows
            // the rounded amount.
            amount =
                static_cast<int>(std::nearbyint(static_cast<float>(std::max(valueBonus, 100)) / 100.0f)) *
                100;
            totalCoin += amount;
            SaveCoin();
            break;
        case 1:
            totalKey += amount;
            SaveKey();
            break;
        case 2:
            totalSkis = AddLimited(totalSkis, amount, maxHoverboard);
            SaveSkis();
            break;
        case 3:
            totalHeadStart = AddLimited(totalHeadStart, amount, maxHeadstart);
            SaveHeadStart();
            RebuildButtonItemBuys();
            break;
        case 4:
            totalScoreBooster = AddLimited(totalScoreBooster, amount, maxScorebooster);
            SaveScoreBooster();
            RebuildButtonItemBuys();
            break;
        default:
            break;
    }
    // Placed after the switch, so a missing panel costs the player only the display and not the
    // reward.
    if (!group) return;
    if (eng::Image* image = ImageOf(group->Child(0))) {
        const SpritePtr* icon = At(listIconBonus, indexBonus);
        image->sprite = icon ? *icon : nullptr;
    }
    if (eng::Text* text = TextOf(group->Child(1))) {
        std::string shown = "x";
        shown += std::to_string(amount);
        text->text = std::move(shown);
    }
}

void Modules::CollectItemMissions() {
    // Only an accepted mission counts: a leftover item after a cancel pays nothing.
    if (dataMissionsUse.empty()) return;
    runItemMissions += 1;
    // With a target of 20, pickups 1 to 19 only refresh the panel and the 20th pays. Emptying the
    // record afterwards makes further pickups return at the top, so the reward is paid once.
    if (runItemMissions != totalItemMissions) {
        UpdateValueMissions();
        ShowPanel(panelMissions, true);
        return;
    }
    newMissions = false;
    // The finished record is copied and saved as the old one before the current one is emptied.
    dataMissionsOld = dataMissionsUse;
    SaveDataMissionsOld();
    dataMissionsUse.clear();
    SaveDataMissions();
    ShowPanel(panelMissions, false);
    BonusMissionsChallenge(indexBonusMissions, "", totalBonusMissions);
}

// indexText must equal the number of letters already held, so the word fills from left to right:
// after two letters only index 2 is accepted. The check goes by position and not by the letter's
// text.
void Modules::CollectItemChallenge(std::string_view valueText, int indexText) {
    if (dataChallengeUse.empty()) return;
    // A letter placed before another copy of it was taken is stale.
    if (indexText < 0 || static_cast<size_t>(indexText) != listTextColect.size()) return;
    listTextColect.emplace_back(valueText);
    if (listTextColect.size() < listTextRequire.size()) {
        UpdateValueChallenge();
        ShowPanel(panelChallenge, true);
        return;
    }
    newChallenge = false;
    dataChallengeOld = dataChallengeUse;
    SaveDataChallengeOld();
    dataChallengeUse.clear();
    SaveDataChallenge();
    // Clears only the stored text; totalBonusChallenge keeps the drawn amount, which is paid two
    // lines further down.
    ForgetBonusChallenge();
    ShowPanel(panelChallenge, false);
    BonusMissionsChallenge(indexBonusChallenge, "", totalBonusChallenge);
}

}  // namespace zd
