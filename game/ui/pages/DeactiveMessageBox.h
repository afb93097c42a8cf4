#pragma once
// Hooks a dialog's animations call by event: the end of the close animation hides the
// dialog, the start of the open animation plays the dialog sound. A close button that no
// controller of the dialog takes closes it here.

#include "engine/core/Component.h"

namespace zd {

class DeactiveMessageBox : public eng::Behaviour<DeactiveMessageBox> {
public:
    void DeactiveBox();
    void PlayAudioShow();
    // Plays the closing (which hides the dialog at its end).
    void CloseBox();

    // "DeactiveBox", "PlayAudioShow", "CloseBox".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
