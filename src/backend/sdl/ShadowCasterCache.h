#pragma once
// Which shadow casters stand still, so that the sun's depth map of them can be
// kept between frames: walls, trees and crates are drawn into it once per battle
// and only what moves (soldiers, their guns, things falling) every frame. A caster
// is settled after STILL_FRAMES frames without any change, if it never changed
// before: a soldier that stops to shoot moves again soon, and taking it into the
// map would only break the map again. The kept map is broken as soon as one of the
// casters in it changes, goes away or stops casting.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace engine {

struct ShadowCasterState {
    PrimitiveMesh mesh = PrimitiveMesh::BOX;
    bool doubleSided = false;
    Mat4 model{1.0f};

    bool operator==(const ShadowCasterState& o) const {
        return mesh == o.mesh && doubleSided == o.doubleSided && model == o.model;
    }
};

class ShadowCasterCache {
public:
    static constexpr int STILL_FRAMES = 30;

    // The casters of one frame, each once, between BeginFrame and EndFrame; `key`
    // names the caster from frame to frame (its renderer).
    void BeginFrame();
    void Add(const void* key, const ShadowCasterState& state);
    void EndFrame();

    // A caster in the kept map changed or went away since it was made.
    bool Broken() const { return broken_; }
    // Settled casters that the kept map does not hold.
    int SettledOutside() const { return settledOutside_; }
    // Whether to make the kept map again to take in settled casters: at once for an
    // empty map, else only when many have come or some have waited long, since a few
    // are cheaper drawn every frame than a whole map made again.
    static constexpr int REMAKE_SETTLED = 16;
    static constexpr int REMAKE_AFTER_FRAMES = 10 * STILL_FRAMES;
    bool WantsRemake() const {
        return settledOutside_ > 0 && framesSinceMade_ >= STILL_FRAMES &&
               (inMap_ == 0 || settledOutside_ >= REMAKE_SETTLED || framesSinceMade_ >= REMAKE_AFTER_FRAMES);
    }
    bool Settled(const void* key) const;
    // Changed at least once since it was first seen.
    bool Moved(const void* key) const;
    bool InMap(const void* key) const;
    int InMapCount() const { return inMap_; }
    // The kept map has just been drawn with exactly the settled casters.
    void MapMade();
    // The kept map is gone (resized, another view): nothing is in it.
    void Forget();

private:
    struct Entry {
        ShadowCasterState state;
        int still = 0;
        // Changed since it was first seen: it stays out of the kept map.
        bool moved = false;
        bool inMap = false;
        uint64_t seen = 0;
    };
    std::unordered_map<const void*, Entry> entries_;
    uint64_t frame_ = 0;
    bool broken_ = false;
    int settledOutside_ = 0;
    int inMap_ = 0;
    int framesSinceMade_ = 0;
};

}  // namespace engine
