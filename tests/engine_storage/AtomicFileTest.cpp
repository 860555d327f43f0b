/*
 * Checks that a file is replaced whole or not at all, that reading tells a missing file from an
 * unreadable one, and that broken files are moved aside under a dated name. A write fills a
 * temporary file beside the target and then renames it over the target. The test hook runs between
 * those two steps, and two tests stop the write there: one by refusing the rename, one by killing
 * a child process. Each test works in its own temporary folder, so leftovers can be counted.
 */
#include "engine/storage/AtomicFile.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "StorageTestSupport.h"
#include "engine/core/Log.h"

namespace {

using engine::ReadStatus;
using storage_test::FileNames;
using storage_test::ReadRaw;
using storage_test::TempFolder;
using storage_test::WriteRaw;
namespace fs = std::filesystem;

// Removes the hook even when a test fails halfway.
struct HookGuard {
    // The hook is shared by the whole process. Left in place, it would also stop the writes of
    // later tests.
    explicit HookGuard(engine::AtomicWriteHook hook) { engine::SetAtomicWriteHookForTest(std::move(hook)); }
    ~HookGuard() { engine::SetAtomicWriteHookForTest({}); }
};

// Knows leftovers by ".tmp-" in the name. If the writer named them differently, the check for no
// leftovers would pass without proving anything.
std::vector<std::string> TempFilesIn(const fs::path& folder) {
    std::vector<std::string> temps;
    for (const std::string& name : FileNames(folder)) {
        if (name.find(".tmp-") != std::string::npos) temps.push_back(name);
    }
    return temps;
}

TEST(AtomicFileTest, WriteThenReadRoundTripsAnyBytes) {
    TempFolder temp;
    const fs::path file = temp / "dflt";
    // The explicit length 9 keeps the bytes after the zero, where a plain literal would end. The
    // empty and the long text follow each other, so the file both shrinks and grows.
    const std::string payloads[] = {std::string("first"), std::string("bin\0ary\xff\n", 9), std::string(),
                                    std::string(200000, 'z')};
    for (const std::string& bytes : payloads) {
        auto written = engine::WriteFileAtomic(file, bytes);
        ASSERT_TRUE(written.Ok()) << written.error;
        auto read = engine::ReadFile(file);
        ASSERT_EQ(read.status, ReadStatus::OK) << read.error;
        EXPECT_EQ(read.bytes, bytes);
    }
    // Only the target is left: every temporary file was renamed away.
    EXPECT_EQ(FileNames(temp.Path()), std::vector<std::string>{"dflt"});
}

TEST(AtomicFileTest, ReadTellsMissingFromUnreadable) {
    TempFolder temp;
    fs::create_directory(temp / "folder");
    WriteRaw(temp / "plain", "x");

    auto missing = engine::ReadFile(temp / "nothing");
    EXPECT_EQ(missing.status, ReadStatus::MISSING);
    // The error has to name the path, so that a log line is enough to find the file.
    EXPECT_NE(missing.error.find("nothing"), std::string::npos);

    auto folder = engine::ReadFile(temp / "folder");
    EXPECT_EQ(folder.status, ReadStatus::UNREADABLE);
    EXPECT_NE(folder.error.find("folder"), std::string::npos) << folder.error;

    // A file used as a folder is not "missing": something is wrong with the path.
    auto notFolder = engine::ReadFile(temp / "plain" / "dflt");
    // The system reports a non-folder in the path differently from a missing name. Calling it
    // missing would let a caller start afresh over a real fault.
    EXPECT_EQ(notFolder.status, ReadStatus::UNREADABLE) << notFolder.error;
}

TEST(AtomicFileTest, FailedWritesComeBackAsErrorsAndLeaveNoTemporaryFile) {
    TempFolder temp;
    WriteRaw(temp / "plain", "x");
    fs::create_directory(temp / "taken");
    // Gives the folder some content, so the test can show that a failed write left it alone.
    WriteRaw(temp / "taken" / "inside", "keep");

    // No such folder, a file in place of the folder, a folder in place of the file.
    const fs::path targets[] = {temp / "missing" / "dflt", temp / "plain" / "dflt", temp / "taken"};
    for (const fs::path& target : targets) {
        auto written = engine::WriteFileAtomic(target, "data");
        EXPECT_FALSE(written.Ok()) << target;
        EXPECT_NE(written.error.find(target.string()), std::string::npos) << written.error;
    }
    EXPECT_EQ(ReadRaw(temp / "plain"), "x");
    EXPECT_EQ(ReadRaw(temp / "taken" / "inside"), "keep");
    // For the target "taken" the temporary file belongs beside it, in this top folder, so this is
    // where one would be left.
    EXPECT_TRUE(TempFilesIn(temp.Path()).empty());
}

TEST(AtomicFileTest, WriteInterruptedBeforeRenameKeepsTheOldFile) {
    TempFolder temp;
    const fs::path file = temp / "cntrs";
    ASSERT_TRUE(engine::WriteFileAtomic(file, "old record").Ok());

    // Declared outside the block because the path is needed after the hook is gone.
    fs::path seenTemp;
    {
        // Returning false gives up the write after the temporary file is filled. The hook must be
        // removed at the end of this block, or the later write would be refused too.
        HookGuard hook([&](const fs::path& tempPath) {
            seenTemp = tempPath;
            return false;
        });
        auto written = engine::WriteFileAtomic(file, "new record, never renamed");
        EXPECT_FALSE(written.Ok());
    }
    EXPECT_EQ(ReadRaw(file), "old record");
    // The abandoned temporary file is complete and beside the target, where a crash would leave it.
    EXPECT_EQ(seenTemp.parent_path(), temp.Path());
    EXPECT_EQ(ReadRaw(seenTemp), "new record, never renamed");

    // The leftover must not disturb the next write, nor be mistaken for the record.
    ASSERT_TRUE(engine::WriteFileAtomic(file, "newer record").Ok());
    EXPECT_EQ(ReadRaw(file), "newer record");
    // The next write took a different temporary name: reusing this one would have changed or
    // removed its content.
    EXPECT_EQ(ReadRaw(seenTemp), "new record, never renamed");
}

TEST(AtomicFileTest, ProcessKilledBeforeRenameKeepsTheOldFile) {
    TempFolder temp;
    const fs::path file = temp / "hrdt";
    const std::string oldContent(4096, 'o');
    ASSERT_TRUE(engine::WriteFileAtomic(file, oldContent).Ok());

    // The child gets a copy of the process, so the hook it sets does not exist in the parent. That
    // is why no HookGuard is needed and the parent can write normally afterwards.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child dies the hard way at the worst moment: data flushed, rename not done.
        engine::SetAtomicWriteHookForTest([](const fs::path&) {
            // SIGKILL cannot be caught, so no destructor or error path gets to tidy up, just as in
            // a real crash.
            raise(SIGKILL);
            return true;
        });
        engine::WriteFileAtomic(file, std::string(1 << 20, 'n'));
        // Unlike a return or exit, _exit runs no destructors, so the child could not delete the
        // folder the parent still checks.
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The signal number below means something only if a signal ended the child.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    EXPECT_EQ(ReadRaw(file), oldContent);
    EXPECT_EQ(TempFilesIn(temp.Path()).size(), 1u) << "the crash leaves its temporary file";

    ASSERT_TRUE(engine::WriteFileAtomic(file, "after the crash").Ok());
    EXPECT_EQ(ReadRaw(file), "after the crash");
}

TEST(AtomicFileTest, MoveAsideNamesTheCopyByUtcTimeAndNeverOverwrites) {
    TempFolder temp;
    const fs::path file = temp / "dflt";
    // 2024-01-31 23:59:59 UTC.
    const auto when = std::chrono::system_clock::from_time_t(1706745599);
    const fs::path expected = temp / "dflt.broken-20240131T235959Z";

    WriteRaw(file, "first broken");
    // Starts listening before the move, since the log messages are part of what is checked.
    engine::LogCapture log;
    auto first = engine::MoveAsideAt(file, "parse error at line 1", when);
    ASSERT_TRUE(first.Ok()) << first.error;
    EXPECT_EQ(first.movedTo, expected);
    // The original name is free again, so the next write starts with no broken file in its way.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadRaw(expected), "first broken");
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains(expected.string()));
    EXPECT_TRUE(log.Contains("parse error at line 1"));

