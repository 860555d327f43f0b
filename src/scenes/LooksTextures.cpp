#include "scenes/LooksTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/Looks.h"

namespace Scenes::Looks {

using engine::Color;
using engine::Vec2;

namespace {

// Eases t from 0 to 1 with zero slope at both ends, so neighbouring noise cells join without a
// crease; 0.25 becomes 0.156. It does not clamp, so t must already lie in 0 to 1.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// The % operator keeps the sign of v, so a second step is needed to bring negatives into 0 to n -
// 1: Mod(-1, 6) is 5. n must be positive.
int Mod(int v, int n) {
    return ((v % n) + n) % n;
}

// Blends alpha along with the colour, which matters where the two colours differ in alpha.
Color Mix(const Color& a, const Color& b, float t) {
    t = engine::Clamp01(t);
    return a + (b - a) * t;
}

// Brightness times k, alpha kept.
Color Shade(const Color& c, float k) {
    // Results may pass 1.0. The canvas keeps such values, and ToImage clamps them at the end.
    return Color(c.x * k, c.y * k, c.z * k, c.w);
}

// Gives 0 up to e0 and 1 from e1 on. The two must differ, or this divides by zero. Callers write 1
// - SmoothStep(...) for a fade-out.
float SmoothStep(float e0, float e1, float x) {
    return Smooth(engine::Clamp01((x - e0) / (e1 - e0)));
}

}  // namespace

// ---------------------------------------------------------------- noise

float Noise::Hash(int x, int y, int salt) const {
    // Mixes the seed, position and salt with unsigned arithmetic, where overflow wraps in a
    // defined way and negative coordinates are fine. The same input gives the same number, so
    // changing a constant or the order of steps changes the pictures built on it.
    uint32_t h = seed_ * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h = (h << 11) | (h >> 21);
    h ^= static_cast<uint32_t>(salt) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps 24 bits, as many as a float holds exactly, so the result is at least 0 and stays below
    // 1. Code that casts a scaled hash to an index relies on that upper limit.
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

// Smooth random values on a grid of period by period cells over the unit square. Corner indices
// wrap, so x = 1 gives the same value as x = 0: with period 4, x = 0.99 lies in column 3 and
// blends towards column 0.
float Noise::Value(float x, float y, int period) const {
    float fx = x * static_cast<float>(period);
    float fy = y * static_cast<float>(period);
    int ix = static_cast<int>(std::floor(fx));
    int iy = static_cast<int>(std::floor(fy));
    float tx = Smooth(fx - static_cast<float>(ix));
    float ty = Smooth(fy - static_cast<float>(iy));
    int x0 = Mod(ix, period);
    int y0 = Mod(iy, period);
    int x1 = Mod(ix + 1, period);
    int y1 = Mod(iy + 1, period);
    // The period also serves as the salt, so the layers of Fbm don't repeat one another's corner
    // values.
    float a = Hash(x0, y0, period);
    float b = Hash(x1, y0, period);
    float c = Hash(x0, y1, period);
    float d = Hash(x1, y1, period);
    // Blends along x on the upper and lower pair of corners, then along y between the two results,
    // so the value stays within the range of the corners.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Adds layers of Value, each with twice the grid and half the weight of the one before. Doubling a
// whole period keeps the wrap at 1. Period 4 with 3 octaves uses grids of 4, 8 and 16.
float Noise::Fbm(float x, float y, int period, int octaves) const {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += Value(x, y, period << o) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Brings the sum back to the 0 to 1 range; three octaves weigh 0.5 + 0.25 + 0.125 = 0.875.
    // With no octaves this would be 0 / 0, so octaves must be at least 1.
    return sum / total;
}

// Puts one random point in each grid cell and reports the distances to the nearest and second
// nearest, measured in cells. Their difference is 0 on the border between two points' areas, which
// the callers use to draw cracks and seams.
void Noise::Cells(float x, float y, int period, float& nearest, float& second, uint32_t& cellId) const {
    float fx = x * static_cast<float>(period);
    float fy = y * static_cast<float>(period);
    int ix = static_cast<int>(std::floor(fx));
    int iy = static_cast<int>(std::floor(fy));
    nearest = 1e9f;
    second = 1e9f;
    cellId = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = ix + dx;
            int cy = iy + dy;
            // The wrapped index picks the random numbers, the plain one places the point. A cell
            // beyond the tile's edge thus shows the same point as its twin on the other side, at
            // the right distance.
            int wx = Mod(cx, period);
            int wy = Mod(cy, period);
            // Points keep 0.15 away from their cell's sides, so two of them are never closer than
            // 0.3.
            float px = static_cast<float>(cx) + 0.15f + 0.7f * Hash(wx, wy, 101 + period);
            float py = static_cast<float>(cy) + 0.15f + 0.7f * Hash(wx, wy, 202 + period);
            float d = std::hypot(px - fx, py - fy);
            if (d < nearest) {
                // The old nearest has to move down before it is overwritten, or the second
                // distance would be lost.
                second = nearest;
                nearest = d;
                // The same number on both sides of the tile's edge, from 0 to period * period - 1,
                // so a shade hashed from it stays whole across that edge.
                cellId = static_cast<uint32_t>(wy * period + wx);
            } else if (d < second) {
                second = d;
            }
        }
    }
}

// ---------------------------------------------------------------- canvas

Canvas::Canvas(int width, int height, const Color& fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

void Canvas::Blend(int x, int y, const Color& colour, float coverage) {
    // Source-over blending with colours that are not multiplied by alpha. Coverage may be any
    // number, since it is clamped here. x and y are not checked: the shapes clip them first,
    // unless they are asked to wrap.
    float a = engine::Clamp01(coverage) * colour.w;
    if (a <= 0.0f) return;
    Color& d = At(x, y);
    // Half-opaque paint on a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75, and the new colour
    // counts for 0.5 / 0.75, two thirds. Dividing by this alpha keeps edges on a clear canvas from
    // taking on the fill's colour.
    float outA = a + d.w * (1.0f - a);
    if (outA <= 0.0f) return;
    for (int i = 0; i < 3; ++i)
        d[i] = (colour[i] * a + d[i] * d.w * (1.0f - a)) / outA;
    d.w = outA;
}

void Canvas::Disc(float cx, float cy, float radius, const Color& colour, bool wrap) {
    Ellipse(cx, cy, radius, radius, colour, wrap);
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, const Color& colour, bool wrap) {
    int x0 = static_cast<int>(std::floor(cx - rx - 1.0f));
    int x1 = static_cast<int>(std::ceil(cx + rx + 1.0f));
    int y0 = static_cast<int>(std::floor(cy - ry - 1.0f));
    int y1 = static_cast<int>(std::ceil(cy + ry + 1.0f));
    // Turns the relative distance below into pixels. It is exact for a circle and approximate for
    // a stretched ellipse. Both radii must be above 0, as the loop divides by them.
    float scale = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y) {
        if (!wrap && (y < 0 || y >= height_)) continue;
        for (int x = x0; x <= x1; ++x) {
            if (!wrap && (x < 0 || x >= width_)) continue;
            float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * scale;
            // A pixel whose centre lies on the edge gets half coverage, one half a pixel inside
            // gets full coverage and one half a pixel outside gets none, which smooths the edge.
            // Line and RoundRect use the same rule.
            Blend(x, y, colour, 0.5f - d);
        }
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, const Color& colour, bool wrap) {
    float half = width * 0.5f;
    int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - half - 1.0f));
    int bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1.0f));
    int by0 = static_cast<int>(std::floor(std::min(y0, y1) - half - 1.0f));
    int by1 = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1.0f));
    Vec2 a(x0, y0);
    Vec2 ab(x1 - x0, y1 - y0);
    // The lower limit avoids dividing by zero when both ends are the same point; the line then
    // becomes a dot as wide as the line.
    float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    for (int y = by0; y <= by1; ++y) {
        if (!wrap && (y < 0 || y >= height_)) continue;
        for (int x = bx0; x <= bx1; ++x) {
            if (!wrap && (x < 0 || x >= width_)) continue;
            Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Finds the closest place on the segment. Clamping to its ends gives the line round
            // caps that reach half a width past them.
            float t = engine::Clamp01(glm::dot(p - a, ab) / len2);
            float d = glm::length(p - (a + ab * t)) - half;
            Blend(x, y, colour, 0.5f - d);
        }
    }
}

