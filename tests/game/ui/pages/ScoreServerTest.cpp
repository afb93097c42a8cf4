// The results page against the score server: what it posts and when, how list answers become
// rows (and which lines do not), avatars, and what the player sees when the server is away.

#include "engine/device/Device.h"
#include "engine/net/FakeHttp.h"
#include "engine/ui/CanvasGroup.h"
#include "game/state/EffectUpScore.h"
#include "game/ui/pages/PageAchievement.h"
#include "game/ui/pages/ScoreAvatars.h"
#include "game/ui/pages/ScoreRecords.h"
#include "game/ui/pages/TextLoading.h"
#include "tests/game/ui/pages/PagesFixture.h"
#include "tests/support/ImageInputs.h"

namespace zd::testing {
namespace {

// Checks the list parser and the avatar helpers directly on fixed input, then drives a whole
// results page against a fake HTTP layer that answers by address. The fixture wires one page to
// three tabs, three loading panels and three row templates. A page test registers its answers,
// opens the page and lets frames run, since requests and rows need them. It then reads the posted
// form from the recorded requests and the rows from the page's panels. Reopening means hiding the
// container and calling Open again, with request counts adding up across openings.
TEST(ScoreRecordsTest, KeepsWholeRecordsAndTheirLinePositions) {
    struct Case {
        const char* name;
        const char* answer;
        std::vector<std::pair<int, std::string>> lineAndName;
    };
    // Each expected pair holds the line's position in the answer and the name. Dropped lines still
    // count: in "two fields" the first line is lost, yet b keeps position 1, because the page
    // derives the shown rank from it.
    const Case cases[] = {
        {"no list", "null", {}},
        {"nothing", "", {}},
        {"trailing line feed", "a;Null;30\nb;Null;20\n", {{0, "a"}, {1, "b"}}},
        {"empty first line", "\na;Null;30", {{1, "a"}}},
        {"two fields", "a;Null\nb;Null;20", {{1, "b"}}},
        {"carriage returns", "a;Null;30\r\nb;Null;20\r", {{0, "a"}, {1, "b"}}},
        {"extra fields", "a;Null;30;1;x", {{0, "a"}}},
    };
    for (const Case& c : cases) {
        const auto records = ScoreRecords::Parse(c.answer);
        // The size is asserted, not just expected, so the loop below can't index past either list.
        ASSERT_EQ(records.size(), c.lineAndName.size()) << c.name;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].line, c.lineAndName[i].first) << c.name;
            EXPECT_EQ(records[i].name, c.lineAndName[i].second) << c.name;
        }
    }
    // The carriage return belongs to the line end; left in, the score would read as "30" plus an
    // invisible character.
    EXPECT_EQ(ScoreRecords::Parse("a;Null;30\r\n")[0].score, "30");
    // The server's replay mark: "1" only, and a carriage return is not part of it.
    const auto marked =
        ScoreRecords::Parse("a;Null;30;1\nb;Null;20;0\nc;Null;10\nd;Null;5;1\r\ne;Null;1;yes");
    ASSERT_EQ(marked.size(), 5u);
    // In order a to e: "1", "0", no fourth field, "1" before a carriage return, and "yes".
    const bool expected[] = {true, false, false, true, false};
    for (size_t i = 0; i < marked.size(); ++i)
        EXPECT_EQ(marked[i].verified, expected[i]) << marked[i].name;
}

