/*
 * Finds a regular and a bold font file, opens them at the sizes asked for and turns text into RGBA
 * pixels. Open must succeed first: it starts SDL_ttf and fills in the paths, and an empty regular
 * path means that text is unavailable. Render, LineSkip and Measure all go through Font, which
 * opens each size and weight once and keeps it until the library is destroyed.
 */
#include "backend/sdl/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int MIN_PIXELS = 4;
constexpr int MAX_PIXELS = 512;

bool IsFile(const std::string& path) {
    // The error_code overload reports an unreadable path as false instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Any TrueType file under the system font folders, preferring plain sans faces.
std::string ScanFontFolders(bool bold) {
    std::vector<std::string> found;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const auto& p = it->path();
            std::string ext = p.extension().string();
            if (ext == ".ttf" || ext == ".TTF") found.push_back(p.string());
        }
    }
    // Folders are listed in no fixed order. Sorting, with the strict comparison below, makes the
    // first path in the alphabet win a tie, so the choice is repeatable.
    std::sort(found.begin(), found.end());
    // For regular text DejaVuSans.ttf scores 4 + 2 = 6, DejaVuSans-Bold.ttf 4 and
    // DejaVuSansMono.ttf 4 - 2 + 2 = 4. A poor match still beats the starting score, so any font
    // found is better than none.
    auto score = [bold](const std::string& path) {
        std::string name = std::filesystem::path(path).filename().string();
        int s = 0;
        if (name.find("Sans") != std::string::npos) s += 4;
        if (name.find("Mono") != std::string::npos || name.find("Serif") != std::string::npos) s -= 2;
        bool isBold = name.find("Bold") != std::string::npos;
        if (isBold == bold) s += 2;
        if (name.find("Italic") != std::string::npos || name.find("Oblique") != std::string::npos) s -= 3;
        return s;
    };
    std::string best;
    int bestScore = -1000;
    for (const auto& f : found) {
        int s = score(f);
        if (s > bestScore) {
            best = f;
            bestScore = s;
        }
    }
    return best;
}

}  // namespace

std::string FontLibrary::FindFontFile(bool bold) {
    // Applies to both weights, so bold text then uses the same file as regular text.
    if (const char* env = std::getenv("KARVELON_FONT"); env != nullptr && IsFile(env)) return env;
    static const char* const regular[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
    };
    static const char* const boldFaces[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
    };
    for (const char* p : bold ? boldFaces : regular) {
        if (IsFile(p)) return p;
    }
    return ScanFontFolders(bold);
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::Open() {
    // A repeated Open looks for the fonts again but does not start SDL_ttf twice, which the single
    // TTF_Quit in the destructor relies on.
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("Text is not shown: SDL_ttf failed to start: ") + TTF_GetError());
            return false;
        }
        ttfStarted_ = true;
    }
    regularPath_ = FindFontFile(false);
    boldPath_ = FindFontFile(true);
    // Without a bold face, bold text is drawn in the regular one.
    if (boldPath_.empty()) boldPath_ = regularPath_;
    if (regularPath_.empty()) {
        Log::Warning(
            "Text is not shown: no TrueType font found (install fonts-dejavu-core or set KARVELON_FONT)");
        return false;
    }
    return true;
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold) {
    if (!Available()) return nullptr;
    // Clamped before the key is made, so sizes 2 and 4 share one cached font. The returned pointer
    // belongs to the library; callers must not close it.
    pixelSize = std::clamp(pixelSize, MIN_PIXELS, MAX_PIXELS);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
    if (font == nullptr) {
        Log::Warning(std::string("Cannot open font: ") + TTF_GetError());
        // Available() tests this path, so one failure turns off text of every size until Open
        // finds a font again.
        regularPath_.clear();  // no point trying every frame
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

bool FontLibrary::Render(std::string_view text, int pixelSize, bool bold, int wrapWidth, TextLineAlign align,
                         TextureImage& out) {
    if (text.empty()) return false;
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr) return false;
    // Set on every call, because the cached font is shared and keeps the alignment of its last
    // use.
    TTF_SetFontWrappedAlign(font, align == TextLineAlign::LEFT    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextLineAlign::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
    // A string_view need not end in a zero byte, which SDL_ttf expects.
    std::string s(text);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    if (surface == nullptr) return false;
    // Fixes the byte order as R, G, B, A on any platform. `out` is written only after this
    // succeeds, so a failed call leaves it unchanged.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row, since surface rows may be padded (pitch) while `out` is packed at width *
    // 4 bytes.
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(&out.rgba[static_cast<size_t>(y) * static_cast<size_t>(out.width) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(out.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

int FontLibrary::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    // Comes from the font, not from a particular text, so it suits spacing lines that are drawn
    // separately.
    return font == nullptr ? 0 : TTF_FontLineSkip(font);
}

bool FontLibrary::Measure(std::string_view text, int pixelSize, bool bold, int& width, int& height) {
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr) return false;
    // Copied for the terminating zero, as in Render. No wrapping is applied here, so the width is
    // that of the unbroken text.
    std::string s(text);
    return TTF_SizeUTF8(font, s.c_str(), &width, &height) == 0;
}

}  // namespace engine
