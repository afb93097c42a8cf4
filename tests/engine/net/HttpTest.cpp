// Requests through the Http system and the fake back end, the way game code uses them: answers
// arrive at a frame start, routines wait on them, the fake's table decides the answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"

using namespace eng;

namespace {

// Puts a fake back end behind Http for one test and takes it out again afterwards, since the back
// end in use is global.
struct HttpFixture : ::testing::Test {
    World world;
    // Refers to this one installation; the test that installs another does not use the reference
    // afterwards.
    FakeHttp& fake = FakeHttp::Install();
    std::vector<std::string> logLines;
    HttpFixture() {
        Log::SetSink([this](LogLevel, std::string_view l) { logLines.emplace_back(l); });
    }
    ~HttpFixture() override {
        Log::SetSink(nullptr);
        Http::Use(nullptr);
    }
    // Frames run until the request is done; returns how many it took.
    int FramesUntilDone(const HttpRequest& r, int limit = 100) {
        int n = 0;
        // The limit ends the loop for a request that is not going to be answered; the return value
        // then equals limit.
        while (!r.IsDone() && n < limit) {
            world.RunFrame(1.0f / 60);
            ++n;
        }
        return n;
    }
};

TEST_F(HttpFixture, AnAnswerArrivesAtTheFrameStartAfterItsDelay) {
    fake.Answer("http://s/now", "Done");
    fake.Answer("http://s/later", "late", 3);
    auto now = Http::Get("http://s/now");
    auto later = Http::Get("http://s/later");
    EXPECT_FALSE(now->IsDone());  // never inside the call that starts it
    EXPECT_EQ(FramesUntilDone(*now), 1);
    EXPECT_FALSE(later->IsDone());
    // One frame has already passed while waiting for the first answer, so this one comes in the
    // fourth frame: a delay of n means n + 1 frames.
    EXPECT_EQ(FramesUntilDone(*later), 3);
    EXPECT_EQ(now->status, 200);
    EXPECT_EQ(now->text, "Done");
    EXPECT_EQ(std::string(later->bytes.begin(), later->bytes.end()), "late");
    EXPECT_FALSE(now->Failed());
    EXPECT_TRUE(logLines.empty());
}

// A rule matches when its fields are all in the form; further fields such as limit do not hinder
// it. The first post fits the rules with zero, one and two fields, and the one with two wins.
// Between rules with the same fields the later one counts, so the second post gets "table, set
// later". The third fits only the rule without fields.
TEST_F(HttpFixture, TheMostSpecificFormMatchAnswersAndEveryRequestIsRecorded) {
    const std::string url = "http://s/GetScoreZD.php";
    fake.Answer(url, "any");
    fake.Answer(url, {{"table", "useZandeck"}}, "table");
    fake.Answer(url, {{"table", "useZandeck"}, {"country", "FR"}}, "france");
    fake.Answer(url, {{"table", "useZandeck"}}, "table, set later");

    auto a = Http::PostForm(url, {{"table", "useZandeck"}, {"limit", "30"}, {"country", "FR"}});
    auto b = Http::PostForm(url, {{"table", "useZandeck"}, {"limit", "30"}});
    auto c = Http::PostForm(url, {{"table", "other"}});
    // The query is part of the address, so no rule fits and the request fails.
    auto d = Http::Get(url + "?x=1");  // another address entirely
    // Waiting for the last one is enough, because the four were started together and none has a
    // delay.
    FramesUntilDone(*d);
    EXPECT_EQ(a->text, "france");
    EXPECT_EQ(b->text, "table, set later");
    EXPECT_EQ(c->text, "any");
    EXPECT_TRUE(d->Failed());

    ASSERT_EQ(fake.Requests().size(), 4u);
    EXPECT_EQ(fake.Requests()[0].method, "POST");
    EXPECT_EQ(fake.Requests()[0].form,
              (HttpForm{{"table", "useZandeck"}, {"limit", "30"}, {"country", "FR"}}));
    EXPECT_EQ(fake.Requests()[3].method, "GET");
    // The three posts; the address with the query is not counted.
    EXPECT_EQ(fake.CountRequests(url), 3u);
}

TEST_F(HttpFixture, FailuresAreDoneFailedAndLoggedOnce) {
    fake.Answer("http://s/missing", FakeAnswer{404, "not here", 0, ""});
    fake.Fail("http://s/down", "connection refused");
    auto missing = Http::Get("http://s/missing");
    auto down = Http::PostForm("http://s/down", {{"table", "MissionsJexo"}});
    auto unknown = Http::Get("http://nowhere/");
    FramesUntilDone(*unknown);

    EXPECT_TRUE(missing->Failed());
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->text, "not here");  // an error page keeps its body
    // error describes a failure to get an answer at all. Here an answer came, and the status alone
    // makes it a failure.
    EXPECT_TRUE(missing->error.empty());

    // Without an answer the status stays 0 and the reason stands in error, whether the failure was
    // set up or the address is unknown to the fake.
    for (auto* r : {down.get(), unknown.get()}) {
        EXPECT_TRUE(r->Failed());
        EXPECT_EQ(r->status, 0);
        EXPECT_FALSE(r->error.empty());
        EXPECT_TRUE(r->text.empty());
    }
    EXPECT_EQ(down->error, "connection refused");
    // One line for each of the three failures, the 404 included.
    ASSERT_EQ(logLines.size(), 3u);
    for (const auto& l : logLines)
        EXPECT_EQ(l.rfind("HTTP: ", 0), 0u) << l;
    // The form's values never reach the log.
    for (const auto& l : logLines)
        EXPECT_EQ(l.find("MissionsJexo"), std::string::npos) << l;
}

