#pragma once
// Every fixed number, text and enumeration of the game. Read-only from any thread.
#include "foundation/AIConstants.h"
#include "foundation/AreaConstants.h"
#include "foundation/EnemyConstants.h"
#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"
#include "foundation/GameConstants.h"
#include "foundation/OnlineConstants.h"
#include "foundation/OtherEnums.h"
#include "foundation/Texts.h"
#include "foundation/WeaponConstants.h"
