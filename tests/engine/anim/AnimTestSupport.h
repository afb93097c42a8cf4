#pragma once
// Small fixtures shared by the animation tests: a component that records the messages its
// object receives, and clip builders.

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace animtest {

class MessageLog : public eng::Behaviour<MessageLog> {
public:
    std::vector<std::string>* out = nullptr;
    // Messages that hide the object, as a dialog's close animation does.
    std::string hideOn;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override {
        std::string line(name);
        if (auto* i = std::get_if<int>(&value)) line += "=" + std::to_string(*i);
        if (out) out->push_back(line);
        if (!hideOn.empty() && name == hideOn) Object().SetShown(false);
        return true;
    }
};

inline std::shared_ptr<eng::AnimationClip> ClipWithEvents(std::string name, float length, eng::WrapMode wrap,
                                                          std::vector<std::pair<float, std::string>> events) {
    auto clip = eng::MakeClip(std::move(name), length, wrap);
    for (auto& [t, msg] : events)
        clip->events.push_back({t, msg, {}});
    return clip;
}

}  // namespace animtest
