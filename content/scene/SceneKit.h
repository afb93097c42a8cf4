#pragma once
// The building blocks of the main scene: plain objects, simple shapes with shared materials,
// interface elements laid out in reference pixels, buttons bound to a component's operation
// by message, named sprites, and the animation graphs that dialogs, pop-ups and buttons share.
// Every part of the scene is made through one kit, so a material or sprite of a name exists
// once. (Models and sounds come from content/looks and content/sounds.)

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/StateMachineGraph.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/render/MeshShape.h"
#include "game/state/Modules.h"

namespace eng {
class Component;
class Image;
class SceneObject;
class Text;
class World;
struct Material;
}  // namespace eng

namespace zd::scene {

// Where an interface element sits in its parent: anchors and pivot as fractions of the
// parent rect (see eng::UiRect).
struct Anchor {
    eng::Vec2 min{0.5f};
    eng::Vec2 max{0.5f};
    eng::Vec2 pivot{0.5f};

    static Anchor Center() { return {}; }
    static Anchor Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}}; }
    static Anchor Bottom() { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}; }
    static Anchor Top() { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}; }
    static Anchor BottomLeft() { return {{0, 0}, {0, 0}, {0, 0}}; }
    static Anchor BottomRight() { return {{1, 0}, {1, 0}, {1, 0}}; }
    static Anchor TopLeft() { return {{0, 1}, {0, 1}, {0, 1}}; }
    static Anchor TopRight() { return {{1, 1}, {1, 1}, {1, 1}}; }
    static Anchor Left() { return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}; }
    static Anchor Right() { return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}; }
};

class SceneKit {
public:
    // The interface is laid out on a portrait screen of this many reference pixels.
    static constexpr eng::Vec2 kCanvasSize{1080, 1920};
    // The widest the interface grows (width over height) before it stands as a centred column.
    static constexpr float kMaxCanvasAspect = 3.0f / 4.0f;

    explicit SceneKit(eng::World& world);

    eng::World& World() const { return world_; }

    // --- 3D
    std::shared_ptr<eng::Material> Material(std::string_view name, eng::Color color, bool unlit = false);
    eng::SceneObject* Empty(std::string name, eng::SceneObject* parent, eng::Vec3 local = eng::Vec3(0.0f));
    eng::SceneObject* Shape(std::string name, eng::SceneObject* parent, eng::Shape shape, eng::Vec3 local,
                            eng::Vec3 size, eng::Color color);

    // --- Interface
    eng::SceneObject* Canvas(std::string name, eng::SceneObject* parent, int sortOrder);
    eng::SceneObject* Rect(std::string name, eng::SceneObject* parent, Anchor anchor, eng::Vec2 position,
                           eng::Vec2 size);
    // An element filling its parent.
    eng::SceneObject* Fill(std::string name, eng::SceneObject* parent);
    eng::Image* Picture(eng::SceneObject* o, eng::Color color, SpritePtr sprite = nullptr,
                        bool raycast = false);
    // A text; `translated` texts follow the scene-text language files (their text is the key).
    eng::Text* Label(eng::SceneObject* o, std::string text, int fontSize, eng::Color color = {1, 1, 1, 1},
                     bool translated = false);
    // A label element of its own.
    eng::Text* TextRect(std::string name, eng::SceneObject* parent, Anchor anchor, eng::Vec2 position,
                        eng::Vec2 size, std::string text, int fontSize, bool translated = false);
    // A button whose object is named after the operation it calls: a tap sends `operation`
    // (with `value`) to `target`. Without a target it has no binding yet.
    eng::SceneObject* Button(std::string operation, eng::SceneObject* parent, Anchor anchor,
                             eng::Vec2 position, eng::Vec2 size, eng::Component* target,
                             eng::MessageValue value = {}, std::string label = {},
                             eng::Color color = {0.2f, 0.55f, 0.95f, 1});
    // Binds one more operation to a button made above (or any eng::Button).
    static void Bind(eng::SceneObject* button, eng::Component* target, std::string operation,
                     eng::MessageValue value = {});

    // --- Pictures, one per name
    SpritePtr Sprite(std::string_view name);

    // --- Animation graphs
    // Dialogs: "Open" (played when shown and by "TriOpen"; sends "PlayAudioShow"), "Shown", and
    // "Close" by "TriClose", which ends with the dialog hidden (and sends "DeactiveBox").
    std::shared_ptr<const eng::StateMachineGraph> DialogGraph();
    // Pop-ups and in-run buttons: the same open and close, and "Win"/"Lose" by "TriWin" and
    // "TriLose" for the race banner. `closeEvent` is sent when the close ends ("" none).
    std::shared_ptr<const eng::StateMachineGraph> PanelGraph(const std::string& closeEvent = "");
    // Large messages played by state name (the bonus-road banner, the win or lose message).
    // The bonus road's full-screen cover, with the states the runner waits for.
    std::shared_ptr<const eng::StateMachineGraph> BonusCoverGraph();
    std::shared_ptr<const eng::StateMachineGraph> MessageGraph(const std::string& runState, float seconds);
    // Shown for a while each time it is shown, then hidden again (reward pop-ups).
    std::shared_ptr<const eng::StateMachineGraph> AutoHideGraph(float seconds);
    // A short bounce by "TriPlay", to draw the eye to a menu button now and then.
    std::shared_ptr<const eng::StateMachineGraph> NudgeGraph();
    // The race's opponent view: waiting ("TriClose"), then the outcome ("TriWin", "TriLose").
    std::shared_ptr<const eng::StateMachineGraph> RaceViewGraph();

private:
    eng::World& world_;
    std::map<std::string, std::shared_ptr<eng::Material>, std::less<>> materials_;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const eng::StateMachineGraph>, std::less<>> graphs_;
};

}  // namespace zd::scene
