#pragma once
// The battle's footprints: one template, a pool of marks under this object, the
// colour and fade time of a fresh mark, and the switch the environment sets for
// soft ground (desert and snow).
#include "audio/PooledObjects.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "foundation/Singleton.h"

namespace Game {

class Footprint;

class FootprintPool : public SceneSingleton<FootprintPool> {
public:
    static constexpr size_t DEFAULT_CAPACITY = 10;
    static constexpr size_t MAX_SIZE = 10000;

    // The single-footprint template; MakeFootprintTemplate() when not set.
    engine::TemplateRef footprint;
    engine::Color colorSnow{0.35f, 0.3f, 0.25f, 0.6f};
    float hideTimeSnow = 4.0f;
    bool IsFootprintEnable = false;

    void Awake() override;

    PooledObjects<Footprint>& GetPool() { return pool_; }
    // A new mark under this object that knows its way back here.
    Footprint& CreateFootprint();

private:
    PooledObjects<Footprint> pool_;
};

}  // namespace Game
