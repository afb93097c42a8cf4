// Reading scenario scripts: what each well-formed line becomes, and how a malformed one is
// reported (the script's name and the line, counting blank and comment lines).

#include "app/sim/ScriptReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

namespace app::sim {
namespace {

using Kind = Command::Kind;
using Source = Expression::Source;

// Feeds script text to the reader and checks the commands or the error that come back. Two helpers
// carry most of the tests: ReadOne takes a line that must parse to exactly one command and returns
// it, ErrorOf takes text that must be refused and returns the message. Both read under the name
// t.sim, so the expected messages begin with it. Tables of cases add the row's line to a failure,
// so one bad row can be told from the rest. Later tests move on to files, streams and input
// without an end.
Command ReadOne(const std::string& line) {
    Script script;
    std::string error;
    EXPECT_TRUE(ScriptReader::Read(line, "t.sim", script, error)) << line << ": " << error;
    // ASSERT_EQ cannot be used in a function that returns a value, and ADD_FAILURE does not leave
    // it. The early return is what keeps front() off an empty vector.
    if (script.commands.size() != 1) {
        ADD_FAILURE() << line << " gave " << script.commands.size() << " commands";
        return {};
    }
    return script.commands.front();
}

// EXPECT_FALSE does not stop the test, so wrongly accepted text is reported here and the caller
// still gets a string to search.
std::string ErrorOf(const std::string& text) {
    Script script;
    std::string error;
    EXPECT_FALSE(ScriptReader::Read(text, "t.sim", script, error)) << text;
    return error;
}

TEST(ScriptReader, TimeCommands) {
    Command c = ReadOne("wait 1.5");
    EXPECT_EQ(c.kind, Kind::wait);
    EXPECT_DOUBLE_EQ(c.seconds, 1.5);
    // Blanks before, between and after the words separate them without counting as words.
    c = ReadOne("  frames   30  ");
    EXPECT_EQ(c.kind, Kind::frames);
    EXPECT_EQ(c.count, 30);
    c = ReadOne("wait 0");
    EXPECT_DOUBLE_EQ(c.seconds, 0);
}

TEST(ScriptReader, ExpressionsOfEachSource) {
    struct Case {
        const char* line;
        Source source;
        const char* name;
    };
    // Modules is followed by a dot, the other sources by a colon. A slash after that mark stays in
    // the name: shown:MesSaveMeBox/Box gives MesSaveMeBox/Box.
    const Case cases[] = {
        {"get Modules.speedGame", Source::modules, "speedGame"},
        {"get pref:SaveCoin", Source::pref, "SaveCoin"},
        {"get text:TextGuide", Source::text, "TextGuide"},
        {"get shown:MesSaveMeBox/Box", Source::shown, "MesSaveMeBox/Box"},
    };
    for (const Case& k : cases) {
        const Command c = ReadOne(k.line);
        EXPECT_EQ(c.kind, Kind::get) << k.line;
        EXPECT_EQ(c.expression.source, k.source) << k.line;
        EXPECT_EQ(c.expression.name, k.name) << k.line;
        // Dropping the four characters of "get " leaves the expression as typed, source included:
        // "pref:SaveCoin", where name is only "SaveCoin".
        EXPECT_EQ(c.expression.written, std::string(k.line).substr(4)) << k.line;
    }
}

TEST(ScriptReader, ValuesAreTheRestOfTheLineAsItStands) {
    // The two blanks after the comma must survive, so the value cannot be put together again from
    // split words.
    Command c = ReadOne("expect text:TextGuide == Good luck,  run as far as you can!");
    EXPECT_EQ(c.kind, Kind::expect);
    EXPECT_EQ(c.op, CompareOp::equal);
    EXPECT_EQ(c.value, "Good luck,  run as far as you can!");

    // The blanks before the # go with the comment; only those inside the value are kept.
    c = ReadOne("set pref:Note left by a script   # and a comment");
    EXPECT_EQ(c.kind, Kind::set);
    EXPECT_EQ(c.value, "left by a script");

    // The value is held as text: read as a number, 002 would lose its zeros and match other
    // entries.
    c = ReadOne("expect Modules.listSkisUnlock contains 002");
    EXPECT_EQ(c.op, CompareOp::contains);
    EXPECT_EQ(c.value, "002");
}

TEST(ScriptReader, UntilTakesItsLimitFromTheLastWordWhenAValueComesBefore) {
    struct Case {
        const char* line;
        const char* value;
        double seconds;
    };
    // The last word is the limit only if it is a number and a value remains before it. "2 5" gives
    // value 2 and limit 5, a lone "2" is the value, and "Swipe left" ends in no number, so both of
    // these get the default limit.
    const Case cases[] = {
        {"until Modules.statusGame == 2 5", "2", 5},
        {"until Modules.statusGame == 2", "2", ScriptReader::kDefaultUntilSeconds},
        {"until text:TextGuide == Swipe left 0.5", "Swipe left", 0.5},
        {"until text:TextGuide == Swipe left", "Swipe left", ScriptReader::kDefaultUntilSeconds},
        {"until Modules.scorePlayer >= 100 12", "100", 12},
    };
    for (const Case& k : cases) {
        const Command c = ReadOne(k.line);
        EXPECT_EQ(c.kind, Kind::until) << k.line;
        EXPECT_EQ(c.value, k.value) << k.line;
        EXPECT_DOUBLE_EQ(c.seconds, k.seconds) << k.line;
    }
}

TEST(ScriptReader, GesturesButtonsAndSwitches) {
    EXPECT_EQ(ReadOne("swipe left").word, "left");
    EXPECT_EQ(ReadOne("swipe down").word, "down");
    EXPECT_EQ(ReadOne("swipe down").seconds, 120);  // the default length
    EXPECT_EQ(ReadOne("swipe left 35.5").seconds, 35.5);
    // A count of 0 means that no #N was written. It cannot be typed, as Item#0 is refused among
    // the malformed lines below.
    EXPECT_EQ(ReadOne("press Item").count, 0);
    EXPECT_EQ(ReadOne("press Item#3").count, 3);
    EXPECT_EQ(ReadOne("press Item#3").word, "Item");
    EXPECT_EQ(ReadOne("doubletap").kind, Kind::doubletap);
    EXPECT_EQ(ReadOne("press ClickPlayGame").word, "ClickPlayGame");
    EXPECT_EQ(ReadOne("give 16").count, 16);
    // For give, count is the item kind, and 0 is a real kind, the lowest of 0 to 19.
    EXPECT_EQ(ReadOne("give 0").kind, Kind::give);
    EXPECT_EQ(ReadOne("buttons").kind, Kind::buttons);
    EXPECT_EQ(ReadOne("restart").kind, Kind::restart);
    EXPECT_TRUE(ReadOne("autopilot on").flag);
    EXPECT_FALSE(ReadOne("autopilot off").flag);
}

TEST(ScriptReader, CommentsAndBlankLinesAreSkippedButCounted) {
    Script script;
    std::string error;
    // By line: 1 comment, 2 empty, 3 blanks, 4 wait, 5 comment, 6 buttons, 7 press with no newline
    // after it. A # opens a comment at the start of a line or after a space or tab. Inside a word
    // it stays, so Item#2 keeps its number while "#the second" is dropped.
    ASSERT_TRUE(
        ScriptReader::Read("# a script\n\n   \nwait 1 # one second\r\n# done\nbuttons\t#after a tab\n"
                           "press Item#2 #the second",
                           "t.sim", script, error));
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[1].line, 6);
    EXPECT_EQ(script.commands[2].word, "Item");
    EXPECT_EQ(script.commands[2].count, 2);
}

TEST(ScriptReader, MalformedLinesNameTheScriptAndTheLine) {
    struct Case {
        const char* line;
        const char* message;  // a piece of the message
    };
    // Only a piece of each message is compared, so the words around it may change. Several rows
    // sit just past a bound, such as give 20 for kinds 0 to 19.
    const Case cases[] = {
        {"jump", "unknown command \"jump\""},
        {"wait", "wait takes 1 word"},
        {"wait -1", "from 0 to 86400"},
        {"wait soon", "number of seconds"},
        {"wait inf", "number of seconds"},
        {"frames 1.5", "whole number"},
        {"frames 10 20", "takes 1 word"},
        {"swipe sideways", "left, right, up or down"},
        {"swipe left 0", "more than 0 and at most 2000"},
        {"swipe left far", "more than 0 and at most 2000"},
        {"swipe left 5000", "more than 0 and at most 2000"},
        {"swipe left 10 20", "takes 1 word"},
        {"press Item#0", "whole number from 1"},
        {"press Item#two", "whole number from 1"},
        {"press Item#", "whole number from 1"},
        {"press #2", "press takes 1 word"},  // a comment after the verb
        {"doubletap twice", "takes nothing"},
        {"press", "press takes 1 word"},
        {"press Two Buttons", "takes 1 word"},
        {"give", "give takes 1 word"},
        {"give 20", "item kind from 0 to 19"},
        {"give -1", "item kind from 0 to 19"},
        {"give 2.5", "item kind from 0 to 19"},
        {"give magnet", "item kind from 0 to 19"},
        {"get", "takes 1 word"},
        {"get speedGame", "is not Modules.MEMBER"},
        {"get Modules.noSuchMember", "no plain member \"noSuchMember\""},
        {"get Modules.mainCharacter", "no plain member"},  // a scene reference, not a value
        {"get pref:", "names nothing"},
        {"set Modules.speedGame", "needs Modules.MEMBER or pref:KEY and a value"},
        {"set text:TextGuide hello", "only Modules.MEMBER and pref:KEY can be set"},
        {"expect Modules.speedGame", "needs EXPRESSION OP VALUE"},
        {"expect Modules.speedGame =< 1", "unknown comparison \"=<\""},
        {"expect Modules.speedGame < fast", "compares numbers"},
        {"until Modules.statusGame == 2 0", "more than 0 seconds"},
        {"autopilot maybe", "on or off"},
    };
    for (const Case& k : cases) {
        const std::string error = ErrorOf(std::string("wait 1\n# comment\n") + k.line);
        // Searching backwards from position 0 can match only there, which makes this a test of how
        // the message starts.
        EXPECT_EQ(error.rfind("t.sim:3: ", 0), 0u) << k.line << " -> " << error;
        EXPECT_NE(error.find(k.message), std::string::npos) << k.line << " -> " << error;
    }
}

TEST(ScriptReader, NotATextFile) {
    // The length is given because a string built from the bare literal would end at the zero byte,
    // after 11 of the 14 characters.
    EXPECT_NE(ErrorOf(std::string("wait 1\nwait\0 1", 14)).find("t.sim:2: not a text line"),
              std::string::npos);
    // The complaint is about length, not about an unknown command, so the limit has to be applied
    // before the word is looked up.
    EXPECT_NE(ErrorOf("wait 1\n" + std::string(5000, 'x')).find("t.sim:2: line longer than"),
              std::string::npos);
}

TEST(ScriptReader, TheFirstErrorStopsTheReading) {
    Script script;
    std::string error;
    EXPECT_FALSE(ScriptReader::Read("wait 1\nbogus\nalso bogus\n", "t.sim", script, error));
    EXPECT_EQ(error.rfind("t.sim:2:", 0), 0u) << error;
    // The command read before the error stays in the script, so callers must go by the return
    // value and not by whether there are commands.
    EXPECT_EQ(script.commands.size(), 1u);
}

TEST(ScriptReader, MissingFile) {
    Script script;
    std::string error;
    EXPECT_FALSE(ScriptReader::ReadFile("/nonexistent/zandeck/script.sim", script, error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

// Endless input ends with an error, read a line at a time: a test that hung or ran out of
// memory here would be the fault itself.
class EndlessLines : public std::streambuf {
public:
    explicit EndlessLines(std::string line) : line_(std::move(line)) {}

protected:
    // Called when the read area is used up. Pointing it back at the start of the same line means
    // that the end of input is never reported. The first character is returned but not consumed,
    // as the stream expects, so the line must not be empty.
    int_type underflow() override {
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }

private:
    // The read area points into this string, so it must stay unchanged while a stream reads from
    // it.
    std::string line_;
};

TEST(ScriptReader, EndlessOrOversizedInputStopsAtItsLimit) {
    struct Case {
        const char* what;
        std::function<bool(Script&, std::string&)> read;
        const char* says;
    };
    const Case cases[] = {
        {"/dev/zero", [](Script& s, std::string& e) { return ScriptReader::ReadFile("/dev/zero", s, e); },
         "/dev/zero:1: line longer than"},
        {"endless short lines",
         [](Script& s, std::string& e) {
             // Declared before the stream, which keeps only a pointer to it and so has to be
             // destroyed first.
             EndlessLines lines("wait 0\n");
             std::istream in(&lines);
             return ScriptReader::ReadStream(in, "endless.sim", s, e);
         },
         "endless.sim: longer than"},
        {"a folder", [](Script& s, std::string& e) { return ScriptReader::ReadFile(ZD_SOURCE_DIR, s, e); },
         "is a folder"},
    };
    for (const Case& c : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(c.read(script, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ScriptReader, AStreamReadsAsTheSameTextWould) {
    const std::string text = "# a script\nwait 1 # one\r\n\nfinger\nframes 3";
    Script fromText, fromStream;
    std::string e1, e2;
    EXPECT_FALSE(ScriptReader::Read(text, "t.sim", fromText, e1));
    std::istringstream in(text);
    EXPECT_FALSE(ScriptReader::ReadStream(in, "t.sim", fromStream, e2));
    EXPECT_EQ(e1, e2);
    std::istringstream good("wait 1\nframes 3");
    ASSERT_TRUE(ScriptReader::ReadStream(good, "t.sim", fromStream, e2)) << e2;
    // The same script was passed to the failed read above; exactly two commands means nothing is
    // carried over from it.
    ASSERT_EQ(fromStream.commands.size(), 2u);
    EXPECT_EQ(fromStream.commands[1].count, 3);
    EXPECT_EQ(fromStream.commands[1].line, 2);
}

TEST(ScriptReader, EveryDurationIsBounded) {
    // 1e308 fits in a double, so a check for finite numbers alone would let it through. In the
    // until lines, 5 is the value and the last word the limit.
    for (const char* line : {"wait 1e308", "wait 86401", "frames 1e12", "until Modules.totalCoin > 5 1e308",
                             "until Modules.totalCoin > 5 100000"})
        EXPECT_NE(ErrorOf(line).find("t.sim:1:"), std::string::npos) << line;
    // The bound itself is allowed; 86401 above is the first whole second past it.
    EXPECT_DOUBLE_EQ(ReadOne("wait 86400").seconds, 86400);
}

TEST(ScriptReader, Numbers) {
    double v = 0;
    EXPECT_TRUE(ScriptReader::ParseNumber("0.78", v));
    EXPECT_DOUBLE_EQ(v, 0.78);
    // A leading plus has to be accepted, which std::from_chars alone would not do.
    EXPECT_TRUE(ScriptReader::ParseNumber("+3", v));
    EXPECT_TRUE(ScriptReader::ParseNumber("-2.5e1", v));
    EXPECT_DOUBLE_EQ(v, -25);
    // The whole text must be one finite number. strtod alone would take nan, inf and the leading
    // blank, and would stop quietly at the letters of 12abc.
    for (const char* bad : {"", "1.2.3", "12abc", "nan", "inf", " 1"})
        EXPECT_FALSE(ScriptReader::ParseNumber(bad, v)) << bad;
}

}  // namespace
}  // namespace app::sim
