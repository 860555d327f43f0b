/*
 * Checks how the tag filters are read from and written to JSON, working on real files in a
 * temporary folder that each test gets for itself. A file is accepted only if its switches and its
 * separate tag list agree; otherwise loading logs one line and falls back to the defaults. Log
 * capture runs next to the load in most tests, so a silent fallback fails as surely as a wrong
 * result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "foundation/FiltersData.h"

namespace {

using Vossil::Filter;
using Vossil::FiltersData;

class FiltersDataTest : public ::testing::Test {
protected:
    // The folder carries the running test's name, so tests of this fixture do not touch each
    // other's files. It is removed first because a run that was cut off never reached TearDown.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(::testing::TempDir()) / "karvelon_filters" / info->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Puts the exact bytes into the test's folder and returns the full path, ready for LoadFile.
    std::string Write(std::string_view name, std::string_view content) {
        std::string path = (folder / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anyone opens the path. Binary mode keeps line ends from being translated.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(FiltersDataTest, DefaultsAreTheGameTagsSwitchedOff) {
    FiltersData data = FiltersData::Defaults();
    // The order counts, because the vectors are compared element by element.
    const std::vector<std::string> tags{"Action", "Decide", "AI", "Movement", "Hero", "Grenade"};
    EXPECT_EQ(data.filterTags, tags);
    ASSERT_EQ(data.filters.size(), tags.size());
    for (const Filter& filter : data.filters)
        EXPECT_FALSE(filter.IS_ENABLE) << filter.TAG;
    EXPECT_TRUE(data.IsInStep());
}

TEST_F(FiltersDataTest, ShippedAssetLoadsCleanly) {
    engine::LogCapture capture;
    FiltersData data = FiltersData::LoadFile(FiltersData::DefaultPath());
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
    // Ties the asset to the defaults in code: changing one means changing the other.
    EXPECT_EQ(data, FiltersData::Defaults());
}

TEST_F(FiltersDataTest, ReadsAWellFormedFile) {
    std::string path = Write("ok.json", R"({"filters": [{"TAG": "AI", "IS_ENABLE": true},
                                                       {"TAG": "Hero", "IS_ENABLE": false}],
                                            "filterTags": ["AI", "Hero"]})");
    engine::LogCapture capture;
    FiltersData data = FiltersData::LoadFile(path);
    EXPECT_TRUE(capture.Lines().empty());
    ASSERT_EQ(data.filters.size(), 2u);
    EXPECT_EQ(data.filters[0], (Filter{"AI", true}));
    EXPECT_EQ(data.filters[1], (Filter{"Hero", false}));
}

TEST_F(FiltersDataTest, MissingFileIsReportedAndGivesDefaults) {
    std::string path = (folder / "nowhere.json").string();
    engine::LogCapture capture;
    FiltersData data = FiltersData::LoadFile(path);
    EXPECT_EQ(data, FiltersData::Defaults());
    // Exactly one line, so the problem is neither swallowed nor reported twice.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(path));
    EXPECT_TRUE(capture.Contains("missing"));
}

struct MalformedCase {
    std::string_view label;
    std::string_view content;
};

TEST_F(FiltersDataTest, MalformedFileIsReportedWithItsPathAndGivesDefaults) {
    // The first three rows are not complete JSON. The others parse but have the wrong shape: a
    // missing key, text where a boolean belongs, or lists that disagree. The last row has one
    // entry on each side, so comparing lengths would pass it; only comparing the tags finds AI
    // against Hero.
    const MalformedCase cases[] = {
        {"empty", ""},
        {"not json", "filters: AI"},
        {"cut short", R"({"filters": [{"TAG": "AI", )"},
        {"array at top", R"([{"TAG": "AI", "IS_ENABLE": true}])"},
        {"no filters", R"({"filterTags": ["AI"]})"},
        {"no tag list", R"({"filters": [{"TAG": "AI", "IS_ENABLE": true}]})"},
        {"no switch", R"({"filters": [{"TAG": "AI"}], "filterTags": ["AI"]})"},
        {"switch as text", R"({"filters": [{"TAG": "AI", "IS_ENABLE": "yes"}], "filterTags": ["AI"]})"},
        {"lists of different length", R"({"filters": [{"TAG": "AI", "IS_ENABLE": true}], "filterTags": []})"},
        {"lists naming other tags",
         R"({"filters": [{"TAG": "AI", "IS_ENABLE": true}], "filterTags": ["Hero"]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label));
        // The same file is overwritten in every round, as opening the stream for writing truncates
        // it.
        std::string path = Write("bad.json", c.content);
        // Created anew for each case, so the single line expected below belongs to this load
        // alone.
        engine::LogCapture capture;
        FiltersData data = FiltersData::LoadFile(path);
        EXPECT_EQ(data, FiltersData::Defaults());
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::WARNING);
        EXPECT_TRUE(capture.Contains(path)) << capture.Lines()[0].text;
        EXPECT_TRUE(capture.Contains("malformed")) << capture.Lines()[0].text;
    }
}

TEST_F(FiltersDataTest, SavedFiltersLoadBackUnchanged) {
    FiltersData data = FiltersData::Defaults();
    // Index 2 is AI in the default order, so the saved data differs from the defaults and a
    // fallback could not pass as a successful load.
    data.filters[2].IS_ENABLE = true;
    // The quotes in the tag need escaping in JSON. The tag goes into both lists, because a file
    // whose lists disagree is refused on loading.
    data.filters.push_back(Filter{"Bonus \"drop\"", true});
    data.filterTags.push_back("Bonus \"drop\"");
    std::string path = (folder / "saved.json").string();

    ASSERT_TRUE(data.SaveFile(path));
    // No temporary sibling may stay behind after a successful save.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    engine::LogCapture capture;
    EXPECT_EQ(FiltersData::LoadFile(path), data);
    EXPECT_TRUE(capture.Lines().empty());

    // Saving again replaces the file whole.
    ASSERT_TRUE(FiltersData::Defaults().SaveFile(path));
    EXPECT_EQ(FiltersData::LoadFile(path), FiltersData::Defaults());
}

TEST_F(FiltersDataTest, SaveIntoMissingFolderFailsWithALogLine) {
    // Three levels are missing. Saving must not create them but return false and log an error
    // naming the folder.
    std::string path = (folder / "no" / "such" / "folder" / "filters.json").string();
    engine::LogCapture capture;
    EXPECT_FALSE(FiltersData::Defaults().SaveFile(path));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::ERROR);
    EXPECT_TRUE(capture.Contains((folder / "no" / "such" / "folder").string()));
}

}  // namespace
