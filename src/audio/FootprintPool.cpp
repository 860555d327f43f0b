/*
 * Sets up the pool's hooks, which switch a mark's object on when taken and off when returned.
 * CreateFootprint runs only when the pool has no kept mark to hand out.
 */
#include "audio/FootprintPool.h"

#include "audio/Footprint.h"
#include "audio/FootprintTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Game {

void FootprintPool::Awake() {
    SceneSingleton<FootprintPool>::Awake();
    if (IsDuplicate()) return;
    if (footprint == nullptr) footprint = MakeFootprintTemplate();
    PooledObjects<Footprint>::Actions actions;
    actions.create = [this]() -> Footprint& { return CreateFootprint(); };
    actions.onGet = [](Footprint& f) { f.GetGameObject().SetActive(true); };
    actions.onRelease = [](Footprint& f) { f.GetGameObject().SetActive(false); };
    actions.onDestroy = [](Footprint& f) { f.GetEngine().Destroy(&f.GetGameObject()); };
    pool_ = PooledObjects<Footprint>(std::move(actions), true, DEFAULT_CAPACITY, MAX_SIZE);
}

Footprint& FootprintPool::CreateFootprint() {
    engine::Object& o = GetEngine().Instantiate(*footprint, &GetTransform());
    Footprint* f = o.GetComponent<Footprint>();
    if (f == nullptr) f = &o.AddComponent<Footprint>();
    // Colour and fade time are copied once, as the mark is made, so later changes to colorSnow or
    // hideTimeSnow don't reach marks already in use or kept.
    f->ColorStart = colorSnow;
    f->HideTime = hideTimeSnow;
    f->Pool = this;
    return *f;
}

}  // namespace Game
