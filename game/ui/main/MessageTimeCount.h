#pragma once
// The resume countdown after the pause dialog: it shows "Resume in" and a counting effect
// that steps "3", "2", "1" in real time while the game's clock stands, and the step that
// reaches 0 sets the clock going again.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class MessageTimeCount : public eng::Behaviour<MessageTimeCount> {
public:
    ObjectRef effectTimeShow;  // template of the counting effect, given before each start
    eng::Vec3 pointShow{0.0f, -35.0f, 0.0f};
    int numberBegin = 3;
    TextRef textStartIn;

    void StartCount();
    // Ends a countdown under way without starting the clock (the clock stays as it stands).
    // False when none was running.
    bool StopCount();

    // "StartCount".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
