/*
 * Checks the language tables loaded from the shipped JSON files, then loads damaged copies from a
 * temporary folder. The tables are static members of AllLanguages, so a test sees whatever the
 * latest successful Load left there, and AllLanguagesTest loads again before each test. A flat
 * table is indexed by language, with English at 0; a nested one by entry first and language
 * second. LogCapture collects the lines a load writes, which is how the tests learn which file and
 * table was refused.
 */
#include "game/localisation/AllLanguages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/Modules.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

namespace fs = std::filesystem;

const fs::path kTables = fs::path(ZD_SOURCE_DIR) / "content" / "localisation" / "tables";

// Every table's entries for one language: flat tables, then each entry of the nested ones.
std::vector<std::pair<std::string, const LanguageTable*>> AllRows() {
    // The rows hold pointers into the live tables, not copies, so collect them again after a Load.
    std::vector<std::pair<std::string, const LanguageTable*>> rows;
    for (auto name : AllLanguages::TableNames())
        rows.emplace_back(std::string(name), AllLanguages::FindTable(name));
    // Nested entries get their index in the name, so a failure in the third prize text reads
    // "otherInfoItemBonus[2]".
    for (auto name : AllLanguages::NestedTableNames()) {
        const NestedLanguageTable* t = AllLanguages::FindNestedTable(name);
        for (size_t e = 0; e < t->size(); ++e)
            rows.emplace_back(std::string(name) + "[" + std::to_string(e) + "]", &(*t)[e]);
    }
    return rows;
}

// Holds the global log sink for as long as it lives. The sink captures this, so the object must
// not be moved or copied while it is in use. Captures do not nest: the destructor clears the sink
// instead of bringing back an earlier one.
class LogCapture {
public:
    LogCapture() {
        eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { eng::Log::SetSink(nullptr); }
    std::vector<std::string> lines;
};

class AllLanguagesTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with tables that
    // failed to load.
    void SetUp() override { ASSERT_TRUE(AllLanguages::Load(kTables)); }
    GameStateGuard guard;
};

TEST_F(AllLanguagesTest, ShippedFilesLoadWithoutComplaint) {
    // The fixture's own load ran before the capture existed, so the load is repeated below with
    // the sink in place.
    LogCapture log;
    EXPECT_TRUE(AllLanguages::Load(kTables));
    // front() on an empty list would be undefined, but gtest evaluates the streamed part only when
    // the check fails, and then there is a line.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // The two counts are fixed on purpose: adding or removing a table means changing them here
    // too.
    EXPECT_EQ(AllLanguages::TableNames().size(), 139u);
    EXPECT_EQ(AllLanguages::NestedTableNames().size(), 5u);
}

TEST_F(AllLanguagesTest, EveryTableHasATextInEveryLanguage) {
    for (const auto& [name, table] : AllRows()) {
        // This must stop the test, not just record a failure, because the loop below dereferences
        // the pointer.
        ASSERT_NE(table, nullptr) << name;
        for (int i = 0; i < kLanguageCount; ++i)
            EXPECT_FALSE((*table)[i].empty()) << name << " in " << AllLanguages::listLangShort[i];
    }
    // The loop above would pass over a missing nested entry without a word, since it visits just
    // the entries that exist. The sizes are therefore checked on their own.
    EXPECT_EQ(AllLanguages::heroInfoHero.size(), 7u);
    EXPECT_EQ(AllLanguages::heroInfoHoverboard.size(), 10u);
    EXPECT_EQ(AllLanguages::shopPackage.size(), 3u);
    EXPECT_EQ(AllLanguages::otherNameItemBonus.size(), 5u);
    EXPECT_EQ(AllLanguages::otherInfoItemBonus.size(), 5u);
}