void Canvas::Rect(float x0, float y0, float x1, float y1, const Color& colour) {
    RoundRect(x0, y0, x1, y1, 0.0f, colour);
}

void Canvas::RoundRect(float x0, float y0, float x1, float y1, float radius, const Color& colour) {
    float cx = (x0 + x1) * 0.5f;
    float cy = (y0 + y1) * 0.5f;
    float hx = (x1 - x0) * 0.5f;
    float hy = (y1 - y0) * 0.5f;
    // A radius larger than half a side would turn the inner box inside out. The corners must come
    // in order, x0 below x1 and y0 below y1.
    radius = std::min({radius, hx, hy});
    for (int y = std::max(0, static_cast<int>(y0) - 1); y <= std::min(height_ - 1, static_cast<int>(y1) + 1);
         ++y) {
        for (int x = std::max(0, static_cast<int>(x0) - 1);
             x <= std::min(width_ - 1, static_cast<int>(x1) + 1); ++x) {
            // Offsets from an inner box that is smaller by the radius. For a 20 by 10 box with
            // radius 3, a point 10 right of the centre gives px = 3 and py = -2, so d = 3 + 0 - 3
            // = 0, exactly on the edge.
            float px = std::abs(static_cast<float>(x) + 0.5f - cx) - (hx - radius);
            float py = std::abs(static_cast<float>(y) + 0.5f - cy) - (hy - radius);
            float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f));
            // The min term is the depth inside the inner box, where outside is 0. Without it a
            // plain Rect, with radius 0, would get only half coverage all through its inside.
            float d = outside + std::min(std::max(px, py), 0.0f) - radius;
            Blend(x, y, colour, 0.5f - d);
        }
    }
}

