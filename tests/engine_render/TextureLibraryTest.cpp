/*
 * Checks when the texture library makes its images and what the interface frames look like. A
 * generated texture is registered as a function, known at once but run at the first Find, and it
 * can be replaced later by a ready image. The version number tells a user of the texture whether
 * it was replaced. The frame test reads single pixels, since rounded corners and rims show only
 * there.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureLibrary.h"

using engine::TextureImage;
using engine::TextureLibrary;

namespace {

uint8_t Alpha(const TextureImage& img, int x, int y) {
    // Rows of four bytes a pixel with alpha last: pixel (1, 0) has its alpha at byte 7.
    return img.rgba[static_cast<size_t>((y * img.width + x) * 4 + 3)];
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
