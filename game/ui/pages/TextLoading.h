#pragma once
// A "loading" word with one, two, three dots and none again, once a second, on the text it
// sits on.

#include <string>

#include "engine/core/Component.h"

namespace zd {

class TextLoading : public eng::Behaviour<TextLoading> {
public:
    static constexpr float kFirstTick = 0.25f;
    static constexpr float kTick = 1.0f;

    std::string textLoading;  // the word, in the current language
    int countDot = 0;

    // Starts over from the bare word.
    void CallStart();
    void UpdateText();

    // "CallStart".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
