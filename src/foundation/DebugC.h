#pragma once
// The tagged debug log of the battle: DebugC::Log("AI", "...") writes only when
// the "AI" filter is switched on in the filter asset. The first DebugC object
// survives scene loads; a later one destroys itself.
#include <string>
#include <string_view>

#include "foundation/DebugLog.h"
#include "foundation/FiltersData.h"
#include "foundation/Singleton.h"

namespace Vossil {

class DebugC : public SceneSingleton<DebugC> {
public:
    DebugC() : SceneSingleton<DebugC>(true) {}
    // The filter asset to read; empty means the one shipped with the game.
    explicit DebugC(std::string filtersPath) : SceneSingleton<DebugC>(true), path_(std::move(filtersPath)) {}

    void Awake() override {
        SceneSingleton<DebugC>::Awake();
        if (IsDuplicate()) return;
        debugLog = DebugLog(FiltersData::LoadFile(path_.empty() ? FiltersData::DefaultPath() : path_));
    }

    // Nothing is written while no DebugC exists.
    static void Log(std::string_view tag, std::string_view text) {
        if (DebugC* d = Instance()) d->debugLog.Log(tag, text);
    }
    static bool IsEnabled(std::string_view tag) {
        DebugC* d = Instance();
        return d != nullptr && d->debugLog.IsEnabled(tag);
    }

    DebugLog debugLog;

private:
    std::string path_;
};

}  // namespace Vossil
