#pragma once
#include <array>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Material.h"

namespace Scenes {

// What an editor would author for the battle: obstacle sets by folder, the
// ground of every ground type, the invisible border wall and a stand-in hero.
class BattleTemplates {
public:
    // Registers the obstacle templates of "Desert", "Semi Grass" and "Snow"
    // once per run.
    static void RegisterObstacles();
    // One ground per GroundTypes value, in enumeration order.
    static std::array<engine::TemplateRef, 6> Grounds();
    // Tagged "Border", a unit box collider that the camera scales per side.
    static engine::TemplateRef Border();
    // Tagged "Hero", with a "Body" and a "Head" mesh for the skin.
    static engine::TemplateRef Hero();
    // One material per SKINS value.
    static std::vector<engine::MaterialRef> SkinMaterials();
};

}  // namespace Scenes