TEST(ScoreAvatarsTest, LargePicturesShrinkWholeToFitAndSmallOnesStay) {
    eng::ImageData big{512, 256, std::vector<uint8_t>(512 * 256 * 4, 0)};
    // The left half red, the right half blue: a crop would keep only one colour.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x)
            big.rgba[(static_cast<size_t>(y) * 512 + static_cast<size_t>(x)) * 4 + (x < 256 ? 0 : 2)] = 255;
    // The longer side sets the scale: 512 to 128 is a quarter, so 256 becomes 64 and the
    // proportions stay.
    const eng::ImageData fit = ScoreAvatars::FitWithin(big, 128);
    EXPECT_EQ(fit.width, 128);
    EXPECT_EQ(fit.height, 64);
    // Pixels are four bytes each, red first. Offset 0 is the red of the first pixel, and 127 * 4 +
    // 2 = 510 is the blue of the last pixel in the same row.
    EXPECT_EQ(fit.rgba[0], 255);              // left edge red
    EXPECT_EQ(fit.rgba[(127) * 4 + 2], 255);  // right edge blue
    const eng::ImageData small{40, 30, std::vector<uint8_t>(40 * 30 * 4, 9)};
    // A 40 by 30 picture already fits into 128 and must not be enlarged.
    EXPECT_EQ(ScoreAvatars::FitWithin(small, 128).width, 40);
    // The avatar field is text from the list, so the word "Null" and addresses of local files must
    // not count as something to download.
    EXPECT_FALSE(ScoreAvatars::IsLink("Null"));
    EXPECT_FALSE(ScoreAvatars::IsLink("file:///etc/passwd"));
    EXPECT_TRUE(ScoreAvatars::IsLink("https://a/b.png"));
    // The script name after the last slash gives way to the avatars folder and the hero's code.
    EXPECT_EQ(ScoreAvatars::AvatarLink("http://s:1/PostScoreZD.php", "003"), "http://s:1/avatars/003.png");
}

// The host uses a top-level name reserved for testing; FakeHttp answers in its place.
constexpr const char* kServer = "http://score.test";

// A grey JPEG of that size, as a download would bring it.
std::string Jpeg(int w, int h) {
    const std::vector<uint8_t> bytes = testsupport::SolidJpeg(w, h, 128, 128, 128, 90);
    // Built from the byte range, not from a C string, so zero bytes inside the picture don't cut
    // it short.
    return std::string(bytes.begin(), bytes.end());
}

// Holds one results page with its server addresses, identity and player name set to known values,
// so that posted fields can be compared word for word. The raw pointers only refer to objects made
// during SetUp.
class ScoreServerTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        http = &eng::FakeHttp::Install();
        // The posted idUser comes from here. The override is static, which is why TearDown takes
        // it back.
        eng::Device::OverrideUniqueIdentifier("device-1234567890");
        Modules::linkPost = std::string(kServer) + "/PostScoreZD.php";
        Modules::linkGet = std::string(kServer) + "/GetScoreZD.php";
        Modules::linkGetCountry = std::string(kServer) + "/GetScoreCountryZD.php";
        Modules::linkGetDataMultiplayer = std::string(kServer) + "/GetDataMultiplayerZD.php";
        Modules::fbName = "Player42";
        StubPages();
        eng::SceneObject* container = Container("ContainAchievement", Modules::containAchievement);
        // The loop runs over the addresses of the members, so each one receives its own new
        // object.
        for (eng::SceneObject** tab : {&country, &worldTab, &multiplayer})
            *tab = Make("Tab", container);
        for (eng::SceneObject** loading : {&loadingC, &loadingB, &loadingD}) {
            *loading = Make("Loading", container);
            // TextLoading sits on the label's own object, where it can change the word into the
            // offline message.
            Label("Text", *loading)->Object().AddComponent<TextLoading>();
        }
        page = CameraOf(Modules::containAchievement)->AddConfigured<PageAchievement>([&](PageAchievement& p) {
            p.parentListCountry = country;
            p.parentListWorld = worldTab;
            p.parentListMultiplayer = multiplayer;
            p.panelLoadingC = loadingC;
            p.panelLoadingB = loadingB;
            p.panelLoadingD = loadingD;
            // Each list needs a template of its own, as the page fills rows per list.
            p.listTempCountry = ListTemplate();
            p.listTempWorld = ListTemplate();
            p.listTempMultiplayer = ListTemplate();
        });
    }
    void TearDown() override {
        eng::Device::ResetOverrides();
        PagesTest::TearDown();
    }

    // "Content" with the row template "Item" (its own background, "Avatar", "Name", "Score",
    // "Index"), kept hidden as the scene keeps it.
    eng::SceneObject* ListTemplate() {
        eng::SceneObject* list = Make("List");
        eng::SceneObject* content = Make("Content", list);
        eng::SceneObject* item = Make("Item", content);
        item->AddComponent<eng::Image>();
        Make("Avatar", item)->AddComponent<eng::Image>();
        // The word "design" marks an untouched row: a test that still finds it knows that no
        // record was written there.
        for (const char* text : {"Name", "Score", "Index"})
            Label(text, item)->text = "design";
        list->SetShown(false);
        return list;
    }

    // Also used for later openings. The container is shown before the page's start is called, so a
    // test that reopens must hide it first.
    void Open() {
        Modules::containAchievement->SetShown(true);
        page->CallStart();
    }
    // Lists a test doesn't care about answer "null", which parses to no records and so builds no
    // rows.
    void AnswerLists(const std::string& worldList, const std::string& countryList = "null",
                     const std::string& race = "null") {
        http->Answer(Modules::linkGet, worldList);
        http->Answer(Modules::linkGetCountry, countryList);
        http->Answer(Modules::linkGetDataMultiplayer, race);
    }
    // A panel that was never built gives no rows instead of a crash; otherwise the rows come in
    // the order of the children.
    std::vector<eng::SceneObject*> Rows(eng::SceneObject* panel) {
        std::vector<eng::SceneObject*> rows;
        if (!panel) return rows;
        for (eng::SceneObject* row : panel->FindChild("Content")->Children())
            rows.push_back(row);
        return rows;
    }
    static std::string TextOf(eng::SceneObject* row, const char* child) {
        return row->FindChild(child)->GetComponent<eng::Text>()->text;
    }
    // There is no early exit, so the latest request to the address wins. The result is null when
    // nothing was sent there, and callers assert that before reading it.
    const eng::HttpForm* LastForm(const std::string& url) const {
        const eng::HttpForm* form = nullptr;
        for (const auto& r : http->Requests())
            if (r.url == url) form = &r.form;
        return form;
    }
    // The marker keeps an absent field apart from one that was sent empty.
    static std::string Field(const eng::HttpForm& form, const char* name) {
        for (const auto& [k, v] : form)
            if (k == name) return v;
        return "<missing>";
    }

    eng::FakeHttp* http = nullptr;
    eng::SceneObject *country = nullptr, *worldTab = nullptr, *multiplayer = nullptr;
    eng::SceneObject *loadingC = nullptr, *loadingB = nullptr, *loadingD = nullptr;
    PageAchievement* page = nullptr;
};

