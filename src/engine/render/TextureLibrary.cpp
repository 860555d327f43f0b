#include "engine/render/TextureLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {
uint8_t ToByte(float v) {
    // Clamped before scaling, since a value outside 0 to 1 would not fit the byte.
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
            // Measured from the pixel's centre, hence the 0.5, and divided by half so that 1 is
            // the edge of the image.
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

// Alpha of a rounded rectangle of `size` with corner `radius` at pixel centre (x, y).
float RoundCoverage(int size, float radius, int x, int y) {
    float half = static_cast<float>(size) * 0.5f;
    float px = std::abs(static_cast<float>(x) + 0.5f - half);
    float py = std::abs(static_cast<float>(y) + 0.5f - half);
    // Only beyond this distance from the centre on both axes does the corner curve matter. For
    // size 64 and radius 14 it is 18: corner pixel (0, 0) has dx = dy = 13.5, about 5.1 outside
    // the curve, so its alpha is 0.
    float inner = half - radius;
    float dx = std::max(px - inner, 0.0f);
    float dy = std::max(py - inner, 0.0f);
    // Signed distance to the edge, negative inside; one pixel of soft edge.
    float d = std::sqrt(dx * dx + dy * dy) - radius;
    // A pixel centre exactly on the edge gets alpha 0.5.
    return Clamp01(0.5f - d);
}

void SetPixel(TextureImage& img, int x, int y, float grey, float alpha) {
    uint8_t* p = &img.rgba[static_cast<size_t>((y * img.width + x) * 4)];
    p[0] = p[1] = p[2] = ToByte(grey);
    p[3] = ToByte(alpha);
}

TextureImage Blank(int size) {
    TextureImage img;
    img.width = img.height = size;
    // Resizing zero-fills the bytes, so pixels start out transparent black.
    img.rgba.resize(static_cast<size_t>(size * size * 4));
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
    // At least one pixel of fade, as a radius is size / 2 pixels: for size 64 this is 0.03125
    // radii, so softness 0 still gives a smooth rim.
    float soft = std::max(softness, 2.0f / static_cast<float>(size));
    return Radial(size, [soft](float d) {
        float edge = Clamp01((1.0f - d) / soft);
        // Smoothstep: alpha levels off at both ends of the fade. With softness 1, a pixel halfway
        // out gets 0.5.
        return edge * edge * (3.0f - 2.0f * edge);
    });
}

TextureImage TextureImage::Ring(int size, float thickness) {
    float aa = 2.0f / static_cast<float>(size);
    return Radial(size, [thickness, aa](float d) {
        float outer = Clamp01((1.0f - d) / aa);
        float inner = Clamp01((d - (1.0f - thickness)) / aa);
        // The lower of two ramps leaves only the band. With size 64 and thickness 0.25, alpha
        // rises from d = 0.75, is full by about 0.78, and falls from about 0.97 to 0 at 1.
        return std::min(outer, inner);
    });
}

TextureImage TextureImage::RoundRect(int size, int radius) {
    TextureImage img = Blank(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            SetPixel(img, x, y, 1.0f, RoundCoverage(size, static_cast<float>(radius), x, y));
    }
    // One pixel wider than the corner radius, so the whole curve lies within the border.
    img.sliceBorder = radius + 1;
    return img;
}

// Draws a darker rim around a shaded face. Size must be at least 2, because the row is divided by
// size - 1.
TextureImage TextureImage::RoundButton(int size, int radius, int rim) {
    TextureImage img = Blank(size);
    const float r = static_cast<float>(radius);
    for (int y = 0; y < size; ++y) {
        // Top rows lighter than the bottom ones: the face bulges towards the light.
        float t = static_cast<float>(y) / static_cast<float>(size - 1);
        // Full brightness down to the middle, then a linear fall to 0.86 in the last row.
        float face = t < 0.5f ? 1.0f : 1.0f - 0.14f * (t - 0.5f) * 2.0f;
        for (int x = 0; x < size; ++x) {
            float outer = RoundCoverage(size, r, x, y);
            // Inside the rim: the same test on a rectangle shrunk by the rim width.
            int s = size - 2 * rim;
            int ix = x - rim;
            int iy = y - rim;
            float inner = ix >= 0 && iy >= 0 && ix < s && iy < s
                              ? RoundCoverage(s, std::max(r - static_cast<float>(rim), 1.0f), ix, iy)
                              : 0.0f;
            // Blends from rim grey 0.55 to the face by the inner coverage, so the line between
            // them is smooth too; the outer coverage alone sets the alpha.
            float grey = 0.55f + (face - 0.55f) * inner;
            SetPixel(img, x, y, grey, outer);
        }
    }
    img.sliceBorder = radius + 1;
    return img;
}

TextureImage TextureImage::SoftRect(int size, int blur) {
    TextureImage img = Blank(size);
    float b = static_cast<float>(std::max(blur, 1));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the pixel's centre to the nearer side: 0.5 for both the first and the
            // last column.
            float ex = std::min(static_cast<float>(x) + 0.5f, static_cast<float>(size - x) - 0.5f);
            float ey = std::min(static_cast<float>(y) + 0.5f, static_cast<float>(size - y) - 0.5f);
            // The nearer edge decides. With a blur of 24, alpha is half at 12 pixels in and full
            // from 24 on.
            float a = Clamp01(std::min(ex, ey) / b);
            SetPixel(img, x, y, 1.0f, a * a * (3.0f - 2.0f * a));
        }
    }
    img.sliceBorder = blur;
    return img;
}

