#pragma once
// The battle's tagged debug log: a line is written only when its tag names a
// switched-on filter. The scene component and the single instance wrap this.
#include <string_view>
#include <utility>

#include "foundation/FiltersData.h"

namespace Vossil {

class DebugLog {
public:
    DebugLog() : filtersData(FiltersData::Defaults()) {}
    explicit DebugLog(FiltersData data) : filtersData(std::move(data)) {}

    // Writes text through the engine log when tag is a known, switched-on filter tag.
    void Log(std::string_view tag, std::string_view text);
    // Looks tag up (remembering filterIndex); lets callers skip building a line nobody will see.
    bool IsEnabled(std::string_view tag);

    FiltersData filtersData;
    // Position of the tag last looked up in filterTags, -1 when it was unknown.
    int filterIndex = -1;
};

}  // namespace Vossil
