/*
 * Turns script text into a list of checked commands, or stops at the first bad line with a message
 * giving the name and line number. Text, files and standard input all end up in ReadStream, which
 * cuts the bytes into lines under two size limits. ReadLine drops comments and blank lines and
 * hands the remainder to a LineReader, which picks the command by its first word and fills one
 * Command. The Parse functions do the shared work on numbers, comparisons and expressions. A
 * command joins the list only once its whole line has passed.
 */
#include "app/sim/ScriptReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/sim/Cat.h"
#include "engine/core/FloatChars.h"
#include "game/state/Modules.h"
#include "game/state/ModulesFields.h"

namespace app::sim {

namespace {

// A comment starts with "#" at the start of the line or after a blank; a "#" inside a word is
// part of it ("press Item#3").
size_t CommentStart(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    return line.size();
}

// A script line longer than this is not a script (a binary file given by mistake), nor is a
// file larger than the whole limit (an endless stream).
constexpr size_t kMaxLineLength = 4096;
// This is 4,194,304 bytes, with line ends and comments counted in.
constexpr size_t kMaxScriptBytes = 4 << 20;
// The longest any one step may wait, in seconds of game time: a day.
constexpr double kMostSeconds = 86400;

// The view points into the line itself, so the line must outlive it. The offset lets a value of
// several words be cut from the line with its inner blanks intact.
struct Word {
    std::string_view text;
    size_t end = 0;  // offset just past the word in its line
};

// Counting the carriage return as a blank makes lines ending in CR LF read like those ending in LF
// alone.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<Word> Split(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        if (i > start) words.push_back({line.substr(start, i - start), i});
    }
    return words;
}

