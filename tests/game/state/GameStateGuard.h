#pragma once
// The game's global state as a fresh program start has it, when the guard is made and again
// when it goes: the registry (Modules), the preference store (a fresh in-memory one) and the
// saves' cipher key. A fixture holds one as a member, so a test starts clean and leaves
// nothing behind, whatever it changed or however it failed. Declared as the fixture's last
// member it resets after the other members are made and before any of them goes, where SetUp
// and TearDown would; a TearDown that removes the store's folder closes the store first.

#include <string>

#include "engine/prefs/Preferences.h"
#include "game/state/GameSettings.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

namespace zd {

class GameStateGuard {
public:
    GameStateGuard() { Reset(); }
    ~GameStateGuard() { Reset(); }
    GameStateGuard(const GameStateGuard&) = delete;
    GameStateGuard& operator=(const GameStateGuard&) = delete;

private:
    // A restart in the middle of a test keeps its store: it resets the registry alone.
    static void Reset() {
        Modules::ResetToInitialValues();
        eng::Preferences::Use(nullptr);
        SaveLoadData::khoaBiMat = std::string(GameSettings::initialCipherKey);
    }
};

}  // namespace zd
