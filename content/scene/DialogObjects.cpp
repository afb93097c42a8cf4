// Every dialog of the main page, on one interface layer above the pages. A dialog is hidden
// until opened: shown with "TriOpen" it plays its opening, "TriClose" plays the closing and
// hides it. Each has a backdrop that takes the taps around its box, a box with its texts, and
// buttons named after the operations they stand for, bound to the dialog's component. Dialogs
// that can be open while the game's clock stands (pause, settings, language list) animate in
// real time.

#include <iterator>
#include <string>

#include "content/scene/SceneParts.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"
#include "game/localisation/AllLanguages.h"
#include "game/localisation/ButtonLanguage.h"
#include "game/localisation/MessageListLanguage.h"
#include "game/missions/ChallengeController.h"
#include "game/missions/MissionsController.h"
#include "game/monetisation/reward_video_interface.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/main/MessageTimeCount.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/main/UpdateCountTime.h"
#include "game/ui/pages/CooldownKey.h"
#include "game/ui/pages/CooldownSkis.h"
#include "game/ui/pages/DeactiveMessageBox.h"
#include "game/ui/pages/MessageBonusFirst.h"
#include "game/ui/pages/MessageBuyKeys.h"
#include "game/ui/pages/MessageFindOpponents.h"
#include "game/ui/pages/MessagePauseGame.h"
#include "game/ui/pages/MessageRate.h"
#include "game/ui/pages/MessageResultOnline.h"
#include "game/ui/pages/MessageSaveMe.h"
#include "game/ui/pages/MessageSetting.h"
#include "game/ui/pages/MessageShareFB.h"

