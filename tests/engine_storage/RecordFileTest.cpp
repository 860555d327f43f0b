/*
 * Checks reading and writing of JSON files at two levels: ReadJsonFile accepts a document of
 * whatever kind, while ReadRecordFile also demands an object at the top. Outcomes come back as a
 * status with an error text, so the tests compare both and expect the text to name the file. The
 * last test covers the writing side, where a value that cannot be serialized must not cost the
 * file already there.
 */
#include "engine/storage/RecordFile.h"

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace {

using engine::ReadStatus;
using nlohmann::json;
using storage_test::ReadRaw;
using storage_test::TempFolder;
using storage_test::WriteRaw;
namespace fs = std::filesystem;

TEST(RecordFileTest, RecordRoundTripsThroughTheDataFolder) {
    TempFolder temp;
    engine::DataFolder folder(temp.Path() / "data");
    // Mixes the JSON kinds, including a nested null, negative numbers and text beyond ASCII. 4.25
    // has an exact binary form, so comparing the whole record with == is sound.
    const json record = {
        {"VERSION", 1},
        {"GAME_SEASON", "SEASON 2022"},
        {"IS_SOUND_ON", true},
        {"CONQUERED_TIMES", json::array({-1, 1706745599, -1})},
        {"HERO_NAME", "HERO_004217 Ümit"},
        {"SPEED", 4.25},
        {"NESTED", {{"a", nullptr}}},
    };
    // The name is given with a leading slash and still has to resolve to a usable path. No step
    // here creates the folder explicitly, so the calls used must see to that themselves.
    auto path = folder.PathOf("/hrdt");
    ASSERT_TRUE(path.Ok()) << path.error;
    ASSERT_TRUE(engine::WriteJsonFile(path.path, record).Ok());

    auto read = engine::ReadRecordFile(path.path);
    ASSERT_EQ(read.status, ReadStatus::OK) << read.error;
    EXPECT_EQ(read.json, record);
}

TEST(RecordFileTest, MissingUnreadableAndMalformedAreTold) {
    TempFolder temp;
    fs::create_directory(temp / "folder");
    WriteRaw(temp / "truncated", R"({"VERSION": 1, "GAME_SE)");
    WriteRaw(temp / "empty", "");
    WriteRaw(temp / "array", "[1, 2]");
    WriteRaw(temp / "number", "3");
    WriteRaw(temp / "object", R"({"VERSION": 1})");
    struct Case {
        const char* file;
        ReadStatus asJson;
        ReadStatus asRecord;
    };
    // The two columns differ for "array" and "number", which are valid JSON but not records. An
    // empty file counts as malformed rather than missing, and a folder in the file's place as
    // unreadable.
    const Case cases[] = {
        {"nothing", ReadStatus::MISSING, ReadStatus::MISSING},
        {"folder", ReadStatus::UNREADABLE, ReadStatus::UNREADABLE},
        {"truncated", ReadStatus::MALFORMED, ReadStatus::MALFORMED},
        {"empty", ReadStatus::MALFORMED, ReadStatus::MALFORMED},
        {"array", ReadStatus::OK, ReadStatus::MALFORMED},
        {"number", ReadStatus::OK, ReadStatus::MALFORMED},
        {"object", ReadStatus::OK, ReadStatus::OK},
    };
    for (const Case& c : cases) {
        auto asJson = engine::ReadJsonFile(temp / c.file);
        auto asRecord = engine::ReadRecordFile(temp / c.file);
        EXPECT_EQ(asJson.status, c.asJson) << c.file << ": " << asJson.error;
        EXPECT_EQ(asRecord.status, c.asRecord) << c.file << ": " << asRecord.error;
        // A failed read must leave the json null, so a caller cannot pick up a half-parsed value
        // or the array that was rejected.
        if (!asRecord.Ok()) {
            EXPECT_NE(asRecord.error.find(c.file), std::string::npos) << asRecord.error;
            EXPECT_TRUE(asRecord.json.is_null()) << c.file;
        }
    }
}

TEST(RecordFileTest, ValueThatIsNotJsonLeavesTheOldFile) {
    TempFolder temp;
    const fs::path file = temp / "dflt";
    ASSERT_TRUE(engine::WriteJsonFile(file, json{{"VERSION", 1}}).Ok());
    // The old bytes are kept for comparison, since a file that merely still parses could have been
    // rewritten.
    const std::string before = ReadRaw(file);

    // 0xc3 opens a two-byte UTF-8 sequence, but the string ends there, so serializing fails. That
    // must happen before the old file is touched.
    auto written = engine::WriteJsonFile(file, json{{"HERO_NAME", std::string("bad\xc3")}});
    EXPECT_FALSE(written.Ok());
    EXPECT_NE(written.error.find(file.string()), std::string::npos) << written.error;
    EXPECT_EQ(ReadRaw(file), before);
}

}  // namespace
