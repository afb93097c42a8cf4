/*
 * Checks two things that are shared by the whole process: the store behind the Preferences facade
 * and the data folder worked out from environment variables. The tests undo their changes, by
 * installing a null store or through EnvGuard, so that later tests do not inherit them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "PrefsTestSupport.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/UserDataDirectory.h"

using namespace eng;

namespace {

TEST(Preferences, TheFacadeUsesTheInstalledStoreAndFallsBackToMemory) {
    auto mine = std::make_unique<MemoryPreferenceStore>();
    // The facade takes ownership below, so the test keeps this pointer to ask the store for its
    // save count.
    MemoryPreferenceStore* raw = mine.get();
    Preferences::Use(std::move(mine));
    Preferences::SetInt("level_number", 3);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(raw->SaveCount(), 1);
    EXPECT_EQ(&Preferences::Store(), raw);

    Preferences::Use(nullptr);
    EXPECT_NE(&Preferences::Store(), raw);
    EXPECT_FALSE(Preferences::HasKey("level_number"));
    Preferences::SetString("x", "y");
    EXPECT_EQ(Preferences::GetString("x"), "y");
    Preferences::Use(nullptr);
}

class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        // The value is copied because a later setenv may invalidate the pointer from getenv. The
        // flag tells a variable that was unset from one that was empty, so the destructor can
        // restore either state.
        if (const char* v = std::getenv(name)) old_ = v, had_ = true;
    }
    ~EnvGuard() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(UserDataDirectory, FollowsXdgDataHomeThenHomeAndIsCreated) {
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    prefs_test::ScratchDir dir;

    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    EXPECT_EQ(UserDataDirectory(), dir / "xdg" / "zandeck");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "zandeck"));

    // A relative XDG path does not count.
    setenv("XDG_DATA_HOME", "relative/path", 1);
    setenv("HOME", (dir / "home").c_str(), 1);
    EXPECT_EQ(UserDataDirectory(), dir / "home" / ".local" / "share" / "zandeck");

    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserDataDirectory(), dir / "home" / ".local" / "share" / "zandeck");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".local" / "share" / "zandeck"));
}

}  // namespace
