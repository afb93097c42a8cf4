#pragma once
// The offer to revive after all when the keys were short: it shows what the revive costs and
// what the player has, revives or ends the run.

#include "engine/core/Component.h"

namespace zd {

class MessageBuyKeys : public eng::Behaviour<MessageBuyKeys> {
public:
    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();

    // "StartShowMessage", "ButtonApply", "ButtonCancel".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
