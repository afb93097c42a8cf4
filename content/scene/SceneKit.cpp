/*
 * Builds scene content in code: shapes in the world, interface rects with pictures, texts and
 * buttons, and the state graphs that animate them. The larger builders stand on the smaller ones:
 * a button is a rect with a picture, a click binding and a stretched label inside it. Materials,
 * sprites and graphs are kept in per-kit maps under a string key, so the first request builds the
 * resource and later ones with that key get the same shared pointer. Arguments that are not part
 * of the key therefore count only on the first request. The graphs are driven by triggers such as
 * "TriOpen" and "TriClose", and some clips send a named event at a set time.
 */
#include "content/scene/SceneKit.h"

#include <vector>

#include "content/sprites/Sprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/localisation/Langauge_Changer_UI_Text.h"

namespace zd::scene {

namespace {

// Track values are a Vec4 whatever the property: shown uses the first component as 1 or 0, a scale
// the first three, a colour all four.
eng::Keyframe Key(float time, eng::Vec4 value) {
    return {time, value};
}

eng::Vec4 Scale(float s) {
    return {s, s, s, 0};
}

// Opening: from a little small to full size, shown from the first frame.
std::shared_ptr<eng::AnimationClip> OpenClip(float seconds) {
    auto clip = eng::MakeClip("Open", seconds);
    clip->tracks.push_back(eng::MakeTrack("", eng::AnimProperty::shown, {Key(0, {1, 0, 0, 0})}));
    clip->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::localScale, {Key(0, Scale(0.85f)), Key(seconds, Scale(1))}));
    return clip;
}

// Closing: shrinks a little and hides the object at its end.
std::shared_ptr<eng::AnimationClip> CloseClip(float seconds) {
    auto clip = eng::MakeClip("Close", seconds);
    clip->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::shown, {Key(0, {1, 0, 0, 0}), Key(seconds, {})}));
    clip->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::localScale, {Key(0, Scale(1)), Key(seconds, Scale(0.85f))}));
    return clip;
}

// A single key at full size moves nothing; the clip exists to give its state a length of the given
// seconds.
std::shared_ptr<eng::AnimationClip> HoldClip(std::string name, float seconds, eng::WrapMode wrap) {
    auto clip = eng::MakeClip(std::move(name), seconds, wrap);
    clip->tracks.push_back(eng::MakeTrack("", eng::AnimProperty::localScale, {Key(0, Scale(1))}));
    return clip;
}

}  // namespace

SceneKit::SceneKit(eng::World& world) : world_(world) {
}

// --- 3D

std::shared_ptr<eng::Material> SceneKit::Material(std::string_view name, eng::Color color, bool unlit) {
    // The name alone is the key. Asking for a known name with another colour or unlit flag returns
    // the first material unchanged, so one name must stand for one look.
    auto it = materials_.find(name);
    if (it != materials_.end()) return it->second;
    auto material = eng::MakeMaterial(std::string(name), color, unlit);
    // An alpha of 0.5 makes the material transparent, an alpha of 1 leaves it opaque. This is
    // decided once, when the material is built.
    material->transparent = color.a < 1;
    materials_.emplace(std::string(name), material);
    return material;
}

eng::SceneObject* SceneKit::Empty(std::string name, eng::SceneObject* parent, eng::Vec3 local) {
    eng::SceneObject* o = world_.CreateObject(std::move(name), parent);
    o->SetLocalPosition(local);
    return o;
}

eng::SceneObject* SceneKit::Shape(std::string name, eng::SceneObject* parent, eng::Shape shape,
                                  eng::Vec3 local, eng::Vec3 size, eng::Color color) {
    // The name is copied here rather than moved, because the material's key is made from it on the
    // next line. Shapes of the same name share one material: two called "Post" both use "Post
    // look", in the colour of the first.
    eng::SceneObject* o = Empty(name, parent, local);
    auto material = Material(name + " look", color);
    o->AddConfigured<eng::MeshShape>([&](eng::MeshShape& m) {
        m.shape = shape;
        m.size = size;
        m.material = material;
    });
    return o;
}

// --- Interface

eng::SceneObject* SceneKit::Canvas(std::string name, eng::SceneObject* parent, int sortOrder) {
    eng::SceneObject* o = world_.CreateObject(std::move(name), parent);
    o->layer = eng::Layers::Get("UI");
    o->AddConfigured<eng::Canvas>([&](eng::Canvas& c) {
        c.referenceSize = kCanvasSize;
        // The whole portrait layout fits any window; wider than 3:4 it becomes a centred
        // column and the world fills the sides.
        c.scaleMode = eng::CanvasScaleMode::expand;
        c.maxAspect = kMaxCanvasAspect;
        c.sortOrder = sortOrder;
    });
    return o;
}

