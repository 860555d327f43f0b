// Pictures written and read back: every pixel survives, opaque pictures are
// kept as RGB, and large ones (packed in pieces on several threads) as well.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/PngFile.h"

namespace {

engine::PngImage Noise(int width, int height, bool translucent) {
    engine::PngImage img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<size_t>(width) * height * 4);
    uint32_t state = 12345;
    for (size_t i = 0; i < img.rgba.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // Runs of equal bytes and noise, so both short and long matches occur.
        img.rgba[i] = (i / 64) % 3 == 0 ? static_cast<uint8_t>(i / 256) : static_cast<uint8_t>(state >> 24);
        if (i % 4 == 3) img.rgba[i] = 255;
    }
    if (translucent) img.rgba[img.rgba.size() / 2 + 3] = 7;
    return img;
}

TEST(PngFile, WhatIsWrittenIsReadBackPixelForPixel) {
    char pattern[] = "/tmp/karvelon-png-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder(pattern);
    struct Case {
        const char* name;
        int width;
        int height;
        bool translucent;
        int colourType;  // 2 RGB, 6 RGBA
    };
    const Case cases[] = {
        {"one opaque pixel", 1, 1, false, 2},
        {"a small translucent picture", 3, 2, true, 6},
        {"a screenshot-sized opaque picture", 1280, 720, false, 2},
        {"a large picture with one translucent pixel", 700, 300, true, 6},
        {"rows that do not split evenly", 33, 257, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::PngImage img = Noise(c.width, c.height, c.translucent);
        const std::string file = (folder / "shot.png").string();
        std::string error;
        ASSERT_TRUE(engine::WritePng(file, img, error)) << error;
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(bytes[25])), c.colourType);
        engine::PngImage back;
        ASSERT_TRUE(engine::ReadPng(file, back, error)) << error;
        EXPECT_EQ(back.width, img.width);
        EXPECT_EQ(back.height, img.height);
        EXPECT_TRUE(back.rgba == img.rgba);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
