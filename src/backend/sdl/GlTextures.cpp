#include "backend/sdl/GlTextures.h"

#include <vector>

#include "backend/sdl/UiLayerGrid.h"

namespace engine {

namespace {
// Counted in EndFrame calls: about two seconds at 60 frames per second.
constexpr int64_t TEXT_KEEP_FRAMES = 120;
}

GlTextures::~GlTextures() {
    if (white_.id != 0) glDeleteTextures(1, &white_.id);
    for (auto& [id, e] : images_)
        glDeleteTextures(1, &e.texture.id);
    for (auto& [key, e] : text_) {
        if (e.texture.id != 0) glDeleteTextures(1, &e.texture.id);
    }
}

void GlTextures::Create() {
    white_ = Upload(TextureImage::Solid(2, 2, Color(1.0f)), false);
    white_.smooth = true;
    for (float& e : white_.coarserError)
        e = 0.0f;
}

GlTexture GlTextures::Upload(const TextureImage& image, bool mipmaps, GLuint reuse) {
    GlTexture t;
    t.width = image.width;
    t.height = image.height;
    t.sliceBorder = image.sliceBorder;
    t.id = reuse;
    if (t.id == 0) glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Images are stored top row first; GL's first row is the bottom one, so v runs
    // downwards in the picture: texture coordinate (0, 0) is the top-left corner.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // The smaller levels are made here rather than by glGenerateMipmap: a software
    // driver compiles a blit shader for that at the first picture of a start.
    if (mipmaps && (image.width > 1 || image.height > 1)) {
        TextureImage level = TextureImage::HalfSize(image);
        for (GLint n = 1;; ++n) {
            glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.rgba.data());
            if (level.width == 1 && level.height == 1) break;
            level = TextureImage::HalfSize(level);
        }
    }
    return t;
}

const GlTexture& GlTextures::Image(const TextureLibrary* library, std::string_view id) {
    if (id.empty() || library == nullptr) return white_;
    uint64_t version = library->Version(id);
    if (version == 0) return white_;
    auto it = images_.find(id);
    if (it != images_.end() && it->second.version == version) return it->second.texture;
    const TextureImage* image = library->Find(id);
    if (image == nullptr || image->Empty()) return white_;
    GLuint reuse = it != images_.end() ? it->second.texture.id : 0;
    ImageEntry entry{Upload(*image, true, reuse), version};
    entry.texture.smooth = UiLayerGrid::IsSmooth(*image);
    for (int i = 0; entry.texture.smooth && i < GlTexture::COARSER_STEPS; ++i) {
        entry.texture.coarserError[i] =
            UiLayerGrid::InterpolationError(*image, UiLayerGrid::SMOOTH_STEP << (i + 1), 1.0f);
    }
    if (it != images_.end()) {
        it->second = entry;
        return it->second.texture;
    }
    return images_.emplace(std::string(id), entry).first->second.texture;
}

const GlTexture* GlTextures::Text(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                  TextLineAlign align) {
    if (text.empty() || !fonts_.Available()) return nullptr;
    // The text goes last, so digits or slashes inside it cannot be mistaken for the settings
    // before it.
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
                      std::to_string(static_cast<int>(align)) + "/";
    key.append(text);
    auto it = text_.find(key);
    if (it == text_.end()) {
        TextEntry e;
        TextureImage image;
        if (fonts_.Render(text, pixelSize, bold, wrapWidth, align, image)) {
            e.texture = Upload(image, false);
        } else {
            // Remembers the failure, so the same text is not rendered again on every call.
            e.empty = true;
        }
        it = text_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.empty ? nullptr : &it->second.texture;
}

void GlTextures::EndFrame() {
    ++frame_;
    for (auto it = text_.begin(); it != text_.end();) {
        // A text last used at frame 10 survives frame 130 and goes at 131.
        if (frame_ - it->second.lastUsed > TEXT_KEEP_FRAMES) {
            if (it->second.texture.id != 0) glDeleteTextures(1, &it->second.texture.id);
            it = text_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
