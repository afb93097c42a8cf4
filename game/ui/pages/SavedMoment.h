#pragma once
// The start of a waiting period, kept in the saves so the wait goes on while the game is
// closed. The six local-time numbers are written as they always were; beside them goes the
// UTC moment ("<prefix>Utc", milliseconds since 1970), on which the wait is measured, so a
// seasonal time change or a player turning the clock face does not move it. Saves from before
// the UTC moment are measured on the local clock, as they were written, once: the UTC moment
// it stands for is saved beside it then.

#include <string_view>

namespace zd {

class SavedMoment {
public:
    // A new waiting period starts now.
    static void Save(std::string_view prefix);
    // Seconds since the saved moment. A clock reading earlier than the moment restarts the
    // wait (saved anew) and reads 0: nothing the player owns is taken for it.
    static double ElapsedSeconds(std::string_view prefix);
};

}  // namespace zd
