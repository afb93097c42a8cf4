/*
 * Builds a small folder tree with links and a file outside the root, then asks StaticFiles for
 * paths in and around it. A path is served only when its real target lies inside the root, has a
 * listed extension and fits the size limit. The tree must be complete before the reads, which look
 * at the disk.
 */
#include "server/StaticFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/server/ServerProcess.h"

namespace {

using zds::StaticFiles;

TEST(StaticFiles, ServesOnlyPlainFilesOfTheListedKindsInsideTheFolder) {
    zdtest::TempFolder dir("static");
    const auto root = dir.path / "www";
    std::filesystem::create_directories(root / "inst");
    std::filesystem::create_directories(dir.path / "secret");
    // Each stream is a temporary, closed at the end of its statement, so the contents are written
    // out before any read.
    std::ofstream(root / "inst" / "1.jpg") << "jpeg";
    std::ofstream(root / "inst" / "inst_links.html") << "links";
    std::ofstream(root / "inst" / "notes.txt") << "text";
    std::ofstream(root / ".hidden.jpg") << "hidden";
    std::ofstream(root / "big.jpg") << std::string(2000, 'b');
    std::ofstream(dir.path / "secret" / "key.jpg") << "secret";
    std::filesystem::create_symlink(dir.path / "secret" / "key.jpg", root / "out.jpg");
    std::filesystem::create_symlink(dir.path / "secret", root / "outdir");
    std::filesystem::create_symlink(root / "inst" / "1.jpg", root / "in.jpg");
    std::filesystem::create_symlink(root / "inst" / "notes.txt", root / "text.jpg");
    // The limit is 1000 bytes, so the 2000 bytes of big.jpg are refused although its kind is
    // listed.
    const StaticFiles files(root, {{".jpg", "image/jpeg"}, {".html", "text/html"}}, 1000);

    const struct {
        const char* path;
        const char* body;  // nullptr: refused
    } cases[] = {
        {"inst/1.jpg", "jpeg"},
        {"inst/inst_links.html", "links"},
        {"in.jpg", "jpeg"},  // a link that stays inside is fine
        {"inst%2F1.jpg", "jpeg"},
        {"inst/notes.txt", nullptr},
        {"text.jpg", nullptr},  // the kind is the real file's
        {".hidden.jpg", nullptr},
        {"big.jpg", nullptr},
        {"out.jpg", nullptr},
        {"outdir/key.jpg", nullptr},
        {"../secret/key.jpg", nullptr},
        {"inst/../../secret/key.jpg", nullptr},
        {"%2e%2e/secret/key.jpg", nullptr},
        {"inst//1.jpg", nullptr},
        {"inst/1.jpg%00.html", nullptr},
        {"inst\\1.jpg", nullptr},
        {"", nullptr},
        {"inst", nullptr},
        {"missing.jpg", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto file = files.Read(c.path);
        // A mismatch ends the whole test, and the rows after it are not tried.
        ASSERT_EQ(file.has_value(), c.body != nullptr);
        if (file) {
            EXPECT_EQ(file->bytes, c.body);
        }
    }
    // A missing root is no error at construction; the read just finds nothing.
    EXPECT_FALSE(StaticFiles(dir.path / "absent", {{".jpg", "image/jpeg"}}, 1000).Read("inst/1.jpg"));
}

}  // namespace