void Canvas::Polygon(const std::vector<Vec2>& points, const Color& colour) {
    if (points.size() < 3) return;
    Vec2 lo(1e9f), hi(-1e9f);
    for (const Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    auto inside = [&points](float x, float y) {
        bool in = false;
        // j trails i and starts at the last point, which closes the shape, so callers don't repeat
        // the first point.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2& a = points[i];
            const Vec2& b = points[j];
            // Counts the edges that a ray towards larger x crosses; an odd number means inside,
            // which also handles dented shapes. An edge counts only if its ends lie on different
            // sides of y, so level edges are skipped and the division can't be by zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    for (int y = std::max(0, static_cast<int>(lo.y) - 1);
         y <= std::min(height_ - 1, static_cast<int>(hi.y) + 1); ++y) {
        for (int x = std::max(0, static_cast<int>(lo.x) - 1);
             x <= std::min(width_ - 1, static_cast<int>(hi.x) + 1); ++x) {
            // Four samples per pixel smooth the edges.
            int hits = 0;
            for (float sy : {0.25f, 0.75f}) {
                for (float sx : {0.25f, 0.75f})
                    hits += inside(static_cast<float>(x) + sx, static_cast<float>(y) + sy);
            }
            // Coverage goes in quarters: an edge pixel with three samples inside gets 0.75.
            Blend(x, y, colour, static_cast<float>(hits) * 0.25f);
        }
    }
}

void Canvas::Outline(float width, const Color& colour) {
    // Collects the widened alpha apart from the picture. Writing it back during the scan would let
    // new edge pixels grow further edges.
    std::vector<float> grown(pixels_.size(), 0.0f);
    int r = static_cast<int>(std::ceil(width));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float best = 0.0f;
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    int sx = x + dx;
                    int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
                    // For width 2 this is 1 at a distance of 1, 0.5 at 2 and 0 from 2.5 on, so the
                    // edge is soft outside. The scan visits (2r + 1) squared neighbours per pixel,
                    // 25 here, so wide outlines get slow.
                    float fall = engine::Clamp01(width + 0.5f -
                                                 std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
                    best = std::max(best, pixels_[static_cast<size_t>(sy * width_ + sx)].w * fall);
                }
            }
            grown[static_cast<size_t>(y * width_ + x)] = best;
        }
    }
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // Starts from a fresh copy for each pixel, because its alpha is scaled. The outline also
        // shows through half-clear parts of the picture, so it belongs after the shapes.
        Color under = colour;
        under.w *= grown[i];
        Color& top = pixels_[i];
        // The picture over its own grown, darker silhouette.
        float outA = top.w + under.w * (1.0f - top.w);
        if (outA <= 0.0f) continue;
        Color out;
        for (int c = 0; c < 3; ++c)
            out[c] = (top[c] * top.w + under[c] * under.w * (1.0f - top.w)) / outA;
        out.w = outA;
        top = out;
    }
}

engine::TextureImage Canvas::ToImage() const {
    engine::TextureImage img;
    img.width = width_;
    img.height = height_;
    // Four bytes per pixel, row by row, with alpha last. Values are clamped first, as shading can
    // push them past 1, and then rounded: 0.5 becomes 128.
    img.rgba.resize(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        for (int c = 0; c < 4; ++c)
            img.rgba[i * 4 + static_cast<size_t>(c)] =
                static_cast<uint8_t>(std::lround(engine::Clamp01(pixels_[i][c]) * 255.0f));
    }
    return img;
}

// ---------------------------------------------------------------- grounds

