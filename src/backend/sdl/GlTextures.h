#pragma once
// GPU copies of the texture library's images and of rendered text, made on
// first use, refreshed when an image is replaced, and text dropped after a
// while unused.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "backend/sdl/FontLibrary.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    // Nine-slice border in texels (see TextureImage::sliceBorder).
    int sliceBorder = 0;
    // Straight interpolation across a few texels reproduces it (UiLayerGrid).
    bool smooth = false;
    // For a smooth one: the interpolation error across 8, 16 and 32 texels.
    static constexpr int COARSER_STEPS = 3;
    float coarserError[COARSER_STEPS] = {1.0f, 1.0f, 1.0f};
};

class GlTextures {
public:
    explicit GlTextures(FontLibrary& fonts) : fonts_(fonts) {}
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    void Create();
    // A plain white texture: what "no texture" multiplies with.
    const GlTexture& White() const { return white_; }
    // The library's image, or White when there is none.
    const GlTexture& Image(const TextureLibrary* library, std::string_view id);
    // White text (alpha coverage); null when it cannot be drawn.
    const GlTexture* Text(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                          TextLineAlign align);
    // Drops text not used for a while; call once per frame.
    void EndFrame();
    size_t TextCount() const { return text_.size(); }

private:
    struct ImageEntry {
        GlTexture texture;
        uint64_t version = 0;
    };
    struct TextEntry {
        GlTexture texture;
        int64_t lastUsed = 0;
        bool empty = false;
    };
    static GlTexture Upload(const TextureImage& image, bool mipmaps, GLuint reuse = 0);

    FontLibrary& fonts_;
    GlTexture white_;
    std::map<std::string, ImageEntry, std::less<>> images_;
    std::map<std::string, TextEntry, std::less<>> text_;
    int64_t frame_ = 0;
};

}  // namespace engine
