#pragma once
// Flags for the start, victory, conquest and menu screens and the globe's markers
// ("flag/" followed by the country's name): the generated flag image of every
// country of the balance document (assets/generated/globe/flags). A name without
// one gets a banner in colours drawn from the name, so that no screen shows an
// empty white patch.
#include <string>
#include <vector>

#include "engine/render/TextureLibrary.h"

namespace Scenes::Looks {

inline constexpr int FLAG_WIDTH = 96;
inline constexpr int FLAG_HEIGHT = 72;

std::string FlagId(const std::string& country);
// The generated flags hold an image for this country.
bool HasFlagDesign(const std::string& country);
engine::TextureImage MakeFlag(const std::string& country, int width = FLAG_WIDTH, int height = FLAG_HEIGHT);

// Registers the flags of every country with a generated image and of `extraNames`,
// each to be read on first use; names already registered are left alone.
void RegisterFlags(engine::TextureLibrary& library, const std::vector<std::string>& extraNames = {});

}  // namespace Scenes::Looks
