/*
 * Answers the dialog's events by name. CloseBox starts the closing, and DeactiveBox does the
 * hiding once the animation calls it.
 */
#include "game/ui/pages/DeactiveMessageBox.h"

#include "game/state/Modules.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

void DeactiveMessageBox::DeactiveBox() {
    Object().SetShown(false);
}

void DeactiveMessageBox::PlayAudioShow() {
    Modules::PlayAudioClipFree(Modules::audioShowMessage);
}

void DeactiveMessageBox::CloseBox() {
    pages::ButtonSound();
    pages::CloseDialog(Object());
}

bool DeactiveMessageBox::OnMessage(std::string_view name, const eng::MessageValue&) {
    // The strings are what the animations and buttons send; a method may be renamed, its string
    // not without changing the senders.
    static constexpr pages::Operation<DeactiveMessageBox> kOps[] = {
        {"DeactiveBox", &DeactiveMessageBox::DeactiveBox},
        {"PlayAudioShow", &DeactiveMessageBox::PlayAudioShow},
        {"CloseBox", &DeactiveMessageBox::CloseBox},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
