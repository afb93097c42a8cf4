#pragma once
// The start-up scene's conductor: it creates the preference keys the game reads before anyone
// reads them, asks for consent on the first launch, starts advertising with the answer, and
// releases the main scene once the loading bar has filled. The scene builder hands it how the
// main scene is prepared (`loadScene`, at the start) and put in place (`activateScene`).

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace zd {

class preloadingscene : public eng::Behaviour<preloadingscene> {
public:
    std::string SceneToLoad = "MainScene";
    bool can_show_direct_rate_us = false;
    bool can_ignour_country = false;
    bool doNotAlterDateChecker = false;
    ObjectRef ads_obj;
    ObjectRef loading_panel;
    ObjectRef dialog;
    ObjectRef date_checker;
    static inline bool ignore_country = false;

    std::function<void()> loadScene;
    std::function<void()> activateScene;

    // The preference keys with their first values, created when absent.
    static void CreateMissingKeys(bool canShowDirectRateUs);

    void yes_consent(int answer);
    void now_start();
    bool Activated() const { return activated_; }
    bool ConsentTaken() const { return consentTaken_; }

    void OnCreate() override;
    void OnStart() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    void TakeConsent();
    bool consentTaken_ = false;
    bool activated_ = false;
};

}  // namespace zd
