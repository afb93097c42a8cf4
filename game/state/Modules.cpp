/*
 * Changes the shared state's status and restores its starting values. Both resets include the same
 * member table and differ only in what the row macros expand to, so a new row joins the right
 * resets by its macro alone.
 */
#include "game/state/Modules.h"

#include <string>

#include "engine/core/Log.h"

namespace zd {

// The names stand in enumerator order because the value is the index; 8 or -1 gives "unknown".
const char* StatusGameName(StatusGame status) {
    static constexpr const char* kNames[] = {"menu",     "start", "play",        "pause",
                                             "flyScene", "over",  "bonusEffect", "stop"};
    const int i = static_cast<int>(status);
    return i >= StatusGame::menu && i <= StatusGame::stop ? kNames[i] : "unknown";
}

void Modules::SetStatusGame(StatusGame status, std::string_view by) {
#ifndef NDEBUG
    if (status != statusGame) {
        std::string line = "STATUS: ";
        line.append(StatusGameName(statusGame)).append(" -> ").append(StatusGameName(status));
        line.append(" (").append(by).append(")");
        eng::Log::Info(line);
    }
#else
    (void)by;
#endif
    statusGame = status;
}

void Modules::ResetToInitialValues() {
#define ZD_VALUE(type, name, initial) name = initial;
#define ZD_RUN(type, name, initial) ZD_VALUE(type, name, initial)
#define ZD_SCENE(type, name) name = type{};
#include "game/state/ModulesMembers.inc"
#undef ZD_VALUE
#undef ZD_RUN
#undef ZD_SCENE
}

void Modules::ResetRunValues() {
// Empty expansions leave plain values and scene references untouched; only ZD_RUN rows assign.
#define ZD_VALUE(type, name, initial)
#define ZD_RUN(type, name, initial) name = initial;
#define ZD_SCENE(type, name)
#include "game/state/ModulesMembers.inc"
#undef ZD_VALUE
#undef ZD_RUN
#undef ZD_SCENE
}

}  // namespace zd
