/*
 * Gives access by property name to a material's values. A few well-known names lead to the plain
 * fields, so setting the field or the name has the same effect; other names go into one map for
 * floats and one for colours. Texture offsets build on the colour methods, and reading a name that
 * was never set gives zeros.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
bool IsColorName(std::string_view p) {
    return p == "_Color" || p == "_BaseColor";
}
bool IsEmissionName(std::string_view p) {
    return p == "_EmissionColor";
}
bool IsCutoffName(std::string_view p) {
    return p == "_Cutoff";
}
bool IsMainTextureName(std::string_view p) {
    return p == "_MainTex" || p == "_BaseMap";
}
}  // namespace

void Material::SetColor(std::string_view property, const Color& value) {
    if (IsColorName(property)) {
        color = value;
    } else if (IsEmissionName(property)) {
        // Reserved names are tested before the map, so they never get an entry there and cannot
        // drift apart from their field.
        emissionColor = value;
    } else if (auto it = colors_.find(property); it != colors_.end()) {
        it->second = value;
    } else {
        // The map is searched with the view itself; a string is built only when a new name is
        // added.
        colors_.emplace(std::string(property), value);
    }
}

Color Material::GetColor(std::string_view property) const {
    if (IsColorName(property)) return color;
    if (IsEmissionName(property)) return emissionColor;
    auto it = colors_.find(property);
    // An unknown colour is black with alpha 0 as well, not opaque black.
    return it == colors_.end() ? Color(0.0f) : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    if (IsCutoffName(property)) {
        alphaCutoff = value;
    } else if (auto it = floats_.find(property); it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(std::string(property), value);
    }
}

float Material::GetFloat(std::string_view property) const {
    if (IsCutoffName(property)) return alphaCutoff;
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

// An offset for "_Detail" is stored as the colour "_Detail_ST", so it also appears in Colors().
void Material::SetTextureOffset(std::string_view property, const Vec2& offset) {
    if (IsMainTextureName(property)) {
        textureOffset = offset;
    } else {
        // Offsets of other textures are kept as a colour (x, y, 0, 0) under the name.
        SetColor(std::string(property) + "_ST", Color(offset, 0.0f, 0.0f));
    }
}

// An offset that was never set comes back as (0, 0), through GetColor's default.
Vec2 Material::GetTextureOffset(std::string_view property) const {
    if (IsMainTextureName(property)) return textureOffset;
    Color c = GetColor(std::string(property) + "_ST");
    return {c.x, c.y};
}

// The reserved names count as present even if nobody set them. A stored texture offset is found
// under its "_ST" name, not under the texture's own.
bool Material::HasProperty(std::string_view property) const {
    return IsColorName(property) || IsEmissionName(property) || IsCutoffName(property) ||
           IsMainTextureName(property) || floats_.count(property) != 0 || colors_.count(property) != 0;
}

}  // namespace engine
