#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"

namespace engine {
class Object;
}

namespace AStar {
class Grid;
}

namespace Game {

class AreaControl;
class EnvironmentControl;

// The spine of one battle: builds it in a fixed order, decides between a help
// screen and the start screen, starts the war and records a won war.
class GameControl : public engine::Component {
public:
    void Awake() override;
    void Start() override;

    void CreateGame();
    void CreateHero();
    void SetHeroSkin();
    bool IsHelpScreenShow();
    void ShowStartScreen();
    void WarStart();
    void WarOver();
    void SaveFirstBattleComplete();
    void SaveGameProgress(int selectedCountryIndex);

    // The one controller of the active scene, for the panels.
    static GameControl* Find();

    engine::TemplateRef heroTemplate;
    std::vector<engine::MaterialRef> skinMaterials;
    bool isDisableEnemyAttack = false;
    bool isInfinityBullet = false;
    bool isDisableHelpScreens = false;
    bool isDontAffectSpecialBullets = false;
    bool isLoadOnline = false;

    AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;
    EnvironmentControl* environmentControl = nullptr;
    engine::Ref<engine::Object> hero;

    // Where the battle stands, for tools and tests.
    bool isGameCreated = false;
    bool isWarStarted = false;
    bool isWarOver = false;
};

}  // namespace Game
