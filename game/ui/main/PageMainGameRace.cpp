// The online race: a run against another player's record. The find-opponents dialog picks the
// record; the run's score to beat is its score (set up with the best-score panel); reaching it
// wins, a crash loses, and either way the opponent view shows the outcome for a moment before
// the race result dialog takes over.

#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/main/RunEffectViewEnemy.h"

namespace zd {

namespace {

RunEffectViewEnemy* OpponentView() {
    eng::SceneObject* view = Modules::panelViewEnemy.Get();
    return view ? view->GetComponent<RunEffectViewEnemy>() : nullptr;
}

}  // namespace

void PageMainGame::StartRace(const RaceOpponent& opponent) {
    Modules::fbHighScore = {opponent.score};
    Modules::fbNameEnemy = {opponent.name};
    Modules::fbAvatarEnemy = {opponent.avatar};
    Modules::fbEnemyAvatar = opponent.picture;
    Modules::startViewOnline = true;
    raceViewReady = false;
    raceDecided = false;
    ClickPlayGame(true);
}

void PageMainGame::CheckRaceScore() {
    if (!Modules::startViewOnline || !raceViewReady || raceDecided) return;
    if (Modules::statusGame != StatusGame::play) return;
    if (Modules::scorePlayer >= Modules::totalScoreNow) FinishRace(true);
}

void PageMainGame::RaceLost() {
    if (!Modules::startViewOnline || raceDecided) return;
    FinishRace(false);
}

void PageMainGame::FinishRace(bool win) {
    raceDecided = true;
    if (eng::SceneObject* view = Modules::panelViewEnemy.Get()) view->SetShown(true);
    if (RunEffectViewEnemy* view = OpponentView()) view->StartView(win);
    CallAfter("EndRaceDisplay", kRaceBannerSeconds, [this] { EndRaceDisplay(); });
}

void PageMainGame::EndRaceDisplay() {
    if (RunEffectViewEnemy* view = OpponentView()) view->HideEffect();
    Modules::startViewOnline = false;
    raceViewReady = false;
    // The next run is the player's own again: its score to beat is the best score.
    Modules::fbHighScore.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbAvatarEnemy.clear();
}

}  // namespace zd
