#pragma once
// A limb of a procedurally posed model. The renderer turns the limb's object, and
// everything under it, about the object's own origin (the hip or the shoulder) by
// an angle worked out from the animator of the model it belongs to:
//   hold      any layer above the base one (but a death layer) holds a hand weapon:
//             arms come up forward by its weight;
//   run       bool "IsRun": legs swing in turn, arms against them (little while a
//             weapon is held up), faster with float "RunMultipler";
//   limp      bool "IsInjured": shorter steps, the left arm hangs;
//   shot      a state whose name contains "Shot" kicks the arms up as it starts;
//   attack    a state whose name contains "Attack" slashes with the right arm;
//   throw     a state whose name contains "Throw" winds the right arm back, then over;
//   death     bool "IsDeath": arms fly up and legs part as the body falls.
// The game's transforms stay untouched: this is drawing only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Animator;
class Object;

enum class LimbRole { LEG_LEFT, LEG_RIGHT, ARM_LEFT, ARM_RIGHT };

class LimbMotion : public Component {
public:
    LimbMotion() = default;
    explicit LimbMotion(LimbRole limbRole, float swing = 30.0f) : role(limbRole), swingDegrees(swing) {}

    LimbRole role = LimbRole::LEG_LEFT;
    // Swing at a full running step, forwards and back.
    float swingDegrees = 30.0f;
    // Arms: the things held up in the hands (guns, a knife). When given, the arms
    // come up only while one of them is shown; a grenade or a mine leaves them down
    // whatever the weapon layers say.
    std::vector<Ref<Object>> heldWith;

    // This limb's turn in its own local space, for the animator's present state.
    Quat Turn(const Animator& animator) const;
    // The same for any limb; `hold` (0..1) scales how far a held weapon raises the arms.
    static Quat Rotation(const Animator& animator, LimbRole role, float swingDegrees, float hold = 1.0f);
};

}  // namespace engine
