#pragma once
// The two looping tunes, written as step patterns for the synthesiser: "audioBackgrond" (the
// menu and the run) and "audioRoadBonus" (the bonus road). A melodic pattern is a line of
// steps separated by spaces: a note name starts a note, "-" holds the one before for another
// step, "." is a rest. A drum pattern is a string of steps, "x" a hit and anything else none.

#include <memory>
#include <string_view>

#include "content/sounds/Synth.h"

namespace zd {

class Music {
public:
    static std::shared_ptr<eng::AudioClip> Background();
    static std::shared_ptr<eng::AudioClip> BonusRoad();

    // Lays a melodic pattern into the synth: each note is `instrument` at the note's pitch,
    // as long as its steps (the instrument's release included). Returns the steps read.
    static int Notes(Synth& synth, std::string_view pattern, float startSeconds, float stepSeconds,
                     Synth::Tone instrument);
    // Lays a drum pattern: `hit` played at every "x".
    static int Hits(Synth& synth, std::string_view pattern, float startSeconds, float stepSeconds,
                    const Synth::Tone& hit);
};

}  // namespace zd