namespace {

using Constants::GroundTypes;

// Scattered small things (pebbles, tufts, flowers): `count` spots at seamless
// random places, each handed to `paint` with its place and two random numbers.
template <class Paint>
void Scatter(const Noise& n, int count, int salt, int size, Paint paint) {
    // A spot depends on the seed, its index and the salt, so a picture comes out the same each
    // time. Two calls with the same salt would put their things on the same places; give a new
    // layer its own.
    for (int i = 0; i < count; ++i) {
        float x = n.Hash(i, salt, 1) * static_cast<float>(size);
        float y = n.Hash(i, salt, 2) * static_cast<float>(size);
        paint(x, y, n.Hash(i, salt, 3), n.Hash(i, salt, 4));
    }
}

void Pebbles(Canvas& c, const Noise& n, int count, int salt, float radius, const Color& stone,
             float mask = -1.0f) {
    int size = c.Width();
    Scatter(n, count, salt, size, [&](float x, float y, float r1, float r2) {
        // A negative mask switches the test off. Otherwise spots where the broad noise falls below
        // the mask stay empty.
        if (mask >= 0.0f && n.Fbm(x / static_cast<float>(size), y / static_cast<float>(size), 4, 3) < mask)
            return;
        // From 0.6 to 1.4 times the given radius. The ellipses are drawn with wrap on, since a
        // pebble near a side reaches past the tile.
        float r = radius * (0.6f + 0.8f * r1);
        // A dark rim on the side away from the light, then the stone, then a highlight.
        c.Ellipse(x + r * 0.25f, y + r * 0.3f, r * 1.1f, r * 0.85f, Color(0.0f, 0.0f, 0.0f, 0.35f), true);
        c.Ellipse(x, y, r, r * 0.8f, Shade(stone, 0.85f + 0.3f * r2), true);
        c.Ellipse(x - r * 0.3f, y - r * 0.3f, r * 0.4f, r * 0.3f, Color(1.0f, 1.0f, 1.0f, 0.25f), true);
    });
}

void Tufts(Canvas& c, const Noise& n, int count, int salt, float length, const Color& dark,
           const Color& light, float mask = -1.0f) {
    int size = c.Width();
    Scatter(n, count, salt, size, [&](float x, float y, float r1, float r2) {
        float u = x / static_cast<float>(size);
        float v = y / static_cast<float>(size);
        // Works the other way round from Pebbles: spots where the noise is above the mask are left
        // out.
        if (mask >= 0.0f && n.Fbm(u, v, 4, 3) > mask) return;
        // Gives 3 to 6 blades, as r1 stays below 1.
        int blades = 3 + static_cast<int>(r1 * 4.0f);
        for (int b = 0; b < blades; ++b) {
            // An angle of 0 points straight up; the range is -1.8 to 0.8 radians, so tufts lean to
            // the left on the whole. Scaling r2 to a whole number makes it a key for the tuft, so
            // that blades with the same index differ between tufts.
            float angle = -1.3f + 2.6f * n.Hash(b, static_cast<int>(r2 * 9999.0f), 7) - 0.5f;
            float len = length * (0.6f + 0.6f * n.Hash(b, static_cast<int>(r1 * 9999.0f), 8));
            Color col = Mix(dark, light, n.Hash(b, salt, static_cast<int>(r2 * 999.0f)));
            c.Line(x, y, x + std::sin(angle) * len, y - std::cos(angle) * len, 1.3f, col, true);
        }
    });
}

Color Pixel(GroundTypes ground, const Noise& n, float u, float v) {
    float low = n.Fbm(u, v, 4, 4);    // broad patches
    float mid = n.Fbm(u, v, 16, 3);   // clumps
    float fine = n.Value(u, v, 256);  // grain
    float grain = n.Hash(static_cast<int>(u * 512.0f), static_cast<int>(v * 512.0f), 9);
    switch (ground) {
        case GroundTypes::DESERT: {
            // Wind ripples across the sand, bent by the broad noise. Whole waves across
            // the tile both ways, or the tiles meet in a seam.
            float ripple = std::sin((u * 14.0f + v * 24.0f) * 2.0f * engine::PI + low * 9.0f);
            Color sand = Mix(Color(0.80f, 0.66f, 0.44f, 1), Color(0.90f, 0.78f, 0.56f, 1), low);
            sand = Shade(
                sand, 0.96f + 0.035f * ripple * (0.5f + mid) + 0.05f * (mid - 0.5f) + 0.04f * (grain - 0.5f));
            return sand;
        }
        case GroundTypes::ASPHALT: {
            Color tar = Mix(Color(0.22f, 0.22f, 0.24f, 1), Color(0.31f, 0.31f, 0.32f, 1), low);
            float speck = grain > 0.93f ? 0.25f : (grain < 0.06f ? -0.12f : 0.0f);
            tar = Shade(tar, 1.0f + 0.10f * (fine - 0.5f) + speck + 0.06f * (mid - 0.5f));
            return tar;
        }
        case GroundTypes::GRASS: {
            Color green = Mix(Color(0.26f, 0.47f, 0.17f, 1), Color(0.40f, 0.60f, 0.22f, 1), low);
            green = Mix(green, Color(0.50f, 0.58f, 0.24f, 1), SmoothStep(0.6f, 0.8f, mid) * 0.5f);
            return Shade(green, 0.92f + 0.16f * fine + 0.06f * (grain - 0.5f));
        }
        case GroundTypes::SEMI_GRASS: {
            float grass = SmoothStep(0.32f, 0.46f, low * 0.7f + mid * 0.3f);
            Color dirt = Shade(Mix(Color(0.58f, 0.50f, 0.36f, 1), Color(0.66f, 0.58f, 0.42f, 1), mid),
                               0.94f + 0.1f * fine);
            Color green = Shade(Mix(Color(0.42f, 0.55f, 0.22f, 1), Color(0.54f, 0.62f, 0.28f, 1), mid),
                                0.92f + 0.14f * fine);
            return Shade(Mix(dirt, green, grass), 0.97f + 0.06f * (grain - 0.5f));
        }
        case GroundTypes::SNOW: {
            // Soft drifts with cool blue hollows, wind-cut ridges and a few glints.
            float drift = n.Fbm(u + 0.2f * mid, v, 6, 3);
            float ridge = std::sin((u + v * 0.35f + 0.25f * low) * 2.0f * engine::PI * 14.0f);
            Color snow = Mix(Color(0.76f, 0.81f, 0.89f, 1), Color(0.90f, 0.92f, 0.96f, 1),
                             SmoothStep(0.25f, 0.75f, drift));
            snow = Shade(snow, 0.97f + 0.03f * ridge * SmoothStep(0.4f, 0.7f, mid) + 0.05f * (fine - 0.5f) +
                                   0.03f * (grain - 0.5f));
            if (grain > 0.985f) snow = Mix(snow, Color(1.0f), 0.6f);
            return snow;
        }
        case GroundTypes::DIRT: {
            Color earth = Mix(Color(0.40f, 0.29f, 0.19f, 1), Color(0.54f, 0.41f, 0.28f, 1), low);
            earth = Shade(earth, 0.9f + 0.2f * mid + 0.08f * (fine - 0.5f) + 0.05f * (grain - 0.5f));
            return earth;
        }
    }
    return Color(1.0f);
}

// Dried-mud or tar cracks: thin dark lines on cell borders, only where `mask` allows.
void Cracks(Canvas& c, const Noise& n, int period, float width, float strength, float maskFrom) {
    int size = c.Width();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            // Cracks fade in over the next 0.1 of noise above maskFrom, so they die out instead of
            // stopping short. Testing this first saves the costlier Cells call on unmasked ground.
            float mask = SmoothStep(maskFrom, maskFrom + 0.1f, n.Fbm(u + 0.37f, v + 0.11f, 3, 3));
            if (mask <= 0.0f) continue;
            float a, b;
            uint32_t id;
            n.Cells(u, v, period, a, b, id);
            // Strongest where the two distances are equal, on a cell border. The width is measured
            // in cells, so a larger period gives finer cracks as well as more of them.
            float edge = 1.0f - SmoothStep(0.0f, width, b - a);
            if (edge > 0.0f) c.Blend(x, y, Color(0.0f, 0.0f, 0.0f, 1.0f), edge * strength * mask);
        }
    }
}

}  // namespace

