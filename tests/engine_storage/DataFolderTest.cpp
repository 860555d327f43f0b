/*
 * Checks where the data folder lies, when it is created and which file names it accepts. Resolve
 * picks a path from an explicit argument, then the environment, then the home folder, and touches
 * nothing on disk. A DataFolder fixes that path when it is constructed and creates the folder at
 * the first Ensure or PathOf. The tests change environment variables and the working directory,
 * which belong to the whole process, so each change has to be undone.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include "StorageTestSupport.h"

namespace {

using engine::DataFolder;
using storage_test::ScopedEnv;
using storage_test::TempFolder;
namespace fs = std::filesystem;

// std::nullopt means that a source is not set at all, while an empty string means set but empty.
// Both must lead to the same choice, so the cases keep them apart.
struct ResolveCase {
    const char* name;
    std::optional<std::string> explicitPath;  // relative to the temp folder
    std::optional<std::string> envDir;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;  // relative to the temp folder
};

class DataFolderResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(DataFolderResolveTest, PicksTheFolderByPrecedence) {
    TempFolder temp;
    const ResolveCase& c = GetParam();
    // Turns a table entry into an absolute path in this test's folder, which is not known when the
    // table is built.
    auto inTemp = [&](const std::optional<std::string>& value) -> std::optional<std::string> {
        // Empty values stay empty: they must count as unset.
        if (!value || value->empty()) return value;
        return (temp.Path() / *value).string();
    };
    // All three variables are set or cleared in every case, so the real environment of the machine
    // cannot decide the result.
    ScopedEnv envDir(DataFolder::ENV_VARIABLE, inTemp(c.envDir));
    // The relative XDG case is passed as written.
    bool relativeXdg = c.xdg && c.xdg->rfind("relative", 0) == 0;
    // Placing the value in the temp folder would make it absolute, and the case would no longer
    // test a relative one.
    ScopedEnv xdg("XDG_DATA_HOME", relativeXdg ? c.xdg : inTemp(c.xdg));
    ScopedEnv home("HOME", inTemp(c.home));

    fs::path explicitPath = c.explicitPath ? fs::path(*inTemp(c.explicitPath)) : fs::path();
    // Paths are compared element by element, and "cli/" has an empty last element that "cli"
    // lacks. A separator left at the end would therefore fail here.
    EXPECT_EQ(DataFolder::Resolve(explicitPath), temp.Path() / c.expected) << c.name;
    EXPECT_FALSE(fs::exists(temp.Path() / c.expected)) << "resolving must not create anything";
}

// The first four rows each take away the strongest source that is left and expect the next one to
// win. The others cover empty, relative and untidy values.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderResolveTest,
    ::testing::Values(
        ResolveCase{"explicit wins", "cli", "env", "xdg", "home", "cli"},
        ResolveCase{"variable over xdg", std::nullopt, "env", "xdg", "home", "env"},
        ResolveCase{"xdg over home", std::nullopt, std::nullopt, "xdg", "home", "xdg/karvelon"},
        ResolveCase{"home fallback", std::nullopt, std::nullopt, std::nullopt, "home",
                    "home/.local/share/karvelon"},
        ResolveCase{"empty variables are unset", std::nullopt, "", "", "home", "home/.local/share/karvelon"},
        ResolveCase{"relative xdg is ignored", std::nullopt, std::nullopt, "relative/data", "home",
                    "home/.local/share/karvelon"},
        ResolveCase{"trailing separator dropped", "cli/", std::nullopt, std::nullopt, "home", "cli"},
        ResolveCase{"dot segments dropped", "a/./b/../cli", std::nullopt, std::nullopt, "home", "a/cli"}),
    [](const auto& info) {
        // The test framework allows only letters, digits and underscores here, so "explicit wins"
        // becomes "explicit_wins". Names must still differ after that change.
        std::string name = info.param.name;
        for (char& ch : name) {
            // A negative char is not a valid argument for isalnum, hence the cast.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(DataFolderTest, WithoutHomeTheAccountsHomeIsUsed) {
    ScopedEnv envDir(DataFolder::ENV_VARIABLE, std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    // Resolving only: nothing is created in the real home folder.
    fs::path root = DataFolder::Resolve({});
    ASSERT_FALSE(root.empty());
    EXPECT_TRUE(root.is_absolute());
    // The account's home differs between machines, so only the fixed end of the path is compared.
    EXPECT_EQ(root.filename(), "karvelon");
    EXPECT_EQ(root.parent_path().filename(), "share");
}

TEST(DataFolderTest, RelativeExplicitPathIsFixedAtResolution) {
    TempFolder temp;
    fs::path before = fs::current_path();
    fs::current_path(temp.Path());
    DataFolder folder("player-data");
    // Going back before Root is read shows that the path was made absolute in the constructor. A
    // path resolved later would land in the old directory.
    fs::current_path(before);
    EXPECT_EQ(folder.Root(), temp.Path() / "player-data");
}

TEST(DataFolderTest, CreatedOnFirstUseWithParents) {
    TempFolder temp;
    DataFolder folder(temp.Path() / "deep" / "er" / "data");
    EXPECT_FALSE(fs::exists(folder.Root()));

    // Asking for a path is what creates the folder and its missing parents. The leading slash is
    // dropped, not read as the root of the disk.
    auto path = folder.PathOf("/dflt");
    ASSERT_TRUE(path.Ok()) << path.error;
    EXPECT_TRUE(fs::is_directory(folder.Root()));
    EXPECT_EQ(path.path, folder.Root() / "dflt");
    EXPECT_TRUE(folder.Ensure().Ok()) << "a second use finds it";
}

TEST(DataFolderTest, FolderThatCannotBeCreatedIsAnError) {
    TempFolder temp;
    storage_test::WriteRaw(temp / "file", "x");
    // A plain file stands where a parent folder is needed, so creation has to fail.
    DataFolder folder(temp.Path() / "file" / "data");

    auto ensured = folder.Ensure();
    EXPECT_FALSE(ensured.Ok());
    EXPECT_NE(ensured.error.find((temp.Path() / "file" / "data").string()), std::string::npos)
        << ensured.error;

    auto path = folder.PathOf("dflt");
    EXPECT_FALSE(path.Ok());
    // On failure the path is empty, so a caller that skips the check does not get one that looks
    // usable.
    EXPECT_TRUE(path.path.empty());
}

TEST(DataFolderTest, PathOfKeepsNamesInsideTheFolder) {
    TempFolder temp;
    DataFolder folder(temp.Path() / "data");
    struct Case {
        std::string name;
        std::string file;  // empty when refused
    };
    // One leading slash is dropped and the rest must be a plain name. "//dflt" still has a slash
    // after that and is refused. Dots count only when they are the whole name, so "a..b" and
    // "..hidden" pass. The length 5 keeps the zero byte in the last entry.
    const Case cases[] = {
        {"/dflt", "dflt"},
        {"dflt", "dflt"},
        {"prefs.json", "prefs.json"},
        {"a..b", "a..b"},
        {"..hidden", "..hidden"},
        {"", ""},
        {"/", ""},
        {".", ""},
        {"..", ""},
        {"/..", ""},
        {"/.", ""},
        {"//dflt", ""},
        {"/etc/passwd", ""},
        {"../dflt", ""},
        {"sub/dflt", ""},
        {"dflt/", ""},
        {"a\\b", ""},
        {std::string("df\0lt", 5), ""},
    };
    for (const Case& c : cases) {
        auto path = folder.PathOf(c.name);
        // IsValidName and PathOf must agree on each name, or a caller that checks first could
        // still be refused.
        EXPECT_EQ(DataFolder::IsValidName(c.name), !c.file.empty()) << c.name;
        if (c.file.empty()) {
            EXPECT_FALSE(path.Ok()) << "accepted '" << c.name << "' as " << path.path;
            EXPECT_TRUE(path.path.empty());
        } else {
            ASSERT_TRUE(path.Ok()) << c.name << ": " << path.error;
            EXPECT_EQ(path.path, folder.Root() / c.file);
            // The file must lie directly in the folder, neither above it nor in a subfolder.
            EXPECT_EQ(path.path.parent_path(), folder.Root());
        }
    }
}

}  // namespace
