/*
 * Fetches the promotion catalogue and the player's country over HTTP and keeps the catalogue in
 * slots counted from index 1. OnCreate tags the object, builds the addresses and sizes the slot
 * arrays, so it has to run before OnStart queues the first downloads. OnFrame polls that queue and
 * passes finished requests to their handlers, which split text through PromotionText or decode
 * pictures. Native icons load one after another, while further interstitial pictures are fetched
 * only when check_more_inst_images is called or sent as a message. The picture numbers and
 * inst_counter are static and outlive the component, so OnCreate and OnStart set them anew.
 */
#include "game/monetisation/Get_Data_From_Server.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Sprite.h"
#include "game/monetisation/PromotionText.h"
#include "game/monetisation/kiru_ads.h"
#include "game/state/GameSettings.h"

namespace zd {

namespace {

// The made-up publisher's accounts; the game's own catalogue is under the first.
constexpr const char* kAccountCodes[Get_Data_From_Server::kAccounts] = {
    "zandeck", "lanerush", "tilefox",  "skyloop",  "boardix", "coinfall", "runwild",  "tramline", "neonlane",
    "hoverly", "jumpkit",  "railcat",  "dashpad",  "trackle", "zipzone",  "citydash", "rooftop",  "glider",
    "swipeit", "laneway",  "metroboy", "sprintly", "hopscot", "bolthop",  "skatebay", "turbojo",  "wavelane",
    "pixirun", "brickway", "duskline", "sunrail",  "kitehop", "moonlane", "jetloop",  "quickfox", "tidedash",
};

// Gives nullptr when the answer does not decode to a picture, which lets the handlers treat a bad
// body like a failed download.
SpritePtr SpriteOf(const eng::HttpRequest& r, const std::string& name) {
    eng::ImageData image = r.DecodeImage();
    if (image.Empty()) return nullptr;
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = name;
    sprite->texture = std::make_shared<eng::Texture>();
    sprite->texture->image = std::move(image);
    return sprite;
}

}  // namespace

// An account outside 0 to kAccounts - 1 falls back to the first code, so the paths built from it
// are never left without one.
const char* Get_Data_From_Server::AccountCode(int account) {
    return account >= 0 && account < kAccounts ? kAccountCodes[account] : kAccountCodes[0];
}

// Depends on the tag that OnCreate sets. The result is nullptr without a world, without a tagged
// object or without this component on it, so callers must check.
Get_Data_From_Server* Get_Data_From_Server::Find() {
    eng::World* world = eng::World::CurrentOrNull();
    eng::SceneObject* ads = world ? world->FindWithTag(kiru_ads::kTag) : nullptr;
    return ads ? ads->GetComponent<Get_Data_From_Server>() : nullptr;
}

std::string Get_Data_From_Server::Server() const {
    const std::string& chosen =
        account_nature_is == account_type::local_account ? local_server : global_server;
    return chosen.empty() ? GameSettings::ServerBase() : chosen;
}

// Derives the paths from the public settings, so it must run again after one of them changes.
// Account 0 gives native_folder "/zandeck/native/" after the server address; the interstitial
// folder depends on the screen type and not on the account.
void Get_Data_From_Server::reassign_string() {
    const std::string server = Server();
    inst_folder = server + (screen_type_is == screen_type::landscape ? "/inst/" : "/potrait/inst/");
    inst_links_file = inst_folder + "inst_links.html";
    account_name_is = AccountCode(account_is);
    native_links_file = server + "/" + account_name_is + "/native/native_links_" + account_name_is + ".html";
    native_folder = server + "/" + account_name_is + "/native/";
}

void Get_Data_From_Server::OnCreate() {
    Object().tag = std::string(kiru_ads::kTag);
    Object().keepOnSceneLoad = true;
    reassign_string();
    // The extra element makes index 1 to the total valid: 8 interstitial ads need 9 slots, and 4
    // pictures to fetch need 5.
    top_new_games_links.assign(static_cast<size_t>(total_inst_ads + 1), "");
    Inst_images.assign(static_cast<size_t>(how_many_inst_games_have_to_fetch + 1), nullptr);
    inst_links.assign(static_cast<size_t>(how_many_inst_games_have_to_fetch + 1), "");
    native_images.assign(static_cast<size_t>(total_native_ads + 1), nullptr);
    native_links.assign(static_cast<size_t>(total_native_ads + 1), "");
    native_names.assign(static_cast<size_t>(total_native_ads + 1), "");
    inst_counter = 0;
    dummy_inst_var = 0;
}

void Get_Data_From_Server::OnStart() {
    // started_ is never cleared, so a repeated OnStart downloads nothing again, even after OnHide
    // has aborted what was running.
    if (started_) return;
    started_ = true;
    Start(geo_url.empty() ? GameSettings::ServerBase() + "/geo" : geo_url, &Get_Data_From_Server::OnCountry);
    Start(native_links_file, &Get_Data_From_Server::OnNativeLinks);
    Start(inst_links_file, &Get_Data_From_Server::OnTopNewGames);
    // Drawn before the address is built because it names the picture file; TakeInstLinks also
    // takes its starting point from it. The upper bound is meant to be excluded, giving 1 to 8 for
    // 8 ads.
    inst_random_no = eng::Random::Range(1, total_inst_ads + 1);
    inst_image_url_ = inst_folder + std::to_string(inst_random_no) + ".jpg";
    // The same file is requested a second time because its two handlers split the text differently
    // and fill different arrays.
    Start(inst_links_file, &Get_Data_From_Server::OnInstLinks);
    Start(inst_image_url_, &Get_Data_From_Server::OnInstImage);
    native_random_no = 1;
    NextNativeImage();
}

void Get_Data_From_Server::Start(std::string url, Handler handler) {
    downloads_.push_back({eng::Http::Get(std::move(url)), handler});
}

void Get_Data_From_Server::OnFrame() {
    // Handlers may start downloads; only those that were running are looked at.
    std::vector<Download> done;
    // Finished entries are moved out before a handler runs: OnNativeImage calls Start, whose
    // push_back could reallocate downloads_ and invalidate the iterator.
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        if (it->request->IsDone()) {
            done.push_back(std::move(*it));
            it = downloads_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Download& d : done)
        (this->*d.handler)(*d.request);
}

// Dropping the entries as well as aborting them means OnFrame can no longer call their handlers.
void Get_Data_From_Server::StopAll() {
    for (const Download& d : downloads_)
        d.request->Abort();
    downloads_.clear();
}

void Get_Data_From_Server::OnHide() {
    StopAll();
}
void Get_Data_From_Server::OnDestroy() {
    StopAll();
}

void Get_Data_From_Server::TakeCountry(const eng::HttpRequest& r) {
    // A failed lookup is no country: what an earlier launch found stays.
    if (r.Failed()) {
        eng::Log::Info("PROMO: country lookup failed: " +
                       (r.error.empty() ? std::to_string(r.status) : r.error));
        return;
    }
    const auto country = PromotionText::CountryFromGeoAnswer(r.text);
    if (!country) {
        eng::Log::Info("PROMO: the country lookup's answer names no country");
        return;
    }
    // IngameGui reads this preference at its start to decide whether the first launch's language
    // panel may show.
    eng::Preferences::SetString("which_country", *country);
}

// The text holds the links first and the names after them. With 5 native ads, pieces 0 to 4 go to
// links 1 to 5 and pieces 5 to 9 to names 1 to 5; a shorter list leaves the remaining slots as
// they were.
void Get_Data_From_Server::TakeNativeLinks(const std::string& text) {
    const auto pieces = PromotionText::SplitLinks(text);
    const size_t n = static_cast<size_t>(total_native_ads);
    for (size_t i = 0; i < n && i < pieces.size(); ++i)
        native_links[i + 1] = pieces[i];
    for (size_t i = 0; i < n && n + i < pieces.size(); ++i)
        native_names[i + 1] = pieces[n + i];
}

void Get_Data_From_Server::TakeInstLinks(const std::string& text) {
    const auto pieces = PromotionText::SplitLinks(text);
    if (pieces.empty()) return;
    // Starts at the link of the picture drawn in OnStart and wraps, the same order in which
    // check_more_inst_images walks the pictures. With 8 ads and picture 7, slots 1 to 4 receive
    // the links of games 7, 8, 1 and 2. A list too short for the current piece ends the loop.
    size_t piece = static_cast<size_t>(inst_random_no - 1);
    for (int stored = 0; stored < how_many_inst_games_have_to_fetch && piece < pieces.size(); ++stored) {
        ++dummy_inst_var;
        inst_links[static_cast<size_t>(stored + 1)] = pieces[piece];
        if (++piece >= static_cast<size_t>(total_inst_ads)) piece = 0;
    }
}

void Get_Data_From_Server::TakeTopNewGames(const std::string& text) {
    const auto pieces = PromotionText::SplitLinks(text, ",");
    for (size_t i = 0; i < static_cast<size_t>(total_inst_ads) && i < pieces.size(); ++i)
        top_new_games_links[i + 1] = pieces[i];
}

void Get_Data_From_Server::OnNativeLinks(const eng::HttpRequest& r) {
    if (!r.Failed()) TakeNativeLinks(r.text);
}

void Get_Data_From_Server::OnInstLinks(const eng::HttpRequest& r) {
    if (!r.Failed()) TakeInstLinks(r.text);
}

void Get_Data_From_Server::OnTopNewGames(const eng::HttpRequest& r) {
    if (!r.Failed()) TakeTopNewGames(r.text);
}

// Ends the chain at the smaller of the two limits; the second one also keeps the number inside
// native_images.
void Get_Data_From_Server::NextNativeImage() {
    if (native_random_no > how_many_native_games_have_to_fetch || native_random_no > total_native_ads) return;
    Start(native_folder + std::to_string(native_random_no) + ".jpg", &Get_Data_From_Server::OnNativeImage);
}

void Get_Data_From_Server::OnNativeImage(const eng::HttpRequest& r) {
    // Only one icon is in flight at a time, so native_random_no still names the picture that was
    // requested.
    const size_t n = static_cast<size_t>(native_random_no);
    SpritePtr sprite = r.Failed() ? nullptr : SpriteOf(r, "native:" + std::to_string(n));
    if (sprite && n < native_images.size())
        native_images[n] = sprite;
    else
        eng::Log::Info("PROMO: icon " + std::to_string(n) +
                       " not loaded: " + (r.error.empty() ? "no picture" : r.error));
    // Advances after a failure too, so one missing icon leaves its slot empty and does not hold up
    // the rest.
    ++native_random_no;
    NextNativeImage();
}

void Get_Data_From_Server::OnInstImage(const eng::HttpRequest& r) {
    SpritePtr sprite = r.Failed() ? nullptr : SpriteOf(r, "inst:" + std::to_string(inst_random_no));
    // Pictures fill slots in order of arrival. With 5 slots, counters 0 to 3 store into 1 to 4,
    // and a counter of 4 turns a further picture away.
    if (!sprite || inst_counter + 1 >= static_cast<int>(Inst_images.size())) {
        eng::Log::Info("PROMO: interstitial picture not loaded: " +
                       (r.error.empty() ? "no picture" : r.error));
        return;
    }
    ++inst_counter;
    Inst_images[static_cast<size_t>(inst_counter)] = sprite;
}

void Get_Data_From_Server::check_more_inst_images() {
    reassign_string();
    if (inst_counter >= how_many_inst_games_have_to_fetch) return;
    // Wraps the number: after picture 8 of 8 it becomes 0 here and 1 on the next line.
    if (inst_random_no >= total_inst_ads) inst_random_no = 0;
    ++inst_random_no;
    inst_image_url_ = inst_folder + std::to_string(inst_random_no) + ".jpg";
    Start(inst_image_url_, &Get_Data_From_Server::OnInstImage);
}

std::string Get_Data_From_Server::get_inst_link(int i) const {
    return i >= 0 && i < static_cast<int>(inst_links.size()) ? inst_links[static_cast<size_t>(i)] : "";
}

SpritePtr Get_Data_From_Server::get_inst_image(int i) const {
    return i >= 0 && i < static_cast<int>(Inst_images.size()) ? Inst_images[static_cast<size_t>(i)] : nullptr;
}

std::string Get_Data_From_Server::get_me_random_inst_link() const {
    // A size below 2 means there is at most the unused index 0 and nothing to draw from. The link
    // returned can still be empty if its slot was not filled.
    if (top_new_games_links.size() < 2) return "";
    return top_new_games_links[static_cast<size_t>(
        eng::Random::Range(1, static_cast<int>(top_new_games_links.size())))];
}

bool Get_Data_From_Server::OnMessage(std::string_view name, const eng::MessageValue&) {
    if (name == "check_more_inst_images") {
        check_more_inst_images();
        return true;
    }
    // Accepted without doing anything, since the native icons fetch one another once OnStart has
    // begun the chain.
    if (name == "check_more_native_images") return true;
    return false;
}

}  // namespace zd