std::string GroundTexture(GroundTypes ground) {
    return "looks/ground/" + std::string(Constants::EnumName(ground));
}

engine::TextureImage MakeGround(GroundTypes ground, int size) {
    // The seed depends on the enum's number, which gives each ground its own pattern. Renumbering
    // GroundTypes would change the pictures.
    Noise n(0x51EDu + static_cast<uint32_t>(ground) * 7919u);
    Canvas c(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            c.At(x, y) = Pixel(ground, n, (static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
        }
    }
    // Detail sizes are given in pixels for a 512 picture and scaled from there. Counts stay fixed,
    // so at 256 the desert still has 60 pebbles, at half the radius.
    const float s = static_cast<float>(size) / 512.0f;
    switch (ground) {
        case GroundTypes::DESERT:
            Pebbles(c, n, 60, 1, 2.2f * s, Color(0.62f, 0.50f, 0.36f, 1));
            break;
        case GroundTypes::ASPHALT:
            Cracks(c, n, 6, 0.02f, 0.32f, 0.55f);
            Scatter(n, 6, 3, size, [&](float x, float y, float r1, float) {
                c.Ellipse(x, y, (14.0f + 20.0f * r1) * s, (10.0f + 12.0f * r1) * s,
                          Color(0.1f, 0.1f, 0.12f, 0.18f), true);
            });
            break;
        case GroundTypes::GRASS:
            Tufts(c, n, 900, 4, 7.0f * s, Color(0.18f, 0.36f, 0.12f, 0.8f), Color(0.50f, 0.68f, 0.28f, 0.8f));
            // Flowers follow the tufts so that the blades don't cover them. About half are yellow
            // and half white.
            Scatter(n, 40, 5, size, [&](float x, float y, float r1, float) {
                c.Disc(x, y, 1.4f * s,
                       r1 > 0.5f ? Color(0.95f, 0.9f, 0.4f, 0.9f) : Color(0.95f, 0.95f, 0.95f, 0.9f), true);
            });
            break;
        case GroundTypes::SEMI_GRASS:
            Tufts(c, n, 700, 4, 6.5f * s, Color(0.22f, 0.38f, 0.14f, 0.75f),
                  Color(0.52f, 0.62f, 0.28f, 0.75f), 0.5f);
            Pebbles(c, n, 70, 6, 2.0f * s, Color(0.58f, 0.52f, 0.44f, 1));
            break;
        case GroundTypes::SNOW:
            Scatter(n, 30, 7, size, [&](float x, float y, float r1, float) {
                c.Ellipse(x, y, (8.0f + 10.0f * r1) * s, (4.0f + 4.0f * r1) * s,
                          Color(0.55f, 0.65f, 0.85f, 0.06f), true);
            });
            break;
        case GroundTypes::DIRT:
            // Cracks come before the pebbles, which must lie on top of them.
            Cracks(c, n, 14, 0.06f, 0.22f, 0.5f);
            Pebbles(c, n, 140, 8, 2.4f * s, Color(0.60f, 0.52f, 0.42f, 1));
            break;
    }
    return c.ToImage();
}

// ---------------------------------------------------------------- surfaces

engine::TextureImage MakeSurface(const std::string& id, int size) {
    // The seed comes from std::hash, whose values depend on the standard library, so another
    // platform may show a different pattern of the same kind.
    Noise n(0xC0FFEEu + static_cast<uint32_t>(std::hash<std::string>{}(id)&0xFFFFu));
    Canvas c(size, size, Color(1.0f));
    const float fs = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / fs;
            float v = (static_cast<float>(y) + 0.5f) / fs;
            // Side faces of boxes run the picture's x up the face: courses of planks,
            // bricks and bags are drawn across x so that they lie level.
            if (id == WOOD_TEXTURE || id == BRICK_TEXTURE || id == SANDBAG_TEXTURE) std::swap(u, v);
            // An id that matches no branch keeps this value and gives a plain white picture. The
            // branches produce a grey brightness only, with no colour of their own.
            float k = 1.0f;
            if (id == WOOD_TEXTURE) {
                // Four planks a tile, each its own shade, grain along them.
                int plank = static_cast<int>(v * 4.0f);
                float inPlank = v * 4.0f - static_cast<float>(plank);
                float grain = n.Fbm(u * 0.25f, v * 4.0f, 8, 3);
                k = 0.78f + 0.16f * n.Hash(plank, 0, 5) +
                    0.22f * (n.Value(u, v * 0.1f + grain * 0.3f, 64) - 0.5f);
                // Dark joints take about a tenth of a plank's width, split between its two sides.
                if (inPlank < 0.06f || inPlank > 0.96f) k *= 0.55f;
            } else if (id == CONCRETE_TEXTURE) {
                k = 0.84f + 0.12f * n.Fbm(u, v, 8, 4) + 0.07f * (n.Hash(x, y, 3) - 0.5f);
                // Stains run down from the top.
                k *= 1.0f - 0.12f * SmoothStep(0.5f, 0.9f, n.Fbm(u, v * 0.3f, 6, 2)) * v;
            } else if (id == BRICK_TEXTURE) {
                int row = static_cast<int>(v * 8.0f);
                float shift = (row % 2) * 0.5f;
                // Odd rows shift by half a brick, so at u = 0.95 bu is 4.3 and the column is 4.
                // Mod turns that into 0, the brick at the row's start, so the two halves at the
                // tile's sides share a shade.
                float bu = u * 4.0f + shift;
                int col = static_cast<int>(std::floor(bu));
                float inU = bu - static_cast<float>(col);
                float inV = v * 8.0f - static_cast<float>(row);
                k = 0.82f + 0.16f * n.Hash(Mod(col, 4), row, 4) + 0.08f * (n.Hash(x, y, 5) - 0.5f);
                // Sets the mortar's shade outright, so it stays flat. Bricks are twice as wide as
                // they are high, so 0.05 and 0.1 give joints of equal thickness.
                if (inU < 0.05f || inV < 0.1f) k = 0.62f;
            } else if (id == SANDBAG_TEXTURE) {
                // Rows of stuffed bags: bright middles, dark seams, rough cloth.
                int row = static_cast<int>(v * 3.0f);
                float shift = (row % 2) * 0.5f;
                float bu = u * 2.0f + shift;
                float inU = bu - std::floor(bu);
                float inV = v * 3.0f - static_cast<float>(row);
                float bulge = std::sin(engine::PI * inU) * std::sin(engine::PI * inV);
                // The square root widens the bright middle of the bag. The max guards it, as
                // rounding could make the product slightly negative and the root not a number.
                k = 0.55f + 0.45f * std::sqrt(std::max(bulge, 0.0f)) + 0.08f * (n.Hash(x, y, 6) - 0.5f) +
                    0.05f * (n.Value(u, v, 64) - 0.5f);
            } else if (id == ROCK_TEXTURE) {
                float a, b;
                uint32_t cell;
                n.Cells(u, v, 6, a, b, cell);
                k = 0.72f + 0.3f * n.Fbm(u, v, 4, 5) + 0.1f * n.Hash(static_cast<int>(cell), 0, 6);
                // Darkens the rock to 75 percent along the borders between cells, as crevices.
                k *= 0.75f + 0.25f * SmoothStep(0.0f, 0.08f, b - a);
            } else if (id == METAL_TEXTURE) {
                // Painted panels with seams, rivets and scuffs.
                float pu = u * 2.0f - std::floor(u * 2.0f);
                float pv = v * 2.0f - std::floor(v * 2.0f);
                k = 0.88f + 0.08f * n.Fbm(u, v, 8, 3);
                if (pu < 0.03f || pv < 0.03f) k *= 0.6f;
                float ru = std::abs(pu - 0.08f);
                // Four rivets per panel, at 0.125, 0.375, 0.625 and 0.875 of its height. Dividing
                // by 4 brings the distance back to panel units like ru, so the rivets come out
                // round.
                float rv = std::abs(std::fmod(pv * 4.0f, 1.0f) - 0.5f) / 4.0f;
                if (std::hypot(ru, rv) < 0.018f) k *= 1.15f;
                if (n.Fbm(u, v, 16, 3) > 0.68f) k *= 0.8f;
            } else if (id == LEAVES_TEXTURE) {
                float a, b;
                uint32_t cell;
                n.Cells(u, v, 12, a, b, cell);
                // Each cell acts as a leaf: bright within 0.1 of its point and down to 0.62 from
                // 0.55 on, with a slightly different strength per leaf.
                k = 0.62f + 0.38f * (1.0f - SmoothStep(0.1f, 0.55f, a)) *
                                (0.8f + 0.2f * n.Hash(static_cast<int>(cell), 1, 7));
                k *= 0.85f + 0.15f * n.Fbm(u, v, 4, 3);
            } else if (id == BARK_TEXTURE) {
                // Squeezed along u and stretched along v, the noise turns into long streaks.
                k = 0.7f + 0.3f * n.Fbm(u * 6.0f, v * 0.5f, 8, 3);
            } else if (id == SNOW_COVER_TEXTURE) {
                k = 0.95f + 0.05f * n.Fbm(u, v, 8, 3);
            }
            c.At(x, y) = Color(k, k, k, 1.0f);
        }
    }
    return c.ToImage();
}

