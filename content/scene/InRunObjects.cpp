// The in-run display under the main page's interface: the touch area, score, coins and
// multiplier, the best-score panel and the race banner, the columns of power-up panels and
// in-run buttons, the guide, the mission, challenge and reward panels, the large messages,
// the cracked screen and the pause button; and the templates the display copies.

#include "content/scene/SceneParts.h"
#include "content/sounds/Sounds.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/ui/Body2D.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/fx/Gradient.h"
#include "game/track/CheckActiveMain.h"
#include "game/track/TerrainController.h"
#include "game/ui/main/ButtonItemBuy.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/main/RunEffectPanel.h"
#include "game/ui/main/RunEffectViewEnemy.h"
#include "game/ui/pages/ButtonStatus.h"

namespace zd::scene {

namespace {

// Power-up panels: one push (PanelShowUseItem::kDropForce, 7000 for one 0.02 s step) moves a
// panel one row of 60 down its column, coming to rest there: mass × drag = 7000 × 0.02 / 60.
constexpr float kPanelRow = 60;
// With this drag a pushed panel loses its speed in a fraction of a second (the time constant is 1
// / 20 = 0.05 s). The mass below is derived from it, so changing the drag alters how quick the
// move looks but not how far it goes.
constexpr float kPanelDrag = 20;
// 7000 × 0.02 / (60 × 20) gives about 0.117. The push is then 140 / 0.117 = 1200 units per second,
// and 1200 / 20 = 60 units of travel, one row. Row height and drag feed in by themselves, but the
// force and the step are typed here and have to follow kDropForce and the physics step, or panels
// come to rest between rows.
constexpr float kPanelMass = 7000.0f * 0.02f / (kPanelRow * kPanelDrag);
// The height stays below kPanelRow: 56 in a row of 60 leaves 4 units between neighbours, so the
// colliders of panels at rest do not touch.
constexpr eng::Vec2 kPanelSize{200, 56};
// Shared by the button, its lock cover and its collider, which have to stay the same size.
constexpr eng::Vec2 kBuyButtonSize{150, 110};

const eng::Color kPanelColor{0.1f, 0.15f, 0.3f, 0.85f};
const eng::Color kClear{1, 1, 1, 0};

void SetShownSelf(eng::SceneObject* o, bool shown) {
    o->SetShown(shown);
}

// The graph is moved out of the parameter through a by-reference capture, so this relies on
// AddConfigured running the callback before it returns. The graph is shared and const: a machine
// can read it but not change it for others.
eng::StateMachine* Machine(eng::SceneObject* o, std::shared_ptr<const eng::StateMachineGraph> graph) {
    return o->AddConfigured<eng::StateMachine>([&](eng::StateMachine& m) { m.graph = std::move(graph); });
}

// Built before the rest of the display, so the pause button and the panels are created after this
// full-size area. The picture is fully transparent and is there to take the touch, not to be seen.
void BuildTouchArea(SceneKit& kit, eng::SceneObject* play, PageMainGame& page) {
    eng::SceneObject* touch = kit.Fill("InputTouch", play);
    kit.Picture(touch, kClear, nullptr, true);
    touch->AddConfigured<eng::PointerArea>([&](eng::PointerArea& area) {
        // Handlers are named by strings, which the compiler does not check against the page:
        // renaming one of these methods in PageMainGame means changing it here too.
        area.onDown.push_back({&page, "InputButtonDown", {}});
        area.onHeld.push_back({&page, "InputButtonStay", {}});
        area.onUp.push_back({&page, "InputButtonUp", {}});
    });
}

void BuildScore(SceneKit& kit, eng::SceneObject* play, PageMainGame& page) {
    page.textScorePlay =
        kit.TextRect("TextScorePlay", play, Anchor::TopRight(), {-30, -30}, {360, 80}, "0000000", 60);
    // The coins carry their icon, at the right edge with the count beside it.
    kit.Picture(kit.Rect("IconCoinPlay", play, Anchor::TopRight(), {-30, -123}, {64, 64}), {1, 1, 1, 1},
                kit.Sprite("item:0"));
    // The icon covers 30 to 94 units from the right edge, so a count ending at 110 leaves a gap of
    // 16. The two differ by 3 units in y because their heights differ: 123 + 64 / 2 and 120 + 70 /
    // 2 both put the middle at 155.
    page.textCoinPlay =
        kit.TextRect("TextCoinPlay", play, Anchor::TopRight(), {-110, -120}, {300, 70}, "0", 50);
    page.textCoinPlay->alignment = eng::TextAlign::middleRight;
    // The score reaches 30 + 360 = 390 units in from the right edge, so the multiplier ends at
    // 400, just beside it. Widening the score means moving this as well.
    page.textXPointPlay =
        kit.TextRect("TextXPointPlay", play, Anchor::TopRight(), {-400, -30}, {120, 80}, "x1", 50);
}

void BuildHighScorePanel(SceneKit& kit, eng::SceneObject* play, PageMainGame& page) {
    // Between the pause button and the multiplier, clear of both.
    eng::SceneObject* panel = kit.Rect("PanelHighScoreNow", play, Anchor::TopLeft(), {160, -40}, {390, 100});
    kit.Picture(panel, kPanelColor);
    kit.Picture(kit.Rect("Avatar", panel, Anchor::Left(), {10, 0}, {80, 80}), {1, 1, 1, 1});
    // The number says what it is: the best score so far.
    kit.TextRect("TextBestLabel", panel, Anchor::Left(), {100, 0}, {100, 60}, "BEST", 30, true);
    // Across the 390 units of the panel: avatar 10 to 90, label 100 to 200, number 200 to 380. The
    // number has no room to grow to the left without running into the label.
    page.textHighScore = kit.TextRect("TextHighScore", panel, Anchor::Right(), {-10, 0}, {180, 80}, "", 40);
    page.textHighScore->alignment = eng::TextAlign::middleRight;
    SetShownSelf(panel, false);
    page.panelHighScoreNow = panel;
}

void BuildOpponentView(SceneKit& kit, eng::SceneObject* play, PageMainGame& page) {
    // Takes the same corner and width as the best-score panel, only taller, so the two cover each
    // other if shown together. Both start hidden.
    eng::SceneObject* view = kit.Rect("PanelViewEnemy", play, Anchor::TopLeft(), {160, -40}, {390, 200});
    kit.Picture(view, kPanelColor);
    Machine(view, kit.RaceViewGraph());
    eng::Text* message = kit.TextRect("TextMessage", view, Anchor::Right(), {-10, 0}, {270, 180}, "", 56);
    eng::Image* avatar =
        kit.Picture(kit.Rect("AvatarEnemy", view, Anchor::Left(), {10, 0}, {100, 100}), {1, 1, 1, 1});
    // The avatar, the check picture and the loading picture lie on one another in the same 100 by
    // 100 square. The message is 270 wide and starts at 110, right where that square ends.
    eng::Image* check =
        kit.Picture(kit.Rect("ImageCheck", view, Anchor::Left(), {10, 0}, {100, 100}), {1, 1, 1, 1});
    eng::SceneObject* loading = kit.Rect("ImageLoading", view, Anchor::Left(), {10, 0}, {100, 100});
    kit.Picture(loading, {1, 1, 1, 0.7f}, kit.Sprite("loading"));
    view->AddConfigured<RunEffectViewEnemy>([&](RunEffectViewEnemy& v) {
        v.textMessage = message;
        v.avatarEnemy = avatar;
        v.imageCheck = check;
        v.imageLoading = loading;
        v.audioEffect = Sounds::Make("audioEffectWin");
    });
    SetShownSelf(view, false);
    page.panelViewEnemy = view;
}

void BuildColumns(SceneKit& kit, eng::SceneObject* play, PageMainGame& page) {
    // Row 0 of each column rests one row below where it is made.
    page.containMesItems = kit.Rect("ContainMesItems", play, Anchor::Bottom(), {0, 300 + kPanelRow}, {0, 0});
    // A container of no size is just a point from which its children are placed. Its y of 300 is
    // level with row 0 of the item column, which is made at 360 and drops 60.
    page.containButtonBuy = kit.Rect("ContainButtonBuy", play, Anchor::Bottom(), {-390, 300}, {0, 0});
    page.containEffectAddPoint = kit.Fill("ContainEffectAddPoint", play);
}

void BuildGuide(SceneKit& kit, eng::SceneObject* play, PageMainGame& page) {
    eng::SceneObject* guide = kit.Rect("PanelGameGuide", play, Anchor::Center(), {0, 150}, {700, 360});
    kit.TextRect("TextGuide", guide, Anchor::Top(), {0, 0}, {700, 100}, "Swipe left", 60);
    kit.Picture(kit.Rect("ArrowGuide", guide, Anchor::Center(), {0, -20}, {200, 120}), {1, 1, 1, 1},
                kit.Sprite("arrow"));
    eng::Image* icon = kit.Picture(kit.Rect("IconItemBuy", guide, Anchor::Bottom(), {0, 0}, {120, 120}),
                                   {1, 1, 1, 1}, kit.Sprite("iconHeadStart"));
    // Only the image is switched off, while its object stays shown. To bring the icon up, enable
    // the image; showing the object changes nothing.
    icon->SetEnabled(false);
    SetShownSelf(guide, false);
    page.panelGameGuide = guide;
}

void BuildMissionPanels(SceneKit& kit, eng::SceneObject* play, PageMainGame& page) {
    eng::SceneObject* missions = kit.Rect("PanelMissions", play, Anchor::Left(), {30, 250}, {300, 90});
    kit.Picture(missions, kPanelColor);
    kit.Picture(kit.Rect("IconMissions", missions, Anchor::Left(), {10, 0}, {70, 70}), {1, 1, 1, 1});
    // The row and the text inside it have the same name. The row carries no text of its own, so
    // code after the counter has to go one level further down.
    eng::SceneObject* row = kit.Rect("TextMissions", missions, Anchor::Right(), {-10, 0}, {200, 70});
    kit.TextRect("TextMissions", row, Anchor::Stretch(), {0, 0}, {0, 0}, "0/0", 40);
    SetShownSelf(missions, false);
    page.panelMissions = missions;

    eng::SceneObject* challenge = kit.Rect("PanelChallenge", play, Anchor::Top(), {0, -220}, {700, 100});
    kit.Picture(challenge, kPanelColor);
    // The word's letters side by side, centred: each is a copy of "Text".
    eng::SceneObject* content = kit.Fill("Content", challenge);
    // With letters 60 wide and 4 apart, a word of n letters takes 64n - 4 units: 5 letters take
    // 316, and 11 fill the panel's 700 exactly. A longer word needs narrower letters or a wider
    // panel.
    content->AddConfigured<eng::HorizontalLayout>([](eng::HorizontalLayout& l) { l.spacing = 4; });
    kit.Label(kit.Rect("Text", content, Anchor::Center(), {0, 0}, {60, 80}), "", 56);
    SetShownSelf(challenge, false);
    page.panelChallenge = challenge;

    // A reward: background, then the icon, the amount and the title line.
    eng::SceneObject* bonus = kit.Rect("PanelBonus", play, Anchor::Center(), {0, 350}, {500, 200});
    kit.Picture(kit.Fill("Background", bonus), kPanelColor);
    // The contents sit in a group of their own, beside the background rather than under it, so
    // they can be handled apart from it.
    eng::SceneObject* group = kit.Fill("Group", bonus);
    kit.Picture(kit.Rect("Icon", group, Anchor::Left(), {20, 0}, {120, 120}), {1, 1, 1, 1});
    kit.TextRect("Amount", group, Anchor::Right(), {-20, -20}, {300, 80}, "x0", 56);
    kit.TextRect("Title", group, Anchor::Top(), {0, -10}, {480, 60}, "", 40);
    Machine(bonus, kit.AutoHideGraph(2.0f));
    SetShownSelf(bonus, false);
    page.panelBonus = bonus;
}

// A large message: a background, then its lines (each a text with a colour gradient).
eng::SceneObject* Message(SceneKit& kit, eng::SceneObject* play, std::string name, int lines,
                          std::string runState, float seconds) {
    eng::SceneObject* message = kit.Rect(std::move(name), play, Anchor::Center(), {0, 200}, {900, 420});
    kit.Picture(kit.Fill("Background", message), {0, 0, 0, 0.35f});
    eng::SceneObject* group = kit.Fill("Lines", message);
    for (int i = 0; i < lines; ++i) {
        // Lines are named from Line1 and placed 130 apart: tops at -20, -150 and -280. The third
        // ends at -400 inside a height of 420, so three is the most that fits; a fourth would end
        // at -530.
        eng::SceneObject* line = kit.Rect("Line" + std::to_string(i + 1), group, Anchor::Top(),
                                          {0, -20.0f - 130.0f * i}, {880, 120});
        // The first line is the headline, in the larger size. All lines start empty, and their
        // text has to be set when the message is used.
        kit.Label(line, "", i == 0 ? 96 : 56);
        line->AddComponent<Gradient>();
    }
    Machine(message, kit.MessageGraph(runState, seconds));
    SetShownSelf(message, false);
    return message;
}

void BuildEffects(SceneKit& kit, eng::SceneObject* play, PageMainGame& page) {
    eng::SceneObject* glass = kit.Fill("PanelCrackGlass", play);
    kit.Picture(glass, {1, 1, 1, 0.8f}, kit.Sprite("crackGlass"));
    SetShownSelf(glass, false);
    page.panelCrackGlass = glass;

    eng::SceneObject* bonusBackground = kit.Fill("PanelBGEffectBonus", play);
    // The colour starts with an alpha of 0, so showing the object is not enough to see the glow:
    // the alpha has to be raised too.
    kit.Picture(bonusBackground, {1, 0.85f, 0.3f, 0}, kit.Sprite("bonusGlow"));
    Machine(bonusBackground, kit.BonusCoverGraph());
    SetShownSelf(bonusBackground, false);
    page.panelBGEffectBonus = bonusBackground;

    // The line count has to match what the page writes into the message: two lines here, three for
    // the win or lose message. The state name goes to the message graph as plain text, so the
    // compiler will not catch a misspelling.
    page.panelTextEffectBonus = Message(kit, play, "PanelTextEffectBonus", 2, "TextEffectBonusRoadRun", 2.5f);
    page.panelTextEffectWinLose =
        Message(kit, play, "PanelTextEffectWinLose", 3, "TextEffectWinLoseRun", 3.0f);
}

void BuildPauseButton(SceneKit& kit, eng::SceneObject* play, PageMainGame& page) {
    // Ends 30 + 110 = 140 units from the left, which leaves 20 before the best-score panel and the
    // opponent view at 160. A larger button means moving both.
    eng::SceneObject* pause = kit.Button("ButtonPauseGameClick", play, Anchor::TopLeft(), {30, -30},
                                         {110, 110}, &page, {}, "", {1, 1, 1, 0.9f});
    // A round button of its own rather than the tinted plate.
    eng::Image* image = pause->GetComponent<eng::Image>();
    // Relies on kit.Button putting its Image on the button object itself, not on a child.
    image->sprite = kit.Sprite("pause");
    // Greyed out during an online race, when the page disables it.
    pause->AddConfigured<ButtonStatus>([&](ButtonStatus& status) {
        status.myBackground = image;
        // Read from the image instead of written out again, so the enabled colour keeps matching
        // the tint the button was built with.
        status.enableColorBackground = image->color;
        status.disableColorBackground = {0.55f, 0.55f, 0.55f, 0.6f};
    });
    page.buttonPause = pause;
}

// --- Templates

eng::SceneObject* ItemPanel(SceneKit& kit, eng::SceneObject* parent, std::string name) {
    // Pivot on the left edge: the column's x is where the panel starts.
    eng::SceneObject* panel =
        kit.Rect(std::move(name), parent, Anchor{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, {0, 0}, kPanelSize);
    kit.Picture(panel, kPanelColor);
    kit.Picture(kit.Rect("Icon", panel, Anchor::Left(), {4, 0}, {48, 48}), {1, 1, 1, 1});
    eng::Image* bar =
        kit.Picture(kit.Rect("RunTime", panel, Anchor::Right(), {-8, 0}, {130, 16}), {0.3f, 0.9f, 0.3f, 1});
    // The bar shows the time left through its fill amount, so its rectangle keeps its size and its
    // place at the right of the panel.
    bar->fillMethod = eng::FillMethod::horizontal;
    kit.TextRect("Number", panel, Anchor::Right(), {-8, 14}, {60, 30}, "", 26);
    panel->AddConfigured<eng::Body2D>([](eng::Body2D& b) {
        b.mass = kPanelMass;
        b.drag = kPanelDrag;
    });
    // The pivot is on the left edge, so the collider has to be shifted by half the width: an
    // offset of 100 makes it cover 0 to 200, the same as the picture. Without it the collider
    // would reach from -100 to 100 and stick out of the panel.
    panel->AddConfigured<eng::Collider2D>([](eng::Collider2D& c) {
        c.size = kPanelSize;
        c.offset = {0.5f * kPanelSize.x, 0};
    });
    Machine(panel, kit.PanelGraph());
    return panel;
}

// The in-run buy button: a press spends an item; its closing pushes the others away.
eng::SceneObject* BuyButton(SceneKit& kit, eng::SceneObject* parent) {
    // No page is passed, unlike for the pause button. The press is bound below to the
    // ButtonItemBuy on the button itself, so the item logic stays with the button and not with the
    // page.
    eng::SceneObject* button = kit.Button("ClickButton", parent, Anchor::Center(), {0, 0}, kBuyButtonSize,
                                          nullptr, {}, "", {1, 0.75f, 0.2f, 1});
    auto* buy = button->AddComponent<ButtonItemBuy>();
    SceneKit::Bind(button, buy, "ClickButton");
    kit.Picture(kit.Rect("Icon", button, Anchor::Center(), {0, 8}, {80, 80}), {1, 1, 1, 1});
    kit.TextRect("Number", button, Anchor::BottomRight(), {-6, 4}, {60, 40}, "0", 30);
    // Covers the whole button. As with the guide's icon, the object stays shown and only its image
    // is off, so locking the button means enabling the image.
    eng::SceneObject* lock = kit.Rect("IconLock", button, Anchor::Center(), {0, 0}, kBuyButtonSize);
    kit.Picture(lock, {1, 1, 1, 1}, kit.Sprite("lock"))->SetEnabled(false);  // darkens and shows a padlock
    SetShownSelf(kit.Rect("LockMark", lock, Anchor::Center(), {0, 0}, {50, 50}), false);
    // Keeps the default mass and drag: the one-row tuning above is for the item panels and does
    // not apply to the buttons.
    button->AddComponent<eng::Body2D>();
    // No offset here, because the button is placed by its centre and not by its left edge.
    button->AddConfigured<eng::Collider2D>([](eng::Collider2D& c) { c.size = kBuyButtonSize; });
    Machine(button, kit.PanelGraph("AddForeDown"));
    return button;
}

eng::SceneObject* PointsEffect(SceneKit& kit, eng::SceneObject* parent) {
    eng::SceneObject* effect = kit.Rect("PanelEffectAddPoint", parent, Anchor::Center(), {0, 0}, {200, 70});
    kit.TextRect("TextXPoint", effect, Anchor::Stretch(), {0, 0}, {0, 0}, "+0", 48);
    return effect;
}

// The best-score pop-up the track controller shows when the score to beat is reached.
eng::SceneObject* HighScorePopup(SceneKit& kit, eng::SceneObject* parent) {
    eng::SceneObject* popup = kit.Rect("EffectAvatar", parent, Anchor::Center(), {0, 300}, {600, 160});
    kit.Picture(popup, kPanelColor);
    kit.Picture(kit.Rect("Avatar", popup, Anchor::Left(), {20, 0}, {120, 120}), {1, 1, 1, 1});
    kit.TextRect("TextHighScore", popup, Anchor::Right(), {-20, 0}, {420, 120}, "", 52);
    Machine(popup, kit.PanelGraph());
    popup->AddComponent<RunEffectPanel>();
    return popup;
}

void BuildTemplates(SceneKit& kit, SceneParts& parts, eng::SceneObject* play) {
    PageMainGame& page = *parts.page;
    // The templates are kept under the shared templates object, outside the display. They are not
    // hidden one by one as the panels are.
    eng::SceneObject* holder = kit.Empty("InRunTemplates", parts.templates);
    page.panelShowEatItemsLeft = ItemPanel(kit, holder, "PanelShowEatItemsLeft");
    page.panelShowEatItemsRight = ItemPanel(kit, holder, "PanelShowEatItemsRight");
    page.panelShowBuyItems = BuyButton(kit, holder);
    page.panelEffectAddPoint = PointsEffect(kit, holder);
    // The container belongs to the live display while the pop-up to copy stays with the templates.
    // The track controller needs both: what to copy and where to put it.
    eng::SceneObject* popups = kit.Fill("ContainEffectAvatar", play);
    parts.track->containEffectAvatar = popups;
    parts.track->effectAvatar = HighScorePopup(kit, holder);
}

}  // namespace

// Needs the page, main canvas, templates, track controller and main game container in `parts` to
// exist already. The touch area comes first and the templates last; each step stores what it built
// in the page or the track controller, which find the objects through those pointers.
void BuildInRunDisplay(SceneKit& kit, SceneParts& parts) {
    PageMainGame& page = *parts.page;
    eng::SceneObject* play = kit.Fill("ContainUIPlay", parts.canvasMain);
    page.containUIPlay = play;

    BuildTouchArea(kit, play, page);
    BuildScore(kit, play, page);
    BuildHighScorePanel(kit, play, page);
    BuildOpponentView(kit, play, page);
    BuildColumns(kit, play, page);
    BuildGuide(kit, play, page);
    BuildMissionPanels(kit, play, page);
    BuildEffects(kit, play, page);
    BuildPauseButton(kit, play, page);
    BuildTemplates(kit, parts, play);

    // The run end hides the in-run display through the page container.
    parts.containMainGame->AddConfigured<CheckActiveMain>(
        [&](CheckActiveMain& c) { c.GamePlayPanel = play; });
    // Hidden once everything is in place. The panels and messages are hidden on their own as well,
    // so showing the display brings up just the touch area, score, coins, multiplier and pause
    // button; each of the others has to be shown separately.
    SetShownSelf(play, false);
}

}  // namespace zd::scene
