// Where the game reads its assets from: the variable when set, else an installed
// folder beside the program that really holds the assets, else the source tree.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AssetFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetFolder;

class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "karvelon-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "prefix" / "bin");
    }
    void TearDown() override { fs::remove_all(root_); }
    // The folder an install puts the assets in for a program in prefix/bin.
    fs::path Installed() const { return (root_ / "prefix" / "bin" / AssetFolder::InstalledFromProgram()).lexically_normal(); }
    void Fill(const fs::path& folder) const {
        fs::create_directories((folder / AssetFolder::MARKER).parent_path());
        std::ofstream(folder / AssetFolder::MARKER) << "{}";
    }
    fs::path Program() const { return root_ / "prefix" / "bin" / "karvelon"; }
    fs::path root_;
};


TEST_F(AssetFolderTest, TheVariableThenAnInstallThatHoldsTheAssetsThenTheSourceTree) {
    const fs::path source = root_ / "source" / "assets";
    EXPECT_EQ(AssetFolder::InstalledFromProgram(), fs::path("../share/karvelon"));

    // Nothing installed: the source tree.
    EXPECT_EQ(AssetFolder::Find(nullptr, Program(), source), source);
    // A stray empty folder where the install would be is passed over.
    fs::create_directories(Installed());
    EXPECT_EQ(AssetFolder::Find(nullptr, Program(), source), source);
    // A real install beside the program wins over the source tree.
    Fill(Installed());
    EXPECT_EQ(AssetFolder::Find(nullptr, Program(), source), Installed());
    EXPECT_EQ(AssetFolder::Find("", Program(), source), Installed()) << "an empty variable counts as unset";
    // The variable wins over both.
    EXPECT_EQ(AssetFolder::Find("/somewhere/else", Program(), source), fs::path("/somewhere/else"));
    // A program whose path is unknown falls back to the source tree.
    EXPECT_EQ(AssetFolder::Find(nullptr, fs::path(), source), source);
}

TEST_F(AssetFolderTest, TheRunningTestFindsTheAssetsItsEnvironmentNames) {
    const char* env = std::getenv(AssetFolder::ENV_VARIABLE);
    ASSERT_NE(env, nullptr) << "the test runner sets it";
    EXPECT_EQ(AssetFolder::Root(), fs::path(env));
    EXPECT_TRUE(fs::is_regular_file(AssetFolder::Path(AssetFolder::MARKER)));
    EXPECT_FALSE(AssetFolder::ProgramPath().empty());
}

}  // namespace
