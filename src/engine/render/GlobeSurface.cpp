#include "engine/render/GlobeSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float DEG = 3.14159265358979f / 180.0f;
}

Vec3 DirectionFromLatLon(float latitude, float longitude) {
    const float la = latitude * DEG;
    const float lo = longitude * DEG;
    return {std::cos(la) * std::sin(lo), std::sin(la), std::cos(la) * std::cos(lo)};
}

void LatLonFromDirection(const Vec3& direction, float& latitude, float& longitude) {
    const float len = glm::length(direction);
    if (len < 1e-12f) {
        latitude = 0.0f;
        longitude = 0.0f;
        return;
    }
    const Vec3 d = direction / len;
    latitude = std::asin(std::clamp(d.y, -1.0f, 1.0f)) / DEG;
    longitude = std::atan2(d.x, d.z) / DEG;
}

uint16_t IdRaster::AtLatLon(float latitude, float longitude) const {
    if (Empty()) return 0;
    float u = (longitude + 180.0f) / 360.0f;
    u -= std::floor(u);
    const float v = std::clamp((90.0f - latitude) / 180.0f, 0.0f, 1.0f);
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(width)), 0, width - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(height)), 0, height - 1);
    return ids[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

uint16_t IdRaster::At(const Vec3& direction) const {
    float lat = 0.0f;
    float lon = 0.0f;
    LatLonFromDirection(direction, lat, lon);
    return AtLatLon(lat, lon);
}

void GlobeSurface::SetPalette(std::vector<Color> colours) {
    palette_ = std::move(colours);
    ++paletteVersion_;
}

void GlobeSurface::SetPaletteColor(uint16_t id, const Color& colour) {
    if (id >= palette_.size()) palette_.resize(static_cast<size_t>(id) + 1, Color(0.0f, 0.0f, 0.0f, 1.0f));
    if (palette_[id] == colour) return;
    palette_[id] = colour;
    ++paletteVersion_;
}

Color GlobeSurface::PaletteColor(uint16_t id) const {
    if (id < palette_.size()) return palette_[id];
    return palette_.empty() ? Color(0.0f, 0.0f, 0.0f, 1.0f) : palette_[0];
}

float GlobeSurface::WorldRadius() const {
    const Vec3 s = GetGameObject().GetTransform().LossyScale();
    return radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

bool GlobeSurface::Raycast(const Ray& ray, float maxDistance, Vec3& worldPoint) const {
    const Vec3 centre = GetGameObject().GetTransform().Position();
    const float r = WorldRadius();
    const Vec3 dir = glm::normalize(ray.direction);
    const Vec3 oc = ray.origin - centre;
    const float b = glm::dot(oc, dir);
    const float c = glm::dot(oc, oc) - r * r;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float root = std::sqrt(disc);
    float t = -b - root;
    if (t < 0.0f) t = -b + root;
    if (t < 0.0f || t > maxDistance) return false;
    worldPoint = ray.origin + dir * t;
    return true;
}


uint16_t GlobeSurface::IdAtWorldPoint(const Vec3& worldPoint) const {
    if (!raster) return 0;
    const Transform& t = GetGameObject().GetTransform();
    const Vec3 local = Vec3(glm::inverse(t.LocalToWorldMatrix()) * Vec4(worldPoint, 1.0f));
    return raster->At(local);
}

void StarField::Scatter(int count, uint32_t seed) {
    stars.clear();
    uint32_t s = seed == 0 ? 1u : seed;
    auto next = [&s] {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s & 0xffffffu) / static_cast<float>(0x1000000);
    };
    for (int i = 0; i < count; ++i) {
        const float z = next() * 2.0f - 1.0f;
        const float a = next() * 6.2831853f;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const float b = next();
        stars.emplace_back(r * std::cos(a), z, r * std::sin(a), 0.25f + 0.75f * b * b);
    }
}

}  // namespace engine