TEST_F(AllLanguagesTest, EnglishTextsOtherPagesRelyOnAreExact) {
    const std::pair<const char*, const char*> cases[] = {
        {"menuWaitMoment", "Wait a moment..."},
        {"menuTapToPlay", "Tap to play"},
        {"menuApply", "Apply"},
        {"menuCancel", "Cancel"},
        {"menuOn", "On"},
        {"menuOff", "Off"},
        {"menuLow", "Low"},
        {"menuMedium", "Medium"},
        {"menuHigh", "High"},
        {"menuFriend", "Friend"},
        {"menuCountry", "Country"},
        {"menuMissions", "MISSIONS"},
        {"menuChallenge", "CHALLENGE"},
        {"menuTitleMissions", "Collect items"},
        {"menuTitleChallenge", "Collect letters"},
        {"menuNoMissions", "No missions"},
        {"menuNoChallenge", "No challenge"},
        {"menuLanguage", "LANGUAGE"},
        {"menuCompititor", "COMPETITOR\n(Need to reset)"},
        {"menuInforStart", "I scored"},
        {"menuUpVideo", "WATCH VIDEO"},
        {"menuRate", "REVIEW"},
        {"menuNoteRate", "<color=green>Rate</color> and review."},
        {"menuButtonRate", "RATE"},
        {"menuShare", "SHARE"},
        {"menuButtonShare", "SHARE NOW"},
        {"menuGetKeys", "GET KEYS"},
        {"menuGetHoverboard", "GET HOVERBOARD"},
        {"menuNoteKeys", "Click the button below to get free <color=orange>KEYS</color>."},
        {"menuNoteHoverboard", "Click the button below to get free <color=green>HOVERBOARD</color>."},
        {"menuPleaseWait", "Please wait!"},
        {"menuClickView", "Click view"},
        {"playBonus", "BONUS"},
        {"playRoad", "ROAD"},
        {"playYouWin", "YOU WIN"},
        {"playYouLose", "YOU LOSE"},
        {"playCoins", "coins"},
        {"playWinXTimes", "WIN ? TIMES"},
        {"playBonusButton", "OKAY"},
        {"playBonusContent",
         "You get <color=orange>5000</color> coins and unlock the <color=green>Razuzivo DA</color> for the "
         "first "
         "time play."},
        {"playHighScore", "HIGH SCORE"},
        {"playSwipeLeft", "Swipe left"},
        {"playSwipeRight", "Swipe right"},
        {"playSwipeUp", "Swipe up"},
        {"playSwipeDown", "Swipe down"},
        {"playUseHoverboard", "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
        {"playSaveMe", "Save me!"},
        {"playStartIn", "Resume in"},
        {"playKeyNeed", "NEED KEYS:"},
        {"heroNotEnough", "NOT ENOUGH"},
        {"heroSelected", "SELECTED"},
        {"heroUnlocked", "UNLOCKED"},
        {"topNoName", "No name"},
        {"topDoubleCoin", "Double coins"},
        {"shopTotal", "Total:"},
        {"shopUseRight", "Use right after purchase"},
        {"shopNotEnough", "Not enough coin"},
        {"shopMaxLevel", "Maximum level"},
        {"shopMaxNumber", "Maximum number"},
        {"shopStartPurchase", "You will have"},
        {"shopEndCoinPurchase", "coins right after the purchase."},
        {"shopEndKeysPurchase", "keys right after the purchase."},
        {"otherNewHighScore", "NEW HIGH SCORE"},
        {"otherTapContinue", "Tap to continue"},
        {"otherTapOpen", "Tap to open!"},
        {"notifiContent", "You can be the best! Hurry back and put your skills at test!"},
    };
    for (const auto& [name, english] : cases) {
        // The lookup goes by name, as a string, so a renamed table compiles and shows up here as a
        // null pointer.
        const LanguageTable* t = AllLanguages::FindTable(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ((*t)[0], english) << name;
    }
}

TEST_F(AllLanguagesTest, EnglishNestedEntriesAreExact) {
    const char* packages[] = {"SMALL PACKAGE", "BIG PACKAGE", "LAVISH PACKAGE"};
    // The entry comes first and the language second, so [e][0] is the English text of package e.
    for (int e = 0; e < 3; ++e)
        EXPECT_EQ(AllLanguages::shopPackage[e][0], packages[e]);
    const std::pair<const char*, const char*> prizes[] = {
        {"COIN PACKAGE", "You can use it to shop for items and upgrades."},
        {"KEY PACKAGE", "Helps you revive when you crash."},
        {"HOVERBOARD", "Double-click to use when you are running."},
        {"HEADSTART", "Lets you use HOVERBIKE at any time."},
        {"SCOREBOOSTER", "Boost your score on the go."},
    };
    // Names and descriptions live in two parallel tables: entry e of one belongs to entry e of the
    // other.
    for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(AllLanguages::otherNameItemBonus[e][0], prizes[e].first);
        EXPECT_EQ(AllLanguages::otherInfoItemBonus[e][0], prizes[e].second);
    }
    // Each board description starts with its name, in every language, then three lines.
    const char* boards[] = {"Vezerurud 2000", "Razuzivo DA",   "Splitex G Force", "Speedster",
                            "Impedus Magnus", "Hunny Bunny",   "Rock Guitar",     "Gold Wings of Horus",
                            "Kareta",         "Turbo GX Sport"};
    for (int e = 0; e < 10; ++e) {
        for (int i = 0; i < kLanguageCount; ++i) {
            const std::string& text = AllLanguages::heroInfoHoverboard[e][i];
            // Takes what stands before the first line break. With no break, find gives npos and
            // substr returns the whole text, which then differs from the name unless the text is
            // the name alone.
            EXPECT_EQ(text.substr(0, text.find('\n')), boards[e]) << AllLanguages::listLangShort[i];
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << boards[e];
        }
    }
    // These loops have no hero or language number at hand, so a failure prints the text itself.
    for (const auto& hero : AllLanguages::heroInfoHero)
        for (const auto& text : hero)
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << text;
}

TEST_F(AllLanguagesTest, BuiltTextsCarryTheTitleAndTheInviteCoins) {
    EXPECT_EQ(AllLanguages::menuInforDetail[0], "Zandeck is a fun, addicting, endless running game.");
    EXPECT_EQ(AllLanguages::menuInforEnd[0], "points, in Zandeck, what about you?");
    // The wording differs by language, so outside English only the title and the number are looked
    // for. The 300 is the invite bonus in force when SetUp loaded the tables.
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(AllLanguages::notifiTitle[i], "Zandeck");
        EXPECT_NE(AllLanguages::menuInforDetail[i].find("Zandeck"), std::string::npos) << i;
        EXPECT_NE(AllLanguages::menuInforEnd[i].find("Zandeck"), std::string::npos) << i;
        EXPECT_NE(AllLanguages::menuNoteInvite[i].find("300"), std::string::npos) << i;
        // A marker such as {coins} that was not replaced during the load would still have its
        // opening brace.
        for (const auto& [name, table] : AllRows())
            EXPECT_EQ((*table)[i].find('{'), std::string::npos) << name << " keeps a marker in " << i;
    }
    // The number becomes part of the text during Load, so changing the bonus needs a second Load
    // before the text can show it.
    Modules::coinBonusInvite = 450;
    ASSERT_TRUE(AllLanguages::Load(kTables));
    EXPECT_EQ(AllLanguages::menuNoteInvite[0],
              "Invite your friends and get <color=orange>450</color> coins for each friend who joins!");
}

