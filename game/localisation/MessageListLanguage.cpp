/*
 * Fills the language dialog with one row per supported language and applies the player's choice. A
 * choice is stored first in the settings and then, translated into the other numbering, in the
 * scene-text preference. After that the manager reloads, the shown texts are translated and the
 * open boxes are told to refresh. That order matters, since each step reads what the one before it
 * wrote. The component is driven through OnMessage by name.
 */
#include "game/localisation/MessageListLanguage.h"

#include <vector>

#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/ButtonLanguage.h"
#include "game/localisation/CurrentLanguage.h"
#include "game/localisation/Langauge_Changer_UI_Text.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "game/state/Modules.h"

namespace zd {

namespace {

// The row template is the first child named "Item"; every other child is a row made by an
// earlier opening. Clones keep the template's name, so a name test alone would keep them all.
eng::SceneObject* KeepOnlyTemplate(eng::SceneObject& content) {
    eng::SceneObject* item = content.FindChild("Item");
    // The rows are gathered first, so that nothing is destroyed while Children() is being walked.
    std::vector<eng::SceneObject*> old;
    for (eng::SceneObject* child : content.Children())
        if (child != item) old.push_back(child);
    for (eng::SceneObject* child : old)
        eng::Destroy(child);
    return item;
}

// Parts the row lacks are skipped, and a language without an entry in listIconLang leaves the
// sprite as it is. The number given to the button counts in the order of the interface tables,
// which is what ChangeLanguage expects, not in that of the scene files.
void FillRow(eng::SceneObject& row, int language, eng::SceneObject& dialog) {
    if (eng::SceneObject* avatar = row.FindChild("Avatar")) {
        auto* image = avatar->GetComponent<eng::Image>();
        if (image && static_cast<size_t>(language) < AllLanguages::listIconLang.size())
            image->sprite = AllLanguages::listIconLang[language];
    }
    if (eng::SceneObject* name = row.FindChild("Name"))
        if (auto* text = name->GetComponent<eng::Text>()) text->text = AllLanguages::listLanguage[language];
    if (auto* button = row.GetComponent<ButtonLanguage>()) {
        button->indexLang = language;
        button->listLanguageBox = &dialog;
    }
}

}  // namespace

void MessageListLanguage::StartShowMessage() {
    if (textTitle) textTitle->text = LocalText(AllLanguages::menuLanguage);
    if (!contentList) return;
    eng::SceneObject* item = KeepOnlyTemplate(*contentList);
    if (!item) return;
    // Language 0 takes the template itself and the others are clones of it. Clones are made after
    // the template is filled, so they start with its contents and FillRow must overwrite them.
    for (int i = 0; i < kLanguageCount; ++i) {
        if (!AllLanguages::listSupport[i]) continue;
        eng::SceneObject* row =
            i == 0 ? item
                   : GetWorld().Clone(*item, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), contentList.Get());
        FillRow(*row, i, Object());
    }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    // A number from outside the list (a stale row) keeps the language in use.
    if (indexLang < 0 || indexLang >= kLanguageCount || !AllLanguages::listSupport[indexLang])
        indexLang = Modules::indexLanguage;
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    // The scene files number the languages their own way: the code tells which is which.
    const int sceneNumber =
        Language_Changer_Manager::NumberOfTableCode(AllLanguages::listLangShort[indexLang]);
    if (sceneNumber >= 0) {
        eng::Preferences::SetInt(Language_Changer_Manager::kPreference, sceneNumber);
        eng::Preferences::Save();
    }
    // Must follow the SetInt above, because the reload takes its number from that preference.
    if (Language_Changer_Manager* manager = Language_Changer_Manager::Instance())
        manager->language_has_been_changed();
    TranslateShownTexts();
    // Only boxes on show are refreshed.
    for (const eng::Ref<eng::SceneObject>* box : {&settingBox, &pauseBox})
        if (eng::SceneObject* o = box->Get(); o && o->IsShown()) {
            o->SendMessage("StartShowMessage");
            o->SendMessage("UpdateLanguages");
        }
    if (textTitle) textTitle->text = LocalText(AllLanguages::menuLanguage);
    CloseListLanguage();
}

void MessageListLanguage::TranslateShownTexts() {
    // Hidden texts take the language when they are next shown.
    std::vector<Langauge_Changer_UI_Text*> texts;
    // Only the roots are tested for being shown here; whether hidden children are gathered is up
    // to GetComponentsInChildren.
    for (eng::SceneObject* root : GetWorld().Roots())
        if (root->IsShown()) root->GetComponentsInChildren(texts);
    for (Langauge_Changer_UI_Text* text : texts)
        text->Translate();
}

void MessageListLanguage::CloseListLanguage() {
    if (auto* animator = GetComponent<eng::StateMachine>()) animator->SetTrigger("TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton);
}

bool MessageListLanguage::OnMessage(std::string_view name, const eng::MessageValue& value) {
    if (name == "StartShowMessage") {
        StartShowMessage();
    } else if (name == "ChangeLanguage") {
        // A message without an int value selects language 0.
        const int* index = std::get_if<int>(&value);
        ChangeLanguage(index ? *index : 0);
    } else if (name == "CloseListLanguage") {
        CloseListLanguage();
    } else {
        return false;
    }
    return true;
}

}  // namespace zd
