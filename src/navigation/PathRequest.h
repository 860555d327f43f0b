/*
 * Carries a path search from request to delivery: PathResult takes over the requester's callback
 * along with the outcome, so PathRequestManager can answer later without keeping the request. A
 * default-made request or result has an empty callback, which must be tested before calling.
 */
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace AStar {

using PathCallback = std::function<void(const std::vector<engine::Vec3>& path, bool success)>;

struct PathRequest {
    PathRequest() = default;
    PathRequest(const engine::Vec3& start, const engine::Vec3& end, PathCallback cb)
        : pathStart(start), pathEnd(end), callback(std::move(cb)) {}
    engine::Vec3 pathStart{0.0f};
    engine::Vec3 pathEnd{0.0f};
    PathCallback callback;
};

struct PathResult {
    PathResult() = default;
    PathResult(std::vector<engine::Vec3> p, bool ok, PathCallback cb)
        : path(std::move(p)), success(ok), callback(std::move(cb)) {}
    std::vector<engine::Vec3> path;
    bool success = false;
    PathCallback callback;
};

}  // namespace AStar
