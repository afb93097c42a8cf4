#pragma once
// The results page. Right after a run it presents the run's score and coins and offers to
// double the coins; opened from a menu (as the ranking page) it presents the player's best
// score and total coins. Both show the keys and coins owned, the chosen character, the
// leaderboard tabs, and may ask the player to rate the game.
//
// The leaderboard lists come from the score server (PageAchievementOnline.cpp): each opening
// posts the player's record when it changed and fetches the lists not fetched lately; until a
// list exists its tab shows a loading indicator, and "offline" when the server cannot be
// reached.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/state/Modules.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace zd {

class PageAchievement : public eng::Behaviour<PageAchievement> {
public:
    static constexpr float kBlinkSeconds = 0.5f;
    // The rating prompt comes at this opening of the page at the earliest, then every this
    // many openings.
    static constexpr int kRateUsEvery = 4;
    // A list fetched this recently is not fetched again at an opening (its panel stays).
    static constexpr double kListRefreshSeconds = 30;
    // Avatars are shown at most this many pixels wide and high.
    static constexpr int kAvatarSide = 128;
    // Follows the name of a record whose run the server replayed (a check mark).
    static constexpr const char* kVerifiedTick = " \u2713";

    TextRef textKey, textCoin;            // keys and coins owned
    TextRef textHighScore, textHighCoin;  // score and coins presented, counting up
    TextRef fbScore;                      // the best score
    eng::Vec3 pointShowHero{0.0f};
    eng::Vec3 scaleShowHero{1.0f};
    eng::Ref<eng::Button> doubleCoin;  // its image and its child label blink
    ObjectRef watchAgain;              // plays the last run again
    eng::Color colorBlinkCoinA{1, 1, 1, 1}, colorBlinkCoinB{0, 1, 0, 1};
    eng::Color colorBlinkTextA{0, 0, 0, 1}, colorBlinkTextB{1, 1, 1, 1};
    ObjectRef listTempCountry, listTempWorld, listTempMultiplayer;
    ObjectRef parentListFriend, parentListCountry, parentListWorld, parentListMultiplayer;
    eng::Vec3 pointListCountry{0.0f}, pointListWorld{0.0f}, pointListMultiplayer{0.0f};
    ObjectRef panelLoadingC, panelLoadingB, panelLoadingD;  // country, world, multiplayer
    ObjectRef RateUsCheckPanel;                             // "do you like the game?"
    ObjectRef RateUSPanel;                                  // the invitation to rate

    void CallStart();
    void DoubleCoins();
    void WatchAgain();
    void ButtonTopCountryClick();
    void ButtonTopWorldClick();
    void ButtonTopMultiplayerClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonShopClick();
    void ChangeAllLanguage() {}

    eng::SceneObject* Preview() const { return mainCharacter.Get(); }

    // --- Score server. Each routine makes one exchange; CallStart starts them (StartOnline).
    eng::Routine PostScore();
    eng::Routine GetScore();
    eng::Routine GetScoreCountry();
    eng::Routine GetDataMultiplayer();
    // Posts the record when a post is due, then fetches the lists not fetched lately.
    void StartOnline();
    // The record changed since the last stored post (or no post was stored yet).
    bool PostDue() const;
    bool StatusPost() const { return statusPost; }
    // The built list panels (nullptr until a list arrived), for the boards' readers.
    eng::SceneObject* PanelTopWorld() const { return panelTopWorld.Get(); }
    eng::SceneObject* PanelTopCountry() const { return panelTopCountry.Get(); }
    eng::SceneObject* PanelTopMultiplayer() const { return panelTopMultiplayer.Get(); }

    void OnHide() override;
    // The operations above by name.
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    enum Board { kCountry, kWorld, kMultiplayer, kBoardCount };
    struct BoardFields;
    BoardFields Fields(Board board);
    eng::Routine GetList(Board board);
    eng::Routine Online();
    void BuildList(Board board, const std::string& answer);
    void ShowOffline(Board board);
    eng::Routine LoadImage(Board board, std::string url, size_t index, eng::Ref<eng::Image> avatar);
    eng::Routine LoadImageWorld(std::string url, size_t index, eng::Ref<eng::Image> avatar);
    eng::Routine LoadImageCountry(std::string url, size_t index, eng::Ref<eng::Image> avatar);
    eng::Routine LoadImageMultiplayer(std::string url, size_t index, eng::Ref<eng::Image> avatar);

    void CheckToShow_RateUs();
    void check_is_heyzap_avail();
    void BlinkDoubleCoin();
    void SetDoubleCoinLook(eng::Color image, eng::Color label);
    void ShowPreview(bool afterRun);
    void ShowLoading(const ObjectRef& list, const ObjectRef& loading);
    void ShowOnlyList(const ObjectRef& shown);

    ObjectRef panelTopCountry, panelTopWorld, panelTopMultiplayer;  // lists built so far
    ObjectRef mainCharacter;                                        // the character preview
    std::vector<SpritePtr> listAvatarCountry, listAvatarWorld, listAvatarMultiPlayer;
    bool statusPost = false;
    float postedScore = -1;  // the best score the server last stored
    bool onlineRunning = false;
    std::array<double, kBoardCount> fetchedAt{-1e18, -1e18, -1e18};  // UTC seconds
};

}  // namespace zd
