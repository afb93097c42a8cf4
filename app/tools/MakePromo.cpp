// Paints the promotion files the companion server ships (server/www/promo): the games of
// "Skyward Lanes", a publisher we made up, shown with our own characters and boards. Run it
// again after changing the portraits:
//
//   build/release/app/zd_make_promo server/www/promo

#include <turbojpeg.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/sprites/PortraitIcons.h"
#include "engine/core/ImageData.h"

namespace {

using zd::PortraitIcons;

// Builds pictures in memory as RGBA pixels, compresses them to JPEG and writes them beside text
// lists of store links. main walks kNative, then kInst twice, once for each orientation. A game's
// place in its table sets its file number (from 1), its link's place in the list and the portraits
// it gets, so reordering a table changes all three. Canvas makes the backdrop, Stamp blends a
// portrait over it, and Poster combines the two for the larger pictures. A step that reports
// failure ends the program with status 1, and files written before it stay.
struct Game {
    const char* name;
    const char* package;
    uint8_t r, g, b;  // the backdrop
};

// Native entries first (five), then the interstitial ones (eight).
const Game kNative[] = {
    {"Rooftop Rush", "rooftoprush", 0x2b, 0x4c, 0x9a}, {"Tram Tide", "tramtide", 0x1f, 0x7a, 0x6b},
    {"Board Bandit", "boardbandit", 0x9a, 0x3b, 0x2b}, {"Neon Lanes", "neonlanes", 0x6a, 0x2b, 0x9a},
    {"Jet Alley", "jetalley", 0x9a, 0x7a, 0x1f},
};
// The first five rows match kNative row for row, so these games keep the same number and character
// in both sets.
const Game kInst[] = {
    {"Rooftop Rush", "rooftoprush", 0x2b, 0x4c, 0x9a}, {"Tram Tide", "tramtide", 0x1f, 0x7a, 0x6b},
    {"Board Bandit", "boardbandit", 0x9a, 0x3b, 0x2b}, {"Neon Lanes", "neonlanes", 0x6a, 0x2b, 0x9a},
    {"Jet Alley", "jetalley", 0x9a, 0x7a, 0x1f},       {"Sky Loop", "skyloop", 0x1f, 0x5a, 0x9a},
    {"Coin Fall", "coinfall", 0x7a, 0x6b, 0x1f},       {"Dusk Line", "duskline", 0x4a, 0x2b, 0x5a},
};

std::string StoreLink(const Game& g) {
    return std::string("https://play.example.com/store/apps/details?id=com.skywardlanes.") + g.package;
}

eng::ImageData Canvas(int w, int h, const Game& g) {
    eng::ImageData img{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A soft vertical fade keeps flat colours from looking like a placeholder.
            const float f = 0.65f + 0.35f * static_cast<float>(h - y) / static_cast<float>(h);
            uint8_t* p = &img.rgba[static_cast<size_t>((y * w + x) * 4)];
            // The top row keeps about the full colour; with h = 192 the bottom row has f of about
            // 0.652, so a red of 154 falls to 100.
            p[0] = static_cast<uint8_t>(g.r * f), p[1] = static_cast<uint8_t>(g.g * f),
            p[2] = static_cast<uint8_t>(g.b * f), p[3] = 255;
        }
    return img;
}

// Draws `src` scaled to `side` pixels square at (x0, y0), blending by its alpha.
void Stamp(eng::ImageData& dst, const eng::ImageData& src, int x0, int y0, int side) {
    if (src.Empty()) return;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = x0 + x, dy = y0 + y;
            // Parts that hang over the canvas edge are clipped; without this the index below would
            // leave the pixel buffer.
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            // Nearest pixel: x stays below side, so rounding down keeps sx below src.width.
            const int sx = x * src.width / side, sy = y * src.height / side;
            const uint8_t* s = &src.rgba[static_cast<size_t>((sy * src.width + sx) * 4)];
            uint8_t* d = &dst.rgba[static_cast<size_t>((dy * dst.width + dx) * 4)];
            // The weights a and 255 - a add up to 255, so the result stays within a byte: a = 128
            // puts 200 over 100 as 150. The canvas's own alpha is left alone.
            const int a = s[3];
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
        }
}

bool WriteJpeg(const std::filesystem::path& path, const eng::ImageData& img) {
    tjhandle tj = tjInitCompress();
    // A null buffer lets the library allocate the output itself, which is why tjFree has to
    // release it.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool ok = tj && tjCompress2(tj, img.rgba.data(), img.width, 0, img.height, TJPF_RGBA, &out, &size,
                                      TJSAMP_420, 85, 0) == 0;
    if (ok) {
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(out), static_cast<std::streamsize>(size));
    }
    tjFree(out);
    if (tj) tjDestroy(tj);
    return ok;
}

// The index wraps round, so there may be more games than characters, but the list must not be
// empty.
eng::ImageData Hero(size_t i) {
    const auto& heroes = PortraitIcons::Heroes();
    return PortraitIcons::Hero(heroes[i % heroes.size()].code);
}
eng::ImageData Board(size_t i) {
    const auto& boards = PortraitIcons::Boards();
    return PortraitIcons::Board(boards[i % boards.size()].code);
}

// A poster: the game's character large, its board beside it.
eng::ImageData Poster(int w, int h, const Game& g, size_t i) {
    eng::ImageData img = Canvas(w, h, g);
    // At 360 x 640 the character is 270 square at (45, 145), and its board 135 square at (207,
    // 473).
    const int side = std::min(w, h) * 3 / 4;
    Stamp(img, Hero(i), (w - side) / 2, (h - side) / 2 - h / 16, side);
    const int small = side / 2;
    Stamp(img, Board(i + 3), w - small - w / 20, h - small - h / 20, small);
    return img;
}

bool Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream f(file, std::ios::binary);
    f << text;
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zd_make_promo PROMO_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path native = root / "zandeck" / "native";
    // Output streams do not create missing folders, so this comes before the first picture.
    std::filesystem::create_directories(native);
    std::string links, names;
    for (size_t i = 0; i < std::size(kNative); ++i) {
        links += StoreLink(kNative[i]) + "\n";
        names += std::string(kNative[i].name) + (i + 1 < std::size(kNative) ? "\n" : "");
        eng::ImageData icon = Canvas(192, 192, kNative[i]);
        Stamp(icon, Hero(i), 16, 16, 160);
        if (!WriteJpeg(native / (std::to_string(i + 1) + ".jpg"), icon)) return 1;
    }
    // The file holds all the links, one a line, then all the names in the same order.
    if (!Write(native / "native_links_zandeck.html", links + names + "\n")) return 1;
    for (const bool portrait : {false, true}) {
        const std::filesystem::path folder = portrait ? root / "potrait" / "inst" : root / "inst";
        std::filesystem::create_directories(folder);
        std::string inst;
        for (size_t i = 0; i < std::size(kInst); ++i) {
            // Here the links share a single line, separated by commas.
            inst += StoreLink(kInst[i]) + (i + 1 < std::size(kInst) ? "," : "\n");
            const eng::ImageData poster =
                portrait ? Poster(360, 640, kInst[i], i) : Poster(640, 360, kInst[i], i);
            if (!WriteJpeg(folder / (std::to_string(i + 1) + ".jpg"), poster)) return 1;
        }
        if (!Write(folder / "inst_links.html", inst)) return 1;
    }
    std::printf("promotion files written to %s\n", root.c_str());
    return 0;
}
