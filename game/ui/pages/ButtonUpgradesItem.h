#pragma once
// The buy button of an upgrade row: one more level for the price of the next level, saved
// with the coins it cost; the row (its UpgradesController, on the button's grandparent) then
// shows the next cost. At the top level a press does nothing.

#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace zd {

class ButtonUpgradesItem : public eng::Behaviour<ButtonUpgradesItem> {
public:
    int codeItem = 0;
    ObjectRef progressBox;  // the level bar
    TextRef textCost;
    TextRef textNote;
    TextRef textCoin;
    eng::Color colorError{1, 0, 0, 1};
    eng::Color originColorNote{1, 1, 1, 1};
    ObjectRef NecPanel;

    void OnStart() override;
    void ButtonClick();
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void ShowError(const std::string& text);
    void ReturnValueTotal();
};

}  // namespace zd
