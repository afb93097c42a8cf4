#include "game/state/LoadDataGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

namespace zd {
namespace {
// A plain int, without check copy: the number of starts, at most kMaxCountedStarts.
constexpr std::string_view kStartsKey = "SaveTotalUseGame";
}  // namespace

void LoadDataGame::OnCreate() {
    // The screen timeout follows the system setting on every platform this build targets.
    eng::Time::SetScale(1);

    Modules::totalUseGame = eng::Preferences::GetInt(kStartsKey, 0);
    if (Modules::totalUseGame == 0) {
        // First start ever: both timed free rewards count from now.
        Modules::SaveNewDateTime("GetSkis");
        Modules::SaveNewDateTime("GetKey");
    }
    Modules::totalUseGame = std::min(Modules::totalUseGame + 1, kMaxCountedStarts);
    eng::Preferences::SetInt(kStartsKey, Modules::totalUseGame);
    SaveLoadData::Flush();

    Modules::LoadDataSave();
    Modules::listResources = listResources;
}

}  // namespace zd
