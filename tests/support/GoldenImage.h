#pragma once
// A drawn frame held against its golden picture under tests/golden/. Pictures depend on the
// Mesa, LLVM, FreeType and font versions, hence the tolerance. With ZD_UPDATE_GOLDENS=1 (as
// tests/golden/regenerate.sh runs the tests) the frame becomes the golden and the test is
// skipped. A frame that differs by more than the tolerance is written to the test's temporary
// folder, to be looked at. Header only: it uses the desktop back end's picture files, which
// only the tests that draw link.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/ImageData.h"
#include "engine/desktop/ImageFiles.h"

namespace testsupport {

struct GoldenTolerance {
    int channel = 24;              // a channel may differ by this much anywhere
    double differingShare = 0.01;  // and by more on this share of the pixels
};

// `name` is the golden's path under tests/golden/ without ".png" ("menu", "scene/run").
inline void ExpectMatchesGolden(const eng::ImageData& shot, const std::string& name,
                                GoldenTolerance tolerance) {
    const std::string golden = std::string(ZD_SOURCE_DIR) + "/tests/golden/" + name + ".png";
    if (const char* update = std::getenv("ZD_UPDATE_GOLDENS"); update && *update == '1') {
        ASSERT_TRUE(eng::WritePng(golden, shot));
        GTEST_SKIP() << "wrote " << golden;
    }
    const eng::ImageData expected = eng::ReadPng(golden);
    ASSERT_FALSE(expected.Empty()) << "missing golden " << golden << " (run tests/golden/regenerate.sh)";
    const eng::ImageDifference d = eng::CompareImages(shot, expected, tolerance.channel);
    ASSERT_TRUE(d.sameSize) << name;
    if (d.differingFraction > tolerance.differingShare) {
        std::string flat = name;
        std::replace(flat.begin(), flat.end(), '/', '-');
        const std::string actual = std::string(::testing::TempDir()) + flat + "-actual.png";
        eng::WritePng(actual, shot);
        ADD_FAILURE() << name << ": " << d.differingFraction * 100 << "% of the pixels differ (largest "
                      << d.largestDifference << "); this frame is in " << actual;
    }
}

}  // namespace testsupport