// Translations keep the English text's colour tags (same colours, same order) and its line
// breaks, and are translations: few texts may equal the English one (names, loan words).
TEST_F(AllLanguagesTest, TranslationsKeepTagsAndLineBreaksAndAreNotCopies) {
    // Matches opening and closing tags alike, each up to its first ">". In
    // "<color=green>Rate</color> and review." it finds "<color=green>" and then "</color>".
    const std::regex tag("</?color[^>]*>");
    // Returns the tags in the order they stand, so comparing two lists catches a changed colour, a
    // lost closing tag and a swapped order.
    auto tags = [&](const std::string& s) {
        std::vector<std::string> out;
        // A default-built sregex_iterator serves as the end mark. The iterator refers to both the
        // text and the regex, so neither may be a temporary.
        for (auto it = std::sregex_iterator(s.begin(), s.end(), tag); it != std::sregex_iterator(); ++it)
            out.push_back(it->str());
        return out;
    };
    const auto rows = AllRows();
    // Starts at 1 because language 0 is the English text the others are compared with.
    for (int i = 1; i < kLanguageCount; ++i) {
        int same = 0;
        for (const auto& [name, table] : rows) {
            const std::string& english = (*table)[0];
            const std::string& text = (*table)[i];
            EXPECT_EQ(tags(text), tags(english)) << name << " in " << AllLanguages::listLangShort[i];
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
                      std::count(english.begin(), english.end(), '\n'))
                << name << " in " << AllLanguages::listLangShort[i];
            // The comparison adds 1 for a text equal to the English one and 0 otherwise.
            same += text == english;
        }
        // Equal texts must stay under a tenth of the rows. The 139 flat tables and 30 nested
        // entries make 169 rows, so 16 equal texts pass (160 < 169) and 17 fail (170). Multiplying
        // avoids the rounding of an integer division.
        EXPECT_LT(same * 10, static_cast<int>(rows.size())) << AllLanguages::listLangShort[i];
    }
}

