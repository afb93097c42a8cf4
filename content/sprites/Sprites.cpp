/*
 * Turns picture names into images and shared textures. A name's prefix decides which icon family
 * paints it, and Paint() puts a grey square in place of an empty result. Texture() keeps its
 * results in a map under a lock: the first call paints every listed name through PaintAll(), and
 * later calls look names up, painting and keeping those that are not yet there.
 */
#include "content/sprites/Sprites.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "content/sprites/FlagIcons.h"
#include "content/sprites/ItemIcons.h"
#include "content/sprites/PaintKit.h"
#include "content/sprites/Painter.h"
#include "content/sprites/PortraitIcons.h"
#include "content/sprites/WidgetIcons.h"
#include "engine/core/Log.h"
#include "engine/ui/Texture.h"
#include "game/localisation/AllLanguages.h"

namespace zd {

namespace {

// The number after a family's prefix, or -1.
int IndexAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return -1;
    const std::string_view digits = name.substr(prefix.size());
    int value = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole rest of the name has to be a number: "item:12" gives 12, while "item:", "item:1x"
    // and a number too large for an int give -1. A minus sign does parse, so callers still check
    // for i >= 0.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return -1;
    return value;
}

// An empty result means either a different prefix or nothing after it; the hero and board branches
// below treat both as no match.
std::string_view After(std::string_view name, std::string_view prefix) {
    return name.starts_with(prefix) ? name.substr(prefix.size()) : std::string_view();
}

eng::ImageData PaintKnown(std::string_view name) {
    if (WidgetIcons::Has(name)) return WidgetIcons::Paint(name);
    if (int i = IndexAfter(name, "item:"); i >= 0 && i < ItemIcons::kItemKinds) return ItemIcons::Item(i);
    if (int i = IndexAfter(name, "reward:"); i >= 0 && i < ItemIcons::kRewardKinds)
        return ItemIcons::Reward(i);
    if (const std::string_view kind = After(name, "mission:"); ItemIcons::IsMission(kind))
        return ItemIcons::Mission(kind);
    if (const std::string_view code = After(name, "flag:"); FlagIcons::Has(code))
        return FlagIcons::Flag(code);
    if (const std::string_view code = After(name, "hero:"); !code.empty()) return PortraitIcons::Hero(code);
    if (const std::string_view code = After(name, "board:"); !code.empty()) return PortraitIcons::Board(code);
    return {};
}

eng::ImageData StandIn() {
    using namespace paint;
    Painter p(64, 64);
    p.RoundRect({2, 2}, {62, 62}, 12, Flat(Rgb(0x8a8f98)));
    p.RoundRect({12, 12}, {52, 52}, 6, Flat(Rgb(0xb4b9c2)));
    return p.Image();
}

}  // namespace

const std::vector<std::string>& Sprites::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v = WidgetIcons::Names();
        for (int i = 0; i < ItemIcons::kItemKinds; ++i)
            v.push_back("item:" + std::to_string(i));
        for (int i = 0; i < ItemIcons::kRewardKinds; ++i)
            v.push_back("reward:" + std::to_string(i));
        for (const std::string& kind : ItemIcons::MissionNames())
            v.push_back("mission:" + kind);
        for (const std::string& code : AllLanguages::listLangShort)
            v.push_back("flag:" + code);
        for (const auto& hero : PortraitIcons::Heroes())
            v.push_back(std::string("hero:") + hero.code);
        for (const auto& board : PortraitIcons::Boards())
            v.push_back(std::string("board:") + board.code);
        return v;
    }();
    return names;
}

bool Sprites::Knows(std::string_view name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

eng::ImageData Sprites::Paint(std::string_view name) {
    eng::ImageData image = PaintKnown(name);
    if (!image.Empty()) return image;
    eng::Log::Debug("SPRITES: no picture named \"" + std::string(name) + "\"; a plain square stands in");
    return StandIn();
}

std::vector<eng::ImageData> Sprites::PaintAll(const std::vector<std::string>& names, int workers) {
    std::vector<eng::ImageData> images(names.size());
    // The shared counter hands each index to exactly one thread. The images vector already has its
    // full size, so threads write to separate elements and need no lock.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < names.size(); i = next++)
            images[i] = Paint(names[i]);
    };
    std::vector<std::thread> helpers;
    // Counting starts at 1 because the calling thread works too: 8 workers and 3 names start 2
    // helpers, and 1 worker or no names starts none.
    for (int i = 1; i < std::min<int>(workers, static_cast<int>(names.size())); ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: this one paints the rest
        }
    }
    work();
    // The helpers use this function's locals by reference, so all must finish before it returns.
    for (std::thread& t : helpers)
        t.join();
    return images;
}

std::shared_ptr<eng::Texture> Sprites::Texture(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<eng::Texture>, std::less<>> painted;
    // The lock is held while painting, so other callers wait for the first full round. Painting
    // code must not call Texture() itself, as it would wait on this lock forever.
    std::lock_guard<std::mutex> lock(mutex);
    if (painted.empty()) {
        // The scene asks for nearly every name as it is built: paint them all at once, on
        // the cores there are.
        const std::vector<std::string>& names = Names();
        // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into
        // 1.
        const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        std::vector<eng::ImageData> images = PaintAll(names, workers);
        for (size_t i = 0; i < names.size(); ++i) {
            auto texture = std::make_shared<eng::Texture>();
            texture->image = std::move(images[i]);
            painted.emplace(names[i], std::move(texture));
        }
    }
    // The map's std::less<> lets it search by string_view without building a std::string.
    if (auto it = painted.find(name); it != painted.end()) return it->second;
    auto texture = std::make_shared<eng::Texture>();
    texture->image = Paint(name);
    // Names outside the list are kept too, so a repeated request gets the same texture and does
    // not paint or log again.
    painted.emplace(std::string(name), texture);
    return texture;
}

}  // namespace zd
