#pragma once
// The clip sets of our runner and police models, from the tables of their clip fields
// (RunnerClipFields.inc, PoliceClipFields.inc). Clips carry no tracks here (the scene's looks
// add them), but their lengths matter: a one-off clip's end is what brings the run clip back,
// ends a roll and replays a buffered move. Lengths are at clip speed 1; the runner plays most
// clips faster (HeroController::CallAniNew), for example jumps at 5.25.

#include <span>
#include <string_view>

namespace eng {
class ClipPlayer;
}

namespace zd {

class HeroController;
class EnemyController;

// A clip as a field names it: its name, its length in seconds at speed 1, whether it loops.
struct ClipEntry {
    std::string_view name;
    float length;
    bool loop;
};

// Every clip the runner's fields name, in the table's order; the same for the police officer.
std::span<const ClipEntry> RunnerClipEntries();
std::span<const ClipEntry> PoliceClipEntries();
// The clip of that name in `entries`; asserts that there is one.
const ClipEntry& FindClipEntry(std::span<const ClipEntry> entries, std::string_view name);

// Names every clip field of the runner and adds a clip of that name to the player.
void AddRunnerClips(HeroController& hero, eng::ClipPlayer& player);
// The same for the police officer.
void AddPoliceClips(EnemyController& police, eng::ClipPlayer& player);

}  // namespace zd