// --- Broken files

class BrokenTablesTest : public ::testing::Test {
protected:
    // Gives each test its own full copy of the shipped files, so a test can damage one language
    // while the rest still load. The test's name is part of the folder name, which keeps tests of
    // this fixture apart when they run in parallel processes.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zd-lang-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by a run that ended before TearDown has to go first: copy_file throws when
        // its target already exists.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& code : AllLanguages::listLangShort)
            fs::copy_file(kTables / (code + ".json"), folder / (code + ".json"));
    }
    void TearDown() override { fs::remove_all(folder); }
    nlohmann::json Read(const std::string& code) {
        std::ifstream in(folder / (code + ".json"));
        // The parse throws on text that is not JSON, so a file can be read before it is damaged or
        // after it is restored, not in between.
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& code, const std::string& text) {
        // Binary mode keeps the bytes as given, which the bad UTF-8 case relies on. The stream is
        // a temporary that closes at the end of the statement, so the text is on disk before the
        // next Load.
        std::ofstream(folder / (code + ".json"), std::ios::binary) << text;
    }
    fs::path folder;
    GameStateGuard guard;
};

TEST_F(BrokenTablesTest, ARejectedLanguageIsNamedAndShowsEnglish) {
    // One way to spoil the French file. With edit set, the parsed file is changed and written
    // back; otherwise raw becomes the whole file.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;  // empty: the raw text below replaces the file
        std::string raw;
        std::string expected;  // part of the log line
    };
    // Erasing index 6 of heroInfoHero leaves six entries where seven are needed. In the bad UTF-8
    // text the letter a is spelled \x61, because \xe7a would be read as one longer hex escape.
    const Case cases[] = {
        {"missing table", [](auto& j) { j["texts"].erase("shopTotal"); }, "", "table shopTotal is missing"},
        {"empty text", [](auto& j) { j["texts"]["menuPlay"] = ""; }, "",
         "table menuPlay must be a non-empty string"},
        {"number for text", [](auto& j) { j["texts"]["menuPlay"] = 7; }, "", "table menuPlay"},
        {"short nested", [](auto& j) { j["texts"]["heroInfoHero"].erase(6); }, "",
         "table heroInfoHero must be an array of 7"},
        {"long nested", [](auto& j) { j["texts"]["shopPackage"].push_back("MORE"); }, "",
         "table shopPackage"},
        {"empty nested entry", [](auto& j) { j["texts"]["otherInfoItemBonus"][2] = ""; }, "",
         "table otherInfoItemBonus entry 2"},
        {"lost marker", [](auto& j) { j["texts"]["menuNoteInvite"] = "Invite friends!"; }, "",
         "table menuNoteInvite must contain {coins}"},
        {"lost wins marker", [](auto& j) { j["texts"]["playWinXTimes"] = "GAGNEZ"; }, "",
         "table playWinXTimes"},
        {"other language's file", [](auto& j) { j["code"] = "DE"; }, "", "expected FR"},
        {"no texts", [](auto& j) { j.erase("texts"); }, "", "\"texts\" must be an object"},
        {"not JSON", nullptr, "{\"language\": \"Français\",", "not valid JSON"},
        {"bad UTF-8", nullptr, "{\"language\": \"Fran\xe7\x61is\"}", "not valid JSON"},
        {"array at top", nullptr, "[]", "the top level must be an object"},
        {"empty file", nullptr, "", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The choice hangs on edit and not on raw: the "empty file" case has an empty raw and must
        // still be written, as a file of no bytes.
        if (c.edit) {
            nlohmann::json j = Read("FR");
            c.edit(j);
            Write("FR", j.dump());
        } else {
            Write("FR", c.raw);
        }
        // Made anew in each round and after the file is written, so the count below covers this
        // case's load alone.
        LogCapture log;
        // Load still succeeds when a language other than English is refused, so the log line is
        // the sign of trouble.
        ASSERT_TRUE(AllLanguages::Load(folder));
        // Exactly one line: a refused file is reported once, and the untouched languages report
        // nothing. It is an ASSERT because the checks below read lines[0].
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("LANG: "), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("FR.json"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.expected), std::string::npos) << log.lines[0];
        // French shows the English texts; German, untouched, is still German.
        EXPECT_EQ(AllLanguages::menuLanguage[2], "LANGUAGE");
        // The fallback covers the whole language, nested tables included. With just shopTotal
        // missing, the intact French hero texts give way to English too.
        EXPECT_EQ(AllLanguages::heroInfoHero[3][2], AllLanguages::heroInfoHero[3][0]);
        EXPECT_EQ(AllLanguages::menuLanguage[3], "SPRACHE");
        // Without this the next edit would start from the damaged file: after "missing table", the
        // "empty text" case would also lack shopTotal and could be refused for the wrong reason.
        fs::copy_file(kTables / "FR.json", folder / "FR.json", fs::copy_options::overwrite_existing);
    }
}

