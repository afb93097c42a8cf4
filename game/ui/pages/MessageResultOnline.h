#pragma once
// The result of an online race; acknowledging it goes back to the menu with the run's coins
// and a new best score kept.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class MessageResultOnline : public eng::Behaviour<MessageResultOnline> {
public:
    TextRef textButOkay;
    // The player's score and the opponent's, a line each.
    TextRef textScores;

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonOkayClick();

    // "ShowMessageBox", "UpdateLanguages", "ButtonOkayClick".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
