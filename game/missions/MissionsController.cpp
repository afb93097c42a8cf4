/*
 * Gives the shared record dialog what is particular to missions: its stored values and texts, the
 * check of a record, and the icons and numbers it shows. RecordDialog decides when each override
 * is called. Both the check and the display parse the text anew against the current listMissions,
 * so nothing parsed is kept between them.
 */
#include "game/missions/MissionsController.h"

#include "engine/ui/Image.h"
#include "game/missions/MissionRecord.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

const RecordDialog::Kind& MissionsController::GetKind() const {
    // Filled by position, so the entries must keep the order of the members of Kind.
    static const Kind kind{"MissionsController",
                           "MissionsJexo",
                           &Modules::linkGetMissions,
                           &Modules::dataMissionsUse,
                           &Modules::dataMissionsNew,
                           &Modules::dataMissionsOld,
                           &Modules::newMissions,
                           &Modules::autoGetMissions,
                           &Modules::SaveDataMissions,
                           &Modules::ResetMissions,
                           &AllLanguages::menuMissions,
                           &AllLanguages::menuTitleMissions,
                           &AllLanguages::menuNoteMissions,
                           &AllLanguages::menuNoMissions};
    return kind;
}

// The number of items in listMissions is the limit for the item kind, so the same text can pass
// with one list and fail with a shorter one.
bool MissionsController::Takes(std::string_view record) const {
    return MissionRecord::Parse(record, Modules::listMissions.size()).has_value();
}

void MissionsController::SetValueContent(std::string_view record) {
    // An accepted record from an older save may not parse: it shows blank, not wrong.
    const auto mission = MissionRecord::Parse(record, Modules::listMissions.size());
    // Parse has checked itemKind against this same list, so the index is in range.
    if (eng::Image* icon = iconRequire.Get())
        icon->sprite = mission ? Modules::listMissions[static_cast<size_t>(mission->itemKind)].icon : nullptr;
    pages::SetText(numRequire, mission ? "x" + std::to_string(mission->count) : "");
    if (eng::Image* icon = iconResult.Get()) {
        // Without a mission, reward is set to the list's size, which fails the test below and
        // clears the icon. The same test covers a list with fewer icons than there are reward
        // kinds.
        const size_t reward =
            mission ? static_cast<size_t>(mission->rewardKind) : Modules::listIconBonus.size();
        icon->sprite = reward < Modules::listIconBonus.size() ? Modules::listIconBonus[reward] : nullptr;
    }
    pages::SetText(numResult, mission ? "x" + std::to_string(mission->amount) : "");
}

}  // namespace zd