eng::SceneObject* SceneKit::Rect(std::string name, eng::SceneObject* parent, Anchor anchor,
                                 eng::Vec2 position, eng::Vec2 size) {
    eng::SceneObject* o = world_.CreateObject(std::move(name), parent);
    o->layer = eng::Layers::Get("UI");
    // Position and size are read relative to the anchors. Fill relies on this: with the stretching
    // anchor and zeros for both, the rect takes its extent from its parent.
    o->AddConfigured<eng::UiRect>([&](eng::UiRect& r) {
        r.anchorMin = anchor.min;
        r.anchorMax = anchor.max;
        r.pivot = anchor.pivot;
        r.anchoredPosition = position;
        r.sizeDelta = size;
    });
    return o;
}

eng::SceneObject* SceneKit::Fill(std::string name, eng::SceneObject* parent) {
    return Rect(std::move(name), parent, Anchor::Stretch(), {0, 0}, {0, 0});
}

eng::Image* SceneKit::Picture(eng::SceneObject* o, eng::Color color, SpritePtr sprite, bool raycast) {
    return o->AddConfigured<eng::Image>([&](eng::Image& image) {
        image.color = color;
        image.sprite = std::move(sprite);
        image.raycastTarget = raycast;
    });
}

eng::Text* SceneKit::Label(eng::SceneObject* o, std::string text, int fontSize, eng::Color color,
                           bool translated) {
    auto* label = o->AddConfigured<eng::Text>([&](eng::Text& t) {
        t.text = std::move(text);
        t.fontSize = fontSize;
        t.color = color;
    });
    // The translating component goes on after the text, so the label is already on the object when
    // it arrives. Pass false for texts such as numbers that have nothing to translate.
    if (translated) o->AddComponent<Langauge_Changer_UI_Text>();
    return label;
}

eng::Text* SceneKit::TextRect(std::string name, eng::SceneObject* parent, Anchor anchor, eng::Vec2 position,
                              eng::Vec2 size, std::string text, int fontSize, bool translated) {
    eng::SceneObject* o = Rect(std::move(name), parent, anchor, position, size);
    return Label(o, std::move(text), fontSize, {1, 1, 1, 1}, translated);
}

// The operation serves twice, as the object's name and as the message sent to the target on a
// click. With a null target the button is built unbound, and Bind can connect it later. An empty
// label adds no text child, which suits a button that shows only a picture.
eng::SceneObject* SceneKit::Button(std::string operation, eng::SceneObject* parent, Anchor anchor,
                                   eng::Vec2 position, eng::Vec2 size, eng::Component* target,
                                   eng::MessageValue value, std::string label, eng::Color color) {
    eng::SceneObject* o = Rect(operation, parent, anchor, position, size);
    Picture(o, color, Sprite("button"), true);
    // Must come before Bind, which looks this component up on the object and does nothing if it is
    // absent.
    o->AddComponent<eng::Button>();
    if (target) Bind(o, target, operation, std::move(value));
    if (!label.empty()) {
        eng::SceneObject* text = Fill("Label", o);
        Label(text, std::move(label), 40, {1, 1, 1, 1}, true);
    }
    return o;
}

// Adds to the click list and replaces nothing, so binding twice sends both messages on one click.
// A null object, an object without a button component or a null target is passed over silently.
void SceneKit::Bind(eng::SceneObject* button, eng::Component* target, std::string operation,
                    eng::MessageValue value) {
    auto* b = button ? button->GetComponent<eng::Button>() : nullptr;
    if (!b || !target) return;
    b->onClick.push_back({target, std::move(operation), std::move(value)});
}

// --- Resources

SpritePtr SceneKit::Sprite(std::string_view name) {
    // The same sprite goes to every caller in this kit that asks for the name, so a tint set on it
    // shows wherever that picture is used.
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    // The pictures are painted once for the program and shared; the sprite (whose tint a
    // scene may set) is this scene's own.
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = std::string(name);
    sprite->texture = Sprites::Texture(name);
    sprites_.emplace(std::string(name), sprite);
    return sprite;
}

// --- Animation graphs

