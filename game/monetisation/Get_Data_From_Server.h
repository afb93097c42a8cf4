#pragma once
// The catalogue of the publisher's other games, downloaded once per launch from the promotion
// servers, and the player's country by IP address. It lives on the persistent advertising
// object (tag "ads_obj"), so every later scene finds it. Downloads run across frames; a
// failure leaves its slots empty and the views skip what is missing. Arrays are used from
// index 1; index 0 stays empty.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/Modules.h"

namespace eng {
class HttpRequest;
}

namespace zd {

class Get_Data_From_Server : public eng::Behaviour<Get_Data_From_Server> {
public:
    enum class screen_type { landscape = 0, potrait = 1 };
    enum class account_type { local_account = 0, global_account = 1 };
    static constexpr int kAccounts = 36;
    // The publisher accounts' short codes, by `account_is`.
    static const char* AccountCode(int account);

    screen_type screen_type_is = screen_type::potrait;
    account_type account_nature_is = account_type::local_account;
    int account_is = 0;
    // Deployment settings; empty takes the game's server address.
    std::string local_server, global_server, geo_url;

    int how_many_inst_games_have_to_fetch = 4;
    int total_inst_ads = 8;
    int total_native_ads = 5;
    int how_many_native_games_have_to_fetch = 5;

    StringList top_new_games_links;
    std::vector<SpritePtr> Inst_images;
    StringList inst_links;
    std::vector<SpritePtr> native_images;
    StringList native_links;
    StringList native_names;

    static inline int inst_random_no = 1;
    static inline int inst_counter = 0;
    static inline int native_random_no = 1;
    static inline int native_counter = 0;
    int dummy_inst_var = 0;

    std::string account_name_is;
    std::string inst_folder, inst_links_file, native_links_file, native_folder;

    // The catalogue of the current scene, or nullptr.
    static Get_Data_From_Server* Find();

    std::string get_inst_link(int i) const;
    SpritePtr get_inst_image(int i) const;
    std::string get_me_random_inst_link() const;
    void check_more_inst_images();
    void check_more_native_images() {}
    void reassign_string();

    // What the downloads fill in, for tests and the fuzz targets: the answers as they arrive.
    void TakeCountry(const eng::HttpRequest& r);
    void TakeNativeLinks(const std::string& text);
    void TakeInstLinks(const std::string& text);
    void TakeTopNewGames(const std::string& text);
    size_t Running() const { return downloads_.size(); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnHide() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override;

private:
    using Handler = void (Get_Data_From_Server::*)(const eng::HttpRequest&);
    struct Download {
        std::shared_ptr<eng::HttpRequest> request;
        Handler handler;
    };
    void Start(std::string url, Handler handler);
    void StopAll();
    void OnCountry(const eng::HttpRequest& r) { TakeCountry(r); }
    void OnNativeLinks(const eng::HttpRequest& r);
    void OnNativeImage(const eng::HttpRequest& r);
    void OnInstLinks(const eng::HttpRequest& r);
    void OnInstImage(const eng::HttpRequest& r);
    void OnTopNewGames(const eng::HttpRequest& r);
    void NextNativeImage();
    std::string Server() const;

    std::vector<Download> downloads_;
    std::string inst_image_url_;
    bool started_ = false;
};

}  // namespace zd
