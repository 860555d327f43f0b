/*
 * Turns a foot's movement into marks from the shared pool. Start finds the pool or removes the
 * component; Update measures the ground covered and OnTriggerExit reacts to a trigger, and both
 * end in CreateFootPrint, which places a mark before starting its fade.
 */
#include "audio/FootprintControl.h"

#include "audio/Footprint.h"
#include "audio/FootprintPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Game {

namespace {
// A jump longer than this is a respawn or a placement, not a walk.
constexpr float MAX_STEP_JUMP = 2.0f;
}  // namespace

void FootprintControl::Start() {
    if (!Pool) Pool = FootprintPool::Instance();
    FootprintPool* pool = Pool.Get();
    if (pool == nullptr || !pool->IsFootprintEnable) {
        GetEngine().Destroy(this);
        return;
    }
    lastPosition_ = GetTransform().Position();
    walked_ = stepPhase * stepLength;
}

void FootprintControl::Update() {
    if (stepLength <= 0.0f) return;
    const engine::Vec3 position = GetTransform().Position();
    const engine::Vec2 delta(position.x - lastPosition_.x, position.z - lastPosition_.z);
    // Stored before the jump test, so a respawn is skipped once and the next frame measures from
    // the new place.
    lastPosition_ = position;
    const float moved = glm::length(delta);
    if (moved > MAX_STEP_JUMP) return;
    walked_ += moved;
    if (walked_ >= stepLength) {
        // Drops whole steps but keeps the rest, so the spacing doesn't drift: 1.2 walked with
        // stepLength 0.5 leaves 0.2 and makes one mark.
        walked_ -= stepLength * static_cast<float>(static_cast<int>(walked_ / stepLength));
        CreateFootPrint();
    }
}

void FootprintControl::OnTriggerExit(engine::Collider& /*other*/) {
    CreateFootPrint();
}

void FootprintControl::CreateFootPrint() {
    FootprintPool* pool = Pool.Get();
    if (pool == nullptr) return;
    Footprint& mark = pool->GetPool().Get();
    mark.GetTransform().SetPositionAndRotation(GetTransform().Position(),
                                               engine::LookRotation(GetTransform().Forward()));
    mark.SetFootprint();
}

}  // namespace Game
