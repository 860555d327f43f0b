#pragma once
// PNG files are read and written by the render layer (game content loads its images too).
#include "engine/render/PngFile.h"
