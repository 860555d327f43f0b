/*
 * Edits the caller's filter data in place and does not save it. Each index goes through
 * CheckedIndex first, and adding, removing or retagging changes both lists, so one position means
 * the same filter in each.
 */
#include "foundation/DebugFilter.h"

#include <cassert>
#include <cstddef>
#include <string>

namespace Vossil {

// The checks are asserts, so a build with NDEBUG skips them and callers must pass a valid index
// themselves.
std::size_t DebugFilter::CheckedIndex(int i) const {
    assert(filtersData_->IsInStep() && "filter lists out of step");
    assert(i >= 0 && static_cast<std::size_t>(i) < filtersData_->filters.size() &&
           "filter index out of range");
    return static_cast<std::size_t>(i);
}

void DebugFilter::ChangeFilter(int i, std::string_view text) {
    std::size_t index = CheckedIndex(i);
    filtersData_->filters[index].TAG = std::string(text);
    filtersData_->filterTags[index] = std::string(text);
}

void DebugFilter::ChangeFilter(int i, bool isEnable) {
    filtersData_->filters[CheckedIndex(i)].IS_ENABLE = isEnable;
}

void DebugFilter::RemoveItem(int i) {
    auto offset = static_cast<std::ptrdiff_t>(CheckedIndex(i));
    filtersData_->filters.erase(filtersData_->filters.begin() + offset);
    filtersData_->filterTags.erase(filtersData_->filterTags.begin() + offset);
}

void DebugFilter::AddItem() {
    filtersData_->filters.push_back(Filter{});
    filtersData_->filterTags.emplace_back();
}

}  // namespace Vossil
