#pragma once
// The find-opponents dialog of the ONLINE button: it fetches players' records from the score
// server (the player's country when the settings say Country; the world when the country has
// nobody else), picks one near the player's best score and offers a race against it.
//
// The desktop has no friends list: with Friend chosen in the settings the dialog says so and
// looks among the players of the country.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/state/Modules.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/ScoreRecords.h"

namespace eng {
class Image;
}

namespace zd {

class MessageFindOpponents : public eng::Behaviour<MessageFindOpponents> {
public:
    // The opponent is drawn among this many records nearest to the player's best score.
    static constexpr int kNearest = 3;

    TextRef textTitle, textNote, textButton;
    ObjectRef buttonRace;  // the action button, shown once an opponent is found
    eng::Ref<eng::Image> avatarOpponent;

    // Opens the dialog and starts looking.
    void ShowMessageBox();
    // RACE: the run against the opponent found.
    void ButtonFindClick();
    void ButtonCloseClick();

    // The record to race among `records`: one of the kNearest nearest to `best` (a seeded
    // draw), never the player's own name; none when no other player is there.
    static std::optional<ScoreRecord> Pick(const std::vector<ScoreRecord>& records, float best,
                                           const std::string& ownName);
    const std::optional<PageMainGame::RaceOpponent>& Opponent() const { return opponent; }

    void OnHide() override;
    // "ShowMessageBox", "ButtonFindClick", "ButtonCloseClick".
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    eng::Routine Search();
    eng::Routine Fetch(std::string link, bool country);
    void ShowFound();
    void ShowNote(const std::string& note);

    std::optional<PageMainGame::RaceOpponent> opponent;
    std::vector<ScoreRecord> fetched;
    bool fetchFailed = false;
};

}  // namespace zd
