// The program's own files in a folder others may write to: whatever stands
// under the name, nothing is written elsewhere and nothing blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/OwnFiles.h"

namespace tavio {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; if the file cannot be opened, the iterator ends at once and
// the result is an empty string.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Binary mode keeps "\r\n" as given, so a later comparison of contents sees exactly the bytes
// written.
void put(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class OwnFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and separate tests out of each other's
        // folder; remove_all clears what an earlier run of the same name left.
        root_ = fs::temp_directory_path() /
                ("tavio-own-files-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "work");
        fs::create_directories(root_ / "elsewhere");
        // The file outside the work folder that every case must leave unchanged, byte for byte.
        put(elsewhere(), "someone else's file\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path named() const { return root_ / "work" / "RCUBE.INI"; }
    fs::path elsewhere() const { return root_ / "elsewhere" / "precious.txt"; }
    // Nothing but the named file (and no temporary file) is left in the folder.
    std::size_t filesInWork() const {
        // Counts every entry in the work folder, whether link, FIFO, folder or file, so whatever
        // was planted under the name counts as one.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(root_ / "work"), {}));
    }

    fs::path root_;
};

// One thing placed under the name before the read and the write, with the status each call must
// report for it.
struct Planted {
    const char* what;
    std::function<void(const fs::path& named, const fs::path& elsewhere)> plant;
    WriteStatus written;
    ReadStatus read;
};

// The FIFO cases also check that nothing blocks: opening a FIFO for reading waits for a writer, so
// either call hangs if it opens one before checking its type.
const Planted kPlanted[] = {
    {"nothing", [](const fs::path&, const fs::path&) {}, WriteStatus::Written, ReadStatus::Missing},
    {"the user's own file", [](const fs::path& n, const fs::path&) { put(n, "old\n"); }, WriteStatus::Written,
     ReadStatus::Read},
    {"a link to a file elsewhere", [](const fs::path& n, const fs::path& e) { fs::create_symlink(e, n); },
     WriteStatus::NotRegular, ReadStatus::Read},
    {"a dangling link", [](const fs::path& n, const fs::path& e) { fs::create_symlink(e.string() + ".new", n); },
     WriteStatus::NotRegular, ReadStatus::Missing},
    {"a FIFO", [](const fs::path& n, const fs::path&) { ASSERT_EQ(::mkfifo(n.c_str(), 0666), 0); },
     WriteStatus::NotRegular, ReadStatus::NotRegular},
    {"a link to a FIFO",
     [](const fs::path& n, const fs::path& e) {
         // The FIFO is made in the other folder so the work folder holds only the link, keeping
         // the count of one entry true.
         const fs::path fifo = e.parent_path() / "fifo";
         ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
         fs::create_symlink(fifo, n);
     },
     WriteStatus::NotRegular, ReadStatus::NotRegular},
    {"a folder", [](const fs::path& n, const fs::path&) { fs::create_directory(n); }, WriteStatus::NotRegular,
     ReadStatus::NotRegular},
};

TEST_F(OwnFiles, WhateverStandsUnderTheNameNothingElseIsWrittenAndNothingBlocks) {
    for (const Planted& p : kPlanted) {
        SCOPED_TRACE(p.what);
        // The loop shares one fixture, so each case starts from fresh folders; otherwise the
        // previous case's link or FIFO would still stand under the name.
        fs::remove_all(root_ / "work");
        fs::create_directories(root_ / "work");
        fs::remove_all(root_ / "elsewhere");
        fs::create_directories(root_ / "elsewhere");
        put(elsewhere(), "someone else's file\n");
        p.plant(named(), elsewhere());

        // The read comes before the write, so its status describes what was planted rather than
        // what writeOwnFile left.
        EXPECT_EQ(readRegularFile(named().string(), 1024).status, p.read);
        EXPECT_EQ(writeOwnFile(named().string(), "new text\r\n"), p.written);
        EXPECT_EQ(contents(elsewhere()), "someone else's file\n");
        // The one entry is the planted thing or the written file; a temporary file left beside it
        // would make two.
        EXPECT_EQ(filesInWork(), 1u) << "no temporary file is left behind";
        if (p.written == WriteStatus::Written) {
            // symlink_status does not follow links, so this checks that the name itself is now a
            // plain file and not a link to one.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(named())));
            EXPECT_EQ(contents(named()), "new text\r\n");
        }
    }
}

TEST_F(OwnFiles, AnotherUsersFileIsNotReplaced) {
    // Only root can give a file to another owner with chown.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    put(named(), "theirs\n");
    ASSERT_EQ(::chown(named().c_str(), 65534, 65534), 0);
    EXPECT_EQ(writeOwnFile(named().string(), "mine\n"), WriteStatus::NotOwned);
    EXPECT_EQ(contents(named()), "theirs\n");
}

TEST_F(OwnFiles, AReplacedFileKeepsItsPermissions) {
    put(named(), "old\n");
    // The file is limited to owner read and write, and after the replacement exactly these bits
    // must remain within perms::all.
    fs::permissions(named(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(writeOwnFile(named().string(), "new\n"), WriteStatus::Written);
    EXPECT_EQ(fs::status(named()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(OwnFiles, ReadingStopsAtTheLimitAndSaysTheFileGoesOn) {
    const std::string text(10000, 'x');
    put(named(), text);
    const struct {
        std::size_t limit;
        std::size_t got;
        bool truncated;
    } cases[] = {{100, 100, true}, {9999, 9999, true}, {10000, 10000, false}, {20000, 10000, false}, {0, 0, true}};
    for (const auto& c : cases) {
        const ReadOutcome read = readRegularFile(named().string(), c.limit);
        EXPECT_EQ(read.status, ReadStatus::Read) << c.limit;
        EXPECT_EQ(read.bytes.size(), c.got) << c.limit;
        EXPECT_EQ(read.truncated, c.truncated) << c.limit;
    }
    put(named(), "");
    const ReadOutcome empty = readRegularFile(named().string(), 10);
    EXPECT_EQ(empty.status, ReadStatus::Read);
    EXPECT_TRUE(empty.bytes.empty());
    EXPECT_FALSE(empty.truncated);
    // /dev/zero is a character device that never ends; it is refused as not regular instead of
    // being read up to the limit.
    EXPECT_EQ(readRegularFile("/dev/zero", 10).status, ReadStatus::NotRegular);
}

TEST_F(OwnFiles, AFileRefusedForItsSizeGivesNothingOfIt) {
    put(named(), std::string(10000, 'x'));
    const struct {
        std::size_t limit;
        std::size_t got;
        bool truncated;
    } cases[] = {{0, 0, true}, {9999, 0, true}, {10000, 10000, false}, {20000, 10000, false}};
    for (const auto& c : cases) {
        const ReadOutcome read = readRegularFile(named().string(), c.limit, Oversize::Refuse);
        EXPECT_EQ(read.status, ReadStatus::Read) << c.limit;
        EXPECT_EQ(read.bytes.size(), c.got) << c.limit;
        EXPECT_EQ(read.truncated, c.truncated) << c.limit;
    }
}

}  // namespace
}  // namespace tavio
