#pragma once
// The advertisement network behind the controls: today the game's own local
// provider; on a phone an SDK's adapter takes its place without touching a screen.
#include <memory>
#include <string>

#include "ads/AdUnit.h"

namespace ADS {

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual std::unique_ptr<AdUnit> CreateAd(AdKind kind, const std::string& adUnitId) = 0;
};

}  // namespace ADS
