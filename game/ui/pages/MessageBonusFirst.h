#pragma once
// The one-time gift after the player's very first run (shown by Modules::ShowBonusFirst,
// which has already paid it); closing it goes on to the run's end pages.

#include "engine/core/Component.h"

namespace zd {

class MessageBonusFirst : public eng::Behaviour<MessageBonusFirst> {
public:
    void ButtonCloseBox();

    // "ButtonCloseBox".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