std::shared_ptr<const eng::StateMachineGraph> SceneKit::DialogGraph() {
    auto it = graphs_.find("dialog");
    if (it != graphs_.end()) return it->second;
    auto graph = std::make_shared<eng::StateMachineGraph>();
    auto open = OpenClip(0.25f);
    // Sent at time 0, so the sound starts with the opening and not after it.
    open->events.push_back({0, "PlayAudioShow", {}});
    auto close = CloseClip(0.2f);
    // The event time equals the clip's length, so the box is deactivated only when the shrinking
    // is over. Change the two together.
    close->events.push_back({0.2f, "DeactiveBox", {}});
    // Shown with "TriOpen" in the same frame (as openers do), "Appear" takes the trigger: the
    // opening plays once either way.
    graph->states = {{"Appear", nullptr, 1}, {"Open", open, 1}, {"Shown", nullptr, 1}, {"Close", close, 1}};
    // An empty source state stands for any state, and an empty trigger for moving on when the
    // state has run out. "Appear" has no clip, so it passes straight to "Open", which ends in
    // "Shown"; "TriClose" works from any of them, even halfway through the opening.
    graph->transitions = {{"", "Open", "TriOpen", 1},
                          {"", "Close", "TriClose", 1},
                          {"Appear", "Open", "", 1},
                          {"Open", "Shown", "", 1}};
    graph->entry = "Appear";
    graphs_.emplace("dialog", graph);
    return graph;
}

// The closing event is built into the clip, so each event name needs its own graph. "Hide" is kept
// under "panel:Hide"; an empty name is kept under "panel:" and its closing sends nothing.
std::shared_ptr<const eng::StateMachineGraph> SceneKit::PanelGraph(const std::string& closeEvent) {
    const std::string key = "panel:" + closeEvent;
    auto it = graphs_.find(key);
    if (it != graphs_.end()) return it->second;
    auto graph = std::make_shared<eng::StateMachineGraph>();
    auto close = CloseClip(0.3f);
    // At the end, once the closing element is out of the way of the others.
    if (!closeEvent.empty()) close->events.push_back({0.3f, closeEvent, {}});
    graph->states = {{"Appear", nullptr, 1},
                     {"Open", OpenClip(0.2f), 1},
                     {"Shown", nullptr, 1},
                     {"Close", close, 1},
                     {"Win", HoldClip("Win", 2, eng::WrapMode::once), 1},
                     {"Lose", HoldClip("Lose", 2, eng::WrapMode::once), 1}};
    // "Win" and "Lose" have no way out by themselves: the panel stays there after its two seconds
    // until another trigger, such as "TriClose", moves it on.
    graph->transitions = {{"", "Open", "TriOpen", 1}, {"", "Close", "TriClose", 1}, {"", "Win", "TriWin", 1},
                          {"", "Lose", "TriLose", 1}, {"Appear", "Open", "", 1},    {"Open", "Shown", "", 1}};
    graph->entry = "Appear";
    graphs_.emplace(key, graph);
    return graph;
}

std::shared_ptr<const eng::StateMachineGraph> SceneKit::BonusCoverGraph() {
    auto it = graphs_.find("bonusCover");
    if (it != graphs_.end()) return it->second;
    // The runner's bonus-road steps wait for "BGEffectBonusRoadShow": the screen is covered
    // there, so the track can switch scenes unseen.
    const eng::Vec4 clear{1, 0.85f, 0.3f, 0}, covered{1, 0.85f, 0.3f, 1};
    auto open = eng::MakeClip("BGEffectBonusRoadOpen", 0.4f);
    open->tracks.push_back(eng::MakeTrack("", eng::AnimProperty::shown, {Key(0, {1, 0, 0, 0})}));
    // The two colours differ only in alpha, so the cover fades in without changing hue.
    open->tracks.push_back(eng::MakeTrack("", eng::AnimProperty::color, {Key(0, clear), Key(0.4f, covered)}));
    // Loops because nothing but a trigger leaves this state: the screen stays covered for as long
    // as the work behind it takes, until "TriClose".
    auto show = eng::MakeClip("BGEffectBonusRoadShow", 0.1f, eng::WrapMode::loop);
    show->tracks.push_back(eng::MakeTrack("", eng::AnimProperty::color, {Key(0, covered)}));
    auto close = eng::MakeClip("BGEffectBonusRoadClose", 0.4f);
    close->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::color, {Key(0, covered), Key(0.4f, clear)}));
    // Hidden at 0.4, the moment the alpha reaches 0, so the cover does not vanish while still
    // visible.
    close->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::shown, {Key(0, {1, 0, 0, 0}), Key(0.4f, {0, 0, 0, 0})}));
    auto graph = std::make_shared<eng::StateMachineGraph>();
    graph->states = {{"Appear", nullptr, 1},
                     {"BGEffectBonusRoadOpen", open, 1},
                     {"BGEffectBonusRoadShow", show, 1},
                     {"BGEffectBonusRoadClose", close, 1}};
    graph->transitions = {{"", "BGEffectBonusRoadOpen", "TriOpen", 1},
                          {"", "BGEffectBonusRoadClose", "TriClose", 1},
                          {"Appear", "BGEffectBonusRoadOpen", "", 1},
                          {"BGEffectBonusRoadOpen", "BGEffectBonusRoadShow", "", 1}};
    graph->entry = "Appear";
    graphs_.emplace("bonusCover", graph);
    return graph;
}

