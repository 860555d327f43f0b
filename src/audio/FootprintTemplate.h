#pragma once
// The stock footprint: a small dark oval lying flat on the ground, its top
// pointing along the object's forward.
#include "engine/core/Template.h"

namespace Game {

engine::TemplateRef MakeFootprintTemplate();

}  // namespace Game
