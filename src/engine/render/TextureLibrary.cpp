#include "engine/render/TextureLibrary.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// A white image whose alpha is coverage(distance from the centre in radii).
template <class Coverage>
TextureImage Radial(int size, Coverage coverage) {
    TextureImage img;
    img.width = img.height = size;
    img.rgba.resize(static_cast<size_t>(size * size * 4));
    float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - half) / half;
            float dy = (static_cast<float>(y) + 0.5f - half) / half;
            float d = std::sqrt(dx * dx + dy * dy);
            uint8_t* p = &img.rgba[static_cast<size_t>((y * size + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = ToByte(coverage(d));
        }
    }
    return img;
}
}  // namespace

TextureImage TextureImage::Solid(int width, int height, const Color& color) {
    TextureImage img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<size_t>(width * height * 4));
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = ToByte(color.x);
        img.rgba[i + 1] = ToByte(color.y);
        img.rgba[i + 2] = ToByte(color.z);
        img.rgba[i + 3] = ToByte(color.w);
    }
    return img;
}

TextureImage TextureImage::Disc(int size, float softness) {
    float soft = std::max(softness, 2.0f / static_cast<float>(size));
    return Radial(size, [soft](float d) {
        float edge = Clamp01((1.0f - d) / soft);
        return edge * edge * (3.0f - 2.0f * edge);
    });
}

TextureImage TextureImage::Ring(int size, float thickness) {
    float aa = 2.0f / static_cast<float>(size);
    return Radial(size, [thickness, aa](float d) {
        float outer = Clamp01((1.0f - d) / aa);
        float inner = Clamp01((d - (1.0f - thickness)) / aa);
        return std::min(outer, inner);
    });
}

TextureLibrary::TextureLibrary() {
    Register("white", TextureImage::Solid(4, 4, Color(1.0f)));
    Register("circle", TextureImage::Disc(64, 0.0f));
    Register("soft_circle", TextureImage::Disc(64, 1.0f));
    Register("ring", TextureImage::Ring(64, 0.25f));
}

void TextureLibrary::Register(std::string id, TextureImage image) {
    Entry& e = entries_[std::move(id)];
    e.image = std::move(image);
    e.version = nextVersion_++;
}

const TextureImage* TextureLibrary::Find(std::string_view id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second.image;
}

uint64_t TextureLibrary::Version(std::string_view id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? 0 : it->second.version;
}

}  // namespace engine