// ---------------------------------------------------------------- effects

engine::TextureImage MakeEffect(const std::string& id, int size) {
    Noise n(0xE77Eu + static_cast<uint32_t>(std::hash<std::string>{}(id)&0xFFFFu));
    Canvas c(size, size, Color(1.0f, 1.0f, 1.0f, 0.0f));
    const float fs = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / fs;
            float v = (static_cast<float>(y) + 0.5f) / fs;
            float dx = u * 2.0f - 1.0f;
            float dy = v * 2.0f - 1.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            // Maps the direction to 0 to 1 for use as a noise coordinate. Value wraps at 1, so
            // there is no visible jump where the angle goes from its largest to its smallest
            // value.
            float angle = std::atan2(dy, dx) / (2.0f * engine::PI) + 0.5f;
            float wobble = n.Value(angle, 0.5f, 12) * 0.25f;
            Color px(1.0f, 1.0f, 1.0f, 0.0f);
            if (id == CRATER_TEXTURE) {
                // Scorched ground: black in the pit, brown ash, ragged soot rays outwards.
                float edge = d / (0.78f + wobble);
                float rays = n.Value(angle, 0.5f, 40) * 0.35f;
                float soot = 1.0f - SmoothStep(0.55f, 1.0f + rays, edge);
                float pit = 1.0f - SmoothStep(0.25f, 0.5f, edge);
                Color ash = Mix(Color(0.22f, 0.17f, 0.12f, 1), Color(0.05f, 0.04f, 0.035f, 1), pit);
                float grit = 0.85f + 0.3f * n.Fbm(u, v, 16, 3);
                px = Shade(ash, grit);
                px.w = soot * (0.85f + 0.15f * n.Hash(x, y, 2));
                // A lighter thrown-up rim.
                float rim = std::exp(-std::pow((edge - 0.5f) / 0.08f, 2.0f));
                // The rim colour carries px.w, so the mix changes the colour and leaves the alpha
                // alone.
                px = Mix(px, Color(0.35f, 0.28f, 0.2f, px.w), rim * 0.5f);
            } else if (id == SMOKE_TEXTURE) {
                float puff = n.Fbm(u, v, 4, 4);
                // Dense parts begin to fade further out, between 0.35 and 0.65, which makes the
                // puff lumpy. Alpha is 0 from d = 1 on, so the square border never shows.
                float body = 1.0f - SmoothStep(0.35f + 0.3f * puff, 1.0f, d);
                px = Color(0.85f + 0.15f * puff, 0.85f + 0.15f * puff, 0.85f + 0.15f * puff,
                           body * (0.6f + 0.4f * puff));
            } else if (id == SPARK_TEXTURE) {
                // A bright core with four soft rays.
                float core = std::exp(-d * d * 18.0f);
                // A ray is the product of a steep fall across it and a slow one along it; adding
                // both directions gives the cross.
                float rays = std::exp(-std::abs(dx) * 40.0f) * std::exp(-std::abs(dy) * 3.0f) +
                             std::exp(-std::abs(dy) * 40.0f) * std::exp(-std::abs(dx) * 3.0f);
                px = Color(1.0f, 1.0f, 1.0f, engine::Clamp01(core + rays * 0.5f));
            } else if (id == ICE_TEXTURE) {
                // A frozen disc: alpha from solid middle to crazed edge, cracks bright.
                float a, b;
                uint32_t cell;
                n.Cells(u, v, 7, a, b, cell);
                float crack = 1.0f - SmoothStep(0.0f, 0.05f, b - a);
                float frost = n.Fbm(u, v, 8, 4);
                float alpha = (1.0f - SmoothStep(0.72f + wobble * 0.5f, 1.0f, d)) * (0.45f + 0.55f * frost);
                // Taking the larger alpha keeps cracks solid out to 0.85, even where the frost is
                // thin or has begun to fade.
                alpha = std::max(alpha, crack * (1.0f - SmoothStep(0.85f, 1.0f, d)));
                float k = 0.82f + 0.18f * frost + 0.2f * crack;
                px = Color(k * 0.85f, k * 0.95f, k, engine::Clamp01(alpha));
            } else if (id == GLOW_RING_TEXTURE) {
                // A soft band around 0.86 that has nearly vanished at d = 1, where it is about
                // 0.004. The fill below adds a faint 0.18 inside it.
                float ring = std::exp(-std::pow((d - 0.86f) / 0.06f, 2.0f));
                float fill = (1.0f - SmoothStep(0.8f, 0.9f, d)) * 0.18f;
                px = Color(1.0f, 1.0f, 1.0f, engine::Clamp01(ring + fill));
            } else if (id == CONTACT_SHADOW_TEXTURE) {
                // Dark under the middle, fading out towards the edges (for boxy feet).
                float ex = 1.0f - SmoothStep(0.55f, 1.0f, std::abs(dx));
                float ey = 1.0f - SmoothStep(0.55f, 1.0f, std::abs(dy));
                // Multiplying the two fades gives a square with soft corners, at full strength
                // while both distances are below 0.55.
                px = Color(0.0f, 0.0f, 0.0f, ex * ey);
            } else if (id == RAIN_TEXTURE) {
                // Narrow across, about 0.55 at dx = 0.1, and fading towards both ends from 0.6 on.
                float streak = std::exp(-dx * dx * 60.0f) * (1.0f - SmoothStep(0.6f, 1.0f, std::abs(dy)));
                px = Color(0.85f, 0.9f, 1.0f, streak);
            } else if (id == SNOWFLAKE_TEXTURE) {
                px = Color(1.0f, 1.0f, 1.0f, 1.0f - SmoothStep(0.3f, 1.0f, d));
            }
            c.At(x, y) = px;
        }
    }
    return c.ToImage();
}

