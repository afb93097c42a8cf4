#pragma once
// The clip sets of our runner and police models. Clips carry no tracks yet (the models are
// simple shapes), but their lengths matter: a one-off clip's end is what brings the run clip
// back, ends a roll and replays a buffered move. Lengths are at clip speed 1; the runner plays
// most clips faster (HeroController::CallAniNew), for example jumps at 5.25.

namespace eng {
class ClipPlayer;
}

namespace zd {

class HeroController;
class EnemyController;

// Names every clip field of the runner and adds a clip of that name to the player.
void AddRunnerClips(HeroController& hero, eng::ClipPlayer& player);
// The same for the police officer.
void AddPoliceClips(EnemyController& police, eng::ClipPlayer& player);

}  // namespace zd
