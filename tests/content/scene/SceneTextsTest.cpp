// Every scene text meant to follow the language files has an entry in them; a missing one
// shows "Undefined" while the game is being made and stays English for players.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/ui/Text.h"
#include "game/localisation/Langauge_Changer_UI_Text.h"
#include "game/localisation/Language_Changer_Manager.h"

namespace zd {
namespace {

void Walk(eng::SceneObject* o, std::vector<eng::SceneObject*>& out) {
    out.push_back(o);
    for (eng::SceneObject* child : o->Children())
        Walk(child, out);
}

using SceneTexts = test::MainSceneFixture;

TEST_F(SceneTexts, EveryTranslatedLabelIsAKeyOfTheLanguageFiles) {
    Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->key_text_dictionary.empty());
    std::vector<eng::SceneObject*> all;
    for (eng::SceneObject* root : world->Roots())
        Walk(root, all);
    int labels = 0;
    for (eng::SceneObject* o : all) {
        auto* label = o->GetComponent<Langauge_Changer_UI_Text>();
        auto* text = o->GetComponent<eng::Text>();
        if (!label || !text) continue;
        ++labels;
        const std::string key = label->save_orignal_word ? label->temp : text->text;
        EXPECT_TRUE(manager->key_text_dictionary.contains(key)) << o->name << ": \"" << key << "\"";
    }
    EXPECT_GT(labels, 20);
}

}  // namespace
}  // namespace zd
