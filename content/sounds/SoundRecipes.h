#pragma once
// How each sound of the game is made: one recipe per name, in the order Sounds::Names lists
// them. Every recipe builds a fresh clip from the synthesiser.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
struct AudioClip;
}

namespace zd {

class SoundRecipes {
public:
    using Maker = std::function<std::shared_ptr<eng::AudioClip>()>;
    struct Recipe {
        std::string name;
        Maker make;
    };
    static const std::vector<Recipe>& All();
};

}  // namespace zd
