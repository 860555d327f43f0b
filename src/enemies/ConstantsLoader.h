#pragma once
#include <vector>

#include "foundation/Enums.h"

namespace EnemyControl {

// Per-kind sight, aim and timing values for the difficulty in play. Only the
// rookie eases off on EASY; the first battle uses the easy rookie for everyone.
class ConstantsLoader {
public:
    ConstantsLoader() = default;
    explicit ConstantsLoader(Constants::DifficultyTypes difficulty) : gameDifficulty(difficulty) {}

    // Copies the difficulty the player chose.
    void LoadDifficulty();

    float GetViewAngle(Constants::EnemyTypes kind) const;
    float GetAimDeviationRadius(Constants::EnemyTypes kind) const;
    std::vector<float> GetThinkTime(Constants::EnemyTypes kind) const;
    std::vector<float> GetWaitingTime(Constants::EnemyTypes kind) const;

    static float GetViewAngleFirstBattle();
    static float GetAimDeviationRadiusFirstBattle();
    static std::vector<float> GetThinkTimeFirstBattle();

    Constants::DifficultyTypes gameDifficulty = Constants::DifficultyTypes::NORMAL;

private:
    bool IsEasyRookie(Constants::EnemyTypes kind) const;
};

}  // namespace EnemyControl
