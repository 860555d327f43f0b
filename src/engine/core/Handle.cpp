#include "engine/core/Handle.h"

#include <cassert>

namespace engine {

namespace {
// The table is never destroyed: an engine held by a static (a bench's scene, a
// tool's cache) may be torn down after this file's statics would have been.
struct Slot {
    Handled* target = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static auto* slots = new std::vector<Slot>();
    return *slots;
}
std::vector<uint32_t>& FreeList() {
    static auto* freeList = new std::vector<uint32_t>();
    return *freeList;
}
size_t& Live() {
    static size_t live = 0;
    return live;
}
}  // namespace

uint32_t HandleTable::Acquire(Handled* target) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    ++Live();
    if (!freeList.empty()) {
        uint32_t index = freeList.back();
        freeList.pop_back();
        slots[index].target = target;
        return index;
    }
    slots.push_back(Slot{target, 1});
    return static_cast<uint32_t>(slots.size() - 1);
}

void HandleTable::Release(uint32_t index) {
    auto& slots = Slots();
    assert(index < slots.size() && slots[index].target != nullptr);
    slots[index].target = nullptr;
    ++slots[index].generation;
    FreeList().push_back(index);
    --Live();
}

Handled* HandleTable::Resolve(uint32_t index, uint32_t generation) {
    auto& slots = Slots();
    if (index >= slots.size()) return nullptr;
    const Slot& s = slots[index];
    return s.generation == generation ? s.target : nullptr;
}

uint32_t HandleTable::Generation(uint32_t index) { return Slots()[index].generation; }

size_t HandleTable::LiveCount() { return Live(); }

}  // namespace engine
