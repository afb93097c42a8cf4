#pragma once
// One line of a scenario script, as the reader understands it. The reader checks every line
// before anything runs, so a command here is well formed; what it finds in the game is the
// runner's business.

#include <string>
#include <vector>

namespace app::sim {

// What a script can read: Modules.MEMBER, pref:KEY, text:NAME, shown:NAME.
struct Expression {
    enum class Source { modules, pref, text, shown };
    Source source = Source::modules;
    std::string name;     // the member, key or object name
    std::string written;  // as the script wrote it ("Modules.speedGame"), for messages
};

enum class CompareOp { equal, notEqual, less, lessEqual, greater, greaterEqual, contains };

struct Command {
    enum class Kind {
        wait,       // seconds: advance the frame clock
        frames,     // count: advance that many frames
        until,      // expression, op, value, seconds (the limit)
        swipe,      // word: left, right, up or down; seconds: the length in reference pixels
        doubletap,  //
        press,      // word: the button's object name; count: N of NAME#N (0: the only one)
        give,       // count: the item kind handed to the runner, as a pick-up would
        buttons,    //
        get,        // expression
        set,        // expression (Modules. or pref:), value
        expect,     // expression, op, value
        restart,    //
        autopilot,  // flag: on or off
        clock,      // seconds: move the device clock forward (given in hours)
    };
    Kind kind = Kind::wait;
    int line = 0;  // 1-based line of the script
    double seconds = 0;
    long long count = 0;
    std::string word;
    Expression expression;
    CompareOp op = CompareOp::equal;
    std::string value;
    bool flag = false;
};

// The script's name as messages print it ("-" reads as "<stdin>") and its commands.
struct Script {
    std::string name;
    std::vector<Command> commands;
};

}  // namespace app::sim
