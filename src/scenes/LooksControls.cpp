#include "scenes/LooksControls.h"

#include <cmath>
#include <vector>

#include "foundation/EnumTraits.h"
#include "scenes/LooksTextures.h"

namespace Scenes::Looks {

using Constants::ControlTypes;
using engine::Color;
using engine::Vec2;

namespace {

// Drawn on a 256-pixel grid and scaled to the size asked for.
constexpr float GRID = 256.0f;
const Color GROUND(0.27f, 0.34f, 0.24f, 1.0f);
const Color GROUND_LINE(0.31f, 0.39f, 0.28f, 1.0f);
const Color SKIN(0.96f, 0.79f, 0.65f, 1.0f);
const Color SKIN_DARK(0.82f, 0.62f, 0.5f, 1.0f);
const Color NAIL(1.0f, 0.92f, 0.88f, 1.0f);
const Color HERO(0.22f, 0.47f, 0.92f, 1.0f);
const Color HELMET(0.16f, 0.26f, 0.16f, 1.0f);
const Color MARK(1.0f, 1.0f, 1.0f, 0.85f);
const Color RING(1.0f, 1.0f, 1.0f, 0.75f);
const Color GHOST(1.0f, 1.0f, 1.0f, 0.22f);

struct Pen {
    Canvas& c;
    float k;
    void Disc(float x, float y, float r, const Color& col) { c.Disc(x * k, y * k, r * k, col); }
    void Ellipse(float x, float y, float rx, float ry, const Color& col) { c.Ellipse(x * k, y * k, rx * k, ry * k, col); }
    void Line(float x0, float y0, float x1, float y1, float w, const Color& col) {
        c.Line(x0 * k, y0 * k, x1 * k, y1 * k, w * k, col);
    }
    void Polygon(std::vector<Vec2> p, const Color& col) {
        for (Vec2& v : p)
            v *= k;
        c.Polygon(p, col);
    }
    // A ring of width w: the ground shows through its middle.
    void Ring(float x, float y, float r, float w, const Color& col) {
        const int steps = 48;
        for (int i = 0; i < steps; ++i) {
            const float a0 = static_cast<float>(i) * 2.0f * engine::PI / steps;
            const float a1 = static_cast<float>(i + 1) * 2.0f * engine::PI / steps;
            Line(x + std::cos(a0) * r, y + std::sin(a0) * r, x + std::cos(a1) * r, y + std::sin(a1) * r, w, col);
        }
    }
    // A dashed line ending in an arrow head.
    void Arrow(Vec2 from, Vec2 to, const Color& col) {
        const Vec2 d = to - from;
        const float len = std::hypot(d.x, d.y);
        if (len <= 0.0f) return;
        const Vec2 u = d / len;
        const Vec2 n(-u.y, u.x);
        const float head = 18.0f;
        for (float s = 0.0f; s < len - head; s += 20.0f) {
            const Vec2 a = from + u * s;
            const Vec2 b = from + u * std::min(s + 11.0f, len - head);
            Line(a.x, a.y, b.x, b.y, 6.0f, col);
        }
        const Vec2 base = to - u * head;
        Polygon({to, base + n * 11.0f, base - n * 11.0f}, col);
    }
    // A top-down soldier looking along `dir`: shoulders across it, helmet, rifle ahead.
    void Hero(Vec2 at, Vec2 dir) {
        const Vec2 side(-dir.y, dir.x);
        Ellipse(at.x + 3.0f, at.y + 5.0f, 26.0f, 24.0f, Color(0.0f, 0.0f, 0.0f, 0.3f));
        Line(at.x - side.x * 14.0f, at.y - side.y * 14.0f, at.x + side.x * 14.0f, at.y + side.y * 14.0f, 20.0f, HERO);
        Disc(at.x - side.x * 14.0f, at.y - side.y * 14.0f, 10.0f, HERO);
        Disc(at.x + side.x * 14.0f, at.y + side.y * 14.0f, 10.0f, HERO);
        Line(at.x + side.x * 6.0f, at.y + side.y * 6.0f, at.x + side.x * 6.0f + dir.x * 34.0f,
             at.y + side.y * 6.0f + dir.y * 34.0f, 6.0f, Color(0.12f, 0.12f, 0.13f, 1.0f));
        Disc(at.x, at.y, 12.0f, HELMET);
        Disc(at.x - dir.x * 2.0f, at.y - dir.y * 2.0f, 7.0f, Color(0.24f, 0.36f, 0.22f, 1.0f));
    }
    // A finger coming in from the bottom right with its tip on `tip`.
    void Finger(Vec2 tip) {
        const Vec2 knuckle(tip.x + 44.0f, tip.y + 92.0f);
        Ellipse(knuckle.x + 34.0f, knuckle.y + 40.0f, 46.0f, 40.0f, SKIN_DARK);
        Line(tip.x, tip.y, knuckle.x, knuckle.y, 30.0f, SKIN);
        Disc(tip.x, tip.y, 15.0f, SKIN);
        Ellipse(knuckle.x + 30.0f, knuckle.y + 36.0f, 42.0f, 36.0f, SKIN);
        Ellipse(tip.x + 3.0f, tip.y + 8.0f, 8.0f, 10.0f, NAIL);
    }
    void Stick(Vec2 base, Vec2 knob, const Color& ring) {
        Disc(base.x, base.y, 54.0f, Color(1.0f, 1.0f, 1.0f, 0.12f));
        Ring(base.x, base.y, 54.0f, 6.0f, ring);
        Disc(knob.x, knob.y + 2.0f, 25.0f, Color(0.0f, 0.0f, 0.0f, 0.3f));
        Disc(knob.x, knob.y, 23.0f, Color(0.95f, 0.95f, 0.95f, 1.0f));
    }
};

void Ground(Pen& p) {
    p.c.RoundRect(0.0f, 0.0f, static_cast<float>(p.c.Width()), static_cast<float>(p.c.Height()), 26.0f * p.k,
                  GROUND);
    for (float v = 32.0f; v < GRID; v += 48.0f) {
        p.Line(v, 10.0f, v, GRID - 10.0f, 2.0f, GROUND_LINE);
        p.Line(10.0f, v, GRID - 10.0f, v, 2.0f, GROUND_LINE);
    }
}

void Swipe(Pen& p) {
    // The hero walks to the ground point under the finger.
    const Vec2 hero(70.0f, 190.0f);
    const Vec2 tip(176.0f, 70.0f);
    p.Ring(tip.x, tip.y, 26.0f, 5.0f, MARK);
    p.Arrow(hero + Vec2(18.0f, -20.0f), tip + Vec2(-22.0f, 24.0f), MARK);
    p.Hero(hero, glm::normalize(tip - hero));
    p.Finger(tip);
}

void MovingStick(Pen& p) {
    // The stick's base comes along when the finger goes past its rim.
    const Vec2 oldBase(92.0f, 170.0f);
    const Vec2 base(134.0f, 128.0f);
    const Vec2 knob(176.0f, 86.0f);
    p.Ring(oldBase.x, oldBase.y, 54.0f, 5.0f, GHOST);
    p.Arrow(oldBase, base + Vec2(-10.0f, 10.0f), Color(1.0f, 1.0f, 1.0f, 0.55f));
    p.Stick(base, knob, RING);
    p.Hero(Vec2(48.0f, 52.0f), glm::normalize(knob - base));
    p.Finger(knob + Vec2(4.0f, 0.0f));
}

void FixedStick(Pen& p) {
    // The base stays where it is; the knob keeps to its rim however far the finger goes.
    const Vec2 base(116.0f, 150.0f);
    const Vec2 dir = glm::normalize(Vec2(1.0f, -1.0f));
    const Vec2 knob = base + dir * 54.0f;
    p.Stick(base, knob, RING);
    // Four pins hold the base down.
    for (int i = 0; i < 4; ++i) {
        const float a = engine::PI * 0.25f + static_cast<float>(i) * engine::PI * 0.5f;
        p.Disc(base.x + std::cos(a) * 54.0f, base.y + std::sin(a) * 54.0f, 7.0f, Color(0.85f, 0.2f, 0.18f, 1.0f));
    }
    const Vec2 tip = knob + dir * 44.0f;
    p.Line(knob.x, knob.y, tip.x, tip.y, 4.0f, GHOST);
    p.Hero(Vec2(48.0f, 52.0f), dir);
    p.Finger(tip);
}

}  // namespace

std::string ControlPicture(ControlTypes type) {
    return "icon/control_" + std::string(Constants::EnumName(type));
}

engine::TextureImage MakeControlPicture(ControlTypes type, int size) {
    Canvas c(size, size, Color(0.0f, 0.0f, 0.0f, 0.0f));
    Pen p{c, static_cast<float>(size) / GRID};
    Ground(p);
    switch (type) {
        case ControlTypes::SWIPE:
            Swipe(p);
            break;
        case ControlTypes::JOYSTICK_DYNAMIC:
            MovingStick(p);
            break;
        case ControlTypes::JOYSTICK_FIXED:
            FixedStick(p);
            break;
    }
    return c.ToImage();
}

void RegisterControlPictures(engine::TextureLibrary& library) {
    for (const auto& entry : Constants::EnumTraits<ControlTypes>::ENTRIES) {
        const ControlTypes type = entry.value;
        if (!library.Has(ControlPicture(type)))
            library.RegisterGenerated(ControlPicture(type), [type] { return MakeControlPicture(type, 256); });
    }
}

}  // namespace Scenes::Looks
