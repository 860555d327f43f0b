#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "foundation/Enums.h"

namespace Game {

// One obstacle template of a resource folder, with the size its Obstacle
// component declares (known without copying the template).
struct ObstacleTemplate {
    engine::TemplateRef tmpl;
    Constants::ObstacleSizeType size = Constants::ObstacleSizeType::_1x1;
};

// The obstacle templates by resource folder ("Desert", "Semi Grass", "Snow").
// The scene library fills it once; the obstacle builder reads a folder.
class ObstacleResources {
public:
    static void Register(const std::string& folder, ObstacleTemplate entry);
    // Every template of the folder, in registration order; empty when unknown.
    static std::vector<ObstacleTemplate> LoadAll(std::string_view folder);
    static bool HasFolder(std::string_view folder);
    static void Clear();
};

}  // namespace Game
