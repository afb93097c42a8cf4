// Runs the preference-file fuzz target over damaged and foreign files made from a real store.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Returns the bytes of the file that fill writes. They are read as soon as fill returns, so fill
// must have closed its database by then. The process id in the folder name keeps test processes
// running side by side apart, and clearing the folder first removes leftovers of a run that was
// cut short.
Bytes FileOf(const std::function<void(const std::filesystem::path&)>& fill) {
    auto dir = std::filesystem::temp_directory_path() / ("zd-fuzz-make-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    fill(dir / "p.db");
    Bytes b = ReadAll(dir / "p.db");
    std::filesystem::remove_all(dir);
    return b;
}

Bytes RealStore() {
    return FileOf([](const auto& p) {
        auto s = eng::SqlitePreferenceStore::Open(p);
        // The strings alone come to 7770 bytes (lengths 100 to 159), so the file is larger than
        // one 4096-byte page and damage can land in many places.
        for (int i = 0; i < 60; ++i) {
            s->SetString("SaveData" + std::to_string(i), std::string(100 + i, char('A' + i % 26)));
            s->SetInt("int" + std::to_string(i), i * 1000);
            s->SetFloat("float" + std::to_string(i), i * 0.25f);
        }
        s->Save();
    });
}

Bytes Sql(const char* sql) {
    return FileOf([sql](const auto& p) {
        sqlite3* db = nullptr;
        sqlite3_open(p.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
}

std::vector<Bytes> HostileFiles() {
    std::vector<Bytes> all;
    // The fixed seed makes the same sequence of damage on every run, so a failing input can be
    // produced again.
    uint64_t lcg = 88172645463325252ull;
    auto next = [&] { return lcg = lcg * 6364136223846793005ull + 1442695040888963407ull; };
    const Bytes good = RealStore();
    all.push_back(good);
    // Cuts fall on and beside the edges of the SQLite format: the 16-byte signature, the 100-byte
    // header, the smallest page size of 512 and the common one of 4096. The min keeps a cut inside
    // a shorter file.
    for (size_t n : {size_t(0), size_t(1), size_t(15), size_t(16), size_t(99), size_t(100), size_t(512),
                     size_t(4095), size_t(4096), size_t(4097), good.size() / 2, good.size() - 1})
        all.emplace_back(good.begin(), good.begin() + long(std::min(n, good.size())));
    for (int i = 0; i < 120; ++i) {
        Bytes b = good;
        // Half the flips land in the 100-byte header, where the page size and counts live.
        size_t at = i % 2 ? next() % 100 : next() % b.size();
        // Flipping a single bit guarantees that the copy differs from the good file.
        b[at] ^= static_cast<uint8_t>(1u << (next() % 8));
        all.push_back(std::move(b));
    }
    for (int i = 0; i < 30; ++i) {
        Bytes b = good;
        for (int k = 0; k < 64; ++k)
            b[next() % b.size()] = static_cast<uint8_t>(next());
        all.push_back(std::move(b));
    }
    all.push_back(
        Sql("CREATE TABLE preferences (key TEXT PRIMARY KEY, type INTEGER, value);"
            "INSERT INTO preferences VALUES ('a', 0, 'x'), ('b', 1, x'00'), ('c', 2, 5), ('d', -1, NULL);"));
    // The column names are right, but there is no primary key and the key is a number.
    all.push_back(
        Sql("CREATE TABLE preferences (key, type, value); INSERT INTO preferences VALUES (1, 2, 3);"));
    all.push_back(Sql("CREATE TABLE preferences (a); CREATE TABLE other (b);"));
    // A view can be read like the table, but SQLite refuses plain inserts into it.
    all.push_back(Sql("CREATE VIEW preferences AS SELECT 1 AS key, 2 AS type, 3 AS value;"));
    // This table reads normally and fails only when a row is inserted. The target traps if a store
    // that opened cannot save, so the trouble has to be dealt with by the time Open returns.
    all.push_back(
        Sql("CREATE TABLE preferences (key TEXT PRIMARY KEY, type INTEGER, value);"
            "CREATE TRIGGER t BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    std::string text = "SaveCoin=100;SaveCoinmh=zzz";
    all.emplace_back(text.begin(), text.end());
    return all;
}

TEST(PreferenceFileFuzzCorpus, EveryHostileFileOpensAsAUsableStoreOrIsKeptAside) {
    // Drops log messages while the corpus runs; the sink is shared by the whole process, so it is
    // reset afterwards.
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    for (const auto& f : HostileFiles())
        ASSERT_EQ(LLVMFuzzerTestOneInput(f.data(), f.size()), 0);
    eng::Log::SetSink(nullptr);
}

}  // namespace
