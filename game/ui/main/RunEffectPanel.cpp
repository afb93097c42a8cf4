/*
 * Opens a panel by trigger and sets its timed removal in the same step; with startOpen false
 * neither happens, and CallClose only plays the closing animation.
 */
#include "game/ui/main/RunEffectPanel.h"

#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"

namespace zd {

void RunEffectPanel::OnStart() {
    if (!startOpen) return;
    if (auto* machine = GetComponent<eng::StateMachine>()) machine->SetTrigger("TriOpen");
    GetWorld().Destroy(&Object(), timeRun);
}

void RunEffectPanel::CallClose() {
    if (auto* machine = GetComponent<eng::StateMachine>()) machine->SetTrigger("TriClose");
}

bool RunEffectPanel::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name != "CallClose") return false;
    CallClose();
    return true;
}

}  // namespace zd
