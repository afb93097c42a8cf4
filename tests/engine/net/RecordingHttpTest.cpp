// A game's requests recorded and answered again in the same order. Traffic play does not
// depend on (analytics uploads, which a replay does not make) must not shift that order.

#include <gtest/gtest.h>

#include <memory>

#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/net/RecordingHttp.h"

namespace {

TEST(RecordingHttpTest, TrafficOutsidePlayKeepsTheOrderOfThePlaysRequests) {
    auto fake = std::make_unique<eng::FakeHttp>();
    fake->Answer("http://s/missions", eng::FakeAnswer{200, "m1", 0, ""});
    fake->Answer("http://s/scores", eng::FakeAnswer{200, "s1", 1, ""});
    auto recording = std::make_unique<eng::RecordingHttp>(std::move(fake));
    eng::RecordingHttp& recorder = *recording;
    eng::Http::Use(std::move(recording));

    auto missions = eng::Http::Get("http://s/missions");
    auto upload = eng::Http::PostBody("http://s/events", "{}", true);
    auto scores = eng::Http::Get("http://s/scores");
    for (int i = 0; i < 3; ++i)
        eng::Http::Poll();
    ASSERT_TRUE(missions->IsDone() && scores->IsDone() && upload->IsDone());
    const std::vector<eng::RecordedAnswer> answers = recorder.TakeAnswers();
    ASSERT_EQ(answers.size(), 2u) << "the upload is not noted";
    EXPECT_EQ(answers[0].request, 0u);
    EXPECT_EQ(answers[0].body, "m1");
    EXPECT_EQ(answers[1].request, 1u) << "numbered as if the upload had never been";
    EXPECT_EQ(answers[1].body, "s1");

    // Played again without the upload (or with it: it fails at once, answered by nothing).
    auto replayed = std::make_unique<eng::ReplayedHttp>();
    eng::ReplayedHttp& replay = *replayed;
    eng::Http::Use(std::move(replayed));
    auto missionsAgain = eng::Http::Get("http://s/missions");
    auto uploadAgain = eng::Http::PostBody("http://s/events", "{}", true);
    auto scoresAgain = eng::Http::Get("http://s/scores");
    EXPECT_TRUE(uploadAgain->Failed());
    replay.Deliver(answers);
    eng::Http::Poll();
    EXPECT_EQ(missionsAgain->text, "m1");
    EXPECT_EQ(scoresAgain->text, "s1");
    eng::Http::Use(nullptr);
}

}  // namespace
