/*
 * Keeps layer names and a collision matrix with one 32-bit row per layer. Every pair collides at
 * first. SetCollision writes both rows, so the matrix stays symmetric.
 */
#include "engine/core/Layers.h"

#include <cassert>

namespace engine {

Layers::Layers() {
    matrix_.fill(ALL);
    names_[0] = "Default";
}

void Layers::SetName(int layer, std::string name) {
    assert(layer >= 0 && layer < COUNT);
    names_[layer] = std::move(name);
}

const std::string& Layers::Name(int layer) const {
    assert(layer >= 0 && layer < COUNT);
    return names_[layer];
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < COUNT; ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Layers 0 and 3 give binary 1001, which is 9.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

void Layers::SetCollision(int a, int b, bool collide) {
    assert(a >= 0 && a < COUNT && b >= 0 && b < COUNT);
    if (collide) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

}  // namespace engine
