/*
 * Builds the animation clips of the runner and the police in code and registers them with a clip
 * player. Each clip gets a name, a length and a wrap mode, and the same name is written into the
 * controller field that refers to it. Lengths therefore act as timing here: a clip's length
 * divided by its playing speed is how long the move lasts.
 */
#include "game/runner/RunnerClips.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"

namespace zd {

namespace {

// Registers one clip and stores its name in the field, so the name in the player and the one the
// controller holds can't drift apart. Clips play once unless loop is passed.
void Add(eng::ClipPlayer& player, std::string& field, const char* name, float length, bool loop = false) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrap = loop ? eng::WrapMode::loop : eng::WrapMode::once;
    player.AddClip(clip);
    field = name;
}

// For fields that hold a list of clip names. The list is replaced, not extended, so it ends up
// with exactly this one entry, and a second call on the same field would drop the first name.
void AddList(eng::ClipPlayer& player, std::vector<std::string>& field, const char* name, float length) {
    std::string one;
    Add(player, one, name, length);
    field = {one};
}

}  // namespace

// Fills the hero's clip fields and the player together, then gives the hero that player. The field
// types differ by move: jumps, rolls and cable side moves are lists and go through AddList, the
// others are single names.
void AddRunnerClips(HeroController& h, eng::ClipPlayer& p) {
    // Running loops.
    Add(p, h.aniRunNormal, "RunNormal", 1, true);
    Add(p, h.aniRunMagnet, "RunMagnet", 1, true);
    Add(p, h.aniRunSkis, "RunSkis", 1, true);
    Add(p, h.aniRunSkisMagnet, "RunSkisMagnet", 1, true);
    Add(p, h.aniRunRocket, "RunRocket", 1, true);
    Add(p, h.aniRunRocketMagnet, "RunRocketMagnet", 1, true);
    Add(p, h.aniRunJumper, "RunJumper", 1, true);
    Add(p, h.aniRunCable, "RunCable", 1, true);
    Add(p, h.aniRunCableMagnet, "RunCableMagnet", 1, true);
    // Unlike the other runs this one isn't looped: it plays once, over a length of 3.
    Add(p, h.aniRunBonus, "RunBonus", 3);
    // Jumps: about the plain jump's time in the air at their playing speed.
    AddList(p, h.aniJumpNormal, "JumpNormal", 4);
    AddList(p, h.aniJumpPower, "JumpPower", 4);
    AddList(p, h.aniJumpMagnet, "JumpMagnet", 4);
    AddList(p, h.aniJumpMagnetPower, "JumpMagnetPower", 4);
    AddList(p, h.aniJumpSkis, "JumpSkis", 4);
    AddList(p, h.aniJumpSkisPower, "JumpSkisPower", 4);
    AddList(p, h.aniJumpSkisMagnet, "JumpSkisMagnet", 4);
    AddList(p, h.aniJumpSkisMagnetPower, "JumpSkisMagnetPower", 4);
    // Rolls always play at speed 1: the roll lasts this long.
    AddList(p, h.aniDownNormal, "DownNormal", 0.75f);
    AddList(p, h.aniDownMagnet, "DownMagnet", 0.75f);
    AddList(p, h.aniDownSkis, "DownSkis", 0.75f);
    AddList(p, h.aniDownSkisMagnet, "DownSkisMagnet", 0.75f);
    // Side moves (played at 2.25).
    Add(p, h.aniLeftNormal, "LeftNormal", 1);
    // At 2.25 a length of 1 takes about 0.44 s, so changing either number changes how long the
    // side move is seen.
    Add(p, h.aniRightNormal, "RightNormal", 1);
    Add(p, h.aniLeftMagnet, "LeftMagnet", 1);
    Add(p, h.aniRightMagnet, "RightMagnet", 1);
    Add(p, h.aniLeftRocket, "LeftRocket", 1);
    Add(p, h.aniRightRocket, "RightRocket", 1);
    Add(p, h.aniLeftRocketMagnet, "LeftRocketMagnet", 1);
    Add(p, h.aniRightRocketMagnet, "RightRocketMagnet", 1);
    Add(p, h.aniLeftSkis, "LeftSkis", 1);
    Add(p, h.aniRightSkis, "RightSkis", 1);
    Add(p, h.aniLeftSkisMagnet, "LeftSkisMagnet", 1);
    Add(p, h.aniRightSkisMagnet, "RightSkisMagnet", 1);
    AddList(p, h.aniLeftCable, "LeftCable", 1);
    AddList(p, h.aniRightCable, "RightCable", 1);
    AddList(p, h.aniLeftCableMagnet, "LeftCableMagnet", 1);
    AddList(p, h.aniRightCableMagnet, "RightCableMagnet", 1);
    Add(p, h.aniLeftSkisWall, "LeftSkisWall", 1);
    Add(p, h.aniRightSkisWall, "RightSkisWall", 1);
    Add(p, h.aniLeftSkisWallMagnet, "LeftSkisWallMagnet", 1);
    Add(p, h.aniRightSkisWallMagnet, "RightSkisWallMagnet", 1);
    // Falls wait for the landing anyway.
    Add(p, h.aniFallNormal, "FallNormal", 1);
    Add(p, h.aniFallMagnet, "FallMagnet", 1);
    Add(p, h.aniFallSkis, "FallSkis", 1);
    Add(p, h.aniFallSkisMagnet, "FallSkisMagnet", 1);
    Add(p, h.aniFallRocket, "FallRocket", 1);
    Add(p, h.aniFallJumper, "FallJumper", 1);
    Add(p, h.aniFallCable, "FallCable", 1);
    Add(p, h.aniDieFront, "DieFront", 3);
    Add(p, h.aniDieBack, "DieBack", 3);
    Add(p, h.aniDieBackScene, "DieBackScene", 3);
    Add(p, h.aniDieCatch, "DieCatch", 3);
    // Balloon, menus and the rest.
    Add(p, h.aniMoveUp, "MoveUp", 3);
    Add(p, h.aniMoveDown, "MoveDown", 3);
    Add(p, h.aniDriver, "Driver", 1, true);
    Add(p, h.aniIdleMenu, "IdleMenu", 2, true);
    Add(p, h.aniActionMenu, "ActionMenu", 2, true);
    // Plays once, while the two menu clips above loop.
    Add(p, h.aniOhNoMenu, "OhNoMenu", 1);
    Add(p, h.aniSideLeft, "SideLeft", 1.5f);
    Add(p, h.aniSideRight, "SideRight", 1.5f);
    Add(p, h.aniCallSkis, "CallSkis", 1.5f);
    // Set last, when the player already holds every clip named in the fields above.
    h.aniHero = &p;
}

// The same scheme for the pursuer, with single names throughout. Run and idle loop; jump, fall,
// stand and attack play once. The Police prefix keeps these names apart from the runner's, such as
// PoliceRun beside RunNormal.
void AddPoliceClips(EnemyController& e, eng::ClipPlayer& p) {
    Add(p, e.aniRun, "PoliceRun", 1, true);
    Add(p, e.aniJump, "PoliceJump", 1);
    Add(p, e.aniFall, "PoliceFall", 1);
    Add(p, e.aniStan, "PoliceStand", 2);
    Add(p, e.aniAttack, "PoliceAttack", 2);
    Add(p, e.aniIdleStart, "PoliceIdle", 2, true);
    e.aniEnemy = &p;
}

}  // namespace zd
