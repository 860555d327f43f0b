#include "engine/core/Handle.h"

#include <cassert>

namespace engine {

namespace {
// Never destroyed, like the table.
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
        // The generation stays as Release left it, already different from the one old handles
        // hold.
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
    // Handles taken at generation 1 stop matching once this makes it 2, even after the index is
    // reused.
    ++slots[index].generation;
    FreeList().push_back(index);
    --Live();
}

uint32_t HandleTable::Generation(uint32_t index) { return Slots()[index].generation; }

size_t HandleTable::LiveCount() { return Live(); }

}  // namespace engine
