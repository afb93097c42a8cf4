// The layout check: every page and dialog of the main scene, in every language and four window
// shapes (two portrait, two landscape), with its texts measured by the real text engine. It
// reports any text that does not fit its box, any two buttons of one screen over each other
// and any element that leaves the window. Screens are found in the scene, not listed: every
// child of a canvas of its own (the dialogs), every "Contain..." container under a canvas (the
// menu, the in-run display) and every other root with a canvas (the pages).

#if ZD_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/desktop/TextEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/localisation/Language_Changer_Manager.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

struct Shape {
    int w, h;
};
constexpr Shape kShapes[] = {{540, 960}, {1080, 1920}, {1280, 720}, {1920, 1080}};
constexpr int kLanguages = 11;
// Screen pixels a measure may be off by (rounding of glyph positions and rect edges).
constexpr float kSlack = 1.5f;

eng::TextEngine& Texts() {
    static eng::TextEngine engine;
    return engine;
}

std::string PathOf(const eng::SceneObject& o) {
    std::string path = o.name;
    for (const eng::SceneObject* p = o.Parent(); p; p = p->Parent())
        path = p->name + "/" + path;
    return path;
}

struct ScreenPart {
    eng::SceneObject* root;               // shown for the check; only its elements are checked
    std::vector<eng::SceneObject*> hide;  // siblings that take turns with it
};

void CollectScreens(eng::SceneObject& o, std::vector<ScreenPart>& out) {
    if (o.GetComponent<eng::Canvas>()) {
        std::vector<eng::SceneObject*> containers;
        for (eng::SceneObject* c : o.Children())
            if (c->name.starts_with("Contain")) containers.push_back(c);
        if (!containers.empty()) {
            for (eng::SceneObject* c : containers) {
                ScreenPart part{c, {}};
                for (eng::SceneObject* other : containers)
                    if (other != c) part.hide.push_back(other);
                out.push_back(part);
            }
        } else if (!o.Parent()) {
            for (eng::SceneObject* c : o.Children())
                out.push_back({c, {}});
        } else {
            out.push_back({o.Root(), {}});
        }
        return;
    }
    for (eng::SceneObject* c : o.Children())
        CollectScreens(*c, out);
}

struct Box {
    float x0, y0, x1, y1;
    bool Holds(const Box& b) const {
        return x0 <= b.x0 + kSlack && y0 <= b.y0 + kSlack && x1 >= b.x1 - kSlack && y1 >= b.y1 - kSlack;
    }
    bool Overlaps(const Box& b) const {
        return std::min(x1, b.x1) - std::max(x0, b.x0) > kSlack &&
               std::min(y1, b.y1) - std::max(y0, b.y0) > kSlack;
    }
};

class LayoutCheckTest : public MainSceneFixture {
protected:
    void SetUp() override {}  // built once per language below

