#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "navigation/Path.h"

namespace AStar {

// A stand-alone path follower: chases `target`, asking for a new path whenever
// the target has moved enough.
class Unit : public engine::Component {
public:
    static constexpr float minPathUpdateTime = 0.2f;
    static constexpr float pathUpdateMoveTreshold = 0.5f;

    void Start() override;
    void OnPathFound(const std::vector<engine::Vec3>& waypoints, bool pathSuccessful);

    engine::Ref<engine::Object> target;
    float speed = 0.1f;
    float turnSpeed = 3.0f;
    float turnDst = 1.0f;
    Path path;

private:
    engine::Routine UpdatePath();
    engine::Routine FollowPath();
    void Request();

    engine::RoutineHandle follow_;
};

}  // namespace AStar
