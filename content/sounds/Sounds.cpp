/*
 * Finds sounds by name in the SoundRecipes table and hands out their clips. Make is the usual way
 * in: it synthesises a clip on first request and returns the same shared clip from then on, while
 * Synthesise runs the recipe on every call. HeroVoices and FillResources are lists of names passed
 * through Make, so they share its clips.
 */
#include "content/sounds/Sounds.h"

#include <map>

#include "content/sounds/SoundRecipes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/modules/ListResourcesGame.h"

namespace zd {

namespace {

// Compares names exactly, case included, one entry after another. The pointer leads into the
// static recipe table, so callers may keep it.
const SoundRecipes::Recipe* FindRecipe(std::string_view name) {
    for (const auto& r : SoundRecipes::All())
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

// The names are copied out of the table once, on the first call, in table order.
const std::vector<std::string>& Sounds::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& r : SoundRecipes::All())
            n.push_back(r.name);
        return n;
    }();
    return names;
}

bool Sounds::Has(std::string_view name) {
    return FindRecipe(name) != nullptr;
}

std::shared_ptr<const eng::AudioClip> Sounds::Synthesise(std::string_view name) {
    const SoundRecipes::Recipe* recipe = FindRecipe(name);
    if (!recipe) {
        eng::Log::Warning("SOUNDS: unknown sound \"" + std::string(name) + "\"");
        return nullptr;
    }
    return recipe->make();
}

std::shared_ptr<const eng::AudioClip> Sounds::Make(std::string_view name) {
    // The transparent comparator std::less<> lets find take the string_view without building a
    // std::string. The map has no lock, so calls must not overlap between threads.
    static std::map<std::string, std::shared_ptr<const eng::AudioClip>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto clip = Synthesise(name);
    // A failed lookup is not stored, so asking again for an unknown name searches and logs again.
    if (clip) made.emplace(std::string(name), clip);
    return clip;
}

std::vector<std::shared_ptr<const eng::AudioClip>> Sounds::HeroVoices() {
    std::vector<std::shared_ptr<const eng::AudioClip>> voices;
    // Position in the result follows the id: index 0 holds "001" and index 6 holds "007".
    for (const char* id : {"001", "002", "003", "004", "005", "006", "007"})
        voices.push_back(Make(std::string("audioHero") + id));
    return voices;
}

// The first call may synthesise many clips at once; later calls only copy shared pointers. Coin,
// key, powerUp, the horns, the win and lose effects and the voices are not set here and have to be
// fetched through Make or HeroVoices.
void Sounds::FillResources(ListResourcesGame& r) {
    r.audioBackgrond = Make("audioBackgrond");
    r.audioRoadBonus = Make("audioRoadBonus");
    r.audioButton = Make("audioButton");
    r.audioTapPlay = Make("audioTapPlay");
    r.audioOpenBox = Make("audioOpenBox");
    r.audioSwipeMove = Make("audioSwipeMove");
    r.audioSwipeUp = Make("audioSwipeUp");
    r.audioSwipeDown = Make("audioSwipeDown");
    r.audioUpSkis = Make("audioUpSkis");
    r.audioCollider = Make("audioCollider");
    r.audioColliderDie = Make("audioColliderDie");
    r.audioSurprise = Make("audioSurprise");
    r.audioShowMessage = Make("audioShowMessage");
    r.audioRocket = Make("audioRocket");
    r.audioCable = Make("audioCable");
    r.audioTrapoline = Make("audioTrapoline");
    r.audioBrokenGlass = Make("audioBrokenGlass");
    r.audioParReborn = Make("audioParReborn");
    r.audioParColSkis = Make("audioParColSkis");
    r.audioBonusText = Make("audioBonusText");
    r.audioEatBonusBox = Make("audioEatBonusBox");
    r.audioPoStart = Make("audioPoStart");
    r.audioPoNear = Make("audioPoNear");
    r.audioPoFar = Make("audioPoFar");
    r.audioPowerEnd = Make("audioPowerEnd");
}

}  // namespace zd
