#pragma once
// Text to pixels through SDL2_ttf, with a font found on the machine at run time
// (KARVELON_FONT, then the usual font packages, then any TrueType file under the
// system font folders). Without any font, text is skipped with one warning.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/TextureLibrary.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT: SDL_ttf's own name

namespace engine {

enum class TextLineAlign { LEFT, CENTER, RIGHT };

class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Starts SDL_ttf and looks for fonts; false (and a logged warning) without one.
    bool Open();
    bool Available() const { return !regularPath_.empty(); }
    const std::string& RegularPath() const { return regularPath_; }

    // White text with alpha coverage. Lines break at '\n' and, with wrapWidth > 0,
    // where a line would be wider. False for empty text or without a font.
    bool Render(std::string_view text, int pixelSize, bool bold, int wrapWidth, TextLineAlign align,
                TextureImage& out);
    // Pixels from one line of text to the next at this size (0 without a font).
    int LineSkip(int pixelSize, bool bold);
    // Width and height in pixels of one line of text.
    bool Measure(std::string_view text, int pixelSize, bool bold, int& width, int& height);

    // The font file to use, or "" when the machine has none.
    static std::string FindFontFile(bool bold);

private:
    TTF_Font* Font(int pixelSize, bool bold);

    bool ttfStarted_ = false;
    std::string regularPath_;
    std::string boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
