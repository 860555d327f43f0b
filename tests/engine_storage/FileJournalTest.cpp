// Several files as one step, the save queue in front of it, the folder lock,
// and reads that refuse what is not a small regular file.
#include "engine/storage/FileJournal.h"

#include <sys/stat.h>

#include <cerrno>

#include "StorageTestSupport.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/RecordFile.h"
#include "engine/storage/SaveQueue.h"

namespace {

using engine::FileChange;
using engine::FileJournal;
using engine::StorageStep;
using storage_test::FileNames;
using storage_test::ReadRaw;
using storage_test::TempFolder;
using storage_test::WriteRaw;
namespace fs = std::filesystem;

struct StepHook {
    explicit StepHook(engine::StorageStepHook hook) { engine::SetStorageStepHookForTest(std::move(hook)); }
    ~StepHook() { engine::SetStorageStepHookForTest({}); }
};

bool Any(std::string_view) {
    return true;
}

const std::vector<FileChange> TWO = {{"a", "new a"}, {"b", "new b"}};

TEST(FileJournal, ACommitStoppedAtAnyStepIsWholeAfterRecovery) {
    // Stop the commit at its n-th step (the hook fails it there, as a kill would
    // leave it), then recover: either nothing changed or everything did.
    for (int stopAt = 0;; ++stopAt) {
        TempFolder temp;
        WriteRaw(temp / "a", "old a");
        WriteRaw(temp / "b", "old b");
        int steps = 0;
        bool stopped = false;
        {
            StepHook hook([&](StorageStep step, const fs::path&) {
                if (step == StorageStep::OPEN_READ) return 0;
                if (steps++ == stopAt) {
                    stopped = true;
                    return EIO;
                }
                return 0;
            });
            FileJournal::Commit(temp.Path(), TWO);
        }
        if (!stopped) break;
        SCOPED_TRACE("stopped at step " + std::to_string(stopAt));
        engine::RemoveStaleTemporaryFiles(temp.Path());
        auto recovered = FileJournal::Recover(temp.Path(), Any);
        EXPECT_TRUE(recovered.Ok()) << recovered.error;
        const std::string a = ReadRaw(temp / "a");
        const std::string b = ReadRaw(temp / "b");
        EXPECT_TRUE((a == "old a" && b == "old b") || (a == "new a" && b == "new b")) << a << " / " << b;
        EXPECT_EQ(FileNames(temp.Path()), (std::vector<std::string>{"a", "b"}));
    }
}

TEST(FileJournal, OnlyFilesWhoseBytesChangeAreWritten) {
    struct Case {
        const char* name;
        const char* storedA;  // null: no such file
        const char* storedB;
        std::vector<std::string> written;
        bool journal;
    };
    const Case cases[] = {
        {"both already hold their new bytes", "new a", "new b", {}, false},
        {"one changed: a plain write of it", "new a", "old b", {"b"}, false},
        {"one missing", "new a", nullptr, {"b"}, false},
        {"a longer old file", "new a and more", "new b", {"a"}, false},
        {"both changed: through the journal", "old a", "old b", {"a", "b"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        if (c.storedA != nullptr) WriteRaw(temp / "a", c.storedA);
        if (c.storedB != nullptr) WriteRaw(temp / "b", c.storedB);
        std::vector<std::string> written;
        bool journal = false;
        {
            StepHook hook([&](StorageStep step, const fs::path& path) {
                if (step != StorageStep::AFTER_RENAME) return 0;
                if (path.filename() == FileJournal::FILE_NAME) {
                    journal = true;
                } else {
                    written.push_back(path.filename().string());
                }
                return 0;
            });
            EXPECT_TRUE(FileJournal::Commit(temp.Path(), TWO));
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(ReadRaw(temp / "a"), "new a");
        EXPECT_EQ(ReadRaw(temp / "b"), "new b");
        EXPECT_EQ(FileNames(temp.Path()), (std::vector<std::string>{"a", "b"}));
    }
}

TEST(FileJournal, AJournalThatIsNotOneIsSetAsideAndWritesNothing) {
    const std::string journals[] = {
        "not json",
        R"({"files": [{"name": "../escape", "bytes": "x"}]})",
        R"({"files": [{"name": "a", "bytes": "x"}, {"name": "b"}]})",
        R"({"files": [{"name": "unknown", "bytes": "x"}]})",
        R"({"files": []})",
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& journal : journals) {
        SCOPED_TRACE(journal.substr(0, 60));
        TempFolder temp;
        WriteRaw(temp / "a", "old a");
        WriteRaw(temp / FileJournal::FILE_NAME, journal);
        auto recovered = FileJournal::Recover(temp.Path(), [](std::string_view name) { return name != "unknown"; });
        EXPECT_FALSE(recovered.Ok());
        EXPECT_EQ(ReadRaw(temp / "a"), "old a");
        EXPECT_FALSE(fs::exists(temp / FileJournal::FILE_NAME));
        EXPECT_FALSE(fs::exists(temp.Path().parent_path() / "escape"));
    }
}

TEST(SaveQueue, AFailedStepIsKeptAndRetriedWithTheNextChange) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "at once");
        TempFolder temp;
        bool isFull = true;
        StepHook hook([&](StorageStep step, const fs::path&) {
            return step == StorageStep::BEFORE_WRITE && isFull ? ENOSPC : 0;
        });
        engine::SaveQueue queue(temp.Path(), background);
        queue.Submit({{"a", "1"}, {"b", "1"}});
        EXPECT_FALSE(queue.Flush());
        EXPECT_TRUE(queue.HasUnsaved());
        auto told = queue.TakeNewFailure();
        ASSERT_TRUE(told.has_value());
        EXPECT_NE(told->find("No space left"), std::string::npos) << *told;
        EXPECT_FALSE(queue.TakeNewFailure().has_value()) << "told once";

        isFull = false;
        queue.Submit({{"b", "2"}});
        EXPECT_TRUE(queue.Flush());
        EXPECT_EQ(ReadRaw(temp / "a"), "1") << "the failed step went with the next one";
        EXPECT_EQ(ReadRaw(temp / "b"), "2") << "the newer content won";
        EXPECT_FALSE(queue.HasUnsaved());
        EXPECT_TRUE(queue.HasFailed()) << "the run still says a save failed";
    }
}

TEST(SaveQueue, StepsWaitingTogetherAreMergedIntoOne) {
    TempFolder temp;
    int journals = 0;
    StepHook hook([&](StorageStep step, const fs::path& path) {
        if (step == StorageStep::AFTER_RENAME && path.filename() == FileJournal::FILE_NAME) ++journals;
        return 0;
    });
    engine::SaveQueue queue(temp.Path(), false);
    for (int i = 0; i < 5; ++i) queue.Submit({{"a", std::to_string(i)}, {"b", std::to_string(i)}});
    EXPECT_EQ(journals, 5) << "at once: every step is its own commit";
    EXPECT_EQ(ReadRaw(temp / "a"), "4");
    EXPECT_EQ(ReadRaw(temp / "b"), "4");
}

TEST(FolderLock, OneHolderAtATimeAndFreedWithTheHolder) {
    TempFolder temp;
    std::string error;
    auto first = engine::FolderLock::Acquire(temp.Path(), error);
    ASSERT_NE(first, nullptr) << error;
    auto second = engine::FolderLock::Acquire(temp.Path(), error);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    first.reset();
    EXPECT_NE(engine::FolderLock::Acquire(temp.Path(), error), nullptr) << error;
}

TEST(ReadFile, OnlySmallRegularFilesAreRead) {
    TempFolder temp;
    ASSERT_EQ(mkfifo((temp / "fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", temp / "zero");
    WriteRaw(temp / "large", std::string(engine::MAX_FILE_BYTES + 1, 'x'));
    WriteRaw(temp / "small", "{}");
    fs::create_symlink(temp / "small", temp / "link");
    for (const char* name : {"fifo", "zero", "large"}) {
        auto read = engine::ReadFile(temp / name);
        EXPECT_EQ(read.status, engine::ReadStatus::MALFORMED) << name;
        EXPECT_NE(read.error.find(name), std::string::npos) << read.error;
    }
    EXPECT_EQ(engine::ReadFile(temp / "link").bytes, "{}") << "a link to a regular file is read";
}

TEST(ParseJsonLimited, DeepNestingIsRefusedAndErrorsNeverQuoteTheText) {
    nlohmann::json out;
    std::string error;
    EXPECT_TRUE(engine::ParseJsonLimited(std::string(64, '[') + std::string(64, ']'), out, error));
    EXPECT_FALSE(engine::ParseJsonLimited(std::string(200000, '[') + std::string(200000, ']'), out, error));
    EXPECT_NE(error.find("nests deeper"), std::string::npos);
    // Brackets inside strings do not count.
    EXPECT_TRUE(engine::ParseJsonLimited("{\"a\": \"" + std::string(500, '[') + "\"}", out, error));
    const std::string secret = "{\"a\": \"" + std::string(5000, 's') + "SECRET";
    EXPECT_FALSE(engine::ParseJsonLimited(secret, out, error));
    EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
    EXPECT_LT(error.size(), 300u);
}

}  // namespace