TEST_F(ScoreServerTest, TheRecordIsPostedFirstThenTheListsAreBuiltInRankOrder) {
    Modules::totalScore = 1234.5f;
    Modules::winNow = 2;
    Modules::loseNow = 1;
    // The hero's code returns in the posted avatar link as 004.png.
    Modules::codeHeroUse = "004";
    http->Answer(Modules::linkPost, "Done");
    // Line i carries the score 3000 - i, so the last line, p29, has 2971 and rank 30.
    std::string thirty;
    for (int i = 0; i < 30; ++i)
        thirty += "p" + std::to_string(i) + ";Null;" + std::to_string(3000 - i) + "\n";
    AnswerLists(thirty);
    Open();
    Frames(30);

    const eng::HttpForm* post = LastForm(Modules::linkPost);
    ASSERT_NE(post, nullptr);
    const std::vector<std::string> order = {"table",   "idUser", "name", "avatar", "score",
                                            "country", "win",    "lose", "fail"};
    // Order counts as well as content: the names are compared position by position, after the
    // sizes are known to match.
    ASSERT_EQ(post->size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ((*post)[i].first, order[i]);
    EXPECT_EQ(Field(*post, "table"), "useZandeck");
    EXPECT_EQ(Field(*post, "idUser"), "device-1234567890");
    EXPECT_EQ(Field(*post, "score"), "1234");  // to nearest, ties to even
    EXPECT_EQ(Field(*post, "avatar"), std::string(kServer) + "/avatars/004.png");
    // No country has been saved in this test, so the field carries the word "Null".
    EXPECT_EQ(Field(*post, "country"), "Null");
    EXPECT_EQ(Field(*post, "win"), "2");
    EXPECT_TRUE(page->StatusPost());
    // The answer "Done" clears the win and loss counters, so the same matches are not reported
    // twice.
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_EQ(Modules::loseNow, 0);
    // The post must be first in the record of requests, or the lists could come back without the
    // player's new score.
    EXPECT_EQ(http->Requests().front().url, Modules::linkPost);

    const auto rows = Rows(page->PanelTopWorld());
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(TextOf(rows[0], "Name"), "p0");
    EXPECT_EQ(TextOf(rows[29], "Index"), "30");
    EXPECT_EQ(TextOf(rows[29], "Score"), "2971");
    // Rows 1, 3, 5 and so on carry the line colour; the even ones must not.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->GetComponent<eng::Image>()->color == Modules::colorListLine, i % 2 == 1) << i;
    EXPECT_FALSE(loadingB->ShownSelf());
    // The country and race lists have none yet: world and country keep their loading word.
    EXPECT_TRUE(loadingC->ShownSelf());
    EXPECT_EQ(page->PanelTopCountry(), nullptr);
}

TEST_F(ScoreServerTest, OddLinesOfAnAnswerNeitherBreakTheListNorStyleIt) {
    http->Answer(Modules::linkPost, "Done");
    AnswerLists("\n<color=red>Mal</color>;Null;50\r\nhalf;Null\nlast;Null;10\n");
    Open();
    Frames(30);
    const auto rows = Rows(page->PanelTopWorld());
    // The empty first line leaves the template as designed; the two-field line is skipped.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf(rows[0], "Name"), "design");
    EXPECT_EQ(TextOf(rows[1], "Name"), "<color=red>Mal</color>");
    // With rich text off, the tags in a player's name appear as plain characters and can't style
    // the list.
    EXPECT_FALSE(rows[1]->FindChild("Name")->GetComponent<eng::Text>()->richText);
    EXPECT_EQ(TextOf(rows[1], "Index"), "2");
    EXPECT_EQ(TextOf(rows[1], "Score"), "50");
    EXPECT_EQ(TextOf(rows[2], "Name"), "last");
    EXPECT_EQ(TextOf(rows[2], "Index"), "4");
}

TEST_F(ScoreServerTest, ReplayedRecordsCarryATickAfterTheName) {
    http->Answer(Modules::linkPost, "Done");
    AnswerLists("first;Null;50;1\nsecond;Null;40;0\nold;Null;30\n");
    Open();
    Frames(30);
    const auto rows = Rows(page->PanelTopWorld());
    ASSERT_EQ(rows.size(), 3u);
    // Only the fourth field "1" earns the tick; "0" and a missing field leave the name bare.
    EXPECT_EQ(TextOf(rows[0], "Name"), std::string("first") + PageAchievement::kVerifiedTick);
    EXPECT_EQ(TextOf(rows[1], "Name"), "second");
    EXPECT_EQ(TextOf(rows[2], "Name"), "old");
}

TEST_F(ScoreServerTest, AFailedPostKeepsTheCountersAndIsTriedAgainAtTheNextOpening) {
    Modules::winNow = 1;
    // The server is reached but refuses the record, so nothing may be cleared: the win has to go
    // out with the next post.
    http->Answer(Modules::linkPost, "Error");
    AnswerLists("a;Null;1");
    Open();
    Frames(30);
    EXPECT_FALSE(page->StatusPost());
    EXPECT_EQ(Modules::winNow, 1);
    Modules::containAchievement->SetShown(false);
    // This replaces the earlier "Error" answer for the same address.
    http->Answer(Modules::linkPost, "Done");
    Open();
    Frames(30);
    // The count covers both openings: one refused post and one accepted.
    EXPECT_EQ(http->CountRequests(Modules::linkPost), 2u);
    EXPECT_TRUE(page->StatusPost());
    EXPECT_EQ(Modules::winNow, 0);
    // The stored record made the lists out of date: they came again with it.
    EXPECT_EQ(http->CountRequests(Modules::linkGet), 2u);
    // Nothing changed since: the next opening posts nothing, and the lists are fresh enough.
    Modules::containAchievement->SetShown(false);
    Open();
    Frames(30);
    EXPECT_EQ(http->CountRequests(Modules::linkPost), 2u);
    EXPECT_EQ(http->CountRequests(Modules::linkGet), 2u);
}

TEST_F(ScoreServerTest, ADeviceWithoutAnIdentityPostsNothingAndThePostIsNotDone) {
    // "Null" is the word for a device without an identifier. The lists are answered all the same,
    // but no record can be sent under it.
    eng::Device::OverrideUniqueIdentifier("Null");
    AnswerLists("a;Null;1");
    Open();
    Frames(30);
    EXPECT_EQ(http->CountRequests(Modules::linkPost), 0u);
    EXPECT_FALSE(page->StatusPost());
}

TEST_F(ScoreServerTest, TheCountryListAsksForTheSavedCountry) {
    http->Answer(Modules::linkPost, "Done");
    AnswerLists("null", "a;Null;1");
    // Saved before the page opens, since both the post and the country request carry this code.
    SaveLoadData::SaveData("CodeCountry", "FR", true);
    Open();
    Frames(30);
    ASSERT_NE(LastForm(Modules::linkGetCountry), nullptr);
    EXPECT_EQ(Field(*LastForm(Modules::linkGetCountry), "country"), "FR");
    EXPECT_EQ(Field(*LastForm(Modules::linkPost), "country"), "FR");
    // The world answer is "null" here, so this row can only come from the country list.
    EXPECT_EQ(Rows(page->PanelTopCountry()).size(), 1u);
}

TEST_F(ScoreServerTest, WithoutAServerTheListsSayOfflineInThePlayersLanguage) {
    Modules::indexLanguage = 2;  // French
    // No answer is registered before this opening, which plays the part of an unreachable server.
    Open();
    Frames(30);
    for (eng::SceneObject* loading : {loadingB, loadingC, loadingD}) {
        EXPECT_TRUE(loading->ShownSelf());
        EXPECT_EQ(loading->FindChild("Text")->GetComponent<eng::Text>()->text, AllLanguages::menuOffline[2]);
    }
    // The dots stop: the word stays as it is.
    Frames(120);
    EXPECT_EQ(loadingB->FindChild("Text")->GetComponent<eng::Text>()->text, AllLanguages::menuOffline[2]);
    // The next opening tries again.
    Modules::containAchievement->SetShown(false);
    // Only the lists are answered now, not the post: the world list has to appear even when the
    // record could not be delivered.
    AnswerLists("a;Null;1");
    Open();
    Frames(30);
    EXPECT_EQ(Rows(page->PanelTopWorld()).size(), 1u);
}

TEST_F(ScoreServerTest, AvatarsArriveOnTheirRowsAndNullIsNeverRequested) {
    http->Answer(Modules::linkPost, "Done");
    // The three rows cover a good picture, no picture, and a download that can't be decoded.
    AnswerLists("a;http://pics.test/a.jpg;3\nb;Null;2\nc;http://pics.test/bad.jpg;1");
    http->Answer("http://pics.test/a.jpg", Jpeg(300, 200));
    http->Answer("http://pics.test/bad.jpg", "not a picture");
    Open();
    // The picture links are known only once the list has arrived, so these frames must hold two
    // rounds of requests, one after the other.
    Frames(40);
    EXPECT_EQ(http->CountRequests("http://pics.test/a.jpg"), 1u);
    EXPECT_EQ(http->CountRequests("Null"), 0u);
    const auto rows = Rows(page->PanelTopWorld());
    ASSERT_EQ(rows.size(), 3u);
    const SpritePtr& shown = rows[0]->FindChild("Avatar")->GetComponent<eng::Image>()->sprite;
    ASSERT_NE(shown, nullptr);
    // The whole picture, scaled to fit the row, not its lower-left corner.
    EXPECT_EQ(shown->texture->image.width, 128);
    // 300 by 200 is scaled by 128 / 300, and 200 * 128 / 300 = 85.3, cut to 85.
    EXPECT_EQ(shown->texture->image.height, 85);
    EXPECT_EQ(rows[1]->FindChild("Avatar")->GetComponent<eng::Image>()->sprite, nullptr);
    // A failed decoding leaves the row without a sprite, just like "Null", and doesn't disturb the
    // other rows.
    EXPECT_EQ(rows[2]->FindChild("Avatar")->GetComponent<eng::Image>()->sprite, nullptr);
}

}  // namespace
}  // namespace zd::testing
