#pragma once
// Small builders for interface scenes in tests: a canvas, boxes placed by their centre from
// the parent's bottom-left corner, and a component that records the messages it receives.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace uitest {

using namespace eng;

class Receiver : public Behaviour<Receiver> {
public:
    std::vector<std::string> got;
    std::vector<MessageValue> values;
    bool OnMessage(std::string_view name, const MessageValue& v) override {
        got.emplace_back(name);
        values.push_back(v);
        return true;
    }
};

inline SceneObject* MakeCanvas(World& w, const std::string& name = "Canvas", int sortOrder = 0) {
    SceneObject* o = w.CreateObject(name);
    o->AddConfigured<Canvas>([&](Canvas& c) { c.sortOrder = sortOrder; });
    return o;
}

// A rect anchored at the parent's bottom-left, centred at `centre`.
inline SceneObject* MakeBox(World& w, SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    SceneObject* o = w.CreateObject(name, parent);
    o->AddConfigured<UiRect>([&](UiRect& r) {
        r.anchorMin = r.anchorMax = Vec2{0};
        r.anchoredPosition = centre;
        r.sizeDelta = size;
    });
    return o;
}

inline Button* MakeButton(World& w, SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    SceneObject* o = MakeBox(w, parent, name, centre, size);
    o->AddComponent<Image>();
    return o->AddComponent<Button>();
}

}  // namespace uitest
