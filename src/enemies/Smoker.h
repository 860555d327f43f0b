#pragma once
#include "enemies/BaseEnemy.h"

namespace EnemyControl {

// Differs from the other kinds only through its template's `enemyType`.
class Smoker : public BaseEnemy {};

}  // namespace EnemyControl