void RegisterBattleTextures(engine::TextureLibrary& library) {
    if (library.Has(PALETTE_TEXTURE)) return;
    library.RegisterGenerated(PALETTE_TEXTURE, [] { return MakePalette(); });
    // Kept images are known by everything their generator reads, and by when this
    // file (which holds the generators) was built, so a changed generator makes anew.
    const std::string build = std::string(__DATE__) + " " + __TIME__;
    for (const auto& entry : Constants::EnumTraits<GroundTypes>::ENTRIES) {
        GroundTypes g = entry.value;
        library.RegisterGenerated(GroundTexture(g), [g] { return MakeGround(g, 512); },
                                  "ground " + std::string(entry.name) + " 512 " + build);
    }
    for (const char* id : {WOOD_TEXTURE, CONCRETE_TEXTURE, BRICK_TEXTURE, SANDBAG_TEXTURE, ROCK_TEXTURE,
                           METAL_TEXTURE, LEAVES_TEXTURE, BARK_TEXTURE, SNOW_COVER_TEXTURE}) {
        std::string name = id;
        library.RegisterGenerated(name, [name] { return MakeSurface(name, 128); }, "surface " + name + " 128 " + build);
    }
    for (const char* id : {CRATER_TEXTURE, SMOKE_TEXTURE, SPARK_TEXTURE, ICE_TEXTURE, GLOW_RING_TEXTURE,
                           CONTACT_SHADOW_TEXTURE, RAIN_TEXTURE, SNOWFLAKE_TEXTURE}) {
        std::string name = id;
        int size = name == ICE_TEXTURE || name == CRATER_TEXTURE ? 256 : 64;
        library.RegisterGenerated(name, [name, size] { return MakeEffect(name, size); },
                                  "effect " + name + " " + std::to_string(size) + " " + build);
    }
}

}  // namespace Scenes::Looks
