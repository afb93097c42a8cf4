// Writes the application icon at the sizes of the desktop's icon theme:
//   zd_make_icons OUT_DIR SIZE...   ->   OUT_DIR/<SIZE>x<SIZE>/apps/zandeck.png
// The build runs it, so installing the game needs no picture files in the source tree.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/sprites/AppIcon.h"
#include "engine/desktop/ImageFiles.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zd_make_icons OUT_DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side < 8 || side > 1024) {
            std::fprintf(stderr, "zd_make_icons: size out of range: %s\n", argv[i]);
            return 2;
        }
        const std::string name = std::to_string(side) + "x" + std::to_string(side);
        const std::filesystem::path dir = out / name / "apps";
        std::filesystem::create_directories(dir);
        if (!eng::WritePng((dir / "zandeck.png").string(), zd::AppIcon::Paint(side))) {
            std::fprintf(stderr, "zd_make_icons: cannot write %s\n", (dir / "zandeck.png").c_str());
            return 1;
        }
    }
    return 0;
}
