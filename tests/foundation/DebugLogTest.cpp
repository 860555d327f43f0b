/*
 * Checks that a debug line reaches the engine log only under a known tag whose filter is on, and
 * that the filter editor keeps its data consistent. FiltersData holds two parallel lists: the log
 * finds a tag's index in filterTags and reads the switch at the same index in filters, so an edit
 * has to change both. LogCapture collects what was written during a test. The last test joins the
 * two halves by feeding edited filters to a log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/DebugFilter.h"
#include "foundation/DebugLog.h"
#include "foundation/FiltersData.h"

namespace {

using Vossil::DebugFilter;
using Vossil::DebugLog;
using Vossil::Filter;
using Vossil::FiltersData;

// "Decide" on, everything else of the defaults off.
FiltersData DecideOnly() {
    // Relies on the default order, in which "Decide" stands at index 1 right after "Action".
    FiltersData data = FiltersData::Defaults();
    data.filters[1].IS_ENABLE = true;
    return data;
}

// `filterIndex` is the position where the tag was found, or -1 for an unknown one.
struct LogCase {
    std::string tag;
    bool writes;
    int filterIndex;
};

TEST(DebugLogTest, WritesOnlyForAKnownEnabledTag) {
    // A known tag that is off still yields its index: "Action" gives 0 and writes nothing.
    // Matching is exact, so another letter case or a trailing blank makes a tag unknown.
    const LogCase cases[] = {
        {"Decide", true, 1},    {"Action", false, 0}, {"Grenade", false, 5}, {"decide", false, -1},
        {"Decide ", false, -1}, {"Bonus", false, -1}, {"", false, -1},
    };
    // One log serves all the cases, so an index left from an earlier call would show: after
    // "Grenade" sets 5, "decide" must set it back to -1.
    DebugLog log(DecideOnly());
    for (const auto& c : cases) {
        SCOPED_TRACE("tag \"" + c.tag + "\"");
        engine::LogCapture capture;
        log.Log(c.tag, "enemy 3 decided MOVE");
        EXPECT_EQ(log.filterIndex, c.filterIndex);
        if (c.writes) {
            ASSERT_EQ(capture.Lines().size(), 1u);
            EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::INFO);
            EXPECT_EQ(capture.Lines()[0].text, "enemy 3 decided MOVE");
        } else {
            EXPECT_TRUE(capture.Lines().empty());
        }
    }
}

TEST(DebugLogTest, DefaultFiltersKeepTheBattleQuiet) {
    DebugLog log;
    engine::LogCapture capture;
    // The tags come from the log's own list, so they are all known and the silence must come from
    // their switches.
    for (const std::string& tag : log.filtersData.filterTags)
        log.Log(tag, "line under " + tag);
    EXPECT_TRUE(capture.Lines().empty());
}

// Tags are looked up in filterTags; a filter list that ran short must not be read past its end.
TEST(DebugLogTest, TagWithoutItsFilterWritesNothing) {
    FiltersData data;
    // Gives the tag list an entry with no filter to match, so "AI" is found at index 0 but has no
    // switch to read.
    data.filterTags = {"AI"};
    DebugLog log(data);
    engine::LogCapture capture;
    log.Log("AI", "x");
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(log.IsEnabled("AI"));
}

class DebugFilterTest : public ::testing::Test {
protected:
    void ExpectInStep() const {
        // Stops the helper before the loop could index past the shorter list. ASSERT leaves only
        // this function, so the calling test goes on.
        ASSERT_EQ(data.filters.size(), data.filterTags.size());
        for (std::size_t i = 0; i < data.filters.size(); ++i) {
            EXPECT_EQ(data.filters[i].TAG, data.filterTags[i]) << "filter " << i;
        }
    }

    FiltersData data = FiltersData::Defaults();
    // Edits made here show up in `data`, which is declared first because members are initialised
    // in that order.
    DebugFilter editor{data};
};

TEST_F(DebugFilterTest, RenameChangesBothListsAndNotTheSwitch) {
    // Switched on before the rename, so a rename that reset the switch would be noticed.
    editor.ChangeFilter(2, true);
    // A string literal must rename, not switch (it would convert to bool).
    editor.ChangeFilter(2, "Enemy AI");
    EXPECT_EQ(data.filters[2], (Filter{"Enemy AI", true}));
    EXPECT_EQ(data.filterTags[2], "Enemy AI");
    editor.ChangeFilter(3, std::string("Walk"));
    EXPECT_EQ(data.filters[3], (Filter{"Walk", false}));
    ExpectInStep();
}

TEST_F(DebugFilterTest, SwitchChangesOnlyThatFilter) {
    editor.ChangeFilter(4, true);
    for (std::size_t i = 0; i < data.filters.size(); ++i) {
        EXPECT_EQ(data.filters[i].IS_ENABLE, i == 4) << i;
    }
    editor.ChangeFilter(4, false);
    // Comparing the whole data with the defaults shows that switching on and off again leaves no
    // trace.
    EXPECT_EQ(data, FiltersData::Defaults());
}

TEST_F(DebugFilterTest, RemoveAndAddKeepTheListsInStep) {
    editor.RemoveItem(0);
    EXPECT_EQ(data.filterTags, (std::vector<std::string>{"Decide", "AI", "Movement", "Hero", "Grenade"}));
    ExpectInStep();
    // The first removal moved the later entries down by one, so index 4 is now "Grenade", the
    // last.
    editor.RemoveItem(4);
    EXPECT_EQ(data.filterTags.back(), "Hero");
    ExpectInStep();

    editor.AddItem();
    ASSERT_EQ(data.filters.size(), 5u);
    EXPECT_EQ(data.filters.back(), (Filter{"", false}));
    EXPECT_EQ(data.filterTags.back(), "");
    ExpectInStep();

    // The new item is fifth, so its index is 4. It starts nameless and off, and needs both calls
    // before it can write.
    editor.ChangeFilter(4, "Bonus");
    editor.ChangeFilter(4, true);
    ExpectInStep();

    // The edited filters drive the log: the new tag writes, the removed one is unknown.
    DebugLog log(data);
    engine::LogCapture capture;
    log.Log("Bonus", "bonus dropped");
    log.Log("Action", "gone");
    // Holds the result of the latest call, the one for the removed "Action".
    EXPECT_EQ(log.filterIndex, -1);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "bonus dropped");
}

}  // namespace
