#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody;
}

namespace GameWeapons {

// A spent case: thrown out with a random push and spin, then fades and goes.
class ShellEject : public engine::Component {
public:
    float forceMin = 1.0f;
    float forceMax = 2.0f;
    float lifeTime = 2.0f;
    float fadeTime = 1.0f;

    void SetShell(engine::Vec3 ejectDirection);

private:
    engine::Routine FadeRoutine();
};

}  // namespace GameWeapons