bool IsModulesMember(std::string_view name) {
    const auto& names = zd::ModulesFieldNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Reads one line into `cmd`; false with the message.
class LineReader {
public:
    // Keeps views and a reference, no copies: the line and the command must outlive the reader.
    // The line must hold at least one word, because the other methods use words_[0] unchecked;
    // ReadLine sees to that by skipping empty lines.
    LineReader(std::string_view line, Command& cmd) : line_(line), words_(Split(line)), cmd_(cmd) {}

    bool Read(std::string& why);

private:
    bool Count(size_t n, std::string& why) const;
    bool ReadComparison(bool allowLimit, std::string& why);
    // What follows the first `fromWord` words, trimmed at the ends only: for "set pref:name a  b",
    // Rest(2) is "a  b" with both inner blanks. It needs 1 <= fromWord <= the number of words.
    std::string_view Rest(size_t fromWord) const { return Trim(line_.substr(words_[fromWord - 1].end)); }

    std::string_view line_;
    std::vector<Word> words_;
    Command& cmd_;
};

// `n` leaves out the command word. Callers check this before they touch words_[1], so a line that
// is too short gets a message instead of a read past the end.
bool LineReader::Count(size_t n, std::string& why) const {
    if (words_.size() - 1 == n) return true;
    why = std::string(words_[0].text) + " takes " +
          (n == 0 ? std::string("nothing") : std::to_string(n) + (n == 1 ? " word" : " words")) + ", got " +
          std::to_string(words_.size() - 1);
    return false;
}

// Reads EXPRESSION OP VALUE, where the value may be several words. With `allowLimit`, a last word
// that reads as a number is taken as the time limit if another value word comes before it. So
// "until text:A == Level 3" waits for "Level" with a limit of 3 seconds, and "until text:A ==
// Level 3 10" waits for "Level 3" with a limit of 10.
bool LineReader::ReadComparison(bool allowLimit, std::string& why) {
    const std::string_view verb = words_[0].text;
    if (words_.size() < 4) {
        why = std::string(verb) + " needs EXPRESSION OP VALUE";
        return false;
    }
    if (!ScriptReader::ParseExpression(words_[1].text, cmd_.expression, why)) return false;
    if (!ScriptReader::ParseOp(words_[2].text, cmd_.op)) {
        why = Cat({"unknown comparison \"", words_[2].text, "\" (use == != < <= > >= contains)"});
        return false;
    }
    std::string_view value = Rest(3);
    // Filled in for expect as well, which takes no limit: there a number at the end stays part of
    // the value.
    cmd_.seconds = ScriptReader::kDefaultUntilSeconds;
    if (allowLimit && words_.size() >= 5) {
        double limit = 0;
        if (ScriptReader::ParseNumber(words_.back().text, limit)) {
            if (!(limit > 0) || limit > kMostSeconds) {
                why = "the time limit must be more than 0 seconds and at most a day";
                return false;
            }
            cmd_.seconds = limit;
            // The value is cut again without the limit. In "until text:A == go on 5" the fourth
            // word ends at 18 and is 2 long, so the value starts at 16; the word before the limit
            // ends at 21, which gives "go on".
            const size_t valueEnd = words_[words_.size() - 2].end;
            const size_t valueStart = words_[3].end - words_[3].text.size();
            value = Trim(line_.substr(valueStart, valueEnd - valueStart));
        }
    }
    // Equality and contains accept free text; the four ordering comparisons need the whole value
    // to be one number. This comes after the limit has been cut off, which would otherwise spoil
    // the number.
    const bool ordering =
        cmd_.op != CompareOp::equal && cmd_.op != CompareOp::notEqual && cmd_.op != CompareOp::contains;
    double number = 0;
    if (ordering && !ScriptReader::ParseNumber(value, number)) {
        why = Cat({ScriptReader::OpText(cmd_.op), " compares numbers; \"", value, "\" is not one"});
        return false;
    }
    cmd_.value = std::string(value);
    return true;
}

// Each branch sets the kind first and then checks its words. On false the command may be half
// filled, so the caller must drop it.
bool LineReader::Read(std::string& why) {
    const std::string_view verb = words_[0].text;
    using Kind = Command::Kind;
    if (verb == "wait" || verb == "frames") {
        cmd_.kind = verb == "wait" ? Kind::wait : Kind::frames;
        if (!Count(1, why)) return false;
        double n = 0;
        // The frame limit is the same day at 60 frames a second: 5,184,000 frames.
        const double most = verb == "wait" ? kMostSeconds : kMostSeconds * 60;
        if (!ScriptReader::ParseNumber(words_[1].text, n) || n < 0 || n > most) {
            why = Cat({verb, " needs a number of ", verb == "wait" ? "seconds" : "frames", " from 0 to ",
                       std::to_string(static_cast<long long>(most)), ", got \"", words_[1].text, "\""});
            return false;
        }
        if (cmd_.kind == Kind::frames) {
            // A value such as 2.5 passes the range check above and is turned away here, before the
            // cast could cut it to 2.
            if (n != std::floor(n) || n > 1e12) {
                why = Cat({"frames needs a whole number, got \"", words_[1].text, "\""});
                return false;
            }
            cmd_.count = static_cast<long long>(n);
        }
        cmd_.seconds = n;
        return true;
    }
    if (verb == "until" || verb == "expect") {
        cmd_.kind = verb == "until" ? Kind::until : Kind::expect;
        return ReadComparison(cmd_.kind == Kind::until, why);
    }
    if (verb == "swipe") {
        cmd_.kind = Kind::swipe;
        // The length is optional. Count runs only when there are not three words, so it lets the
        // two-word form through and words the message for the others.
        if (words_.size() != 3 && !Count(1, why)) return false;
        const std::string_view d = words_[1].text;
        if (d != "left" && d != "right" && d != "up" && d != "down") {
            why = Cat({"swipe goes left, right, up or down, not \"", d, "\""});
            return false;
        }
        cmd_.word = std::string(d);
        cmd_.seconds = ScriptReader::kDefaultSwipePixels;
        if (words_.size() == 3) {
            double length = 0;
            if (!ScriptReader::ParseNumber(words_[2].text, length) || !(length > 0) ||
                length > ScriptReader::kLongestSwipePixels) {
                why = Cat({"a swipe's length is more than 0 and at most ",
                           std::to_string(static_cast<int>(ScriptReader::kLongestSwipePixels)),
                           " reference pixels, got \"", words_[2].text, "\""});
                return false;
            }
            cmd_.seconds = length;
        }
        return true;
    }
    if (verb == "doubletap" || verb == "buttons" || verb == "restart") {
        cmd_.kind = verb == "doubletap" ? Kind::doubletap : verb == "buttons" ? Kind::buttons : Kind::restart;
        return Count(0, why);
    }
    if (verb == "press") {
        cmd_.kind = Kind::press;
        if (!Count(1, why)) return false;
        std::string_view name = words_[1].text;
        // NAME#N: the N-th (from 1, in draw order) of the shown buttons of that name.
        if (const size_t hash = name.rfind('#'); hash != std::string_view::npos) {
            // The last "#" splits the word, so "A#B#2" is the second button named "A#B". "Item#"
            // fails, as an empty number does not parse. In "press #2" the "#" follows a blank, so
            // it was already removed as a comment and Count reports the missing word.
            double n = 0;
            if (!ScriptReader::ParseNumber(name.substr(hash + 1), n) || n != std::floor(n) || n < 1 ||
                n > 1e6) {
                why = Cat({"press NAME#N needs N a whole number from 1, got \"", name, "\""});
                return false;
            }
            cmd_.count = static_cast<long long>(n);
            name = name.substr(0, hash);
        }
        if (name.empty()) {
            why = "press needs a button's name";
            return false;
        }
        cmd_.word = std::string(name);
        return true;
    }
    if (verb == "give") {
        cmd_.kind = Kind::give;
        if (!Count(1, why)) return false;
        double n = -1;
        // The upper bound is itself a valid kind.
        const double last = static_cast<double>(zd::TypeItems::endTunner);
        if (!ScriptReader::ParseNumber(words_[1].text, n) || n != std::floor(n) || n < 0 || n > last) {
            why = Cat({"give needs an item kind from 0 to ", std::to_string(zd::TypeItems::endTunner),
                       ", got \"", words_[1].text, "\""});
            return false;
        }
        cmd_.count = static_cast<long long>(n);
        return true;
    }
    if (verb == "get") {
        cmd_.kind = Kind::get;
        // The order matters: Count makes sure that words_[1] exists before it is parsed.
        return Count(1, why) && ScriptReader::ParseExpression(words_[1].text, cmd_.expression, why);
    }
    if (verb == "set") {
        cmd_.kind = Kind::set;
        if (words_.size() < 3) {
            why = "set needs Modules.MEMBER or pref:KEY and a value";
            return false;
        }
        if (!ScriptReader::ParseExpression(words_[1].text, cmd_.expression, why)) return false;
        // text: and shown: parse well as expressions but can only be read, so they are refused
        // here.
        const auto source = cmd_.expression.source;
        if (source != Expression::Source::modules && source != Expression::Source::pref) {
            why = "only Modules.MEMBER and pref:KEY can be set";
            return false;
        }
        // Stored as text, blanks inside included; whether it suits the member is not checked here.
        cmd_.value = std::string(Rest(2));
        return true;
    }
    if (verb == "clock") {
        cmd_.kind = Kind::clock;
        if (!Count(1, why)) return false;
        double hours = 0;
        if (!ScriptReader::ParseNumber(words_[1].text, hours) || hours < 0 || hours > 24 * 3660) {
            why = Cat({"clock needs the hours to move the device clock forward (0 to 87840), got \"",
                       words_[1].text, "\""});
            return false;
        }
        // Kept in seconds like the other times: 1.5 hours becomes 5400.
        cmd_.seconds = hours * 3600;
        return true;
    }
    if (verb == "autopilot") {
        cmd_.kind = Kind::autopilot;
        if (!Count(1, why)) return false;
        if (words_[1].text != "on" && words_[1].text != "off") {
            why = "autopilot is on or off";
            return false;
        }
        cmd_.flag = words_[1].text == "on";
        return true;
    }
    why = Cat({"unknown command \"", verb, "\""});
    return false;
}

}  // namespace

