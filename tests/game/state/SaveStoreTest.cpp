#include "game/state/SaveStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SaveNotice.h"

namespace zd {
namespace {

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("zd-save-store-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        eng::Device::OverrideUniqueIdentifier("store-device");
        eng::Device::OverrideLanguage("English");
        Modules::ResetToInitialValues();
    }
    void TearDown() override {
        eng::Preferences::Use(nullptr);
        eng::Device::ResetOverrides();
        Modules::ResetToInitialValues();
        SaveLoadData::khoaBiMat = std::string(GameSettings::initialCipherKey);
        std::filesystem::remove_all(dir);
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path dir;
};

TEST_F(SaveStoreTest, ProgressSurvivesInTheDataFolder) {
    ASSERT_TRUE(SaveStore::Open(dir));
    Modules::LoadDataSave();
    Modules::totalCoin = 4321;
    Modules::SaveCoin();
    eng::Preferences::Use(nullptr);

    Modules::ResetToInitialValues();
    ASSERT_TRUE(SaveStore::Open(dir));
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 4321);
}

TEST_F(SaveStoreTest, ADamagedFileIsKeptAsideAndTheGameStartsFromDefaults) {
    for (std::string damage :
         {std::string("not a database at all"), std::string("SQLite format 3\0\x10\x00", 18)}) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / SaveStore::kFileName, std::ios::binary) << damage;
        std::string logged;
        eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });

        ASSERT_TRUE(SaveStore::Open(dir));
        eng::Log::SetSink(nullptr);
        Modules::ResetToInitialValues();
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::totalCoin, 0);
        EXPECT_EQ(Modules::totalSkis, 5);
        EXPECT_NE(logged.find("SAVE:"), std::string::npos) << logged;

        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().rfind(std::string(SaveStore::kFileName) + ".broken", 0) ==
                0) {
                ++kept;
                EXPECT_EQ(Read(entry.path()), damage) << "the only copy is kept as it was";
            }
        EXPECT_EQ(kept, 1);
        eng::Preferences::Use(nullptr);
    }
}

// The player is told while saves fail and the changes wait; the line goes once a save works.
TEST_F(SaveStoreTest, TheNoticeShowsWhileSavesFailAndTheChangesWaitForTheNextSave) {
    auto memory = std::make_unique<eng::MemoryPreferenceStore>();
    eng::MemoryPreferenceStore* store = memory.get();
    eng::Preferences::Use(std::move(memory));
    eng::World world;
    eng::SceneObject* canvas = world.CreateObject("CanvasSaveNotice");
    eng::SceneObject* line = world.CreateObject("TextSaveNotice", canvas);
    canvas->AddComponent<SaveNotice>()->notice = line;
    world.RunFrame(0.02f);
    EXPECT_FALSE(line->ShownSelf());

    store->SetFailSaves(true);
    std::vector<std::string> logged;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { logged.emplace_back(l); });
    Modules::totalCoin = 40;
    Modules::SaveCoin();
    Modules::totalKey = 2;
    Modules::SaveKey();
    eng::Log::SetSink(nullptr);
    world.RunFrame(0.02f);
    EXPECT_TRUE(line->ShownSelf());
    ASSERT_EQ(logged.size(), 1u) << "said once, not at every save";
    EXPECT_NE(logged[0].find(SaveLoadData::kCannotSaveNotice), std::string::npos) << logged[0];

    store->SetFailSaves(false);
    Modules::SaveScore();
    world.RunFrame(0.02f);
    EXPECT_FALSE(line->ShownSelf());
    store->RevertToSaved();
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "40");
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "2");
}

}  // namespace
}  // namespace zd