// The key holds the state's name but not the length, so the first length asked for a given name is
// the one that stays.
std::shared_ptr<const eng::StateMachineGraph> SceneKit::MessageGraph(const std::string& runState,
                                                                     float seconds) {
    const std::string key = "message:" + runState;
    auto it = graphs_.find(key);
    if (it != graphs_.end()) return it->second;
    auto graph = std::make_shared<eng::StateMachineGraph>();
    auto run = eng::MakeClip(runState, seconds);
    // The message pops from 0.6 past full size to 1.1 and settles at 1 after 0.4 seconds. A
    // shorter clip would hide it before it has settled.
    run->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::localScale,
                       {Key(0, Scale(0.6f)), Key(0.25f, Scale(1.1f)), Key(0.4f, Scale(1))}));
    run->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::shown, {Key(0, {1, 0, 0, 0}), Key(seconds, {0, 0, 0, 0})}));
    graph->states = {{"Idle", nullptr, 1}, {runState, run, 1}};
    // The only transition leads back to "Idle". No trigger starts the message, so whoever shows it
    // must play the run state by its name.
    graph->transitions = {{runState, "Idle", "", 1}};
    graph->entry = "Idle";
    graphs_.emplace(key, graph);
    return graph;
}

std::shared_ptr<const eng::StateMachineGraph> SceneKit::AutoHideGraph(float seconds) {
    // The length is part of the key here, written with six decimals: 1.5 gives
    // "autohide:1.500000", and lengths equal to that precision share a graph.
    const std::string key = "autohide:" + std::to_string(seconds);
    auto it = graphs_.find(key);
    if (it != graphs_.end()) return it->second;
    auto graph = std::make_shared<eng::StateMachineGraph>();
    auto show = eng::MakeClip("Show", seconds);
    show->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::localScale,
                       {Key(0, Scale(0.6f)), Key(0.2f, Scale(1.1f)), Key(0.3f, Scale(1))}));
    show->tracks.push_back(
        eng::MakeTrack("", eng::AnimProperty::shown, {Key(0, {1, 0, 0, 0}), Key(seconds, {0, 0, 0, 0})}));
    graph->states = {{"Show", show, 1}};
    // The single state is also the entry, so the object pops up as soon as the graph starts and is
    // hidden at the end, with no trigger needed.
    graph->entry = "Show";
    graphs_.emplace(key, graph);
    return graph;
}

std::shared_ptr<const eng::StateMachineGraph> SceneKit::RaceViewGraph() {
    auto it = graphs_.find("raceView");
    if (it != graphs_.end()) return it->second;
    // "TriClose" sets the view back to waiting for the race's outcome: it stays on show.
    auto graph = std::make_shared<eng::StateMachineGraph>();
    graph->states = {{"Waiting", nullptr, 1},
                     {"Win", HoldClip("Win", 2, eng::WrapMode::once), 1},
                     {"Lose", HoldClip("Lose", 2, eng::WrapMode::once), 1}};
    // Unlike the panel graph, this one has no track that hides the object, so "TriClose" only
    // changes the state.
    graph->transitions = {
        {"", "Waiting", "TriClose", 1}, {"", "Win", "TriWin", 1}, {"", "Lose", "TriLose", 1}};
    graph->entry = "Waiting";
    graphs_.emplace("raceView", graph);
    return graph;
}

std::shared_ptr<const eng::StateMachineGraph> SceneKit::NudgeGraph() {
    auto it = graphs_.find("nudge");
    if (it != graphs_.end()) return it->second;
    auto nudge = eng::MakeClip("Nudge", 0.5f);
    // Swells to 1.12, dips to 0.96 and ends at the full size it began with, so the return to
    // "Idle", which has no clip, causes no jump.
    nudge->tracks.push_back(eng::MakeTrack(
        "", eng::AnimProperty::localScale,
        {Key(0, Scale(1)), Key(0.15f, Scale(1.12f)), Key(0.3f, Scale(0.96f)), Key(0.5f, Scale(1))}));
    auto graph = std::make_shared<eng::StateMachineGraph>();
    graph->states = {{"Idle", nullptr, 1}, {"Nudge", nudge, 1}};
    graph->transitions = {{"", "Nudge", "TriPlay", 1}, {"Nudge", "Idle", "", 1}};
    graph->entry = "Idle";
    graphs_.emplace("nudge", graph);
    return graph;
}

}  // namespace zd::scene
