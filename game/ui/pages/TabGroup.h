#pragma once
// A row of tab buttons that shows which one is chosen: the chosen tab keeps its full colour
// and stands out, the others are dimmed. A tab's button sends "TabGroup.Select" with its index
// (the tab buttons' own operations do what the tab means).

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"

namespace eng {
class SceneObject;
}

namespace zd {

class TabGroup : public eng::Behaviour<TabGroup> {
public:
    std::vector<eng::Ref<eng::SceneObject>> tabs;
    int selected = 0;
    eng::Color chosenColor{1, 1, 1, 1};
    eng::Color otherColor{0.55f, 0.6f, 0.7f, 0.8f};

    void OnShow() override;
    void OnStart() override;
    void Select(int index);
    int Selected() const { return selected; }
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void Refresh();
};

}  // namespace zd
