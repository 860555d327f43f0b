/*
 * Finds a tag by linear search through filterTags, then reads the switch at the same position in
 * filters.
 */
#include "foundation/DebugLog.h"

#include <cstddef>

#include "engine/core/Log.h"

namespace Vossil {

bool DebugLog::IsEnabled(std::string_view tag) {
    // Reset first, so an unknown tag leaves -1 and not the previous result.
    filterIndex = -1;
    const auto& tags = filtersData.filterTags;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i] == tag) {
            filterIndex = static_cast<int>(i);
            break;
        }
    }
    if (filterIndex < 0) return false;
    auto index = static_cast<std::size_t>(filterIndex);
    // A tag with no filter at its position counts as off.
    return index < filtersData.filters.size() && filtersData.filters[index].IS_ENABLE;
}

void DebugLog::Log(std::string_view tag, std::string_view text) {
    if (IsEnabled(tag)) engine::Log::Info(text);
}

}  // namespace Vossil
