#pragma once
// Images by name for materials, sprites, particles and interface images. Game
// content registers what it draws (flags, icons) at start-up; the renderer
// uploads an image when it first needs it and again whenever it is replaced.
// A few plain shapes are always there: "white", "circle", "soft_circle", "ring".
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

struct TextureImage {
    int width = 0;
    int height = 0;
    // 8-bit RGBA, top row first, not premultiplied.
    std::vector<uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    static TextureImage Solid(int width, int height, const Color& color);
    // A white disc on transparent ground; softness 0 gives a hard edge, 1 a glow.
    static TextureImage Disc(int size, float softness);
    static TextureImage Ring(int size, float thickness);
};

class TextureLibrary : public EngineModule {
public:
    TextureLibrary();

    // Adds or replaces an image.
    void Register(std::string id, TextureImage image);
    const TextureImage* Find(std::string_view id) const;
    // Changes whenever the image of `id` is replaced; 0 when there is none.
    uint64_t Version(std::string_view id) const;

    // The engine's library, or null when the backend made none.
    static TextureLibrary* Of(const Engine& engine) { return engine.GetModule<TextureLibrary>(); }

private:
    struct Entry {
        TextureImage image;
        uint64_t version = 0;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    uint64_t nextVersion_ = 1;
};

}  // namespace engine