namespace zd::scene {

namespace {

const eng::Color kBackdrop{0, 0, 0, 0.55f};
const eng::Color kBox{0.13f, 0.2f, 0.38f, 0.96f};
const eng::Vec2 kButton{300, 110};

struct DialogButton {
    const char* operation;
    const char* label;
    eng::Vec2 at;  // in the box, from its centre
};

struct Dialog {
    eng::SceneObject* root = nullptr;
    eng::SceneObject* box = nullptr;
};

// `backdropOperation` names the backdrop's button when a tap outside the box does something.
// A title the dialog's component writes itself is not a scene text (`translatedTitle` false):
// the translation would take the written text for its key.
Dialog MakeDialog(SceneKit& kit, eng::SceneObject* layer, const char* name, const char* title,
                  eng::Vec2 boxSize, std::initializer_list<DialogButton> buttons,
                  const char* backdropOperation = nullptr, bool translatedTitle = true) {
    Dialog d;
    d.root = kit.Fill(name, layer);
    eng::SceneObject* backdrop = backdropOperation ? kit.Button(backdropOperation, d.root, Anchor::Stretch(),
                                                                {0, 0}, {0, 0}, nullptr, {}, "", kBackdrop)
                                                   : kit.Fill("Backdrop", d.root);
    if (!backdropOperation) kit.Picture(backdrop, kBackdrop, nullptr, true);
    // A backdrop button is a plain shade over the screen, not a button plate.
    if (backdropOperation) backdrop->GetComponent<eng::Image>()->sprite = nullptr;
    d.box = kit.Rect("Box", d.root, Anchor::Center(), {0, 0}, boxSize);
    kit.Picture(d.box, kBox, kit.Sprite("dialog"), true);
    if (*title)
        kit.TextRect("TextTitle", d.box, Anchor::Top(), {0, -30}, {boxSize.x - 60, 100}, title, 60,
                     translatedTitle);
    for (const DialogButton& b : buttons)
        kit.Button(b.operation, d.box, Anchor::Center(), b.at, kButton, nullptr, {}, b.label);
    d.root->AddConfigured<eng::StateMachine>([&](eng::StateMachine& m) { m.graph = kit.DialogGraph(); });
    // The close animation ends by hiding the dialog; the opening plays the dialog sound.
    d.root->AddComponent<DeactiveMessageBox>();
    d.root->SetShown(false);
    return d;
}

// Binds each named button of the dialog (in its box or, for the backdrop, its root) to the
// operation of the same name on `target`.
void BindButtons(const Dialog& d, eng::Component* target, std::initializer_list<const char*> operations) {
    for (const char* operation : operations) {
        eng::SceneObject* button = d.box->FindChild(operation);
        if (!button) button = d.root->FindChild(operation);
        SceneKit::Bind(button, target, operation);
    }
}

// A close button whose dialog has no controller of its own yet closes the dialog; a
// controller that comes later binds the button itself instead.
void BindPlainClose(eng::SceneObject* root, const char* button = "ButtonCloseClick") {
    eng::SceneObject* box = root->FindChild("Box");
    SceneKit::Bind(box ? box->FindChild(button) : nullptr, root->GetComponent<DeactiveMessageBox>(),
                   "CloseBox");
}

eng::Text* TextOf(eng::SceneObject* o) {
    return o ? o->GetComponentInChildren<eng::Text>(true) : nullptr;
}

// The clock stands while it is open, so its animation runs on real time.
void RealTimeAnimation(const Dialog& d) {
    if (auto* machine = d.root->GetComponent<eng::StateMachine>()) machine->unscaledTime = true;
}

eng::Text* BoxText(SceneKit& kit, const Dialog& d, const char* name, eng::Vec2 at, eng::Vec2 size,
                   std::string text, int fontSize = 44) {
    return kit.TextRect(name, d.box, Anchor::Center(), at, size, std::move(text), fontSize);
}

void BuildSaveMe(SceneKit& kit, eng::SceneObject* layer, PageMainGame& page) {
    Dialog d =
        MakeDialog(kit, layer, "MesSaveMeBox", "", {700, 760},
                   {{"ButtonSaveMeClick", "", {0, -60}}, {"GoHome", "HOME", {0, -300}}}, "PanelOutsideClick");
    BoxText(kit, d, "TextSaveMe", {0, 300}, {640, 100}, "Save me!", 64);
    eng::Image* cooldown =
        kit.Picture(kit.Rect("IconCooldown", d.box, Anchor::Center(), {0, 120}, {200, 200}),
                    {1, 0.8f, 0.2f, 1}, kit.Sprite("cooldown"));
    cooldown->fillMethod = eng::FillMethod::radial360;
    cooldown->fillOrigin = 2;
    eng::SceneObject* revive = d.box->FindChild("ButtonSaveMeClick");
    BoxText(kit, d, "TextKey", {-40, -60}, {160, 80}, "1");
    kit.Picture(kit.Rect("IconKey", revive, Anchor::Right(), {-20, 0}, {70, 70}), {1, 1, 1, 1},
                kit.Sprite("key"));
    eng::Text* total = BoxText(kit, d, "TotalTextKey", {0, -160}, {400, 60}, "0", 36);
    // Video sharing is not offered: the button is kept for the dialogs' references, hidden.
    page.butShareVideo =
        kit.Button("ButShareVideo", d.box, Anchor::Center(), {250, 300}, {100, 100}, nullptr);
    page.butShareVideo->SetShown(false);

    // Shown when the keys are short, after the offer has closed: a panel of its own, so it
    // stays up until the player goes home or a rewarded video revives.
    Dialog video = MakeDialog(kit, layer, "Show_VidPanelNotEnough_Keys", "NOT ENOUGH KEYS", {760, 640},
                              {{"GoHome", "HOME", {0, -200}}});
    // What happened and what the player can do about it.
    kit.TextRect("TextNoteKeys", video.box, Anchor::Center(), {0, 110}, {660, 150},
                 "You have run out of keys. Collect keys on the track or get free keys on the menu, then try "
                 "again.",
                 34, true);
    // The video button is on view only while a rewarded video is ready.
    eng::SceneObject* holder = kit.Rect("VideoOffer", video.box, Anchor::Center(), {0, -40}, kButton);
    eng::SceneObject* watch = kit.Button("ButtonVideo", holder, Anchor::Center(), {0, 0}, kButton, nullptr);
    // The offer writes the button's label itself, in the player's language.
    eng::Text* videoLabel =
        kit.Label(kit.Fill("TextButUpVideo", watch), LocalText(AllLanguages::menuUpVideo), 40);
    auto* videoRevive = holder->AddConfigured<reward_video_interface>([&](reward_video_interface& r) {
        r.IsVidForLife = true;
        r.PanelToOff = video.root;
        r.offer = watch;
    });
    SceneKit::Bind(watch, videoRevive, "double_coins_pressed");

    auto* saveMe = d.root->AddConfigured<MessageSaveMe>([&](MessageSaveMe& m) {
        m.Show_VidPanelNotEnough_Keys = video.root;
        m.iconCooldown = cooldown;
        m.textKey = TextOf(d.box->FindChild("TextKey"));
        m.totalTextKey = total;
        m.textSaveMe = TextOf(d.box->FindChild("TextSaveMe"));
        m.textButUpVideo = videoLabel;
        m.butShareVideo = page.butShareVideo;
    });
    BindButtons(d, saveMe, {"ButtonSaveMeClick", "GoHome", "PanelOutsideClick"});
    BindButtons(video, saveMe, {"GoHome"});
    page.mesSaveMeBox = d.root;
}

void BuildPause(SceneKit& kit, eng::SceneObject* layer, PageMainGame& page) {
    Dialog d = MakeDialog(kit, layer, "MesPauseGame", "PAUSE", {700, 640},
                          {{"ButtonCloseClick", "RESUME", {0, 60}},
                           {"ButtonHomeClick", "HOME", {-170, -170}},
                           {"ButtonSettingClick", "SETTINGS", {170, -170}}});
    // The counting effect the resume button hands to the countdown.
    eng::SceneObject* effect = kit.Rect("EffectCount", d.root, Anchor::Center(), {0, 0}, {300, 300});
    kit.Label(effect, "3", 200);
    effect->AddConfigured<eng::ClipPlayer>([](eng::ClipPlayer& p) {
        // One step a second of real time: it counts while the game's clock stands.
        auto step = eng::MakeClip("CountStep", 1.0f, eng::WrapMode::loop);
        step->tracks.push_back(eng::MakeTrack("", eng::AnimProperty::localScale,
                                              {{0, {1.4f, 1.4f, 1.4f, 0}}, {0.3f, {1, 1, 1, 0}}}));
        step->events.push_back({1.0f, "UpdateValueCount", {}});
        p.AddClip(step);
        p.unscaledTime = true;
        p.defaultClip = "CountStep";
        p.playOnShow = true;
    });
    effect->AddComponent<UpdateCountTime>();
    effect->SetShown(false);
    RealTimeAnimation(d);
    auto* pause = d.root->AddConfigured<MessagePauseGame>([&](MessagePauseGame& p) {
        p.effectCount = effect;
        p.butShareVideo = page.butShareVideo;
    });
    BindButtons(d, pause, {"ButtonCloseClick", "ButtonHomeClick"});
    BindButtons(d, &page, {"ButtonSettingClick"});
    page.mesPauseGame = d.root;
}

void BuildCountdown(SceneKit& kit, eng::SceneObject* layer, PageMainGame& page) {
    eng::SceneObject* count = kit.Fill("MesCountTime", layer);
    kit.Picture(count, {0, 0, 0, 0.2f}, nullptr, true);
    eng::Text* caption =
        kit.TextRect("TextStartIn", count, Anchor::Center(), {0, 200}, {700, 100}, "Resume in", 64);
    count->AddConfigured<MessageTimeCount>([&](MessageTimeCount& m) { m.textStartIn = caption; });
    count->SetShown(false);
    page.mesCountTime = count;
}

void BuildNotEnoughKeys(SceneKit& kit, eng::SceneObject* layer, PageMainGame& page) {
    Dialog d = MakeDialog(kit, layer, "MesNotEnoughKey", "KEYS", {700, 600},
                          {{"ButtonApply", "YES", {-170, -180}}, {"ButtonCancel", "NO", {170, -180}}});
    page.textNeedKeys = BoxText(kit, d, "TextNeedKeys", {0, 80}, {640, 80}, "");
    page.textTotalKeySave = BoxText(kit, d, "TextTotalKeySave", {0, -20}, {640, 80}, "0");
    BindButtons(d, d.root->AddComponent<MessageBuyKeys>(), {"ButtonApply", "ButtonCancel"});
    page.mesNotEnoughKey = d.root;
}

void BuildSettings(SceneKit& kit, eng::SceneObject* layer, PageMainGame& page) {
    Dialog d = MakeDialog(kit, layer, "MesSetting", "SETTINGS", {900, 1500},
                          {{"ButtonLanguageClick", "LANGUAGE", {-200, 520}},
                           {"ButtonVolumeBGClick", "MUSIC", {-200, 390}},
                           {"ButtonVolumeATClick", "SOUND", {-200, 260}},
                           {"ButtonReducedEffects", "EFFECTS", {-200, 130}},
                           {"ButtonCountryEnemy", "COMPETITOR", {-200, -120}},
                           {"ButtonCurvedWorld", "CURVED WORLD", {-200, -250}},
                           {"ButtonPlayerName", "NAME", {-200, -380}},
                           {"ButtonPrivacyPolicy", "PRIVACY POLICY", {-200, -510}},
                           {"ButtonQuitGame", "QUIT GAME", {200, -510}},
                           {"ButtonCloseMessage", "CLOSE", {0, -640}}});
    struct Value {
        const char* name;
        float y;
    };
    const Value values[] = {{"ValueLanguage", 520},      {"ValueVolumeBG", 390},
                            {"ValueVolumeAT", 260},      {"ValueReducedEffect", 130},
                            {"ValueCountryEnemy", -120}, {"ValueCurvedWorld", -250},
                            {"ValuePlayerName", -380}};
    eng::Text* shown[std::size(values)] = {};
    for (size_t i = 0; i < std::size(values); ++i)
        shown[i] = BoxText(kit, d, values[i].name, {220, values[i].y}, {300, 90}, "");
    shown[0]->text = AllLanguages::listLanguage[0];
    // A long word in most languages, with no place to break it: a little smaller and wider.
    kit.TextRect("TextSensitivity", d.box, Anchor::Center(), {-200, 0}, {340, 90}, "SENSITIVITY", 34, true);
    eng::SceneObject* slider = kit.Rect("SliderSensitivity", d.box, Anchor::Center(), {220, 0}, {360, 60});
    kit.Picture(slider, {0.4f, 0.5f, 0.7f, 1}, nullptr, true);
    auto* sensitivity = slider->AddConfigured<eng::Slider>([](eng::Slider& s) { s.value = 0.6f; });
    RealTimeAnimation(d);

    auto image = [&](const char* button) { return d.box->FindChild(button)->GetComponent<eng::Image>(); };
    SpritePtr off = kit.Sprite("buttonOff");
    off->tint = {0.45f, 0.45f, 0.5f, 1};  // a switched-off button is greyed
    auto* setting = d.root->AddConfigured<MessageSetting>([&](MessageSetting& s) {
        s.OnImage = kit.Sprite("button");
        s.OffImage = off;
        s.VolumeBgImagel = image("ButtonVolumeBGClick");
        s.Volume_Image = image("ButtonVolumeATClick");
        s.valueLanguage = shown[0];
        s.valueVolumeBG = shown[1];
        s.valueVolumeAT = shown[2];
        s.valueReducedEffect = shown[3];
        s.valueCountryEnemy = shown[4];
        s.valueCurvedWorld = shown[5];
        s.valuePlayerName = shown[6];
        s.sliderSensitivity = sensitivity;
        s.textTitle = TextOf(d.box->FindChild("TextTitle"));
        s.textSensitivity = TextOf(d.box->FindChild("TextSensitivity"));
    });
    BindButtons(d, setting,
                {"ButtonLanguageClick", "ButtonVolumeBGClick", "ButtonVolumeATClick", "ButtonReducedEffects",
                 "ButtonCountryEnemy", "ButtonCurvedWorld", "ButtonPlayerName", "ButtonPrivacyPolicy",
                 "ButtonQuitGame", "ButtonCloseMessage"});
    // The slider passes its new value with the message.
    sensitivity->onValueChanged.push_back({setting, "SliderSensitivity", {}});
    page.mesSetting = d.root;
}

void BuildFreeRewards(SceneKit& kit, eng::SceneObject* layer, PageMainGame& page) {
    struct Box {
        const char* name;
        const char* title;
        ObjectRef* field;
        TextRef* total;
        const char* icon;
    };
    // Each dialog shows what the player owns as the menu comes up; the counter on the menu
    // button waits for the menu to count up to it.
    const Box boxes[] = {{"GetSkisBox", "FREE HOVERBOARD", &page.getSkisBox, &page.textTotalSkis, "item:7"},
                         {"GetKeysBox", "FREE KEYS", &page.getKeysBox, &page.textTotalKeys, "key"}};
    for (const Box& b : boxes) {
        // The dialog's component writes its title, note and status in the player's language.
        Dialog d = MakeDialog(
            kit, layer, b.name, b.title, {760, 820},
            {{"ButtonViewAdsClick", "WATCH VIDEO", {0, -190}}, {"ButtonCloseClick", "CLOSE", {0, -320}}},
            nullptr, false);
        eng::Text* info = BoxText(kit, d, "TextInfo", {0, 210}, {680, 120}, "", 38);
        eng::SceneObject* track = kit.Rect("ProgressTrack", d.box, Anchor::Center(), {0, 90}, {600, 56});
        kit.Picture(track, {0.05f, 0.08f, 0.18f, 1});
        eng::Image* bar = kit.Picture(kit.Fill("RunProgress", track), {1, 0.8f, 0.2f, 1});
        bar->fillMethod = eng::FillMethod::horizontal;
        bar->fillAmount = 0;
        eng::Text* status = BoxText(kit, d, "TextStatus", {0, 10}, {700, 80}, "", 40);
        *b.total = BoxText(kit, d, "TextNumMenu", {30, -70}, {200, 60}, "0", 40);
        kit.Picture(kit.Rect("IconNumMenu", d.box, Anchor::Center(), {-50, -70}, {64, 64}), {1, 1, 1, 1},
                    kit.Sprite(b.icon));
        *b.field = d.root;
        auto configure = [&](CooldownReward& c) {
            c.runProgress = bar;
            c.textNumMenu = *b.total;
            c.messageBox = d.root;
            c.textTitle = TextOf(d.box->FindChild("TextTitle"));
            c.textInfo = info;
            c.textStatus = status;
            c.buttonView = d.box->FindChild("ButtonViewAdsClick");
        };
        CooldownReward* reward = nullptr;
        if (b.field == &page.getKeysBox)
            reward = d.root->AddConfigured<CooldownKey>(configure);
        else
            reward = d.root->AddConfigured<CooldownSkis>(configure);
        BindButtons(d, reward, {"ButtonViewAdsClick", "ButtonCloseClick"});
    }
}

// The missions and challenge dialogs. Their components live on the main page's object (the
// page sends them "StartShowMessage" when it resets); the boxes' buttons are bound to them.
RecordDialog& MissionBox(SceneKit& kit, const Dialog& d, RecordDialog& controller) {
    BoxText(kit, d, "TextInfo", {0, 260}, {700, 70}, "", 40);
    BoxText(kit, d, "TextNote", {0, 180}, {700, 70}, "", 30);
    eng::SceneObject* apply = d.box->FindChild("ButtonApplyCancelClick");
    controller.messageBox = d.root;
    controller.parentContent = kit.Rect("ParentContent", d.box, Anchor::Center(), {0, 20}, {700, 200});
    controller.parentContent->SetShown(false);
    controller.imageButApplyCancel = apply->GetComponent<eng::Image>();
    controller.textApplyCancel = kit.Label(kit.Fill("TextApplyCancel", apply), "", 40);
    controller.textTitle = TextOf(d.box->FindChild("TextTitle"));
    controller.textInfo = TextOf(d.box->FindChild("TextInfo"));
    controller.textNote = TextOf(d.box->FindChild("TextNote"));
    controller.textNoContent = BoxText(kit, d, "TextNoContent", {0, 20}, {700, 140}, "");
    BindButtons(d, &controller, {"ButtonApplyCancelClick", "ButtonCloseClick"});
    return controller;
}

void BuildMissionDialogs(SceneKit& kit, eng::SceneObject* layer, PageMainGame& page) {
    const std::initializer_list<DialogButton> buttons = {{"ButtonApplyCancelClick", "", {0, -240}},
                                                         {"ButtonCloseClick", "CLOSE", {0, -370}}};
    // The titles are the controllers' to write, in the player's language.
    Dialog missions = MakeDialog(kit, layer, "MissionsBox", "MISSIONS", {800, 900}, buttons, nullptr, false);
    auto* mission = page.Object().AddComponent<MissionsController>();
    MissionBox(kit, missions, *mission);
    eng::SceneObject* content = mission->parentContent.Get();
    mission->iconRequire =
        kit.Picture(kit.Rect("IconRequire", content, Anchor::Left(), {20, 0}, {120, 120}), {1, 1, 1, 1});
    // Room for "x1000000" beside the reward.
    mission->numRequire = kit.TextRect("NumRequire", content, Anchor::Left(), {150, 0}, {200, 90}, "", 48);
    mission->iconResult =
        kit.Picture(kit.Rect("IconResult", content, Anchor::Right(), {-250, 0}, {120, 120}), {1, 1, 1, 1});
    mission->numResult = kit.TextRect("NumResult", content, Anchor::Right(), {-10, 0}, {240, 90}, "", 48);
    page.missionsBox = missions.root;

    Dialog challenge =
        MakeDialog(kit, layer, "ChallengeBox", "CHALLENGE", {800, 900}, buttons, nullptr, false);
    auto* word = page.Object().AddComponent<ChallengeController>();
    MissionBox(kit, challenge, *word);
    word->textValueText = kit.TextRect("TextValueText", word->parentContent.Get(), Anchor::Center(), {0, 0},
                                       {660, 120}, "", 72);
    page.challengeBox = challenge.root;
}

void BuildLanguageList(SceneKit& kit, eng::SceneObject* layer, PageMainGame& page) {
    Dialog d = MakeDialog(kit, layer, "ListLanguageBox", "", {800, 1400},
                          {{"CloseListLanguage", "CLOSE", {0, -620}}});
    RealTimeAnimation(d);
    eng::Text* title = BoxText(kit, d, "TextTitleLanguage", {0, 620}, {700, 100}, "", 56);
    eng::SceneObject* content = kit.Rect("Content", d.box, Anchor::Center(), {0, 0}, {700, 1100});
    // Rows are made at the list's origin; the layout stacks them.
    content->AddConfigured<eng::VerticalLayout>([](eng::VerticalLayout& l) { l.spacing = 8; });
    eng::SceneObject* item = kit.Button("Item", content, Anchor::Top(), {0, 0}, {660, 90}, nullptr);
    kit.Picture(kit.Rect("Avatar", item, Anchor::Left(), {10, 0}, {80, 60}), {1, 1, 1, 1});
    kit.TextRect("Name", item, Anchor::Center(), {40, 0}, {480, 80}, "", 40);
    auto* row = item->AddComponent<ButtonLanguage>();
    SceneKit::Bind(item, row, "ClickButton");
    auto* list = d.root->AddConfigured<MessageListLanguage>([&](MessageListLanguage& m) {
        m.contentList = content;
        m.textTitle = title;
    });
    SceneKit::Bind(d.box->FindChild("CloseListLanguage"), list, "CloseListLanguage");
    page.listLanguageBox = d.root;
}

// The small request dialogs: a title, a note, one action and a close button. `ownTexts`: the
// dialog's component fills them when it opens.
eng::SceneObject* Request(SceneKit& kit, eng::SceneObject* layer, const char* name, const char* title,
                          const char* action, bool ownTexts = false) {
    Dialog d =
        MakeDialog(kit, layer, name, title, {700, 600},
                   {{action, "", {0, -120}}, {"ButtonCloseClick", "CLOSE", {0, -240}}}, nullptr, !ownTexts);
    BoxText(kit, d, "TextNote", {0, 60}, {640, 160}, "", 40);
    kit.Label(kit.Fill("TextButton", d.box->FindChild(action)), "", 40);
    return d.root;
}

// The rating and sharing requests fill their own texts when they are opened.
template <class Request>
void RequestTexts(eng::SceneObject* root, const char* action, std::initializer_list<const char*> operations) {
    eng::SceneObject* box = root->FindChild("Box");
    auto* request = root->AddConfigured<Request>([&](Request& r) {
        r.textTitle = TextOf(box->FindChild("TextTitle"));
        r.textNote = TextOf(box->FindChild("TextNote"));
        r.textButton = TextOf(box->FindChild(action));
    });
    for (const char* operation : operations)
        SceneKit::Bind(box->FindChild(operation), request, operation);
}

// The opponent found is shown with its picture above the note; RACE appears once there is one.
void BuildFindOpponents(SceneKit& kit, eng::SceneObject* root) {
    eng::SceneObject* box = root->FindChild("Box");
    eng::Image* avatar =
        kit.Picture(kit.Rect("Avatar", box, Anchor::Center(), {0, 190}, {128, 128}), {1, 1, 1, 1});
    auto* finder = root->AddConfigured<MessageFindOpponents>([&](MessageFindOpponents& f) {
        f.textTitle = TextOf(box->FindChild("TextTitle"));
        f.textNote = TextOf(box->FindChild("TextNote"));
        f.textButton = TextOf(box->FindChild("ButtonFindClick"));
        f.buttonRace = box->FindChild("ButtonFindClick");
        f.avatarOpponent = avatar;
    });
    for (const char* operation : {"ButtonFindClick", "ButtonCloseClick"})
        SceneKit::Bind(box->FindChild(operation), finder, operation);
}

void BuildRunEndDialogs(SceneKit& kit, eng::SceneObject* layer, PageMainGame& page) {
    // The gift is paid when the dialog opens; its text and title are the game's.
    Dialog first =
        MakeDialog(kit, layer, "BonusFirstBox", "", {800, 700}, {{"ButtonCloseBox", "OKAY", {0, -220}}});
    BoxText(kit, first, "TextBonusTitle", {0, 270}, {720, 90}, LocalText(AllLanguages::playBonusTitle), 56);
    BoxText(kit, first, "TextBonusContent", {0, 80}, {720, 300}, LocalText(AllLanguages::playBonusContent),
            40);
    BindButtons(first, first.root->AddComponent<MessageBonusFirst>(), {"ButtonCloseBox"});
    page.bonusFirstBox = first.root;

    Dialog result =
        MakeDialog(kit, layer, "ResultOnlineBox", "", {700, 500}, {{"ButtonOkayClick", "", {0, -150}}});
    eng::Text* okay =
        kit.Label(kit.Fill("TextButOkay", result.box->FindChild("ButtonOkayClick")), "OKAY", 40);
    eng::Text* scores = BoxText(kit, result, "TextScores", {0, 40}, {640, 160}, "", 40);
    auto* outcome = result.root->AddConfigured<MessageResultOnline>([&](MessageResultOnline& r) {
        r.textButOkay = okay;
        r.textScores = scores;
    });
    BindButtons(result, outcome, {"ButtonOkayClick"});
    page.resultOnlineBox = result.root;
}

}  // namespace

void BuildDialogObjects(SceneKit& kit, SceneParts& parts) {
    PageMainGame& page = *parts.page;
    parts.dialogs = kit.Canvas("CanvasDialogs", nullptr, 10);
    eng::SceneObject* layer = parts.dialogs;
    BuildSaveMe(kit, layer, page);
    BuildNotEnoughKeys(kit, layer, page);
    BuildPause(kit, layer, page);
    BuildCountdown(kit, layer, page);
    BuildSettings(kit, layer, page);
    BuildFreeRewards(kit, layer, page);
    BuildMissionDialogs(kit, layer, page);
    BuildLanguageList(kit, layer, page);
    page.rateBox = Request(kit, layer, "RateBox", "RATE US", "ButtonRateClick", true);
    RequestTexts<MessageRate>(page.rateBox.Get(), "ButtonRateClick", {"ButtonRateClick", "ButtonCloseClick"});
    page.shareFBBox = Request(kit, layer, "ShareFBBox", "SHARE", "ButtonShareClick", true);
    RequestTexts<MessageShareFB>(page.shareFBBox.Get(), "ButtonShareClick", {"ButtonCloseClick"});
    page.inviteFBBox = Request(kit, layer, "InviteFBBox", "FRIENDS", "ButtonInviteClick");
    page.networkBox = Request(kit, layer, "NetworkBox", "ONLINE", "ButtonRetryClick");
    page.roomBox = Request(kit, layer, "RoomBox", "ONLINE", "ButtonJoinSelect");
    page.findOpponentsBox = Request(kit, layer, "FindOpponentsBox", "ONLINE", "ButtonFindClick", true);
    BuildFindOpponents(kit, page.findOpponentsBox.Get());
    // Boxes the desktop does not offer yet still close.
    for (const ObjectRef* box : {&page.inviteFBBox, &page.networkBox, &page.roomBox})
        BindPlainClose(box->Get());
    BuildRunEndDialogs(kit, layer, page);

    // The language list goes back to whichever dialog opened it.
    if (auto* list = page.listLanguageBox->GetComponent<MessageListLanguage>()) {
        list->settingBox = page.mesSetting;
        list->pauseBox = page.mesPauseGame;
    }
    if (auto* setting = page.mesSetting->GetComponent<MessageSetting>()) {
        setting->listLanguages = page.listLanguageBox;
        setting->curvedWorld = parts.curvedWorld;
    }
    if (auto* pause = page.mesPauseGame->GetComponent<MessagePauseGame>())
        pause->countTimeResume = page.mesCountTime;
}

}  // namespace zd::scene
