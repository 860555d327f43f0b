#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
struct BodyEntry;
class WorldImpl;
}  // namespace detail

// How AddForce and AddTorque apply their vector.
enum class ForceMode {
    FORCE,            // a force over the next physics step (mass matters)
    ACCELERATION,     // an acceleration over the next step (mass ignored)
    IMPULSE,          // an instant change of momentum
    VELOCITY_CHANGE,  // an instant change of velocity (mass ignored)
};

// Axes a body may not move along or turn about.
struct RigidbodyConstraints {
    static constexpr uint32_t NONE = 0;
    static constexpr uint32_t FREEZE_POSITION_X = 1u << 1;
    static constexpr uint32_t FREEZE_POSITION_Y = 1u << 2;
    static constexpr uint32_t FREEZE_POSITION_Z = 1u << 3;
    static constexpr uint32_t FREEZE_ROTATION_X = 1u << 4;
    static constexpr uint32_t FREEZE_ROTATION_Y = 1u << 5;
    static constexpr uint32_t FREEZE_ROTATION_Z = 1u << 6;
    static constexpr uint32_t FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z;
    static constexpr uint32_t FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z;
    static constexpr uint32_t FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION;
};

// Makes an object a physics body. A dynamic body is moved by the world
// (forces, gravity, contacts) and its pose is written back to the transform
// after every physics step. A kinematic body moves only when told:
// MovePosition/MoveRotation sweep it at the next step and stop it at the
// first thing it would pass into; setting its transform teleports it.
// The colliders of the object and of its children (up to another body) form
// the body's shape.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass = 1.0f;
    // Fraction of velocity lost per second: v *= 1 / (1 + drag * dt) each step.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // The world's gravity acts on the body while set.
    bool useGravity = true;
    // Applied every physics step, like a permanent AddForce (world space).
    Vec3 constantForce{0.0f};
    Vec3 constantTorque{0.0f};
    // Radians per second; spinning faster is clamped.
    float maxAngularVelocity = 7.0f;
    uint32_t constraints = RigidbodyConstraints::NONE;
    // World space, units (radians) per second. Read and written by the world
    // for dynamic bodies; kinematic bodies ignore them.
    Vec3 velocity{0.0f};
    Vec3 angularVelocity{0.0f};

    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);
    void SetFreezeRotation(bool freeze);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::FORCE);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::FORCE);

    // Kinematic bodies: the pose to reach at the next physics step, reached by
    // a sweep that collides (see the class comment). Dynamic bodies teleport.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);
    bool HasPendingMove() const { return movePosition_.has_value() || moveRotation_.has_value(); }

    Vec3 Position() const;
    Quat Rotation() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class detail::WorldImpl;

    bool isKinematic_ = false;
    Vec3 pendingForce_{0.0f};
    Vec3 pendingTorque_{0.0f};
    Vec3 pendingAngularImpulse_{0.0f};
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
    detail::WorldImpl* world_ = nullptr;
    detail::BodyEntry* entry_ = nullptr;
};

}  // namespace engine
