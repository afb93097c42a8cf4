#pragma once
// The line that tells the player their progress is not being saved (a full disk, a file held
// by another program, a folder that cannot be written): shown while saves fail, hidden again
// once a save goes through.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SceneObject;
}

namespace zd {

class SaveNotice : public eng::Behaviour<SaveNotice> {
public:
    eng::Ref<eng::SceneObject> notice;  // the text's object, shown and hidden here

    void OnStart() override;
    void OnFrame() override;

private:
    void Follow();
};

}  // namespace zd
