/*
 * Checks the mission and challenge rules, the shipped tables, and the choice and text of a day's
 * record. The validation tests change one value at a time around a valid record. The last test
 * follows the path of a request for a day: a date becomes a day number, the number picks a row,
 * and the row is written with its date.
 */
#include "server/MissionTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using zds::Challenge;
using zds::Mission;
using zds::MissionTable;

// Problem gives a value when a record is refused, hence the negation. The rows bound the second
// value to 0 to 5, the third to 1 to 1000, the fourth to 0 to 4, and the fifth from 1 up.
TEST(MissionTable, ValidatesMissions) {
    const struct {
        Mission m;
        bool valid;
    } cases[] = {
        {{0, 0, 10, 0, 200}, true},   {{0, 5, 1000, 4, 1}, true},   {{0, 6, 10, 0, 200}, false},
        {{0, -1, 10, 0, 200}, false}, {{0, 0, 0, 0, 200}, false},   {{0, 0, 1001, 0, 200}, false},
        {{0, 0, 10, 5, 200}, false},  {{0, 0, 10, -1, 200}, false}, {{0, 0, 10, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MissionTable::Record(c.m, 0));
        EXPECT_EQ(!MissionTable::Problem(c.m), c.valid);
    }
}

TEST(MissionTable, ValidatesChallenges) {
    const struct {
        Challenge c;
        bool valid;
    } cases[] = {
        {{0, "RUN", 0, 100, 300}, true},  {{0, "Z", 4, 1, 2}, true},
        {{0, "run", 0, 100, 300}, false}, {{0, "", 0, 100, 300}, false},
        {{0, "R-N", 0, 100, 300}, false}, {{0, "RUN", 5, 100, 300}, false},
        {{0, "RUN", 0, 300, 300}, false}, {{0, "RUN", 0, 300, 100}, false},
        {{0, "RUN", 0, 0, 1}, false},     {{0, std::string(17, 'A'), 0, 1, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c.word);
        EXPECT_EQ(!MissionTable::Problem(c.c), c.valid);
    }
}

TEST(MissionTable, ShipsAtLeastThirtyValidRecordsOfEachKind) {
    ASSERT_GE(MissionTable::ShippedMissions().size(), 30u);
    ASSERT_GE(MissionTable::ShippedChallenges().size(), 30u);
    std::set<int> items;
    for (const Mission& m : MissionTable::ShippedMissions()) {
        EXPECT_FALSE(MissionTable::Problem(m)) << MissionTable::Record(m, 0);
        items.insert(m.item);
    }
    // Every item has passed Problem by now, so a full count means no kind is left out.
    EXPECT_EQ(items.size(), size_t(MissionTable::kItemKinds));  // every kind of token is asked for
    std::set<std::string> words;
    for (const Challenge& c : MissionTable::ShippedChallenges()) {
        EXPECT_FALSE(MissionTable::Problem(c)) << c.word;
        words.insert(c.word);
    }
    // The set drops repeats, so equal sizes mean no word ships twice.
    EXPECT_EQ(words.size(), MissionTable::ShippedChallenges().size());
}

TEST(MissionTable, PicksByUtcDayAndWritesTheGamesLayout) {
    const auto day = MissionTable::ParseDate("2027-01-02");
    ASSERT_TRUE(day);
    // 57 years of 365 days and 14 leap days make 20819 for 1 January 2027, and one more for the
    // 2nd.
    EXPECT_EQ(*day, 20820);
    EXPECT_EQ(MissionTable::ParseDate("1970-01-01"), 0);
    for (const char* bad : {"2027-02-30", "2027-1-02", "20270102", "2027-01-0x", ""})
        EXPECT_FALSE(MissionTable::ParseDate(bad)) << bad;

    // The ids differ from the positions, so a mix-up would show. With three rows, day 4 picks
    // index 1 and day -1 wraps to index 2, where a plain remainder would give -1.
    const std::vector<Mission> table = {{7, 1, 10, 0, 200}, {9, 2, 20, 1, 3}, {12, 3, 30, 2, 1}};
    EXPECT_EQ(MissionTable::Pick(table, 0)->id, 7);
    EXPECT_EQ(MissionTable::Pick(table, 4)->id, 9);
    EXPECT_EQ(MissionTable::Pick(table, -1)->id, 12);
    EXPECT_EQ(MissionTable::Pick(std::vector<Mission>{}, 4), nullptr);
    EXPECT_EQ(MissionTable::Record(table[1], *day), "M9;20270102;2;20;1;3");
    EXPECT_EQ(MissionTable::Record(Challenge{4, "RUN", 0, 100, 300}, *day), "C4;20270102;RUN;0;100,300");
}

}  // namespace
