#pragma once
// Every sound clip of the game, made by our own small synthesiser (content/sounds/Synth):
// oscillators, envelopes, filters and noise, mixed into 16-bit mono clips at 22050 Hz.
// Clips are made once per name and shared. The names (content/sounds/README.md) are the
// sound members of Modules ("audioButton", "audioBackgrond", ...) plus the horns, the coin and
// the characters' voices. No randomness beyond a fixed internal seed: every run of the
// program makes the same samples.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct AudioClip;
}

namespace zd {

class ListResourcesGame;

class Sounds {
public:
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // The clip of that name; nullptr (and one logged line) for an unknown name.
    static std::shared_ptr<const eng::AudioClip> Make(std::string_view name);
    // A fresh clip, not the shared one: what Make returns the first time.
    static std::shared_ptr<const eng::AudioClip> Synthesise(std::string_view name);
    // The characters' voice clips, in character order "001" to "007".
    static std::vector<std::shared_ptr<const eng::AudioClip>> HeroVoices();
    // Gives every sound field of the scene's resource list its clip.
    static void FillResources(ListResourcesGame& resources);
};

}  // namespace zd
