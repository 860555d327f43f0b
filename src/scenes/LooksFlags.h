#pragma once
// Flags drawn by code, one per country of the balance document, for the start,
// victory and conquest screens ("flag/" followed by the country's name). Each is
// a simple picture of the country's flag: stripes, a cross, a disc, a star or a
// crescent in its colours. A name the table does not know gets a banner in
// colours drawn from the name, so that no screen shows an empty white patch.
#include <string>
#include <vector>

#include "engine/render/TextureLibrary.h"

namespace Scenes::Looks {

inline constexpr int FLAG_WIDTH = 120;
inline constexpr int FLAG_HEIGHT = 80;

std::string FlagId(const std::string& country);
bool HasFlagDesign(const std::string& country);
engine::TextureImage MakeFlag(const std::string& country, int width = FLAG_WIDTH, int height = FLAG_HEIGHT);

// Registers the flags of every country the table knows and of `extraNames`, each
// to be made on first use; names already registered are left alone.
void RegisterFlags(engine::TextureLibrary& library, const std::vector<std::string>& extraNames = {});

}  // namespace Scenes::Looks
