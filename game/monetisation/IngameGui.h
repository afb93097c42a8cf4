#pragma once
// The main interface's advertising side, on the object tagged "ingamegui". The end of a run and
// the pause button ask it by message for a full-screen advertisement ("show_ads") and for the
// banner ("Show_Banner", "Hide_Banner", which start and stop the rotating banner of the
// publisher's other games). A completed double-coins video pays through
// reward_video_add_coins.

#include "engine/core/Component.h"
#include "game/state/LevelStartCount.h"
#include "game/state/Modules.h"

namespace zd {

class IngameGui : public eng::Behaviour<IngameGui> {
public:
    // The number of the next level start to report; shared by every copy of the interface.
    static inline int& level_start_count = LevelStartCount::value;

    ObjectRef doubled_panel;               // shown once the coins are doubled
    TextRef double_coins_text;             // the doubled amount
    TextRef game_end_total_coins;          // the run's coins on the results page
    TextRef HeaderCoinText_LevelComplete;  // the coins owned

    // While one lives, "show_ads" shows nothing: a pause the game makes itself because the
    // window lost its focus is no moment for an advertisement.
    class FocusLossPause {
    public:
        FocusLossPause() { ++depth_; }
        ~FocusLossPause() { --depth_; }
        FocusLossPause(const FocusLossPause&) = delete;
        FocusLossPause& operator=(const FocusLossPause&) = delete;
        static bool Active() { return depth_ > 0; }

    private:
        static inline int depth_ = 0;
    };

    void show_ads();

    // Rating: the main menu's and the results page's rating panel ("rate us?") and question
    // panel ("do you like the game?").
    ObjectRef rate_panel_main, rate_question_main, rate_panel_ingame, rate_question_ingame;
    // The first back press of a launch asks the question once; false until then.
    static inline bool exitAsked = false;
    void RateUsBtnPressedInGame();
    void RateUsBtnPressed_MainMenu();
    void CloseBtnRateUsPressedInGame();
    // Closes the main menu's rating panel (it used to quit the game).
    void CloseBtnRateUsPressed_MainMenu();
    // Back on the main menu: closes a rating prompt that is up; else the question the first
    // time while unasked, the rating panel while the player liked the game, else the game ends.
    void exit_rate();
    void yes_or_no(int answer);
    void Privacy_PolicyCLicked();
    void more_game_pressed();
    void more_game_pressed_1();
    // Opens a store or policy page in the browser: http and https only.
    static void OpenLink(const std::string& link);
    // The player picked a language (its code, "ja"): both language layers take it.
    void language_selection_panel(const std::string& code);
    void language_change();
    // The CLOSE of the panel opened from the menu: the language stays as it is.
    void close_language_panel();
    // Shares the game through the Share component on this object (the clipboard on the desktop).
    void simple_share();
    ObjectRef language_panel;        // the first launch's language choice
    ObjectRef language_panel_close;  // shown only when the menu opened the panel
    ObjectRef main_menu;
    // The first launch's panel shows only when the game came through the start-up scene
    // (tests and tools that build the main scene alone start on the menu).
    static inline bool firstLaunchPanel = false;
    ObjectRef banner_script;  // the object with custom_banner_timer; looked up by tag when not set
    void Show_Banner();
    void Hide_Banner();
    // Credits the run's coins a second time. Only after a run has ended, and once per run:
    // false (nothing paid) otherwise.
    bool reward_video_add_coins();
    // A run has ended whose coins were not doubled yet.
    static bool CanDoubleCoins();
    // The run whose coins were doubled last (the "level_number" it ended as); -1 for none.
    static inline int doubledLevel = -1;

    void OnStart() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;
};

}  // namespace zd
