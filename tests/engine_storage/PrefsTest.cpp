/*
 * Checks a typed key-value store by changing it through one Prefs object and reading it back
 * through another opened on the same folder, which proves that the values reached the disk. The
 * fixture gives each test its own temporary folder, and some tests plant or inspect the file's raw
 * bytes to pin down its format and its handling of damage. The failure tests look at three things
 * together: the returned result, the captured log and what the store still answers afterwards. A
 * LogCapture has to exist before the call whose messages it should catch.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StorageTestSupport.h"
#include "engine/core/Log.h"

namespace {

using engine::DataFolder;
using engine::Prefs;
using storage_test::FileNames;
using storage_test::ReadRaw;
using storage_test::TempFolder;
using storage_test::WriteRaw;
namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    // Must stay declared before folder_, whose initializer reads temp_.Path(). Members are
    // destroyed in reverse order, so the folder on disk goes last.
    TempFolder temp_;
    // Points at a subfolder that does not exist yet, so a test can see whether opening the store
    // creates it.
    DataFolder folder_{temp_.Path() / "data"};

    fs::path PrefsFile() const { return folder_.Root() / Prefs::FILE_NAME; }
    // The data folder must exist before this is called, because FileNames iterates it and
    // directory_iterator throws on a missing path.
    std::vector<std::string> BrokenCopies() const {
        std::vector<std::string> copies;
        for (const std::string& name : FileNames(folder_.Root())) {
            // rfind with start position 0 can match only at the beginning of the name, so this is
            // a prefix test.
            if (name.rfind("prefs.json.broken-", 0) == 0) copies.push_back(name);
        }
        return copies;
    }
};

TEST_F(PrefsTest, ValuesSurviveARestartWithoutASaveCall) {
    {
        // The inner scope destroys this store before the next one opens. Nothing calls a save
        // method, so the values must be written by the setters or at the latest by the destructor.
        Prefs prefs(folder_);
        EXPECT_TRUE(fs::is_directory(folder_.Root())) << "opening creates the data folder";
        ASSERT_TRUE(prefs.SetString("conqueredDatasDescription", R"({"list":[]})").Ok());
        ASSERT_TRUE(prefs.SetInt("TrackStatusChanged", 1).Ok());
        ASSERT_TRUE(prefs.SetFloat("volume", 0.1f).Ok());
        ASSERT_TRUE(prefs.SetString("name", "Çağrı ☂").Ok());
        ASSERT_TRUE(prefs.SetInt("low", std::numeric_limits<int>::min()).Ok());
    }
    Prefs reopened(folder_);
    EXPECT_EQ(reopened.GetString("conqueredDatasDescription"), R"({"list":[]})");
    EXPECT_EQ(reopened.GetInt("TrackStatusChanged"), 1);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reopened.GetString("name"), "Çağrı ☂");
    EXPECT_EQ(reopened.GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(reopened.Keys().size(), 5u);
}

TEST_F(PrefsTest, FloatsReadBackExactlyAndStayFloats) {
    // Edge values for the text round trip: 1.0f could be mistaken for an int, 1/3 needs nine
    // digits, and the last three sit at the limits of the range. 16777217 is 2^24 + 1, which a
    // float cannot hold, so the literal is already rounded to 16777216 here.
    const float values[] = {0.1f,
                            1.0f,
                            -0.0f,
                            1.0f / 3.0f,
                            16777217.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min()};
    {
        Prefs prefs(folder_);
        for (size_t i = 0; i < std::size(values); ++i) {
            ASSERT_TRUE(prefs.SetFloat("f" + std::to_string(i), values[i]).Ok());
        }
    }
    Prefs reopened(folder_);
    for (size_t i = 0; i < std::size(values); ++i) {
        std::string key = "f" + std::to_string(i);
        // The default 42 is not among the values, so a lost key cannot pass as a correct answer.
        float back = reopened.GetFloat(key, 42.0f);
        EXPECT_EQ(back, values[i]) << key;
        // -0.0f == 0.0f is true, so the comparison above would miss a lost minus sign.
        EXPECT_EQ(std::signbit(back), std::signbit(values[i])) << key;
        // A whole float like 1.0 must not turn into an int on the way.
        EXPECT_EQ(reopened.GetInt(key, -7), -7) << key;
    }
    // Written short, not as the double nearest the float.
    EXPECT_NE(ReadRaw(PrefsFile()).find("0.1,"), std::string::npos) << ReadRaw(PrefsFile());
}

TEST_F(PrefsTest, GettersAnswerOnlyForTheirOwnType) {
    Prefs prefs(folder_);
    prefs.SetInt("int", 5);
    prefs.SetFloat("float", 2.5f);
    prefs.SetString("string", "7");
    // Each row reads one key through the three getters. Nothing is converted: the int 5 is not
    // widened to 5.0, and the text "7" is not parsed as a number.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults are -1, -1.5 and "none".
    const Case cases[] = {
        {"int", 5, -1.5f, "none"},
        {"float", -1, 2.5f, "none"},
        {"string", -1, -1.5f, "7"},
        {"missing", -1, -1.5f, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(prefs.GetFloat(c.key, -1.5f), c.asFloat) << c.key;
        EXPECT_EQ(prefs.GetString(c.key, "none"), c.asString) << c.key;
    }
    // Setting another type replaces the value and its type.
    prefs.SetString("int", "now text");
    EXPECT_EQ(prefs.GetInt("int", -1), -1);
    EXPECT_EQ(prefs.GetString("int"), "now text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheDisk) {
    {
        Prefs prefs(folder_);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        ASSERT_TRUE(prefs.DeleteKey("b").Ok());
        EXPECT_FALSE(prefs.HasKey("b"));
        // Deleting an absent key counts as success, so callers need no HasKey check first.
        EXPECT_TRUE(prefs.DeleteKey("never there").Ok());
    }
    {
        // The second store proves that the single deletion was written and then clears everything;
        // the third proves that the clearing was written too.
        Prefs prefs(folder_);
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.HasKey("c"));
        ASSERT_TRUE(prefs.DeleteAll().Ok());
        EXPECT_TRUE(prefs.Keys().empty());
    }
    Prefs prefs(folder_);
    EXPECT_TRUE(prefs.Keys().empty());
    EXPECT_EQ(prefs.GetInt("a", -1), -1);
}

TEST_F(PrefsTest, UnusableFileIsMovedAsideLoggedAndTheStoreStartsEmpty) {
    // Four ways to be unusable: a truncated object, two valid JSON documents whose top level is
    // not an object, and an object holding the byte 0xff, which never occurs in UTF-8.
    const std::string contents[] = {"{\"a\": 1,", "[1, 2]", "\"text\"", std::string("{\"a\":\"\xff\"}")};
    for (const std::string& content : contents) {
        // The folder has to exist before BrokenCopies lists it and WriteRaw creates a file in it.
        // Copies from the previous round are removed so that the count below can be exactly one.
        ASSERT_TRUE(folder_.Ensure().Ok());
        for (const std::string& old : BrokenCopies())
            fs::remove(folder_.Root() / old);
        WriteRaw(PrefsFile(), content);

        // Loading happens in the Prefs constructor, so the capture has to be declared first.
        engine::LogCapture log;
        Prefs prefs(folder_);
        EXPECT_TRUE(prefs.Keys().empty()) << content;
        auto copies = BrokenCopies();
        ASSERT_EQ(copies.size(), 1u) << content;
        EXPECT_EQ(ReadRaw(folder_.Root() / copies[0]), content) << "the player's bytes are kept";
        EXPECT_TRUE(log.Contains(PrefsFile().string())) << content;
        // The parse error itself, not just "something went wrong".
        bool explained = log.Contains("parse error") || log.Contains("not an object");
        EXPECT_TRUE(explained) << content;
        EXPECT_FALSE(fs::exists(PrefsFile()));

        // The store works again at once.
        ASSERT_TRUE(prefs.SetInt("after", 9).Ok());
        // A second store on the same folder reads the file, while asking prefs itself would show
        // only its memory.
        EXPECT_EQ(Prefs(folder_).GetInt("after"), 9);
        fs::remove(PrefsFile());
    }
}

TEST_F(PrefsTest, UnknownValueKindsAreKeptButAnswerWithDefaults) {
    ASSERT_TRUE(folder_.Ensure().Ok());
    // 5000000000 is above the int limit of 2147483647, and 1e300 is far above the largest float,
    // about 3.4e38. Both are valid JSON, so the file loads and just these reads fall back to their
    // defaults.
    WriteRaw(PrefsFile(), R"({"flag": true, "list": [1], "big": 5000000000, "huge": 1e300, "n": 3})");
    Prefs prefs(folder_);
    EXPECT_TRUE(prefs.HasKey("flag"));
    EXPECT_EQ(prefs.GetInt("flag", -1), -1);
    EXPECT_EQ(prefs.GetString("list", "d"), "d");
    EXPECT_EQ(prefs.GetInt("big", -1), -1) << "does not fit an int";
    EXPECT_EQ(prefs.GetFloat("huge", -1.0f), -1.0f) << "does not fit a float";
    EXPECT_EQ(prefs.GetInt("n"), 3);
    // Another change keeps what the store does not understand.
    prefs.SetInt("n", 4);
    // Saving rewrites the file from what was loaded, so an entry dropped at load time would be
    // lost with the first unrelated change. The search text also fixes one space after the colon.
    EXPECT_NE(ReadRaw(PrefsFile()).find("\"flag\": true"), std::string::npos);
}

TEST_F(PrefsTest, ValuesThatCannotBeJsonAreRefusedAndTheStoreStaysWritable) {
    Prefs prefs(folder_);
    ASSERT_TRUE(prefs.SetString("name", "ok").Ok());
    engine::LogCapture log;
    // The bytes 0xff and 0xfe cannot appear in UTF-8, and JSON has no notation for NaN or
    // infinity. Each refusal logs one line, hence the count of four, and leaves an earlier value
    // under the same key alone.
    EXPECT_FALSE(prefs.SetString("name", std::string("bad\xff")).Ok());
    EXPECT_FALSE(prefs.SetString(std::string("key\xfe"), "x").Ok());
    EXPECT_FALSE(prefs.SetFloat("f", std::numeric_limits<float>::quiet_NaN()).Ok());
    EXPECT_FALSE(prefs.SetFloat("f", std::numeric_limits<float>::infinity()).Ok());
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(prefs.GetString("name"), "ok");
    EXPECT_FALSE(prefs.HasKey("f"));

    // This save would fail if a refused value had stayed in memory, because the whole store is
    // written together.
    ASSERT_TRUE(prefs.SetInt("later", 1).Ok());
    Prefs reopened(folder_);
    EXPECT_EQ(reopened.GetString("name"), "ok");
    EXPECT_EQ(reopened.GetInt("later"), 1);
}

TEST_F(PrefsTest, FailedWriteIsLoggedReturnedAndRetried) {
    Prefs prefs(folder_);
    ASSERT_TRUE(prefs.SetInt("kept", 1).Ok());
    // A folder where the file should be: the rename over it fails.
    fs::remove(PrefsFile());
    fs::create_directory(PrefsFile());

    engine::LogCapture log;
    // The change is made in memory first and then written, so a failed result means "not on disk",
    // not "not set".
    auto failed = prefs.SetInt("kept", 2);
    EXPECT_FALSE(failed.Ok());
    EXPECT_TRUE(log.Contains(PrefsFile().string()));
    EXPECT_EQ(prefs.GetInt("kept"), 2) << "the value stays in memory";

    // Once the disk is fine again, setting the same value still writes it.
    fs::remove(PrefsFile());
    // The value already equals 2 in memory. A shortcut that skips unchanged values must therefore
    // remember that the last write failed, or the file would never catch up.
    ASSERT_TRUE(prefs.SetInt("kept", 2).Ok());
    EXPECT_EQ(Prefs(folder_).GetInt("kept"), 2);
}

TEST_F(PrefsTest, StoreInAnUncreatableFolderWorksInMemoryAndReportsWrites) {
    // A regular file stands where a parent folder is needed, so the data folder cannot be created
    // beneath it.
    WriteRaw(temp_ / "file", "x");
    DataFolder broken(temp_.Path() / "file" / "data");
    engine::LogCapture log;
    Prefs prefs(broken);
    EXPECT_TRUE(log.Contains("file/data"));
    // Opening reports the problem through the log and still yields a usable object; each later
    // write then returns its own failure.
    EXPECT_FALSE(prefs.SetInt("a", 1).Ok());
    EXPECT_EQ(prefs.GetInt("a"), 1);
}

}  // namespace
