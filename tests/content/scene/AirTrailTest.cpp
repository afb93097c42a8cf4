// A flight's trail of coins is laid where the flying runner can take it.

#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "game/runner/RunnerTuning.h"
#include "game/track/HighItemsController.h"

namespace zd::test {
namespace {

using AirTrail = MainSceneFixture;

TEST_F(AirTrail, AFlightTakesTheCoinsOfItsTrail) {
    for (TypeItems flight : {TypeItems::jetpack, TypeItems::hoverbike}) {
        SCOPED_TRACE(static_cast<int>(flight));
        Build();
        Modules::gameGuide = "NO";
        StartRun();
        Hero()->RunFunctionItem(flight, 0, false);
        ASSERT_TRUE(
            RunUntil([&] { return Hero()->Object().Position().y > tuning::kFlightHeight - 0.1f; }, 4.0f));
        auto* trail = Modules::poolOthers->GetComponent<HighItemsController>();
        ASSERT_NE(trail, nullptr);
        trail->indexLane = trail->oldLane = 0;  // the runner's lane
        const int before = Modules::coinPlayer;
        Seconds(3.0f);
        EXPECT_GE(Modules::coinPlayer - before, 10);
    }
}

}  // namespace
}  // namespace zd::test
