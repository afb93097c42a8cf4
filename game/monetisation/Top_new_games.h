#pragma once
// The "new games" button: opens one of the catalogue's top-new-games store pages, drawn among
// the links the catalogue has (never an empty slot, never the running game); with none it
// opens the publisher's page of games instead. Hidden without internet.

#include "engine/core/Component.h"

namespace zd {

class Top_new_games : public eng::Behaviour<Top_new_games> {
public:
    void open_top_new_game();

    void OnStart() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
