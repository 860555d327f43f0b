// karvelon-icon OUT.png SIZE: draws the game's desktop icon, a war flag on its
// pole over a sandbag wall on a dusk-blue rounded square, SIZE pixels square:
// the game's gold with a K, so that it is no nation's flag.
#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "scenes/LooksTextures.h"

using engine::Color;
using engine::Vec2;

namespace {

engine::PngImage DrawIcon(int size) {
    const float s = static_cast<float>(size);
    Scenes::Looks::Canvas c(size, size, Color(0.0f));
    c.RoundRect(0.02f * s, 0.02f * s, 0.98f * s, 0.98f * s, 0.18f * s, Color(0.10f, 0.16f, 0.27f, 1.0f));
    c.Disc(0.56f * s, 0.36f * s, 0.30f * s, Color(0.20f, 0.30f, 0.46f, 1.0f));
    // The pole and its gold knob.
    c.Line(0.30f * s, 0.16f * s, 0.30f * s, 0.80f * s, 0.045f * s, Color(0.86f, 0.86f, 0.88f, 1.0f));
    c.Disc(0.30f * s, 0.15f * s, 0.04f * s, Color(0.98f, 0.82f, 0.30f, 1.0f));
    // The flag blowing to the right, the game's gold with a dark K.
    c.Polygon({Vec2(0.32f * s, 0.20f * s), Vec2(0.56f * s, 0.16f * s), Vec2(0.80f * s, 0.22f * s),
               Vec2(0.80f * s, 0.50f * s), Vec2(0.56f * s, 0.44f * s), Vec2(0.32f * s, 0.48f * s)},
              Color(0.98f, 0.74f, 0.18f, 1.0f));
    const Color ink(0.10f, 0.12f, 0.18f, 1.0f);
    const float stroke = 0.05f * s;
    c.Line(0.49f * s, 0.23f * s, 0.49f * s, 0.42f * s, stroke, ink);
    c.Line(0.51f * s, 0.33f * s, 0.64f * s, 0.22f * s, stroke, ink);
    c.Line(0.53f * s, 0.31f * s, 0.65f * s, 0.44f * s, stroke, ink);
    // Sandbags along the bottom, two rows.
    const Color sand(0.76f, 0.66f, 0.46f, 1.0f);
    for (int i = 0; i < 4; ++i)
        c.Ellipse((0.20f + 0.20f * static_cast<float>(i)) * s, 0.84f * s, 0.11f * s, 0.06f * s, sand);
    for (int i = 0; i < 3; ++i)
        c.Ellipse((0.30f + 0.20f * static_cast<float>(i)) * s, 0.74f * s, 0.11f * s, 0.06f * s, sand);
    c.Outline(std::max(1.0f, 0.012f * s), Color(0.05f, 0.06f, 0.08f, 1.0f));
    engine::TextureImage image = c.ToImage();
    engine::PngImage png;
    png.width = image.width;
    png.height = image.height;
    png.rgba = std::move(image.rgba);
    return png;
}

}  // namespace

int main(int argc, char** argv) {
    int size = 0;
    const std::string text = argc == 3 ? argv[2] : "";
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (argc != 3 || ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
        std::cerr << "usage: karvelon-icon OUT.png SIZE (16 to 1024)\n";
        return 2;
    }
    std::string error;
    if (!engine::WritePng(argv[1], DrawIcon(size), error)) {
        std::cerr << "karvelon-icon: " << error << "\n";
        return 1;
    }
    return 0;
}
