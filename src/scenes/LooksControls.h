#pragma once
// Pictures of the three control schemes for the settings' chooser: a finger
// the hero walks towards, a stick that follows the finger, a stick that stays put.
#include <string>

#include "engine/render/TextureLibrary.h"
#include "foundation/Enums.h"

namespace Scenes::Looks {

std::string ControlPicture(Constants::ControlTypes type);
engine::TextureImage MakeControlPicture(Constants::ControlTypes type, int size);
// Registers the three to be made on first use; safe to call again.
void RegisterControlPictures(engine::TextureLibrary& library);

}  // namespace Scenes::Looks
