#pragma once
// The new-best page after a run: the chosen character runs into view while the new best
// score counts up; a tap goes on to the mystery boxes of the run, or to the results.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/state/Modules.h"

namespace zd {

class PageHighScore : public eng::Behaviour<PageHighScore> {
public:
    TextRef textHighScore;  // counts up (EffectUpScore)
    eng::Vec3 pointBeginHero{0.0f};
    eng::Vec3 angleBeginHero{0.0f};  // Euler degrees
    eng::Vec3 pointShowHero{0.0f};
    TextRef textTitleHighScore, textTapToContinue;

    void CallStart();
    void TapToContinue();
    void ChangeAllLanguage() {}

    eng::SceneObject* Hero() const { return myHero.Get(); }

    void OnFrame() override;
    // "CallStart", "TapToContinue", "ChangeAllLanguage".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void MovePageOver();
    void RemoveHero();

    float speedMove = 3;  // run-in speed, units per second
    ObjectRef myHero;
};

}  // namespace zd
