#pragma once
// Editing aid for the debug filter asset: every edit changes the filter list
// and the tag list together so they stay in step.
#include <cstddef>
#include <string_view>

#include "foundation/FiltersData.h"

namespace Vossil {

class DebugFilter {
public:
    explicit DebugFilter(FiltersData& filtersData) : filtersData_(&filtersData) {}

    // Sets the tag of filter i.
    void ChangeFilter(int i, std::string_view text);
    // Without this a string literal would pick the bool overload.
    void ChangeFilter(int i, const char* text) { ChangeFilter(i, std::string_view(text)); }
    // Switches filter i on or off.
    void ChangeFilter(int i, bool isEnable);
    void RemoveItem(int i);
    // Appends a switched-off filter with an empty tag.
    void AddItem();

    FiltersData& Data() { return *filtersData_; }
    const FiltersData& Data() const { return *filtersData_; }

private:
    std::size_t CheckedIndex(int i) const;

    FiltersData* filtersData_;
};

}  // namespace Vossil