// The whole word must be the number: "12s" fails because parsing stops before the end, and
// infinities and NaN are refused, so callers' range checks need not consider them. A leading plus
// is stepped over first. `out` is meaningful only when this returns true.
bool ScriptReader::ParseNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (*first == '+') ++first;
    auto [p, ec] = eng::FromChars(first, last, out);
    return ec == std::errc() && p == last && std::isfinite(out);
}

// Compares whole words, so "<" cannot match the start of "<=" and the order of the table is free.
// It also means that a script must put blanks around the operator. `out` is left alone when
// nothing matches.
bool ScriptReader::ParseOp(std::string_view word, CompareOp& out) {
    static constexpr std::pair<std::string_view, CompareOp> kOps[] = {
        {"==", CompareOp::equal},         {"!=", CompareOp::notEqual}, {"<", CompareOp::less},
        {"<=", CompareOp::lessEqual},     {">", CompareOp::greater},   {">=", CompareOp::greaterEqual},
        {"contains", CompareOp::contains}};
    for (const auto& [text, op] : kOps)
        if (word == text) {
            out = op;
            return true;
        }
    return false;
}

// The reverse of ParseOp's table, used in messages; a new comparison has to be added to both.
const char* ScriptReader::OpText(CompareOp op) {
    switch (op) {
        case CompareOp::equal:
            return "==";
        case CompareOp::notEqual:
            return "!=";
        case CompareOp::less:
            return "<";
        case CompareOp::lessEqual:
            return "<=";
        case CompareOp::greater:
            return ">";
        case CompareOp::greaterEqual:
            return ">=";
        case CompareOp::contains:
            return "contains";
    }
    return "?";
}

