#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "foundation/Singleton.h"

namespace engine {
class Object;
}

namespace AStar {
class Grid;
}

namespace Game {
class AreaControl;
}

namespace HeroControl {
class BaseInputControl;
}

namespace Tutorial {

// The training battle's spine: lends the hero the training slots, builds the
// area and the hero as a battle does, and holds the hero's input, the finger
// animations and the destination marker for the training panel's script.
class TutorialControl : public SceneSingleton<TutorialControl> {
public:
    static constexpr int FINGER_ANIMATE_COUNT = 3;
    static constexpr int DESTINATION_COUNT = 3;

    void Awake() override;
    void Start() override;

    void CreateGame();
    void CreateHero();
    // Stops or frees the player's steering and tapping; a stop also halts the hero.
    void SetInputControl(bool isPause);
    void CreateFingerAnimate(int fingerAnimateIndex);
    void DestroyFingerAnimate();
    void ShowDestination(int destinationIndex);
    void HideDestination();

    std::array<engine::TemplateRef, FINGER_ANIMATE_COUNT> prefabFingerAnimate;
    engine::TemplateRef heroTemplate;
    engine::Vec3 heroCreatePos{0.0f};
    engine::Ref<engine::Object> hero;
    engine::Ref<engine::Object> tutorialDestination;
    std::array<engine::Vec3, DESTINATION_COUNT> destinations{};
    Game::AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;
    HeroControl::BaseInputControl* inputControl = nullptr;
    engine::Ref<engine::Object> fingerAnimate;

    bool isGameCreated = false;
    // The destination shown now, -1 for none.
    int shownDestination = -1;
};

}  // namespace Tutorial