TextureImage TextureImage::HalfSize(const TextureImage& image) {
    TextureImage half;
    half.width = std::max(1, image.width / 2);
    half.height = std::max(1, image.height / 2);
    half.sliceBorder = image.sliceBorder / 2;
    half.rgba.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height) * 4);
    if (image.Empty()) return half;
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* row0 = &image.rgba[static_cast<size_t>(std::min(2 * y, image.height - 1)) * stride];
        const uint8_t* row1 = &image.rgba[static_cast<size_t>(std::min(2 * y + 1, image.height - 1)) * stride];
        uint8_t* out = &half.rgba[static_cast<size_t>(y) * static_cast<size_t>(half.width) * 4];
        for (int x = 0; x < half.width; ++x) {
            const size_t a = static_cast<size_t>(std::min(2 * x, image.width - 1)) * 4;
            const size_t b = static_cast<size_t>(std::min(2 * x + 1, image.width - 1)) * 4;
            for (size_t c = 0; c < 4; ++c) {
                const int sum = row0[a + c] + row0[b + c] + row1[a + c] + row1[b + c];
                out[static_cast<size_t>(x) * 4 + c] = static_cast<uint8_t>((sum + 2) >> 2);
            }
        }
    }
    return half;
}

TextureLibrary::TextureLibrary() {
    Register("white", TextureImage::Solid(4, 4, Color(1.0f)));
    Register("circle", TextureImage::Disc(64, 0.0f));
    Register("soft_circle", TextureImage::Disc(64, 1.0f));
    Register("ring", TextureImage::Ring(64, 0.25f));
    RegisterGenerated("round_rect", [] { return TextureImage::RoundRect(64, 14); });
    RegisterGenerated("round_button", [] { return TextureImage::RoundButton(64, 16, 3); });
    RegisterGenerated("soft_rect", [] { return TextureImage::SoftRect(64, 24); });
}

void TextureLibrary::Register(std::string id, TextureImage image) {
    Entry& e = entries_[std::move(id)];
    e.image = std::move(image);
    // Drops any generator left under this id, which would otherwise overwrite the new image on the
    // next Find.
    e.make = nullptr;
    e.version = nextVersion_++;
}

void TextureLibrary::RegisterGenerated(std::string id, std::function<TextureImage()> make, std::string cacheKey) {
    Entry& e = entries_[std::move(id)];
    e.image = TextureImage{};
    e.make = std::move(make);
    e.cacheKey = std::move(cacheKey);
    e.version = nextVersion_++;
}