// Stands in for game code: the routine begun in OnStart posts a form, sleeps until the request is
// done and leaves its result in got. An empty got means that it is still waiting.
class Fetcher : public Behaviour<Fetcher> {
public:
    std::string got;
    uint64_t resumedAtFrame = 0;
    void OnStart() override { StartRoutine(Fetch()); }
    Routine Fetch() {
        auto req = Http::PostForm("http://s/GetMissions.php", {{"table", "MissionsJexo"}});
        // req lives in the routine's own frame, so the request stays alive through the wait. The
        // wait also ends on failure, which is why Failed is asked next.
        co_await req->Wait();
        got = req->Failed() ? "failed: " + req->error : req->text;
        resumedAtFrame = Time::FrameCount();
    }
};

TEST_F(HttpFixture, ARoutineWaitingOnARequestResumesInTheFrameItIsAnswered) {
    fake.Answer("http://s/GetMissions.php", {{"table", "MissionsJexo"}}, "a;b;2;10;0;300", 4);
    auto* f = world.CreateObject("missions")->AddComponent<Fetcher>();
    uint64_t answeredAt = 0;
    // Stops as soon as the routine has its text; ten frames leave room for the delay of 4.
    for (int i = 0; i < 10 && f->got.empty(); ++i) {
        world.RunFrame(1.0f / 60);
        // Notes the first frame after which nothing is pending. This relies on the first RunFrame
        // having started the routine: before it posts, the count is zero as well and a frame too
        // early would be noted.
        if (!answeredAt && fake.PendingCount() == 0) answeredAt = Time::FrameCount();
    }
    EXPECT_EQ(f->got, "a;b;2;10;0;300");
    EXPECT_EQ(f->resumedAtFrame, answeredAt);
}

TEST_F(HttpFixture, HeldRequestsWaitUntilReleased) {
    fake.Hold("http://s/slow", "finally");
    auto r = Http::Get("http://s/slow");
    // A return of 50 is the limit, meaning no answer came in all those frames.
    EXPECT_EQ(FramesUntilDone(*r, 50), 50);
    EXPECT_FALSE(r->IsDone());
    fake.ReleaseHeld();
    // Release does not answer on the spot; the answer comes with the next frame.
    EXPECT_EQ(FramesUntilDone(*r), 1);
    EXPECT_EQ(r->text, "finally");
}

TEST_F(HttpFixture, AnAbortedRequestIsDoneAtOnceAndNeverAnsweredLater) {
    fake.Answer("http://s/img.jpg", "jpeg", 2);
    auto r = Http::Get("http://s/img.jpg");
    r->Abort();
    EXPECT_TRUE(r->IsDone());
    EXPECT_TRUE(r->Failed());
    EXPECT_TRUE(r->IsAborted());
    // A second request to the same address runs through its full delay, so the moment at which the
    // aborted one would have been answered passes as well.
    FramesUntilDone(*Http::Get("http://s/img.jpg"));
    FramesUntilDone(*r, 5);
    EXPECT_EQ(r->error, "aborted");
    EXPECT_TRUE(r->text.empty());
    EXPECT_TRUE(logLines.empty());  // the caller stopped it: not a failure worth a line
}

TEST_F(HttpFixture, ReplacingTheBackEndEndsItsWaitingRequests) {
    fake.Hold("http://s/a", "x");
    auto* f = world.CreateObject("missions")->AddComponent<Fetcher>();
    // This frame runs OnStart, which posts the form. Answers are given at a frame start, so the
    // post is still waiting when the back end is replaced below.
    world.RunFrame(1.0f / 60);
    auto held = Http::Get("http://s/a");
    FakeHttp::Install();
    EXPECT_TRUE(held->IsAborted());
    // The abort marks the request at once, but the routine needs a frame to resume and write got.
    world.RunFrame(1.0f / 60);
    EXPECT_EQ(f->got, "failed: aborted");
}

// Escaping works on bytes, not characters: the accented letter in "Tiếng" is three bytes in UTF-8
// and becomes %E1%BA%BF. The explicit length of 3 keeps the zero byte in the string, which a bare
// literal would cut off after "a".
TEST(HttpForm, NamesAndValuesArePercentEscaped) {
    struct Case {
        HttpForm form;
        std::string encoded;
    } cases[] = {
        {{}, ""},
        {{{"table", "useZandeck"}, {"limit", "30"}}, "table=useZandeck&limit=30"},
        {{{"name", "A B&C=D"}}, "name=A%20B%26C%3DD"},
        {{{"a+b", "x/y?z#"}}, "a%2Bb=x%2Fy%3Fz%23"},
        {{{"name", "Tiếng"}}, "name=Ti%E1%BA%BFng"},
        {{{"avatar", ""}, {"", "v"}}, "avatar=&=v"},
        {{{"id", std::string("a\0b", 3)}}, "id=a%00b"},
    };
    for (const auto& c : cases) {
        HttpRequest r;
        r.form = c.form;
        EXPECT_EQ(r.EncodedForm(), c.encoded);
    }
    EXPECT_EQ(Http::Escape("48.85,2.35"), "48.85%2C2.35");
    // Minus sign and full stop stay as they are, while the comma above does not.
    EXPECT_EQ(Http::Escape("-0.5 true"), "-0.5%20true");
}

// A back end may still deliver after the caller has aborted, or the other way round, so whatever
// comes after the first outcome must change neither status, text nor the flags.
TEST(HttpRequest, OnlyTheFirstOutcomeCounts) {
    HttpRequest r;
    r.method = "GET";
    r.url = "http://s/";
    r.Complete(200, "first");
    r.Fail("late failure");
    r.Complete(500, "second");
    r.Abort();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text, "first");
    EXPECT_FALSE(r.Failed());
    EXPECT_FALSE(r.IsAborted());
}

}  // namespace
