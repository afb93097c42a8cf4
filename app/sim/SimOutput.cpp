/*
 * Formats simulation results as lines on one output stream, in a text or a JSON form chosen at
 * construction. Value, Buttons and Summary each build their lines for the current mode and pass
 * them to Line, which does the writing. Summary rounds and formats its numbers before the modes
 * part, so both report the same figures.
 */
#include "app/sim/SimOutput.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace app::sim {

namespace {

// Seconds to the hundredth, as the summary shows them.
double Hundredths(double seconds) {
    // 754 frames of 1/60 s are 12.5667 s: times 100 is 1256.67, which rounds to 1257 and gives
    // 12.57.
    return std::nearbyint(seconds * 100.0) / 100.0;
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ';';
        out += n;
    }
    return out;
}

}  // namespace

void SimOutput::Line(const std::string& text) {
    std::fputs(text.c_str(), out_);
    std::fputc('\n', out_);
    // Flushed after every line, so a reader on a pipe sees each value as soon as it is printed.
    std::fflush(out_);
}

void SimOutput::Value(const std::string& name, const std::string& value) {
    if (json_) {
        // Replacement characters keep the line valid JSON whatever bytes a text holds.
        Line(nlohmann::json{{"get", name}, {"value", value}}.dump(-1, ' ', false,
                                                                  nlohmann::json::error_handler_t::replace));
    } else {
        // One line per value: a line break inside a text prints as \n.
        std::string shown;
        // Only the line break is replaced; a backslash already in the text passes through
        // unchanged.
        for (char c : value)
            shown += c == '\n' ? std::string("\\n") : std::string(1, c);
        Line(name + " = " + shown);
    }
}

void SimOutput::Buttons(const std::vector<std::string>& names) {
    if (json_) {
        Line(nlohmann::json{{"buttons", names}}.dump(-1, ' ', false,
                                                     nlohmann::json::error_handler_t::replace));
    } else {
        Line("buttons = " + Join(names));
    }
}

void SimOutput::Summary(const RunSummary& run, uint64_t seed, uint64_t stateHash) {
    const double seconds = Hundredths(run.seconds);
    // Rounded down, so a score of 99.9 is reported as 99.
    const auto score = static_cast<long long>(std::floor(run.score));
    char hash[20];
    // Sixteen hex digits, padded with zeros, plus the terminator take 17 of the 20 bytes. The hash
    // stays a string in JSON too, which keeps its leading zeros.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(stateHash));
    if (json_) {
        // The JSON library sorts an object's keys by default, so the fields print in alphabetical
        // order, not in the order written here.
        nlohmann::json j{{"seed", seed},       {"seconds", seconds},     {"score", score},
                         {"coins", run.coins}, {"revives", run.revives}, {"end", run.end},
                         {"hash", hash}};
        Line(nlohmann::json{{"summary", j}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", seconds);
    Line("seed = " + std::to_string(seed));
    Line("seconds = " + std::string(buffer));
    Line("score = " + std::to_string(score));
    Line("coins = " + std::to_string(run.coins));
    Line("revives = " + std::to_string(run.revives));
    Line("end = " + run.end);
    Line(std::string("hash = ") + hash);
}

}  // namespace app::sim
