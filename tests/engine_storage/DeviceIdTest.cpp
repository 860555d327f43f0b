/*
 * Checks that a device gets one id and keeps it. LoadOrCreate reads the id from a file in the data
 * folder; if there is none or it is damaged, it makes a new id and stores it. A failed store is
 * reported, but the id is still returned. The tests look at the file itself as well as the result,
 * because the next start has only the file to go by.
 */
#include "engine/storage/DeviceId.h"

#include <gtest/gtest.h>

#include <set>

#include "StorageTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using engine::DataFolder;
using engine::DeviceId;
using storage_test::FileNames;
using storage_test::ReadRaw;
using storage_test::TempFolder;
using storage_test::WriteRaw;
namespace fs = std::filesystem;

TEST(DeviceIdTest, MadeOnceThenReturnedUnchanged) {
    TempFolder temp;
    DataFolder folder(temp.Path() / "data");
    auto first = DeviceId::LoadOrCreate(folder);
    ASSERT_TRUE(first.Ok()) << first.error;
    EXPECT_TRUE(DeviceId::IsValid(first.id)) << first.id;
    EXPECT_EQ(ReadRaw(folder.Root() / DeviceId::FILE_NAME), first.id + "\n");

    for (int run = 0; run < 3; ++run) {
        // A new DataFolder stands for a new start of the program, so the id has to come from the
        // disk.
        DataFolder again(temp.Path() / "data");
        auto later = DeviceId::LoadOrCreate(again);
        ASSERT_TRUE(later.Ok()) << later.error;
        EXPECT_EQ(later.id, first.id);
    }
}

TEST(DeviceIdTest, IndependentOfTheSeededGenerator) {
    // Two devices started with the same seed must still get different ids.
    TempFolder temp;
    std::set<std::string> ids;
    for (int device = 0; device < 8; ++device) {
        // The shared generator restarts from the same point for each device. Ids drawn from it
        // would all be equal and the set would hold one entry.
        engine::SharedRandom().InitState(1234);
        auto made = DeviceId::LoadOrCreate(DataFolder(temp.Path() / std::to_string(device)));
        ASSERT_TRUE(made.Ok()) << made.error;
        ids.insert(made.id);
    }
    EXPECT_EQ(ids.size(), 8u);
}

TEST(DeviceIdTest, ValidityIsExactly32LowercaseHexDigits) {
    EXPECT_TRUE(DeviceId::IsValid("0123456789abcdef0123456789abcdef"));
    // In turn: capital letters, 31 digits, 33 digits, and a last letter outside a to f.
    EXPECT_FALSE(DeviceId::IsValid("0123456789ABCDEF0123456789abcdef"));
    EXPECT_FALSE(DeviceId::IsValid("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(DeviceId::IsValid("0123456789abcdef0123456789abcdef0"));
    EXPECT_FALSE(DeviceId::IsValid("0123456789abcdef0123456789abcdeg"));
    EXPECT_FALSE(DeviceId::IsValid(""));
}

TEST(DeviceIdTest, StoredIdWithLineEndingIsAccepted) {
    TempFolder temp;
    DataFolder folder(temp.Path());
    const std::string id = "00112233445566778899aabbccddeeff";
    // The line ending is removed before the check, which accepts exactly 32 characters.
    WriteRaw(temp / DeviceId::FILE_NAME, id + "\r\n");
    EXPECT_EQ(DeviceId::LoadOrCreate(folder).id, id);
}

TEST(DeviceIdTest, CorruptFileIsMovedAsideAndReplaced) {
    TempFolder temp;
    DataFolder folder(temp.Path());
    WriteRaw(temp / DeviceId::FILE_NAME, "not an id");
    engine::LogCapture log;
    auto made = DeviceId::LoadOrCreate(folder);
    ASSERT_TRUE(made.Ok()) << made.error;
    EXPECT_TRUE(DeviceId::IsValid(made.id));
    EXPECT_TRUE(log.Contains((temp / DeviceId::FILE_NAME).string()));

    bool keptOld = false;
    for (const std::string& name : FileNames(temp.Path())) {
        // rfind from position 0 tests the start of the name. The damaged content must survive in
        // the moved file.
        if (name.rfind("device_id.broken-", 0) == 0) keptOld = ReadRaw(temp / name) == "not an id";
    }
    EXPECT_TRUE(keptOld);
    // The new id was stored too, so a second load does not make another.
    EXPECT_EQ(DeviceId::LoadOrCreate(folder).id, made.id);
}

TEST(DeviceIdTest, UnstorableIdIsStillUsableAndTheFailureReported) {
    TempFolder temp;
    WriteRaw(temp / "file", "x");
    engine::LogCapture log;
    auto made = DeviceId::LoadOrCreate(DataFolder(temp.Path() / "file" / "data"));
    EXPECT_FALSE(made.Ok());
    // Ok tells whether the id was stored, not whether there is one: the id is valid for this run
    // but would differ at the next.
    EXPECT_TRUE(DeviceId::IsValid(made.id));
    EXPECT_TRUE(log.Contains("device id not stored"));
}

}  // namespace
