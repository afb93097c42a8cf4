#pragma once
// On a scene text: each time the text is shown it takes the translation of the text it had
// in the scene (remembered the first time) from the language manager. Without a manager the
// scene's text stays. A text therefore changes language the next time it is shown, or when
// the language list translates the texts on show.

#include <string>

#include "engine/core/Component.h"

namespace zd {

class Langauge_Changer_UI_Text : public eng::Behaviour<Langauge_Changer_UI_Text> {
public:
    std::string temp;
    bool save_orignal_word = false;

    // Takes the translation of the current scene language.
    void Translate();

    void OnShow() override;
};

}  // namespace zd
