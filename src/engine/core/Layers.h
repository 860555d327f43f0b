#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// 32 named layers and the matrix of which layers collide with which.
class Layers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr uint32_t ALL = 0xffffffffu;

    Layers();

    // Names a free layer slot; returns the layer, or -1 when the name is empty.
    void SetName(int layer, std::string name);
    const std::string& Name(int layer) const;
    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;
    // Mask of the named layers; unknown names add nothing.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const { return (matrix_[a] >> b) & 1u; }
    // The layers that `layer` collides with.
    uint32_t CollisionMask(int layer) const { return matrix_[layer]; }

private:
    std::array<std::string, COUNT> names_;
    std::array<uint32_t, COUNT> matrix_;
};

}  // namespace engine
