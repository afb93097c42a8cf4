// The results page's exchanges with the score server: the player's record goes up when it has
// changed, and the world, country and race lists come down into the page's three tabs, each
// row with its avatar downloaded on its own.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/tools/ReplayRecorder.h"
#include "game/ui/main/LocalText.h"
#include "game/ui/pages/PageAchievement.h"
#include "game/ui/pages/PageSteps.h"
#include "game/ui/pages/ScoreAvatars.h"
#include "game/ui/pages/ScoreRecords.h"
#include "game/ui/pages/TextLoading.h"

namespace zd {

namespace {

constexpr float kAvatarPoll = 0.1f;

double UtcSeconds() {
    using namespace std::chrono;
    return duration<double>(eng::Device::UtcNow().time_since_epoch()).count();
}

// Polls as the server's other exchanges do: every requestTime up to maxTime, then it waits for
// the answer however long it takes (the limit ends the polling, never the request).
eng::Routine AwaitAnswer(std::shared_ptr<eng::HttpRequest> request) {
    float elapsed = 0;
    while (!request->IsDone() && elapsed < Modules::maxTime) {
        elapsed += Modules::requestTime;
        co_await eng::WaitSeconds{Modules::requestTime};
    }
    co_await request->Wait();
}

}  // namespace

struct PageAchievement::BoardFields {
    const ObjectRef& listTemplate;
    ObjectRef& panel;
    std::vector<SpritePtr>& avatars;
    eng::Vec3 position;
    const ObjectRef& container;
    const ObjectRef& loading;
    const std::string& link;
};

PageAchievement::BoardFields PageAchievement::Fields(Board board) {
    switch (board) {
        case kCountry:
            return {listTempCountry,   panelTopCountry, listAvatarCountry,      pointListCountry,
                    parentListCountry, panelLoadingC,   Modules::linkGetCountry};
        case kMultiplayer:
            return {listTempMultiplayer,
                    panelTopMultiplayer,
                    listAvatarMultiPlayer,
                    pointListMultiplayer,
                    parentListMultiplayer,
                    panelLoadingD,
                    Modules::linkGetDataMultiplayer};
        default:
            return {listTempWorld,   panelTopWorld, listAvatarWorld, pointListWorld,
                    parentListWorld, panelLoadingB, Modules::linkGet};
    }
}

// --- When the exchanges run

bool PageAchievement::PostDue() const {
    return !statusPost || postedScore != Modules::totalScore || Modules::winNow != 0 ||
           Modules::loseNow != 0 || Modules::failNow != 0;
}

void PageAchievement::StartOnline() {
    if (onlineRunning) return;
    StartRoutine(Online());
}

eng::Routine PageAchievement::Online() {
    onlineRunning = true;
    // The post goes first, so the lists that follow already hold the player's new record;
    // a record just stored makes every list out of date, however fresh.
    bool stored = false;
    if (PostDue()) {
        co_await PostScore();
        stored = statusPost;
    }
    const double now = UtcSeconds();
    for (Board board : {kCountry, kWorld, kMultiplayer}) {
        if (!stored && now - fetchedAt[board] < kListRefreshSeconds) continue;
        StartRoutine(GetList(board));
    }
    onlineRunning = false;
}

// --- Post

eng::Routine PageAchievement::PostScore() {
    const std::string device = eng::Device::UniqueIdentifier();
    if (device == "Null" || device.empty()) {
        // Without an identity the server could not tell this player from another: nothing is
        // stored, so the post is not done (and stays due).
        statusPost = false;
        co_return;
    }
    Modules::fbLinkAvatar = ScoreAvatars::AvatarLink(Modules::linkPost, Modules::codeHeroUse);
    const float score = Modules::totalScore;
    const int win = Modules::winNow, lose = Modules::loseNow, fail = Modules::failNow;
    eng::HttpForm form = {{"table", ScoreRecords::kTable},
                          {"idUser", device},
                          {"name", Modules::fbName},
                          {"avatar", Modules::fbLinkAvatar.empty() ? "Null" : Modules::fbLinkAvatar},
                          {"score", std::to_string(static_cast<long long>(std::nearbyint(score)))},
                          {"country", ScoreRecords::SavedCountry()},
                          {"win", std::to_string(win)},
                          {"lose", std::to_string(lose)},
                          {"fail", std::to_string(fail)}};
    // The run that made this best goes with it, so the server can play it again and mark the
    // record as proven; servers that do not replay ignore the field.
    if (std::string replay = ReplayRecorder::LastRunText(score); !replay.empty())
        form.emplace_back("replay", std::move(replay));
    auto request = eng::Http::PostForm(Modules::linkPost, std::move(form));
    co_await AwaitAnswer(request);
    statusPost = !request->Failed() && request->text == "Done";
    if (!statusPost) co_return;
    postedScore = score;
    // Races finished while the post was under way count toward the next one.
    Modules::winNow -= win;
    Modules::loseNow -= lose;
    Modules::failNow -= fail;
}

// --- Lists

eng::Routine PageAchievement::GetScore() {
    return GetList(kWorld);
}

eng::Routine PageAchievement::GetScoreCountry() {
    return GetList(kCountry);
}

eng::Routine PageAchievement::GetDataMultiplayer() {
    return GetList(kMultiplayer);
}

eng::Routine PageAchievement::GetList(Board board) {
    auto request = eng::Http::PostForm(Fields(board).link, ScoreRecords::ListForm(board == kCountry));
    co_await AwaitAnswer(request);
    if (request->Failed()) {
        ShowOffline(board);  // tried again at the next opening
        co_return;
    }
    fetchedAt[board] = UtcSeconds();
    if (ScoreRecords::IsNoList(request->text)) {
        if (board != kMultiplayer) ShowLoading(Fields(board).panel, Fields(board).loading);
        co_return;
    }
    BuildList(board, request->text);
}

void PageAchievement::ShowOffline(Board board) {
    BoardFields f = Fields(board);
    if (f.panel) return;  // an earlier list stays on show
    eng::SceneObject* indicator = f.loading.Get();
    if (!indicator) return;
    indicator->SetShown(true);
    auto* dots = indicator->GetComponentInChildren<TextLoading>(true);
    if (!dots) return;
    dots->CancelAllCalls();
    if (auto* text = dots->GetComponent<eng::Text>()) text->text = LocalText(AllLanguages::menuOffline);
}

void PageAchievement::BuildList(Board board, const std::string& answer) {
    BoardFields f = Fields(board);
    eng::SceneObject* tmpl = f.listTemplate.Get();
    if (!tmpl) return;
    eng::World& world = GetWorld();
    f.avatars.clear();
    if (eng::SceneObject* old = f.panel.Get()) world.Destroy(old);
    eng::SceneObject* panel = world.Clone(*tmpl, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0));
    panel->SetShown(true);
    f.panel = panel;
    eng::SceneObject* content = panel->FindChild("Content");
    eng::SceneObject* rowTemplate = content ? content->FindChild("Item") : nullptr;
    if (!rowTemplate) {
        eng::Log::Warning("HTTP: the leaderboard template has no Content/Item row");
        return;
    }
    const bool pageShown = Modules::containAchievement && Modules::containAchievement->IsShown();
    for (const ScoreRecord& record : ScoreRecords::Parse(answer)) {
        eng::SceneObject* row = rowTemplate;
        if (record.line != 0) {
            row = world.Clone(*rowTemplate, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0));
            row->SetParent(content, false);
        }
        if (record.line % 2 == 1)
            if (auto* background = row->GetComponent<eng::Image>())
                background->color = Modules::colorListLine;
        if (auto* name =
                row->FindChild("Name") ? row->FindChild("Name")->GetComponent<eng::Text>() : nullptr) {
            // A name is the player's own words: never read as styling.
            name->richText = false;
            // A tick after the name: the server played this record's run again and found it true.
            name->text = record.verified ? record.name + kVerifiedTick : record.name;
        }
        f.avatars.emplace_back();
        eng::SceneObject* avatarObject = row->FindChild("Avatar");
        eng::Image* avatar = avatarObject ? avatarObject->GetComponent<eng::Image>() : nullptr;
        if (pageShown && avatar) StartRoutine(LoadImage(board, record.avatar, f.avatars.size() - 1, avatar));
        pages::SetText(row->FindChild("Score") ? row->FindChild("Score")->GetComponent<eng::Text>() : nullptr,
                       record.score);
        pages::SetText(row->FindChild("Index") ? row->FindChild("Index")->GetComponent<eng::Text>() : nullptr,
                       std::to_string(record.line + 1));
    }
    panel->SetParent(f.container.Get(), false);
    panel->SetLocalPosition(f.position);
    if (eng::SceneObject* indicator = f.loading.Get()) indicator->SetShown(false);
}

