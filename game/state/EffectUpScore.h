#pragma once
// Makes a number on a page count up to its value: over timeEffect physics steps the text runs
// from 0 while it swells toward colorEffect and addSizeFont points larger, then shrinks back;
// the last step shows the exact value in the text's own colour and size. The whole effect
// takes 2 * (timeEffect / 2) + 2 steps.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace zd {

class EffectUpScore : public eng::Behaviour<EffectUpScore> {
public:
    int timeEffect = 10;
    int runTime = 0;
    int timeHalfEffect = 5;
    eng::Color colorEffect{1.0f, 0.92f, 0.016f, 1.0f};
    int addSizeFont = 5;
    eng::Ref<eng::Text> myText;
    bool mesEffect = false;
    eng::Color oldColor{1, 1, 1, 1};
    float oldSize = 20;
    float stepScore = 0;
    eng::Color stepColor{1, 1, 1, 1};
    float stepSize = 0;
    bool runUp = true;
    float scoreNew = 0;
    float scoreRun = 0;

    // Starts (or restarts from 0) the count toward score.
    void StartEffect(float score);

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void ReadText();
    bool textRead_ = false;
};

}  // namespace zd
