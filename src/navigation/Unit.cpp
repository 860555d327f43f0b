/*
 * Moves an object along paths to its target with two routines. UpdatePath watches the target and
 * requests paths, and OnPathFound turns an answer into a Path and restarts FollowPath, which
 * steers frame by frame. Both sides share the path member.
 */
#include "navigation/Unit.h"

#include "engine/core/Engine.h"
#include "navigation/PathRequestManager.h"

namespace AStar {

void Unit::Start() { StartRoutine(UpdatePath()); }

void Unit::Request() {
    PathRequestManager* manager = PathRequestManager::Instance();
    if (manager == nullptr || !target) return;
    // The manager delivers from its own Update, not inside RequestPath, so the unit is looked up
    // again through the Ref when the answer comes.
    engine::Ref<Unit> self(this);
    manager->RequestPath(PathRequest(GetTransform().Position(), target->GetTransform().Position(),
                                     [self](const std::vector<engine::Vec3>& p, bool ok) {
                                         if (Unit* u = self.Get()) u->OnPathFound(p, ok);
                                     }),
                         nullptr);
}

void Unit::OnPathFound(const std::vector<engine::Vec3>& waypoints, bool pathSuccessful) {
    // A failed search leaves the current path and its follower running.
    if (!pathSuccessful || !IsActiveAndEnabled()) return;
    path = Path(waypoints, GetTransform().Position(), turnDst);
    // The old follower holds an index into the previous path, and two followers would both move
    // the unit.
    StopRoutine(follow_);
    follow_ = StartRoutine(FollowPath());
}

engine::Routine Unit::UpdatePath() {
    // The wait counts from now: a unit started at 0.2 s sends its first request at about 0.5 s.
    if (GetTime().TimeSinceLevelLoad() < 0.3) co_await engine::WaitSeconds(0.3f);
    Request();
    if (!target) co_return;
    const float sqrMoveThreshold = pathUpdateMoveTreshold * pathUpdateMoveTreshold;
    engine::Vec3 targetPosOld = target->GetTransform().Position();
    for (;;) {
        co_await engine::WaitSeconds(minPathUpdateTime);
        if (!target) co_return;
        engine::Vec3 now = target->GetTransform().Position();
        // The old position changes only with a request, so slow movement adds up: 0.3 gives 0.09,
        // under the limit of 0.25, but 0.6 gives 0.36 and triggers one.
        if (glm::length2(now - targetPosOld) > sqrMoveThreshold) {
            Request();
            targetPosOld = now;
        }
    }
}

engine::Routine Unit::FollowPath() {
    if (path.lookPoints.empty()) co_return;
    int pathIndex = 0;
    GetTransform().LookAt(path.lookPoints[0]);
    for (;;) {
        engine::Vec3 p = GetTransform().Position();
        engine::Vec2 pos2(p.x, p.z);
        bool following = true;
        // Several boundaries can be passed in one frame. The finish test comes before the
        // increment, which keeps the index in range.
        while (path.turnBoundaries[static_cast<size_t>(pathIndex)].HasCrossedLine(pos2)) {
            if (pathIndex == path.finishLineIndex) {
                following = false;
                break;
            }
            ++pathIndex;
        }
        if (!following) co_return;
        engine::Vec3 look = path.lookPoints[static_cast<size_t>(pathIndex)] - p;
        engine::Quat targetRotation = engine::LookRotation(look);
        // Turns by a share of the remaining angle: at turnSpeed 3 and a frame of 0.02 s, that is 6
        // percent.
        GetTransform().SetRotation(engine::Slerp(GetTransform().Rotation(), targetRotation, GetTime().deltaTime * turnSpeed));
        GetTransform().Translate(GetTransform().Forward() * (GetTime().deltaTime * speed));
        co_await engine::WaitNextFrame();
    }
}

}  // namespace AStar
