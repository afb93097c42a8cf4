/*
 * Gives the shared record dialog what is particular to challenges: its stored values and texts,
 * the test a record must pass, and the way it is shown. RecordDialog drives the flow and calls
 * these overrides when a record arrives, is displayed, or is accepted or cancelled.
 */
#include "game/missions/ChallengeController.h"

#include "game/missions/ChallengeRecord.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

const RecordDialog::Kind& ChallengeController::GetKind() const {
    // Filled by position, so the entries must keep the order of the members of Kind. They are
    // pointers, so the shared code works on the current values in Modules.
    static const Kind kind{"ChallengeController",
                           "ChallengeJexo",
                           &Modules::linkGetChallenge,
                           &Modules::dataChallengeUse,
                           &Modules::dataChallengeNew,
                           &Modules::dataChallengeOld,
                           &Modules::newChallenge,
                           &Modules::autoGetChallenge,
                           &Modules::SaveDataChallenge,
                           &Modules::ResetChallenge,
                           &AllLanguages::menuChallenge,
                           &AllLanguages::menuTitleChallenge,
                           &AllLanguages::menuNoteChallenge,
                           &AllLanguages::menuNoChallenge};
    return kind;
}

bool ChallengeController::Takes(std::string_view record) const {
    return ChallengeRecord::Parse(record, Modules::listChallenge).has_value();
}

void ChallengeController::SetValueContent(std::string_view record) {
    // The word is field 2 as it stands.
    size_t from = 0;
    // Each pass moves past one separator. In "7;x;CAT;0;1,5" from goes 0, 2, 4, and the word runs
    // from 4 up to the separator at 7. A record with fewer than two separators shows blank.
    for (int field = 0; field < 2 && from != std::string_view::npos; ++field) {
        from = record.find(';', from);
        if (from != std::string_view::npos) ++from;
    }
    std::string word;
    if (from != std::string_view::npos)
        word = std::string(record.substr(from, record.find(';', from) - from));
    pages::SetText(textValueText, word);
}

void ChallengeController::AcceptedChanged() {
    Modules::ForgetBonusChallenge();
}

}  // namespace zd