namespace {
// A kept image: this line, the key, a line break, width, height and slice border
// (little-endian 32-bit), then the pixels.
constexpr std::string_view CACHE_MAGIC = "karvelon texture 1\n";
// Far above the player's files: a 512 x 512 ground alone is a megabyte. Larger
// pictures are made at every start rather than kept.
constexpr size_t MAX_KEPT_BYTES = size_t{64} << 20;

uint64_t Fnv1a(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void PutInt(std::string& out, int v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xffu));
}

bool GetInt(std::string_view& in, int& v) {
    if (in.size() < 4) return false;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(in[static_cast<size_t>(i)])) << (8 * i);
    in.remove_prefix(4);
    v = static_cast<int>(u);
    return true;
}

// The kept image of `key`, or an empty one when the file is missing, of another
// key, cut short or otherwise not what this build writes.
TextureImage ReadKept(const std::filesystem::path& path, std::string_view key) {
    const ReadResult file = ReadFile(path, MAX_KEPT_BYTES);
    if (file.status != ReadStatus::OK) return {};
    std::string_view in = file.bytes;
    if (in.substr(0, CACHE_MAGIC.size()) != CACHE_MAGIC) return {};
    in.remove_prefix(CACHE_MAGIC.size());
    if (in.size() < key.size() + 1 || in.substr(0, key.size()) != key || in[key.size()] != '\n') return {};
    in.remove_prefix(key.size() + 1);
    TextureImage img;
    if (!GetInt(in, img.width) || !GetInt(in, img.height) || !GetInt(in, img.sliceBorder)) return {};
    if (img.width <= 0 || img.height <= 0 || img.width > 16384 || img.height > 16384) return {};
    if (in.size() != static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4) return {};
    img.rgba.assign(in.begin(), in.end());
    return img;
}
}  // namespace

std::filesystem::path TextureLibrary::CachePath(std::string_view cacheKey) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.tex", static_cast<unsigned long long>(Fnv1a(cacheKey)));
    return cacheFolder_ / name;
}

TextureImage TextureLibrary::Make(const Entry& e) const {
    if (e.cacheKey.empty() || cacheFolder_.empty()) return e.make();
    const std::filesystem::path path = CachePath(e.cacheKey);
    TextureImage kept = ReadKept(path, e.cacheKey);
    if (!kept.Empty()) return kept;
    TextureImage made = e.make();
    if (made.Empty() || made.rgba.size() != static_cast<size_t>(made.width) * static_cast<size_t>(made.height) * 4)
        return made;
    std::string bytes(CACHE_MAGIC);
    bytes += e.cacheKey;
    bytes += '\n';
    PutInt(bytes, made.width);
    PutInt(bytes, made.height);
    PutInt(bytes, made.sliceBorder);
    bytes.append(made.rgba.begin(), made.rgba.end());
    if (bytes.size() > MAX_KEPT_BYTES) return made;
    std::error_code ec;
    std::filesystem::create_directories(cacheFolder_, ec);
    // A cache that cannot be written, or is lost in a crash, only costs the next
    // start its time: no waiting for the disk (a file cut short is made again).
    WriteOptions options;
    options.durable = false;
    const WriteResult written = WriteFileAtomic(path, bytes, options);
    if (!written.Ok()) Log::Warning("Texture cache: " + written.error);
    return made;
}

const TextureImage* TextureLibrary::Find(std::string_view id) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return nullptr;
    const Entry& e = it->second;
    if (e.make) {
        e.image = Make(e);
        e.make = nullptr;
    }
    return &e.image;
}

uint64_t TextureLibrary::Version(std::string_view id) const {
    auto it = entries_.find(id);
    // An unknown id gives 0, and asking for a version does not draw a pending image.
    return it == entries_.end() ? 0 : it->second.version;
}

}  // namespace engine
