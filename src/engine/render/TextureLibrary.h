#pragma once
// Images by name for materials, sprites, particles and interface images. Game
// content registers what it draws (flags, icons) at start-up; the renderer
// uploads an image when it first needs it and again whenever it is replaced.
// A few plain shapes are always there: "white", "circle", "soft_circle", "ring",
// and, made when first asked for, the interface frames "round_rect" (a rounded
// rectangle), "round_button" (rounded, with a darker rim and a lighter top) and
// "soft_rect" (a rectangle with blurred edges, for shadows and glows).
#include <cstdint>
#include <filesystem>
#include <functional>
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
    // Pixels at each edge that keep their size when the picture is stretched over an
    // interface rectangle (nine-slice: corners fixed, edges stretched one way, the
    // middle both ways); 0 stretches the whole picture.
    int sliceBorder = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    static TextureImage Solid(int width, int height, const Color& color);
    // A white disc on transparent ground; softness 0 gives a hard edge, 1 a glow.
    static TextureImage Disc(int size, float softness);
    static TextureImage Ring(int size, float thickness);
    // A white rounded rectangle with a soft one-pixel edge, nine-sliced at the radius.
    static TextureImage RoundRect(int size, int radius);
    // A rounded button face: white top, slightly darker bottom and a darker rim.
    static TextureImage RoundButton(int size, int radius, int rim);
    // A white rectangle whose alpha fades out over `blur` pixels at every edge.
    static TextureImage SoftRect(int size, int blur);
    // The next smaller level of a mipmap chain: half the size (at least 1), each
    // pixel the rounded mean of the 2 x 2 it covers (clamped at an odd edge).
    static TextureImage HalfSize(const TextureImage& image);
};

class TextureLibrary : public EngineModule {
public:
    TextureLibrary();

    // Adds or replaces an image.
    void Register(std::string id, TextureImage image);
    // Adds or replaces an image made by `make` when it is first looked up: pictures
    // only a renderer needs cost nothing in a run without one. With a cache key
    // (every input of the generator, its version included) and a cache folder, the
    // image is read from the folder when it was made before and kept there when made.
    void RegisterGenerated(std::string id, std::function<TextureImage()> make, std::string cacheKey = {});
    // Where made images are kept between runs; empty keeps none.
    void SetCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }
    const std::filesystem::path& CacheFolder() const { return cacheFolder_; }
    // The file an image of `cacheKey` is kept in.
    std::filesystem::path CachePath(std::string_view cacheKey) const;
    bool Has(std::string_view id) const { return entries_.find(id) != entries_.end(); }
    // The image (made now if it was registered to be made on first use), or null.
    const TextureImage* Find(std::string_view id) const;
    // Changes whenever the image of `id` is replaced; 0 when there is none.
    uint64_t Version(std::string_view id) const;

    // The engine's library, or null when the backend made none.
    static TextureLibrary* Of(const Engine& engine) { return engine.GetModule<TextureLibrary>(); }

private:
    struct Entry {
        // Made on first lookup when `make` is set.
        mutable TextureImage image;
        mutable std::function<TextureImage()> make;
        std::string cacheKey;
        uint64_t version = 0;
    };
    TextureImage Make(const Entry& e) const;

    std::map<std::string, Entry, std::less<>> entries_;
    std::filesystem::path cacheFolder_;
    uint64_t nextVersion_ = 1;
};

}  // namespace engine
