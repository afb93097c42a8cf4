#pragma once
// What the rotating promotion views share: copying the catalogue's entries that can be shown
// (a picture, and a game other than the running one), drawing the next one among those only
// (an empty slot would show a blank view), and opening a store page, which must be a web page.

#include <string>
#include <vector>

#include "game/state/Modules.h"

namespace zd {

class Get_Data_From_Server;

class PromotionEntries {
public:
    // Copies the catalogue's icon entries at i >= 1 that have a picture and advertise another
    // game into the view's arrays (grown to the catalogue's length; other slots kept).
    static void CopyNative(const Get_Data_From_Server& catalogue, std::vector<SpritePtr>& images,
                           StringList& names, StringList& links);
    // Whether a store link advertises the running game.
    static bool IsRunningGame(const std::string& link);
    // The indices from `first` on whose picture is there.
    static std::vector<int> Filled(const std::vector<SpritePtr>& images, size_t first = 1);
    // A uniformly drawn entry of `filled`, or -1 when there is none.
    static int Draw(const std::vector<int>& filled);
    // Opens http and https links; anything else is logged and left.
    static void OpenWebLink(const std::string& link);
};

}  // namespace zd
