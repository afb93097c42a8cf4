#include "game/state/EffectUpScore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Text.h"

namespace zd {
namespace {

eng::Color Add(const eng::Color& a, const eng::Color& b, float sign) {
    return {a.r + sign * b.r, a.g + sign * b.g, a.b + sign * b.b, a.a + sign * b.a};
}

std::string Rounded(float v) {
    return std::to_string(static_cast<long long>(std::nearbyint(v)));
}

}  // namespace

void EffectUpScore::OnStart() {
    ReadText();
}

// The text's own look is read once; a page may start the effect before this component's
// first step, so the first StartEffect reads it too.
void EffectUpScore::ReadText() {
    if (textRead_) return;
    textRead_ = true;
    timeHalfEffect = timeEffect / 2;
    myText = GetComponent<eng::Text>();
    if (!myText) return;
    oldColor = myText->color;
    oldSize = static_cast<float>(myText->fontSize);
}

void EffectUpScore::StartEffect(float score) {
    ReadText();
    // A count shorter than two steps has no halves to divide by; it still runs its steps.
    float half = static_cast<float>(std::max(timeHalfEffect, 1));
    scoreNew = score;
    stepScore = score / static_cast<float>(std::max(timeEffect, 1));
    stepColor = {(colorEffect.r - oldColor.r) / half, (colorEffect.g - oldColor.g) / half,
                 (colorEffect.b - oldColor.b) / half, (colorEffect.a - oldColor.a) / half};
    stepSize = static_cast<float>(addSizeFont) / half;
    scoreRun = 0;
    runTime = 0;
    mesEffect = true;
    runUp = true;
}

void EffectUpScore::OnPhysicsStep() {
    if (!mesEffect) return;
    eng::Text* text = myText.Get();
    scoreRun += stepScore;
    if (text) text->text = Rounded(scoreRun);
    if (runTime < timeHalfEffect) {
        ++runTime;
        if (!text) return;
        float sign = runUp ? 1.0f : -1.0f;
        text->color = Add(text->color, stepColor, sign);
        text->fontSize =
            static_cast<int>(std::nearbyint(static_cast<float>(text->fontSize) + sign * stepSize));
        return;
    }
    if (runUp) {
        runUp = false;
        runTime = 0;
        return;
    }
    mesEffect = false;
    if (!text) return;
    text->text = Rounded(scoreNew);
    text->color = oldColor;
    text->fontSize = static_cast<int>(std::nearbyint(oldSize));
}

}  // namespace zd
