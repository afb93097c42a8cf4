/*
 * Expands the member list into one assignment per member, so additions to ModulesMembers.inc are
 * reset too.
 */
#include "game/state/Modules.h"

namespace zd {

void Modules::ResetToInitialValues() {
#define ZD_VALUE(type, name, initial) name = initial;
#define ZD_SCENE(type, name) name = type{};
#include "game/state/ModulesMembers.inc"
#undef ZD_VALUE
#undef ZD_SCENE
}

}  // namespace zd
