/*
 * Checks missions and challenges against the limits of the game, holds the built-in tables and
 * writes a record as the text line the game reads. Days are plain counts from 1970-01-01 in UTC
 * throughout, and become calendar dates only when a record is written. The functions share no
 * changing state: the tables are built on first use and stay constant, so references to them
 * remain valid until the program exits.
 */
#include "server/MissionTable.h"

#include <chrono>
#include <ctime>

namespace zds {

namespace {

std::string DateStamp(int64_t day) {
    // sys_days carries the day count into the calendar: day 0 gives 19700101 and day 31 gives
    // 19700201.
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{day}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

}  // namespace

// Checks stop at the first problem, so a record with several faults reports just one. The id is
// not looked at.
std::optional<std::string> MissionTable::Problem(const Mission& m) {
    if (m.item < 0 || m.item >= kItemKinds) return "item kind must be 0.." + std::to_string(kItemKinds - 1);
    if (m.count < 1 || m.count > kMaxCount) return "count must be 1.." + std::to_string(kMaxCount);
    if (m.reward < 0 || m.reward >= kRewardKinds) return "reward kind must be 0..4";
    if (m.amount < 1 || m.amount > kMaxAmount) return "amount must be 1.." + std::to_string(kMaxAmount);
    return std::nullopt;
}

std::optional<std::string> MissionTable::Problem(const Challenge& c) {
    if (c.word.empty() || c.word.size() > kMaxWordLetters)
        return "word must have 1.." + std::to_string(kMaxWordLetters) + " letters";
    // Besides matching the letter models, this keeps ';' out of the word, which would otherwise
    // split the record line into too many fields.
    for (char ch : c.word)
        if (ch < 'A' || ch > 'Z') return "word must be letters A to Z";
    if (c.reward < 0 || c.reward >= kRewardKinds) return "reward kind must be 0..4";
    // The upper end is never paid, so low and high must differ: 100 and 300 pay 100 to 299, while
    // 5 and 5 would leave nothing to draw.
    if (c.low < 1 || c.high > kMaxAmount || c.low >= c.high)
        return "amounts must be 1 <= a < b <= " + std::to_string(kMaxAmount);
    return std::nullopt;
}

const std::vector<Mission>& MissionTable::ShippedMissions() {
    // Coins pay in hundreds (the game rounds them so), the rarer rewards in ones.
    static const std::vector<Mission> table = {
        {0, 0, 10, 0, 200},   {0, 1, 10, 1, 1},     {0, 2, 15, 0, 300},  {0, 3, 15, 2, 1},
        {0, 4, 20, 0, 400},   {0, 5, 20, 3, 1},     {0, 0, 25, 0, 500},  {0, 1, 25, 1, 2},
        {0, 2, 30, 4, 1},     {0, 3, 30, 0, 600},   {0, 4, 35, 2, 2},    {0, 5, 35, 0, 700},
        {0, 0, 40, 1, 2},     {0, 1, 40, 0, 800},   {0, 2, 45, 3, 2},    {0, 3, 45, 0, 900},
        {0, 4, 50, 4, 2},     {0, 5, 50, 0, 1000},  {0, 0, 60, 1, 3},    {0, 1, 60, 2, 3},
        {0, 2, 70, 0, 1200},  {0, 3, 70, 1, 3},     {0, 4, 80, 0, 1500}, {0, 5, 80, 3, 3},
        {0, 0, 90, 4, 3},     {0, 1, 100, 0, 2000}, {0, 2, 100, 1, 5},   {0, 3, 120, 2, 5},
        {0, 4, 150, 0, 3000}, {0, 5, 200, 1, 10},
    };
    return table;
}

const std::vector<Challenge>& MissionTable::ShippedChallenges() {
    // Columns are id, word, reward, low, high: {0, "JUMP", 1, 1, 3} pays 1 or 2 keys. Each row has
    // to satisfy the same rules that Problem checks, as nothing here runs it over the table.
    static const std::vector<Challenge> table = {
        {0, "RUN", 0, 100, 300},    {0, "JUMP", 1, 1, 3},       {0, "ROLL", 0, 200, 400},
        {0, "DASH", 2, 1, 3},       {0, "COIN", 0, 200, 500},   {0, "KEYS", 1, 1, 4},
        {0, "TRAIN", 0, 300, 600},  {0, "TRACK", 3, 1, 3},      {0, "SPEED", 0, 300, 700},
        {0, "BOARD", 2, 1, 4},      {0, "MAGNET", 0, 400, 800}, {0, "ROCKET", 4, 1, 3},
        {0, "LANE", 0, 200, 400},   {0, "RAIL", 1, 1, 3},       {0, "BUS", 0, 100, 300},
        {0, "RAMP", 2, 1, 3},       {0, "CITY", 0, 200, 500},   {0, "SPRINT", 1, 2, 5},
        {0, "ESCAPE", 0, 500, 900}, {0, "BONUS", 3, 1, 3},      {0, "STAR", 0, 200, 400},
        {0, "HERO", 4, 1, 3},       {0, "ZOOM", 0, 200, 500},   {0, "GOLD", 1, 1, 4},
        {0, "RACE", 0, 200, 500},   {0, "FAST", 2, 1, 3},       {0, "BOUNCE", 0, 400, 800},
        {0, "TURBO", 3, 1, 3},      {0, "GLIDE", 0, 300, 600},  {0, "JETPACK", 1, 3, 6},
        {0, "STREET", 0, 400, 800}, {0, "SKATE", 4, 1, 3},
    };
    return table;
}

int64_t MissionTable::Today() {
    // Whole days of 86400 seconds, so the value steps at midnight UTC whatever the server's time
    // zone.
    return static_cast<int64_t>(std::time(nullptr)) / 86400;
}

std::optional<int64_t> MissionTable::ParseDate(std::string_view text) {
    // The exact length is checked first, which keeps every index used below inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t at, size_t len) -> int {
        int n = 0;
        for (size_t i = at; i < at + len; ++i) {
            // Only digits pass, so a sign or space gives -1, a value no run of digits can produce.
            if (text[i] < '0' || text[i] > '9') return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    const int y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (y < 0 || m < 0 || d < 0) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    // Refuses dates that have the right shape but do not exist, such as 2023-02-29 or month 13,
    // before the conversion to days. "1970-01-02" passes and gives 1.
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

// Built by appending: gcc 12 warns falsely about `"M" + std::to_string(...)` at -O2.
std::string MissionTable::Record(const Mission& m, int64_t day) {
    // Each field in the loop is followed by ';' and the amount comes last without one: id 7, item
    // 2, count 15, reward 0 and amount 300 on day 0 give "M7;19700101;2;15;0;300".
    std::string r = "M";
    for (const std::string& field : {std::to_string(m.id), DateStamp(day), std::to_string(m.item),
                                     std::to_string(m.count), std::to_string(m.reward)})
        r.append(field).push_back(';');
    return r.append(std::to_string(m.amount));
}

std::string MissionTable::Record(const Challenge& c, int64_t day) {
    std::string r = "C";
    for (const std::string& field : {std::to_string(c.id), DateStamp(day), c.word, std::to_string(c.reward)})
        r.append(field).push_back(';');
    // The two amounts share the last field, joined by a comma: id 3 with "RUN", reward 0, 100 and
    // 300 on day 0 gives "C3;19700101;RUN;0;100,300".
    return r.append(std::to_string(c.low)).append(",").append(std::to_string(c.high));
}

}  // namespace zds
