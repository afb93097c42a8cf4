/*
 * Builds the launch scene and hands over to the main one. Storage and analytics are set up first,
 * then the advertising object, the preloader and a canvas whose consent dialog and loading panel
 * both start hidden. The preloadingscene component ties these together: it holds the advertising
 * object, the date checker, both panels and a callback that loads the main scene with the same
 * options.
 */
#include "content/StartupScene.h"

#include <memory>

#include "content/scene/SceneParts.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/AnalyticsService.h"
#include "game/monetisation/EventFileAnalytics.h"
#include "game/monetisation/fake_loading.h"
#include "game/monetisation/links.h"
#include "game/monetisation/preloadingscene.h"
#include "game/monetisation/read_date.h"
#include "game/state/GameSettings.h"
#include "game/state/SaveStore.h"

namespace zd {

namespace {

using scene::Anchor;
using scene::SceneKit;

constexpr eng::Color kBackdrop{0.06f, 0.09f, 0.18f, 1};

// Both answer buttons are given the conductor, so it has to exist before this is called. The
// dialog is returned hidden.
eng::SceneObject* BuildConsentDialog(SceneKit& kit, eng::SceneObject* canvas, preloadingscene* conductor) {
    eng::SceneObject* dialog = kit.Fill("ConsentDialog", canvas);
    kit.Picture(dialog, {0, 0, 0, 0.55f}, nullptr, true);
    eng::SceneObject* box = kit.Rect("ConsentBox", dialog, Anchor::Center(), {0, 0}, {900, 900});
    kit.Picture(box, {0.16f, 0.27f, 0.5f, 1}, kit.Sprite("dialog"));
    kit.TextRect("TextConsentTitle", box, Anchor::Top(), {0, -110}, {800, 110}, "YOUR PRIVACY", 64);
    kit.TextRect("TextConsent", box, Anchor::Center(), {0, 60}, {780, 420},
                 "Zandeck shows advertisements and counts how often levels start, end and fail. "
                 "May the advertising use your data to choose what it shows, and may the game "
                 "record those counts?",
                 40);
    // The centres are 400 apart and each button is 320 wide, which leaves a gap of 80 between YES
    // and NO.
    kit.Button("ConsentYes", box, Anchor::Bottom(), {-200, 140}, {320, 140}, conductor, {}, "YES",
               {0.15f, 0.6f, 0.25f, 1});
    kit.Button("ConsentNo", box, Anchor::Bottom(), {200, 140}, {320, 140}, conductor, {}, "NO",
               {0.55f, 0.2f, 0.2f, 1});
    dialog->SetShown(false);
    return dialog;
}

// The same picture is drawn twice at one size: a ring at 15% opacity, and over it the coloured
// fill that fake_loading receives as its radial.
eng::SceneObject* BuildLoadingPanel(SceneKit& kit, eng::SceneObject* canvas, eng::SceneObject* preloader) {
    eng::SceneObject* panel = kit.Fill("LoadingPanel", canvas);
    eng::SceneObject* ring = kit.Rect("LoadingRing", panel, Anchor::Center(), {0, -40}, {420, 420});
    kit.Picture(ring, {1, 1, 1, 0.15f}, kit.Sprite("loading"));
    eng::Image* fill = kit.Picture(kit.Rect("LoadingFill", ring, Anchor::Center(), {0, 0}, {420, 420}),
                                   {1, 0.8f, 0.2f, 1}, kit.Sprite("loading"));
    fill->fillMethod = eng::FillMethod::radial360;
    fill->fillOrigin = 2;
    // Starts empty, so only the faint ring shows at first.
    fill->fillAmount = 0;
    kit.TextRect("TextLoading", panel, Anchor::Center(), {0, -340}, {700, 100}, "LOADING", 56);
    panel->AddConfigured<fake_loading>([&](fake_loading& f) {
        f.radial = fill;
        f.preloader = preloader;
    });
    panel->SetShown(false);
    return panel;
}

}  // namespace

// An empty folder leaves the current service in place. Otherwise events go to analytics.jsonl in
// that folder, and a service already writing to that same file is kept, so building the scene
// again does not replace it.
void InstallAnalytics(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return;
    const std::filesystem::path file = dataDir / "analytics.jsonl";
    // The cast gives null for any other kind of service, which is then replaced.
    if (auto* current = dynamic_cast<EventFileAnalytics*>(&AnalyticsService::Current());
        current && current->File() == file)
        return;
    AnalyticsService::Use(std::make_unique<EventFileAnalytics>(file, GameSettings::ServerBase()));
}

void BuildStartupScene(eng::World& world, const SceneOptions& options) {
    if (!options.dataDir.empty()) SaveStore::Open(options.dataDir);
    InstallAnalytics(options.dataDir);
    eng::World::BuildScope scope(world);
    SceneKit kit(world);
    eng::SceneObject* ads = scene::BuildAdsObject(kit, false);

    eng::SceneObject* preloader = world.CreateObject("Preloader");
    preloader->AddComponent<links>();
    eng::SceneObject* dateChecker = kit.Empty("DateChecker", preloader);
    dateChecker->AddComponent<read_date>();
    auto* conductor = preloader->AddConfigured<preloadingscene>([&](preloadingscene& p) {
        p.ads_obj = ads;
        p.date_checker = dateChecker;
    });

    eng::SceneObject* canvas = kit.Canvas("CanvasStartup", nullptr, 0);
    eng::SceneObject* backdrop = kit.Fill("Backdrop", canvas);
    kit.Picture(backdrop, kBackdrop);
    kit.TextRect("TextGameName", backdrop, Anchor::Top(), {0, -300}, {900, 200}, "ZANDECK", 120);
    // Set after the component is added, because the dialog's buttons need the conductor's pointer
    // first.
    conductor->dialog = BuildConsentDialog(kit, canvas, conductor);
    conductor->loading_panel = BuildLoadingPanel(kit, canvas, preloader);
    // The options are copied because this runs after the builder has returned; the world is held
    // by reference and must still exist then.
    conductor->activateScene = [&world, options] {
        world.LoadScene([options](eng::World& w) { BuildMainScene(w, options); });
    };
}

}  // namespace zd
