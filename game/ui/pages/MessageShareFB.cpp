/*
 * Fills the share dialog's texts and opens or closes it in answer to named messages.
 */
#include "game/ui/pages/MessageShareFB.h"

#include "engine/core/SceneObject.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"

namespace zd {

// The contents are refreshed before the dialog is shown, so it does not appear with the previous
// outcome.
void MessageShareFB::ShowShareBox() {
    pages::ButtonSound();
    StartShowMessage();
    Object().SetShown(true);
    pages::Trigger(&Object(), "TriOpen");
}

void MessageShareFB::StartShowMessage() {
    // Only the children are hidden; shareResult keeps its own state, so showing one child is
    // enough to present a new outcome.
    if (eng::SceneObject* result = shareResult.Get()) {
        for (eng::SceneObject* child : result->Children())
            child->SetShown(false);
    }
    pages::SetText(textTitle, LocalText(AllLanguages::menuShare));
    pages::SetText(textNote, LocalText(AllLanguages::menuNoteShare));
    pages::SetText(textButton, LocalText(AllLanguages::menuButtonShare));
}

void MessageShareFB::ButtonCloseClick() {
    pages::CloseDialog(Object());
    pages::ButtonSound();
}

bool MessageShareFB::OnMessage(std::string_view name, const eng::MessageValue&) {
    // These names are what senders must use; renaming one cuts off its button.
    static constexpr pages::Operation<MessageShareFB> kOps[] = {
        {"ShowShareBox", &MessageShareFB::ShowShareBox},
        {"StartShowMessage", &MessageShareFB::StartShowMessage},
        {"ButtonCloseClick", &MessageShareFB::ButtonCloseClick},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
