#pragma once

namespace Game {

// What the waves need from the enemy creator. The creator component of the
// battle scene implements it; the attack control finds it in the scene.
class IEnemyCreator {
public:
    virtual ~IEnemyCreator() = default;
    // Draws that many distinct spawn points for the attack that begins.
    virtual void SetAvailableEnemyStartPos(int creatingEnemyCount) = 0;
    // Creates the next enemy of the war at the next drawn point.
    virtual void CreateEnemy() = 0;
    virtual void ShowGhosts(bool /*isShow*/) {}
    virtual void SendEnemiesHeroLocked(bool /*isLocked*/) {}
};

}  // namespace Game