    // The same second again: a new name, the earlier copy untouched.
    WriteRaw(file, "second broken");
    auto second = engine::MoveAsideAt(file, "again", when);
    ASSERT_TRUE(second.Ok()) << second.error;
    // The first copy has no number, so counting starts at 2.
    EXPECT_EQ(second.movedTo, temp / "dflt.broken-20240131T235959Z-2");
    EXPECT_EQ(ReadRaw(expected), "first broken");
    EXPECT_EQ(ReadRaw(second.movedTo), "second broken");
}

TEST(AtomicFileTest, MoveAsideWithTheClockUsesTheNamePattern) {
    TempFolder temp;
    WriteRaw(temp / "prefs.json", "{");
    auto moved = engine::MoveAside(temp / "prefs.json", "bad");
    ASSERT_TRUE(moved.Ok()) << moved.error;
    // The real clock decides the time, so only the form can be checked: 8 digits, T, 6 digits, Z.
    // The optional number allows for a name already taken in that second.
    EXPECT_TRUE(std::regex_match(moved.movedTo.filename().string(),
                                 std::regex(R"(prefs\.json\.broken-\d{8}T\d{6}Z(-\d+)?)")))
        << moved.movedTo;
}

TEST(AtomicFileTest, MoveAsideOfAMissingFileFailsAndSaysSo) {
    TempFolder temp;
    engine::LogCapture log;
    auto moved = engine::MoveAside(temp / "absent", "bad");
    EXPECT_FALSE(moved.Ok());
    // An empty movedTo shows that there is no copy to look for, and the failure is logged even if
    // the caller ignores the result.
    EXPECT_TRUE(moved.movedTo.empty());
    EXPECT_TRUE(log.Contains((temp / "absent").string()));
    EXPECT_TRUE(FileNames(temp.Path()).empty());
}

}  // namespace