// --- Avatars

eng::Routine PageAchievement::LoadImageWorld(std::string url, size_t index, eng::Ref<eng::Image> avatar) {
    return LoadImage(kWorld, std::move(url), index, avatar);
}

eng::Routine PageAchievement::LoadImageCountry(std::string url, size_t index, eng::Ref<eng::Image> avatar) {
    return LoadImage(kCountry, std::move(url), index, avatar);
}

eng::Routine PageAchievement::LoadImageMultiplayer(std::string url, size_t index,
                                                   eng::Ref<eng::Image> avatar) {
    return LoadImage(kMultiplayer, std::move(url), index, avatar);
}

eng::Routine PageAchievement::LoadImage(Board board, std::string url, size_t index,
                                        eng::Ref<eng::Image> avatar) {
    // "Null" is the server's word for no picture, not an address.
    if (!ScoreAvatars::IsLink(url)) co_return;
    auto request = eng::Http::Get(url);
    while (!request->IsDone())
        co_await eng::WaitSeconds{kAvatarPoll};
    if (request->Failed()) co_return;
    SpritePtr sprite = ScoreAvatars::Picture(request->DecodeImage(), kAvatarSide);
    eng::Image* image = avatar.Get();
    if (!sprite || !image) co_return;
    std::vector<SpritePtr>& slots = Fields(board).avatars;
    if (index < slots.size()) slots[index] = sprite;
    image->sprite = sprite;
}

}  // namespace zd
