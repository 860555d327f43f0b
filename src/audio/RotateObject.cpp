/*
 * Adds a small turn each frame, scaled by frame time.
 */
#include "audio/RotateObject.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Game {

void RotateObject::Update() {
    if (IsPause && !isPauseIgnore) return;
    const float dt = GetTime().deltaTime;
    engine::Transform& t = GetTransform();
    // Multiplying on the right turns about the object's own axes, not its parent's.
    t.SetLocalRotation(t.LocalRotation() * engine::Euler(engine::Vec3(speedX, speedY, speedZ) * dt));
}

}  // namespace Game
