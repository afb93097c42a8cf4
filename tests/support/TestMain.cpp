#include <gtest/gtest.h>

#include "engine/net/FakeHttp.h"

namespace {

// No test reaches the network by accident: each starts on a fake back end that fails every
// request it was not told to answer. Tests of the real back end make their own.
class OfflineByDefault : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { eng::FakeHttp::Install(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OfflineByDefault);
    return RUN_ALL_TESTS();
}
