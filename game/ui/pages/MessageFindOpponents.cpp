/*
 * Searches for an opponent in a routine: Fetch leaves its result in fetched and fetchFailed, Pick
 * chooses a record, and Search stores it in opponent and shows the race button. The avatar is
 * loaded last, so a race can start without it. An empty opponent means there is nothing to race,
 * and closing, hiding or starting the race empties it.
 */
#include "game/ui/pages/MessageFindOpponents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/ScoreAvatars.h"

namespace zd {

namespace {

// Seconds between two looks at whether the picture has arrived.
constexpr float kPoll = 0.1f;

// Reads the leading number, so "250 pts" gives 250. Text without a number, infinity and NaN give
// -1, which Pick leaves out along with every negative score.
float ScoreOf(const ScoreRecord& r) {
    char* end = nullptr;
    const float value = std::strtof(r.score.c_str(), &end);
    return end != r.score.c_str() && std::isfinite(value) ? value : -1;
}

}  // namespace

std::optional<ScoreRecord> MessageFindOpponents::Pick(const std::vector<ScoreRecord>& records, float best,
                                                      const std::string& ownName) {
    // Points into the caller's list to sort without copying records; the one chosen is copied out,
    // so it outlives the list.
    std::vector<const ScoreRecord*> others;
    for (const ScoreRecord& r : records)
        if (r.name != ownName && ScoreOf(r) >= 0) others.push_back(&r);
    if (others.empty()) return std::nullopt;
    // Nearest first; among equals the higher-ranked (the list's order) first, so a draw is
    // the same for the same list.
    std::stable_sort(others.begin(), others.end(), [best](const ScoreRecord* a, const ScoreRecord* b) {
        // For a best of 100, scores 90, 130, 110 and 300 lie 10, 30, 10 and 200 away: the order is
        // 90, 110, 130, 300, and the draw is among the first three.
        return std::fabs(ScoreOf(*a) - best) < std::fabs(ScoreOf(*b) - best);
    });
    const int choices = std::min(kNearest, static_cast<int>(others.size()));
    return *others[static_cast<size_t>(eng::Random::Range(0, choices))];
}

void MessageFindOpponents::ShowMessageBox() {
    opponent.reset();
    pages::Show(buttonRace, false);
    pages::SetText(textTitle, LocalText(AllLanguages::menuOnline));
    ShowNote(LocalText(AllLanguages::onlineSearching));
    // An earlier search must end first, or both would write to fetched and opponent.
    StopAllRoutines();
    StartRoutine(Search());
}

void MessageFindOpponents::ShowNote(const std::string& note) {
    if (eng::Text* text = textNote.Get()) {
        // Names come from other players: shown as written, never as styling.
        text->richText = false;
        text->text = note;
    }
}

// The link is taken by value because the routine goes on after its caller's expression. A failure
// empties fetched, so no records of an earlier request remain.
eng::Routine MessageFindOpponents::Fetch(std::string link, bool country) {
    auto request = eng::Http::PostForm(std::move(link), ScoreRecords::ListForm(country));
    co_await request->Wait();
    fetchFailed = request->Failed();
    fetched = fetchFailed ? std::vector<ScoreRecord>{} : ScoreRecords::Parse(request->text);
}

eng::Routine MessageFindOpponents::Search() {
    // The desktop has no friends: Friend races the country's players, and says so.
    const bool friends = Modules::countryEnemy != 1;
    co_await Fetch(Modules::linkGetCountry, true);
    std::optional<ScoreRecord> found;
    if (!fetchFailed) found = Pick(fetched, Modules::totalScore, Modules::fbName);
    // The world is asked when the country's reply held nobody else. A failed country request skips
    // this and ends in the offline note.
    if (!found && !fetchFailed) {
        co_await Fetch(Modules::linkGet, false);
        if (!fetchFailed) found = Pick(fetched, Modules::totalScore, Modules::fbName);
    }
    if (fetchFailed) {
        ShowNote(LocalText(AllLanguages::menuOffline));
        co_return;
    }
    if (!found) {
        ShowNote(LocalText(AllLanguages::onlineNoOpponent));
        co_return;
    }
    opponent = PageMainGame::RaceOpponent{found->name, found->avatar, ScoreOf(*found), nullptr};
    ShowFound();
    // Replaces the note ShowFound has just written.
    if (friends)
        ShowNote(LocalText(AllLanguages::onlineFriendNote) + "\n" + found->name + "  " + found->score);
    // Without a link the placeholder from ShowFound stays.
    if (!ScoreAvatars::IsLink(found->avatar)) co_return;
    auto picture = eng::Http::Get(found->avatar);
    while (!picture->IsDone())
        co_await eng::WaitSeconds{kPoll};
    // The dialog may have been closed while the picture loaded; opponent is then empty and must
    // not be read.
    if (picture->Failed() || !opponent) co_return;
    opponent->picture = ScoreAvatars::Picture(picture->DecodeImage(), 128);
    if (eng::Image* image = avatarOpponent.Get(); image && opponent->picture)
        image->sprite = opponent->picture;
}

void MessageFindOpponents::ShowFound() {
    ShowNote(opponent->name + "  " + pages::WholeNumber(opponent->score));
    pages::SetText(textButton, LocalText(AllLanguages::onlineRace));
    pages::Show(buttonRace, true);
    if (eng::Image* image = avatarOpponent.Get()) image->sprite = Modules::iconAvatarNull;
}

void MessageFindOpponents::ButtonFindClick() {
    if (!opponent) return;
    pages::ButtonSound();
    // Copied before the reset, as StartRace needs it after the dialog is closed and OnHide may
    // have run.
    const PageMainGame::RaceOpponent chosen = *opponent;
    opponent.reset();
    pages::CloseDialog(Object());
    if (PageMainGame* page = PageMainGame::Current()) page->StartRace(chosen);
}

void MessageFindOpponents::ButtonCloseClick() {
    pages::ButtonSound();
    opponent.reset();
    pages::CloseDialog(Object());
}

void MessageFindOpponents::OnHide() {
    opponent.reset();
}

bool MessageFindOpponents::OnMessage(std::string_view name, const eng::MessageValue&) {
    static constexpr pages::Operation<MessageFindOpponents> kOps[] = {
        {"ShowMessageBox", &MessageFindOpponents::ShowMessageBox},
        {"ButtonFindClick", &MessageFindOpponents::ButtonFindClick},
        {"ButtonCloseClick", &MessageFindOpponents::ButtonCloseClick},
    };
    return pages::CallOperation(*this, name, kOps);
}

}  // namespace zd