    // The faults of what is shown under `part` at the current screen size.
    void Check(const ScreenPart& part, const std::string& where, std::vector<std::string>& faults) {
        const float screenW = static_cast<float>(eng::Input::ScreenWidth());
        const float screenH = static_cast<float>(eng::Input::ScreenHeight());
        std::vector<std::pair<Box, const eng::SceneObject*>> buttons, labels;
        eng::UiSystem::Current()->VisitDrawOrder(
            [&](const eng::Canvas& canvas, const eng::SceneObject& o, const eng::UiRect::Rect& rect) {
                if (&o != part.root && !o.IsDescendantOf(part.root)) return;
                const float scale = canvas.ScaleFactor();
                const eng::Vec2 at = canvas.ReferenceToScreen({rect.x, rect.y});
                const Box box{at.x, at.y, at.x + rect.w * scale, at.y + rect.h * scale};
                const auto* text = o.GetComponent<eng::Text>();
                const auto* image = o.GetComponent<eng::Image>();
                const auto* button = o.GetComponent<eng::Button>();
                const bool drawn = (text && text->IsEnabled() && !text->text.empty()) ||
                                   (image && image->IsEnabled()) || (button && button->IsEnabled());
                if (!drawn || rect.w <= 0 || rect.h <= 0) return;
                if (box.x0 < -kSlack || box.y0 < -kSlack || box.x1 > screenW + kSlack ||
                    box.y1 > screenH + kSlack) {
                    std::ostringstream s;
                    s << where << ": " << PathOf(o) << " leaves the window (" << box.x0 << "," << box.y0
                      << " - " << box.x1 << "," << box.y1 << ")";
                    faults.push_back(s.str());
                }
                if (text && text->IsEnabled() && !text->text.empty()) {
                    eng::TextStyle style;
                    style.pixelSize = static_cast<float>(text->fontSize) * scale;
                    style.sizeScale = scale;
                    style.alignment = text->alignment;
                    style.richText = text->richText;
                    style.boxWidth = rect.w * scale;
                    style.boxHeight = rect.h * scale;
                    const eng::TextLayout& l = Texts().Layout(text->text, style);
                    if (l.width > style.boxWidth + kSlack || l.height > style.boxHeight + kSlack) {
                        std::ostringstream s;
                        s << where << ": " << PathOf(o) << " \"" << text->text << "\" is " << l.width << " x "
                          << l.height << " in a box of " << style.boxWidth << " x " << style.boxHeight;
                        faults.push_back(s.str());
                    }
                }
                if (button && button->IsEnabled() && button->interactable) buttons.push_back({box, &o});
                if (text) labels.push_back({box, &o});
            });
        // A button's own label stays on the button.
        for (const auto& [labelBox, label] : labels)
            for (const auto& [buttonBox, button] : buttons)
                if (label->Parent() == button && !buttonBox.Holds(labelBox))
                    faults.push_back(where + ": " + PathOf(*label) + " sticks out of its button");
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const auto* a = buttons[i].second;
                const auto* b = buttons[j].second;
                // A button inside another (a close cross on a panel) or in front of one that
                // spans it (the whole-screen tap to play, a dialog's outside area) is a part of
                // it, not in its way.
                if (a->IsDescendantOf(b) || b->IsDescendantOf(a)) continue;
                if (buttons[i].first.Holds(buttons[j].first) || buttons[j].first.Holds(buttons[i].first))
                    continue;
                if (buttons[i].first.Overlaps(buttons[j].first))
                    faults.push_back(where + ": buttons " + PathOf(*a) + " and " + PathOf(*b) + " overlap");
            }
    }
};

TEST_F(LayoutCheckTest, EveryScreenFitsEveryWindowInEveryLanguage) {
    ASSERT_TRUE(Texts().Ready());
    std::vector<std::string> faults;
    size_t checked = 0;
    for (int language = 0; language < kLanguages; ++language) {
        Build(
            [&] { eng::Preferences::SetInt(std::string(Language_Changer_Manager::kPreference), language); });
        std::vector<ScreenPart> screens;
        for (eng::SceneObject* root : world->Roots())
            CollectScreens(*root, screens);
        ASSERT_GT(screens.size(), 10u);
        for (const ScreenPart& part : screens) {
            std::vector<eng::SceneObject*> shownBefore;
            for (eng::SceneObject* o = part.root; o; o = o->Parent())
                if (!o->ShownSelf()) shownBefore.push_back(o);
            for (eng::SceneObject* h : part.hide)
                h->SetShown(false);
            for (eng::SceneObject* o : shownBefore)
                o->SetShown(true);
            // Long enough for an opening animation to settle.
            Seconds(0.7f);
            for (const Shape& shape : kShapes) {
                eng::Input::SetScreenSize(shape.w, shape.h);
                const std::string where = "language " + std::to_string(language) + ", " +
                                          std::to_string(shape.w) + "x" + std::to_string(shape.h) + ", " +
                                          part.root->name;
                Check(part, where, faults);
                ++checked;
            }
            eng::Input::SetScreenSize(540, 960);
            for (eng::SceneObject* o : shownBefore)
                o->SetShown(false);
            for (eng::SceneObject* h : part.hide)
                h->SetShown(true);
            Frames(1);
        }
    }
    EXPECT_GT(checked, 100u);
    std::ostringstream report;
    for (size_t i = 0; i < faults.size() && i < 400; ++i)
        report << faults[i] << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first ones:\n" << report.str();
}

}  // namespace
}  // namespace zd::test
#endif
