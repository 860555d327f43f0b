#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/TextureLibrary.h"
#include "engine/storage/AtomicFile.h"

using engine::TextureImage;
using engine::TextureLibrary;

namespace {

uint8_t Alpha(const TextureImage& img, int x, int y) {
    // Rows of four bytes a pixel with alpha last: pixel (1, 0) has its alpha at byte 7.
    return img.rgba[static_cast<size_t>((y * img.width + x) * 4 + 3)];
}

// A fresh folder under the temporary one, removed with the fixture.
class TextureCache : public ::testing::Test {
protected:
    TextureCache() {
        std::string pattern = (std::filesystem::temp_directory_path() / "karvelon-texture-cache-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = std::filesystem::path(pattern) / "textures";
    }
    ~TextureCache() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_.parent_path(), ec);
    }

    // A library with one kept picture whose generator counts its calls.
    TextureLibrary& Library(int& made, const std::string& key = "stripes 4 v1", int width = 4, int height = 2) {
        library_ = std::make_unique<TextureLibrary>();
        library_->SetCacheFolder(folder_);
        library_->RegisterGenerated("stripes", [&made, width, height] {
            ++made;
            TextureImage img = TextureImage::Solid(width, height, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
            img.rgba[5] = 200;
            img.sliceBorder = 1;
            return img;
        }, key);
        return *library_;
    }

    std::filesystem::path folder_;
    std::unique_ptr<TextureLibrary> library_;
};

TEST_F(TextureCache, AKeptPictureIsReadBackInsteadOfMadeAndEqualsTheMadeOne) {
    ASSERT_FALSE(folder_.empty());
    struct Case {
        const char* key;
        int width;
        int height;
    };
    // The battle's grounds are 512 x 512: larger than any file the player keeps.
    const Case cases[] = {{"stripes 4 v1", 4, 2}, {"ground 512 v1", 512, 512}, {"tall 64x1024 v1", 64, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int made = 0;
        const TextureImage first = *Library(made, c.key, c.width, c.height).Find("stripes");
        EXPECT_EQ(made, 1);
        const std::filesystem::path kept = library_->CachePath(c.key);
        ASSERT_TRUE(std::filesystem::exists(kept));

        const TextureImage* again = Library(made, c.key, c.width, c.height).Find("stripes");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(made, 1) << "the next start reads it";
        EXPECT_EQ(again->width, first.width);
        EXPECT_EQ(again->height, first.height);
        EXPECT_EQ(again->sliceBorder, first.sliceBorder);
        EXPECT_EQ(again->rgba, first.rgba);

        // Another key (a changed generator) is made anew.
        Library(made, std::string(c.key) + "b", c.width, c.height).Find("stripes");
        EXPECT_EQ(made, 2);
    }
}

TEST_F(TextureCache, ABrokenOrForeignKeptFileIsMadeAgainAndReplaced) {
    ASSERT_FALSE(folder_.empty());
    int made = 0;
    const TextureImage first = *Library(made).Find("stripes");
    const std::filesystem::path kept = library_->CachePath("stripes 4 v1");
    const std::string good = engine::ReadFile(kept).bytes;
    ASSERT_FALSE(good.empty());
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string otherKey = good;
    otherKey.replace(otherKey.find("v1"), 2, "v9");
    std::string wrongSize = good;
    wrongSize[good.find('\n', 20) + 1] = 9;
    const Case cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 3)},
        {"longer", good + "xx"},
        {"another key under the same name", otherKey},
        {"a width that does not fit the pixels", wrongSize},
        {"not ours at all", "PNG..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::WriteFileAtomic(kept, c.bytes).Ok());
        const int before = made;
        const TextureImage* img = Library(made).Find("stripes");
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(made, before + 1) << "made again";
        EXPECT_EQ(img->rgba, first.rgba);
        EXPECT_EQ(engine::ReadFile(kept).bytes, good) << "and kept again";
    }
}

TEST(TextureLibrary, MadeOnFirstLookupOnlyAndReplacedLikeAnyOther) {
    TextureLibrary library;
    int made = 0;
    library.RegisterGenerated("noise", [&made] {
        ++made;
        return TextureImage::Solid(8, 8, engine::Color(0.5f));
    });
    EXPECT_TRUE(library.Has("noise"));
    uint64_t before = library.Version("noise");
    EXPECT_NE(before, 0u) << "known before it is made";
    EXPECT_EQ(made, 0) << "nothing is made until someone looks";
    const TextureImage* img = library.Find("noise");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 8);
    library.Find("noise");
    EXPECT_EQ(made, 1) << "made once";
    EXPECT_EQ(library.Version("noise"), before) << "making it is not a replacement";

    library.Register("noise", TextureImage::Solid(2, 2, engine::Color(1.0f)));
    // A higher version is the sign that a copy made earlier is out of date.
    EXPECT_GT(library.Version("noise"), before);
    EXPECT_EQ(library.Find("noise")->width, 2);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(library.Find("missing"), nullptr);
}

TEST(TextureLibrary, InterfaceFramesAreRoundedAndSlicedAtTheirCorners) {
    TextureLibrary library;
    for (const char* id : {"round_rect", "round_button", "soft_rect"}) {
        const TextureImage* img = library.Find(id);
        ASSERT_NE(img, nullptr) << id;
        EXPECT_GT(img->sliceBorder, 0) << id;
        EXPECT_LT(img->sliceBorder * 2, img->width) << id << ": the middle must stay stretchable";
        // Solid in the middle, see-through in the very corner.
        EXPECT_EQ(Alpha(*img, img->width / 2, img->height / 2), 255) << id;
        EXPECT_LT(Alpha(*img, 0, 0), 40) << id;
    }
    // The button's rim is darker than its face.
    const TextureImage* b = library.Find("round_button");
    // One pixel in from the left edge at half height, where no corner rounding interferes. Both
    // pointers start at the red byte.
    const uint8_t* rim = &b->rgba[static_cast<size_t>((b->height / 2 * b->width + 1) * 4)];
    const uint8_t* face = &b->rgba[static_cast<size_t>((b->height / 4 * b->width + b->width / 2) * 4)];
    EXPECT_LT(rim[0] + 40, face[0]);
}

}  // namespace
