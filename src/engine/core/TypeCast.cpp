#include "engine/core/TypeCast.h"

namespace engine::detail {

void CastAnswers::Add(const std::type_info* type, std::ptrdiff_t offset) {
    // At most half full, so a search always ends at an empty slot.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& s : old) {
            if (s.type != nullptr) Add(s.type, s.offset);
        }
    }
    const size_t mask = slots_.size() - 1;
    size_t i = Hash(type) & mask;
    while (slots_[i].type != nullptr && slots_[i].type != type) i = (i + 1) & mask;
    if (slots_[i].type == nullptr) ++used_;
    slots_[i] = Slot{type, offset};
}

}  // namespace engine::detail
