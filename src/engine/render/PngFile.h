#pragma once
// Writing and reading 8-bit PNG files (screenshots, and tests that look at
// them). A picture without transparency is written as RGB, any other as RGBA;
// reading handles what WritePng writes and other plain 8-bit RGB/RGBA
// non-interlaced files, always giving RGBA.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PngImage {
    int width = 0;
    int height = 0;
    // RGBA, top row first.
    std::vector<uint8_t> rgba;
};

// False with the reason when the file cannot be written (the old file, if any, is kept).
bool WritePng(const std::string& path, const PngImage& image, std::string& error);
bool ReadPng(const std::string& path, PngImage& image, std::string& error);

}  // namespace engine