// The first matching prefix decides, and a bad name after it fails at once. No prefix is the start
// of another, so their order does not matter. `out` is written only on success.
bool ScriptReader::ParseExpression(std::string_view word, Expression& out, std::string& why) {
    struct Prefix {
        std::string_view text;
        Expression::Source source;
    };
    static constexpr Prefix kPrefixes[] = {{"Modules.", Expression::Source::modules},
                                           {"pref:", Expression::Source::pref},
                                           {"text:", Expression::Source::text},
                                           {"shown:", Expression::Source::shown}};
    for (const Prefix& p : kPrefixes) {
        if (!word.starts_with(p.text)) continue;
        const std::string_view name = word.substr(p.text.size());
        if (name.empty()) {
            why = Cat({"\"", word, "\" names nothing after \"", p.text, "\""});
            return false;
        }
        // Only Modules members can be checked against a known list at this point; names after the
        // other prefixes are accepted as they are.
        if (p.source == Expression::Source::modules && !IsModulesMember(name)) {
            why = Cat({"Modules has no plain member \"", name, "\""});
            return false;
        }
        out.source = p.source;
        out.name = std::string(name);
        out.written = std::string(word);
        return true;
    }
    why = Cat({"\"", word, "\" is not Modules.MEMBER, pref:KEY, text:NAME or shown:NAME"});
    return false;
}

namespace {

// One line of the script into `out`; false with `error` set.
bool ReadLine(std::string_view line, int lineNumber, const std::string& name, Script& out,
              std::string& error) {
    // Looks at the raw line before the comment is cut, so a zero byte inside a comment also stops
    // the script.
    if (line.find('\0') != std::string_view::npos) {
        error = name + ":" + std::to_string(lineNumber) + ": not a text line";
        return false;
    }
    // Comments go before the words are split, so a value cannot hold a "#" after a blank: "set
    // pref:a x #1" stores "x".
    line = line.substr(0, CommentStart(line));
    line = Trim(line);
    if (line.empty()) return true;
    // A fresh command for each line, so fields its kind does not use keep their defaults, such as
    // a count of 0 for press without "#N".
    Command cmd;
    cmd.line = lineNumber;
    std::string why;
    if (!LineReader(line, cmd).Read(why)) {
        error = name + ":" + std::to_string(lineNumber) + ": " + why;
        return false;
    }
    out.commands.push_back(std::move(cmd));
    return true;
}

std::string TooLong(const std::string& name, int lineNumber) {
    return name + ":" + std::to_string(lineNumber) + ": line longer than " + std::to_string(kMaxLineLength) +
           " characters";
}

}  // namespace

// Goes through a stream so that text in memory meets the same limits and messages as a file.
bool ScriptReader::Read(std::string_view text, const std::string& name, Script& out, std::string& error) {
    std::istringstream in{std::string(text)};
    return ReadStream(in, name, out, error);
}

// Starts by emptying `out`. On false it holds the commands of the lines before the bad one, so it
// must not be run.
bool ScriptReader::ReadStream(std::istream& in, const std::string& name, Script& out, std::string& error) {
    out.name = name;
    out.commands.clear();
    // Read as it comes, a line at a time: an endless or binary input stops at the first limit
    // it passes, in bounded memory.
    std::string line;
    line.reserve(kMaxLineLength + 1);
    size_t total = 0;
    int lineNumber = 1;
    // Bytes are taken straight from the buffer, which leaves the stream's own end and error flags
    // untouched. A stream without a buffer counts as ended and gives an empty script.
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer ? buffer->sbumpc() : std::char_traits<char>::eof();
        const bool atEnd = c == std::char_traits<char>::eof();
        if (!atEnd && ++total > kMaxScriptBytes) {
            error = name + ": longer than " + std::to_string(kMaxScriptBytes) + " bytes; not a script";
            return false;
        }
        // The end of input closes the last line too, so a script need not end in a newline. If it
        // does, the final line is empty and passes.
        if (atEnd || c == '\n') {
            if (!ReadLine(line, lineNumber, name, out, error)) return false;
            if (atEnd) return true;
            line.clear();
            ++lineNumber;
            continue;
        }
        // Tested before the byte is added: a line of exactly 4096 characters is accepted and one
        // more is refused. A carriage return counts.
        if (line.size() == kMaxLineLength) {
            error = TooLong(name, lineNumber);
            return false;
        }
        line += static_cast<char>(c);
    }
}

bool ScriptReader::ReadFile(const std::string& path, Script& out, std::string& error) {
    if (path == "-") return ReadStream(std::cin, "<stdin>", out, error);
    // The error code form does not throw. If the path cannot be examined, the test is false and
    // opening the file reports the trouble.
    std::error_code ec;
    // Some platforms let a folder be opened as a stream that gives no bytes; without this test it
    // would pass as an empty script.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a script";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    return ReadStream(in, path, out, error);
}

}  // namespace app::sim
