#pragma once
// What a surface looks like: colour, emission, transparency and named
// properties. Materials are shared: renderers hold a MaterialRef, and changing a
// shared material changes every renderer that uses it (MeshRenderer::GetMaterial
// gives a renderer its own copy first).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Material;
using MaterialRef = std::shared_ptr<Material>;

class Material {
public:
    Material() = default;
    explicit Material(const Color& colour, std::string name = "Material")
        : name(std::move(name)), color(colour) {}

    static MaterialRef Create(const Color& colour, std::string name = "Material") {
        return std::make_shared<Material>(colour, std::move(name));
    }
    MaterialRef Clone() const { return std::make_shared<Material>(*this); }

    std::string name = "Material";
    Color color{1.0f};
    // Added to the lit colour; black emits nothing.
    Color emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Fragments whose alpha is below this are discarded; 0 keeps everything.
    float alphaCutoff = 0.0f;
    // Blended over what is behind, drawn after the opaque objects.
    bool transparent = false;
    // Transparent, adding its colour (fire, sparks, flashes).
    bool additive = false;
    // Ignores the lights: the colour is shown as it is.
    bool unlit = false;
    bool doubleSided = false;
    // Image from the texture library multiplied with the colour; empty for none.
    std::string texture;
    Vec2 textureScale{1.0f};
    Vec2 textureOffset{0.0f};

    // Named properties. "_Color" and "_BaseColor" are `color`, "_EmissionColor" is
    // `emissionColor`, "_Cutoff" is `alphaCutoff`; "_MainTex" and "_BaseMap" name the
    // texture for offsets. Other names are kept as given.
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vec2& offset);
    Vec2 GetTextureOffset(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
