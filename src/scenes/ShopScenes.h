#pragma once
// The scenes where gold is spent: the hero (upgrades and skins), the weapons
// (upgrades and slots; also the guided first visit) and the bonuses. Each
// returns to the menu scene.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Scenes {

void BuildHeroUpgradeScene(engine::Scene& scene);
void BuildWeaponsUpgradeScene(engine::Scene& scene);
// The weapon screen under the guided first visit.
void BuildWeaponsUpgradeHelpScene(engine::Scene& scene);
void BuildBonusesScene(engine::Scene& scene);
// At HERO_UPGRADE, WEAPONS_UPGRADE, WEAPONS_UPGRADE_HELP and BONUSSES.
void RegisterShopScenes(engine::Engine& engine);

}  // namespace Scenes
