/*
 * Puts the track at a chosen scene by writing the progress globals and resetting the terrain, then
 * steps the session until the menu's play button has led to play. LayScene must succeed before the
 * autopilot is switched on. The remaining functions only read the state of the track and the game.
 */
#include "app/sim/SceneRun.h"

#include <cmath>

#include "app/sim/SimSession.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"
#include "game/ui/main/PageMainGame.h"

namespace app::sim {

zd::TerrainController* RunTrack() {
    zd::PageMainGame* page = zd::PageMainGame::Current();
    return page ? page->Object().GetComponent<zd::TerrainController>() : nullptr;
}

// All checks come before the first write, so a refused scene leaves the progress as it was.
bool LayScene(int scene) {
    zd::TerrainController* track = RunTrack();
    if (!track || !track->poolTerrains || scene < 0 ||
        static_cast<size_t>(scene) >= track->poolTerrains->listUseTerrain.size())
        return false;
    zd::Modules::indexTypeTerrain = scene;
    zd::Modules::indexRunTerrain = 0;
    zd::Modules::pointRunTerrain = 0;
    zd::Modules::listCodeTerrain = "";
    track->ResetTerrain();
    return true;
}

bool StartRunInScene(SimSession& session, int scene) {
    zd::Modules::gameGuide = "NO";
    if (!LayScene(scene)) return false;
    session.SetAutopilot(true);
    // Gives up after 600 steps. The button is pressed only in the menu and while the finger is
    // idle, and may be pressed again if the menu stays.
    for (int i = 0; i < 600 && zd::Modules::statusGame != zd::StatusGame::play; ++i) {
        if (zd::Modules::statusGame == zd::StatusGame::menu && !session.GetFinger().Busy())
            if (eng::UiSystem* ui = eng::UiSystem::Current()) ui->PressButton("ClickPlayGame");
        session.Step();
    }
    return zd::Modules::statusGame == zd::StatusGame::play;
}

std::string PieceAtRunner(const zd::TerrainController& track) {
    for (const auto& ref : track.listShowTerrain)
        if (const eng::SceneObject* p = ref.Get()) {
            const auto* info = p->GetComponent<zd::TerrainInformation>();
            // The runner is taken to be at z = 0: a piece 60 long centred at z = -25 spans -55 to
            // 5 and so matches.
            if (info && std::abs(p->Position().z) <= 0.5f * info->lengthTerrain) return info->codeTerrain;
        }
    return "?";
}

bool RunGoesOn() {
    const zd::StatusGame s = zd::Modules::statusGame;
    return s == zd::StatusGame::play || s == zd::StatusGame::flyScene || s == zd::StatusGame::bonusEffect;
}

}  // namespace app::sim
