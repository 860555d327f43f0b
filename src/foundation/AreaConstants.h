#pragma once
// Battle area, camera and navigation grid sizes.

namespace Constants {

class AreaConstants {
public:
    // Reference size for the battle camera's orthographic size.
    static constexpr float AREA_DEFAULT_SIZE = 314.367096f;
    // Degrees; used for the area dimension computations.
    static constexpr float CAMERA_DEFAULT_VIEW_ANGLE = 60.0f;
    // Edge of one obstacle grid cell.
    static constexpr float OBSTACLE_SINGLE_AREA_LENGHT = 1.0f;
};

class PathConstants {
public:
    static constexpr int MAX_AREA_SAFETY = 255;
    // Half the edge of a navigation cell: cells are a third of a unit wide.
    static constexpr float NODE_RADIUS = 0.1666667f;
    // A cell is blocked when a sphere of NODE_RADIUS times this at its centre touches an obstacle.
    static constexpr float NODE_TRESHHOLD = 2.2f;
};

}  // namespace Constants
