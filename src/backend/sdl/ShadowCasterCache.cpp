#include "backend/sdl/ShadowCasterCache.h"

namespace engine {

void ShadowCasterCache::BeginFrame() {
    ++frame_;
    ++framesSinceMade_;
    settledOutside_ = 0;
}

void ShadowCasterCache::Add(const void* key, const ShadowCasterState& state) {
    auto [it, added] = entries_.try_emplace(key);
    Entry& e = it->second;
    if (!added && e.seen == frame_) return;
    if (added || !(e.state == state)) {
        if (e.inMap) {
            broken_ = true;
            e.inMap = false;
            --inMap_;
        }
        e.state = state;
        e.still = 0;
        e.moved = e.moved || !added;
    } else if (e.still < STILL_FRAMES) {
        ++e.still;
    }
    e.seen = frame_;
    if (e.still >= STILL_FRAMES && !e.moved && !e.inMap) ++settledOutside_;
}

void ShadowCasterCache::EndFrame() {
    // A caster not added this frame has gone, and its key may later name another object.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.seen != frame_) {
            if (it->second.inMap) {
                broken_ = true;
                --inMap_;
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

bool ShadowCasterCache::Settled(const void* key) const {
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.still >= STILL_FRAMES && !it->second.moved;
}

bool ShadowCasterCache::Moved(const void* key) const {
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.moved;
}

bool ShadowCasterCache::InMap(const void* key) const {
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.inMap;
}

void ShadowCasterCache::MapMade() {
    inMap_ = 0;
    for (auto& [key, e] : entries_) {
        e.inMap = e.still >= STILL_FRAMES && !e.moved;
        inMap_ += e.inMap ? 1 : 0;
    }
    broken_ = false;
    settledOutside_ = 0;
    framesSinceMade_ = 0;
}

// Still counts survive, so the next map can take in settled casters at once.
void ShadowCasterCache::Forget() {
    for (auto& [key, e] : entries_)
        e.inMap = false;
    inMap_ = 0;
    broken_ = false;
}

}  // namespace engine