TEST_F(BrokenTablesTest, AMissingFileIsNamed) {
    fs::remove(folder / "KR.json");
    LogCapture log;
    ASSERT_TRUE(AllLanguages::Load(folder));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("KR.json"), std::string::npos) << log.lines[0];
    // Index 8 is the place of KR, which now shows the English text.
    EXPECT_EQ(AllLanguages::menuPlay[8], "PLAY");
}

TEST_F(BrokenTablesTest, ARejectedEnglishFileLeavesTheTablesAsTheyWere) {
    // Puts known good texts in the tables first, since this fixture's SetUp copies files but loads
    // nothing.
    ASSERT_TRUE(AllLanguages::Load(kTables));
    nlohmann::json j = Read("EN");
    j["texts"].erase("otherTapOpen");
    Write("EN", j.dump());
    // The German file stays valid but gets a new text. If Load stored languages one by one before
    // refusing English, "ANDERS" would appear in the last check below.
    j = Read("DE");
    j["texts"]["menuLanguage"] = "ANDERS";
    Write("DE", j.dump());
    LogCapture log;
    EXPECT_FALSE(AllLanguages::Load(folder));
    // Only the first line's content is fixed here; the number of lines is left open.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("EN.json"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("otherTapOpen"), std::string::npos) << log.lines[0];
    EXPECT_EQ(AllLanguages::otherTapOpen[0], "Tap to open!");
    EXPECT_EQ(AllLanguages::menuLanguage[3], "SPRACHE");
}

TEST_F(BrokenTablesTest, AnOversizedFileIsRefusedUnread) {
    // 2 << 20 is 2,097,152 characters, all spaces. Once parsed, such a file would be refused as
    // not valid JSON, so the "larger than" message shows that the size was checked first.
    Write("VN", std::string(2 << 20, ' '));
    LogCapture log;
    ASSERT_TRUE(AllLanguages::Load(folder));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("larger than"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace zd
