#include "scenes/LooksIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "scenes/Looks.h"
#include "scenes/LooksTextures.h"

namespace Scenes::Looks {

using Constants::EnemyTypes;
using Constants::WeaponTypesHero;
using engine::Color;
using engine::Vec2;

namespace {

// Opaque colours shared by the drawings below, with components from 0 to 1. INK, for example,
// fills weapon grips, the soldier's eyes and the skull's sockets, so a change to it shows in
// several pictures.
const Color INK(0.08f, 0.08f, 0.09f, 1.0f);
const Color STEEL(0.86f, 0.88f, 0.9f, 1.0f);
const Color STEEL_DARK(0.55f, 0.58f, 0.62f, 1.0f);
const Color WOOD(0.72f, 0.48f, 0.26f, 1.0f);
const Color BRASS(0.95f, 0.76f, 0.3f, 1.0f);
const Color ICE(0.6f, 0.9f, 1.0f, 1.0f);
const Color FLAME(1.0f, 0.6f, 0.15f, 1.0f);
const Color OLIVE(0.45f, 0.55f, 0.3f, 1.0f);

// A rotated rectangle (centre, half sizes, angle in radians) as a polygon.
void Bar(Canvas& c, float cx, float cy, float hw, float hh, float angle, const Color& colour) {
    // With y pointing down, a positive angle turns the bar clockwise on screen. At -0.78, about
    // -45 degrees, the right end rises.
    float cs = std::cos(angle);
    float sn = std::sin(angle);
    std::vector<Vec2> p;
    // The corners go round the edge in order. Swapping two would make the outline cross itself,
    // and Polygon would fill a bow tie instead of a bar.
    for (auto [x, y] : {std::pair{-hw, -hh}, std::pair{hw, -hh}, std::pair{hw, hh}, std::pair{-hw, hh}})
        p.emplace_back(cx + x * cs - y * sn, cy + x * sn + y * cs);
    c.Polygon(p, colour);
}

// A small rocket pointing down with its flame above, centred at (x, y), `s` tall.
void Rocket(Canvas& c, float x, float y, float s, const Color& body) {
    // The flame goes first so that the body covers its lower part: it spans y - 0.62s to y -
    // 0.22s, while the body starts at y - 0.3s.
    c.Ellipse(x, y - s * 0.42f, s * 0.1f, s * 0.2f, FLAME);
    c.RoundRect(x - s * 0.1f, y - s * 0.3f, x + s * 0.1f, y + s * 0.25f, s * 0.05f, body);
    c.Polygon({{x - s * 0.1f, y + s * 0.25f}, {x + s * 0.1f, y + s * 0.25f}, {x, y + s * 0.45f}},
              Color(0.9f, 0.3f, 0.2f, 1));
    c.Polygon({{x - s * 0.1f, y - s * 0.3f}, {x - s * 0.22f, y - s * 0.36f}, {x - s * 0.1f, y - s * 0.12f}},
              STEEL_DARK);
    c.Polygon({{x + s * 0.1f, y - s * 0.3f}, {x + s * 0.22f, y - s * 0.36f}, {x + s * 0.1f, y - s * 0.12f}},
              STEEL_DARK);
}

// Draws six arms 60 degrees apart, with a pair of barbs at 55 and 80 percent of the arm. The outer
// barbs reach 0.8r + 0.25r * cos(0.6), about 1.006r, along the arm, so the flake hardly grows past
// r.
void Snowflake(Canvas& c, float x, float y, float r, float width, const Color& colour) {
    for (int i = 0; i < 6; ++i) {
        float a = engine::PI * static_cast<float>(i) / 3.0f;
        float ex = x + std::cos(a) * r;
        float ey = y + std::sin(a) * r;
        c.Line(x, y, ex, ey, width, colour);
        for (float t : {0.55f, 0.8f}) {
            float bx = x + std::cos(a) * r * t;
            float by = y + std::sin(a) * r * t;
            for (float side : {-0.6f, 0.6f})
                c.Line(bx, by, bx + std::cos(a + side) * r * 0.25f, by + std::sin(a + side) * r * 0.25f,
                       width * 0.8f, colour);
        }
    }
}

// The body's centre lies 0.15r below y to leave room for the cap, lever and pin. The pin starts at
// y - 1.15r and the body ends at y + 1.15r, so the whole figure is balanced around y.
void Grenade(Canvas& c, float x, float y, float r) {
    c.Ellipse(x, y + r * 0.15f, r * 0.8f, r, OLIVE);
    for (float t : {-0.45f, 0.0f, 0.45f})
        c.Line(x - r * 0.75f, y + r * (0.15f + t), x + r * 0.75f, y + r * (0.15f + t), r * 0.08f,
               Color(0.25f, 0.32f, 0.18f, 1));
    c.RoundRect(x - r * 0.3f, y - r * 1.05f, x + r * 0.3f, y - r * 0.75f, r * 0.08f, STEEL_DARK);
    c.Line(x + r * 0.2f, y - r * 0.95f, x + r * 0.85f, y - r * 0.3f, r * 0.14f, STEEL);
    c.Line(x - r * 0.6f, y - r * 1.15f, x - r * 0.3f, y - r * 0.85f, r * 0.08f, STEEL);
    c.Ellipse(x - r * 0.3f, y - r * 0.2f, r * 0.18f, r * 0.25f, Color(1, 1, 1, 0.35f));
}

// The darker ellipse sits 0.2r lower and shows below the lighter top as the mine's side, which
// gives a flat disc some thickness.
void Mine(Canvas& c, float x, float y, float r) {
    c.Ellipse(x, y + r * 0.2f, r, r * 0.55f, Color(0.3f, 0.32f, 0.26f, 1));
    c.Ellipse(x, y, r, r * 0.5f, Color(0.5f, 0.52f, 0.44f, 1));
    c.Ellipse(x, y - r * 0.05f, r * 0.35f, r * 0.18f, Color(0.95f, 0.2f, 0.15f, 1));
    c.Ellipse(x - r * 0.1f, y - r * 0.1f, r * 0.12f, r * 0.06f, Color(1, 0.8f, 0.7f, 1));
}

// The tip is a whole ellipse as wide as the case and centred on its upper edge: the lower half
// overlaps the brass, the upper half forms the bullet. The round spans y - 0.47h to y + 0.5h.
void Cartridge(Canvas& c, float x, float y, float h, const Color& tip) {
    float w = h * 0.32f;
    c.RoundRect(x - w * 0.5f, y - h * 0.15f, x + w * 0.5f, y + h * 0.5f, w * 0.15f, BRASS);
    c.Ellipse(x, y - h * 0.15f, w * 0.5f, h * 0.32f, tip);
    c.Rect(x - w * 0.5f, y + h * 0.4f, x + w * 0.5f, y + h * 0.5f, Color(0.7f, 0.52f, 0.18f, 1));
}

// The weapon drawn across a badge of size s (y down).
void DrawWeapon(Canvas& c, WeaponTypesHero w, float s) {
    // Parts are placed as offsets from the middle m, in fractions of s, and later shapes cover
    // earlier ones. There is no default case, so a weapon without a case draws nothing.
    const float m = s * 0.5f;
    switch (w) {
        case WeaponTypesHero::KNIFE:
            // Blade, guard and grip have their centres on the rising diagonal, with equal steps in
            // x and y, so the shared -0.78 turn lines them up. Moving a part along one axis alone
            // would break the knife's line.
            Bar(c, m + s * 0.1f, m - s * 0.1f, s * 0.25f, s * 0.06f, -0.78f, STEEL);
            c.Polygon({{m + s * 0.22f, m - s * 0.33f},
                       {m + s * 0.33f, m - s * 0.36f},
                       {m + s * 0.3f, m - s * 0.25f}},
                      STEEL);
            Bar(c, m - s * 0.12f, m + s * 0.12f, s * 0.1f, s * 0.1f, -0.78f, Color(0.3f, 0.3f, 0.32f, 1));
            Bar(c, m - s * 0.21f, m + s * 0.21f, s * 0.11f, s * 0.05f, -0.78f, INK);
            break;
        case WeaponTypesHero::HAND_GUN:
            c.RoundRect(m - s * 0.3f, m - s * 0.18f, m + s * 0.3f, m - s * 0.02f, s * 0.02f, STEEL_DARK);
            // The bar's long side is upright before the turn. A positive angle swings its lower
            // end to the left, so the grip slopes backwards under the slide.
            Bar(c, m - s * 0.18f, m + s * 0.12f, s * 0.08f, s * 0.17f, 0.25f, INK);
            c.Line(m - s * 0.08f, m + s * 0.05f, m + s * 0.06f, m + s * 0.05f, s * 0.03f, INK);
            break;
        case WeaponTypesHero::MACHINE_GUN:
            c.Rect(m - s * 0.22f, m - s * 0.12f, m + s * 0.18f, m + s * 0.02f, STEEL_DARK);
            c.Rect(m + s * 0.18f, m - s * 0.09f, m + s * 0.42f, m - s * 0.04f, INK);
            // Opposite signs splay the two parts: -0.25 swings the lower end of this one forward,
            // 0.3 swings the lower end of the next one back.
            Bar(c, m + s * 0.02f, m + s * 0.14f, s * 0.04f, s * 0.12f, -0.25f, INK);
            Bar(c, m - s * 0.14f, m + s * 0.1f, s * 0.035f, s * 0.09f, 0.3f, INK);
            c.Polygon({{m - s * 0.22f, m - s * 0.1f},
                       {m - s * 0.42f, m - s * 0.04f},
                       {m - s * 0.42f, m + s * 0.1f},
                       {m - s * 0.22f, m + s * 0.02f}},
                      INK);
            c.Rect(m - s * 0.05f, m - s * 0.17f, m + s * 0.05f, m - s * 0.12f, INK);
            break;
        case WeaponTypesHero::SHOT_GUN:
            c.Rect(m - s * 0.1f, m - s * 0.1f, m + s * 0.44f, m - s * 0.03f, STEEL_DARK);
            c.Rect(m - s * 0.1f, m - s * 0.02f, m + s * 0.36f, m + s * 0.03f, INK);
            c.RoundRect(m + s * 0.12f, m - s * 0.03f, m + s * 0.3f, m + s * 0.06f, s * 0.02f, WOOD);
            c.Polygon({{m - s * 0.1f, m - s * 0.1f},
                       {m - s * 0.44f, m},
                       {m - s * 0.44f, m + s * 0.12f},
                       {m - s * 0.1f, m + s * 0.03f}},
                      WOOD);
            break;
        case WeaponTypesHero::GAUSS_GUN:
            c.RoundRect(m - s * 0.3f, m - s * 0.14f, m + s * 0.12f, m + s * 0.06f, s * 0.03f, STEEL_DARK);
            c.Rect(m + s * 0.12f, m - s * 0.08f, m + s * 0.42f, m, INK);
            // The rings are 0.04s wide at steps of 0.08s, covering 0.16 to 0.20, 0.24 to 0.28 and
            // 0.32 to 0.36 right of the middle. The dark barrel shows in the gaps and ends at
            // 0.42.
            for (int i = 0; i < 3; ++i)
                c.RoundRect(m + s * (0.16f + 0.08f * i), m - s * 0.14f, m + s * (0.2f + 0.08f * i),
                            m + s * 0.06f, s * 0.015f, ICE);
            Bar(c, m - s * 0.2f, m + s * 0.13f, s * 0.04f, s * 0.09f, 0.3f, INK);
            break;
        case WeaponTypesHero::MISSILE_RAIN:
            Rocket(c, m - s * 0.2f, m - s * 0.06f, s * 0.42f, STEEL);
            Rocket(c, m + s * 0.02f, m + s * 0.06f, s * 0.42f, STEEL);
            Rocket(c, m + s * 0.22f, m - s * 0.1f, s * 0.42f, STEEL);
            break;
        case WeaponTypesHero::FREEZE_CIRCLE:
            c.Disc(m, m, s * 0.3f, Color(0.6f, 0.9f, 1.0f, 0.35f));
            Snowflake(c, m, m, s * 0.28f, s * 0.04f, Color(0.85f, 0.97f, 1.0f, 1));
            break;
        case WeaponTypesHero::GRENADE:
            Grenade(c, m, m + s * 0.02f, s * 0.24f);
            break;
        case WeaponTypesHero::MINE:
            Mine(c, m, m + s * 0.04f, s * 0.32f);
            break;
        case WeaponTypesHero::NONE:
            break;
    }
}

}  // namespace

std::string WeaponIcon(WeaponTypesHero weapon) {
    return "icon/weapon/" + std::string(Constants::EnumName(weapon));
}

// Does not clamp the count. RegisterIcons files names for 1 to AMMO_PICTURES, so a caller has to
// bring the count into that range first; 0 or 61 gives a name it does not register.
std::string AmmoIcon(WeaponTypesHero weapon, int count) {
    return "icon/ammo/" + std::string(Constants::EnumName(weapon)) + "/" + std::to_string(count);
}

std::string SoldierIcon(EnemyTypes kind) {
    return "soldier/" + std::string(Constants::EnumName(kind));
}

// Paints the weapon on a canvas of its own and lays it over the disc afterwards. Outline follows
// the alpha of the whole canvas, so on a shared one it would edge the disc and not the weapon.
engine::TextureImage MakeWeaponIcon(WeaponTypesHero weapon, int size) {
    const float s = static_cast<float>(size);
    Canvas badge(size, size, Color(1.0f, 1.0f, 1.0f, 0.0f));
    if (weapon == WeaponTypesHero::NONE) {
        // An empty slot: a faint ring.
        badge.Disc(s * 0.5f, s * 0.5f, s * 0.46f, Color(0.2f, 0.22f, 0.25f, 0.55f));
        // This disc is laid over the first, not cut out of it. Alpha in the middle becomes 0.6 +
        // 0.55 * 0.4 = 0.82 against 0.55 in the ring.
        badge.Disc(s * 0.5f, s * 0.5f, s * 0.40f, Color(0.1f, 0.11f, 0.13f, 0.6f));
        return badge.ToImage();
    }
    // A light disc with a darker rim: the button's colour tints it.
    badge.Disc(s * 0.5f, s * 0.5f, s * 0.48f, Color(0.55f, 0.56f, 0.58f, 1.0f));
    badge.Disc(s * 0.5f, s * 0.5f, s * 0.43f, Color(0.98f, 0.98f, 0.98f, 1.0f));
    badge.Ellipse(s * 0.5f, s * 0.62f, s * 0.38f, s * 0.28f, Color(0.86f, 0.87f, 0.88f, 0.6f));
    Canvas art(size, size, Color(1.0f, 1.0f, 1.0f, 0.0f));
    DrawWeapon(art, weapon, s);
    // Two pixels at size 128, and in proportion at other sizes.
    art.Outline(s / 64.0f, Color(0.05f, 0.05f, 0.06f, 0.85f));
    // Both canvases have the same size, so positions match and Blend, which checks no bounds
    // itself, stays inside. Clear pixels of the art leave the disc untouched.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            badge.Blend(x, y, art.At(x, y), 1.0f);
    }
    return badge.ToImage();
}

engine::TextureImage MakeAmmoIcon(WeaponTypesHero weapon, int count, int size) {
    const float s = static_cast<float>(size);
    Canvas c(size, size, Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Turns 0 or less into one round and more than 60 into 60, which also keeps the divisions
    // below away from zero.
    count = std::clamp(count, 1, AMMO_PICTURES);
    // Rows of rounds, as many as are left; the grid shrinks as the count grows.
    int columns = count <= 6    ? count
                  : count <= 16 ? (count + 1) / 2
                  : count <= 36 ? (count + 2) / 3
                                : (count + 3) / 4;
    columns = std::max(columns, 1);
    // Rounds up, so a part-filled last row gets its space: 7 rounds take 4 columns and 2 rows, 17
    // take 6 and 3, 60 take 15 and 4.
    int rows = (count + columns - 1) / columns;
    // Cell width is limited by the columns or by the row height, whichever is tighter. For 12
    // rounds at size 96, 6 columns and 2 rows give min(14.7, 24.3) = 14.7.
    float cell =
        std::min(s * 0.92f / static_cast<float>(columns), s * 0.92f / static_cast<float>(rows) * 0.55f);
    // Cells may be up to 1.8 times as tall as wide, while the rows together keep within 90 percent
    // of the picture. The same 12 rounds get min(26.5, 43.2) = 26.5.
    float h = std::min(cell * 1.8f, s * 0.9f / static_cast<float>(rows));
    // Margin plus half a cell gives the first centre: 3.8 + 7.4 = 11.2 for those 12 rounds. The
    // last column lands at 84.8, equally far from the right side.
    float x0 = (s - cell * static_cast<float>(columns)) * 0.5f + cell * 0.5f;
    float y0 = (s - h * static_cast<float>(rows)) * 0.5f + h * 0.5f;
    for (int i = 0; i < count; ++i) {
        float x = x0 + cell * static_cast<float>(i % columns);
        float y = y0 + h * static_cast<float>(i / columns);
        switch (weapon) {
            case WeaponTypesHero::GRENADE:
                // Round shapes take the smaller side of the cell so that they don't spill into
                // their neighbours; rockets and cartridges follow the height.
                Grenade(c, x, y, std::min(cell, h) * 0.38f);
                break;
            case WeaponTypesHero::MINE:
                Mine(c, x, y, std::min(cell, h) * 0.45f);
                break;
            case WeaponTypesHero::MISSILE_RAIN:
                Rocket(c, x, y, h * 0.9f, STEEL);
                break;
            case WeaponTypesHero::FREEZE_CIRCLE:
                // Small cells would make the strokes too thin to read: 0.08 of a 14.7 pixel cell
                // is 1.2, so 1.5 is used.
                Snowflake(c, x, y, std::min(cell, h) * 0.42f, std::max(1.5f, cell * 0.08f), ICE);
                break;
            case WeaponTypesHero::SHOT_GUN:
                Cartridge(c, x, y, h * 0.85f, Color(0.85f, 0.15f, 0.12f, 1));
                break;
            case WeaponTypesHero::GAUSS_GUN:
                Cartridge(c, x, y, h * 0.85f, ICE);
                break;
            default:
                Cartridge(c, x, y, h * 0.85f, Color(0.78f, 0.55f, 0.25f, 1));
                break;
        }
    }
    // Runs once, after the loop. Outline scans the whole canvas, and a call per round would
    // thicken edges that are already there.
    c.Outline(std::max(1.0f, s / 96.0f), Color(0.05f, 0.05f, 0.05f, 0.9f));
    return c.ToImage();
}

engine::TextureImage MakeSoldierIcon(EnemyTypes kind, int size) {
    const float s = static_cast<float>(size);
    Canvas c(size, size, Color(1.0f, 1.0f, 1.0f, 0.0f));
    Color colour = PaintColour(KindPaint(kind));
    // Shirt and helmet have to hide what lies beneath them, whatever alpha the paint carries.
    colour.w = 1.0f;
    Color flesh = PaintColour(Paint::FLESH);
    // Shoulders, face and helmet of a soldier looking out.
    c.RoundRect(s * 0.14f, s * 0.66f, s * 0.86f, s * 1.02f, s * 0.16f, Color(0.36f, 0.38f, 0.3f, 1));
    c.RoundRect(s * 0.3f, s * 0.66f, s * 0.7f, s * 0.98f, s * 0.06f, colour);
    c.Disc(s * 0.5f, s * 0.47f, s * 0.2f, flesh);
    c.Ellipse(s * 0.5f, s * 0.34f, s * 0.26f, s * 0.17f, colour);
    c.Rect(s * 0.22f, s * 0.36f, s * 0.78f, s * 0.41f,
           Color(colour.x * 0.7f, colour.y * 0.7f, colour.z * 0.7f, 1));
    // The eyes must follow the helmet, whose ellipse reaches down to 0.51s and would cover most of
    // them.
    c.Disc(s * 0.43f, s * 0.5f, s * 0.025f, INK);
    c.Disc(s * 0.57f, s * 0.5f, s * 0.025f, INK);
    if (kind == EnemyTypes::BOSS) {
        // Drawn before Outline so that the crown belongs to the silhouette. Its foot at 0.2s
        // overlaps the helmet, whose top is at 0.17s.
        c.Polygon({{s * 0.32f, s * 0.2f},
                   {s * 0.4f, s * 0.06f},
                   {s * 0.5f, s * 0.18f},
                   {s * 0.6f, s * 0.06f},
                   {s * 0.68f, s * 0.2f}},
                  Color(1.0f, 0.85f, 0.1f, 1));
    }
    if (kind == EnemyTypes::EXPERT_HEAL) {
        c.Rect(s * 0.46f, s * 0.72f, s * 0.54f, s * 0.92f, Color(0.9f, 0.1f, 0.1f, 1));
        c.Rect(s * 0.4f, s * 0.78f, s * 0.6f, s * 0.86f, Color(0.9f, 0.1f, 0.1f, 1));
    }
    // Comes after the eyes and hides nearly all of them: the bar spans 0.46s to 0.52s, the eyes
    // 0.475s to 0.525s.
    if (kind == EnemyTypes::SNIPER)
        c.Rect(s * 0.3f, s * 0.46f, s * 0.7f, s * 0.52f, Color(0.15f, 0.35f, 0.45f, 1));
    c.Outline(s / 48.0f, Color(0.05f, 0.05f, 0.05f, 0.9f));
    return c.ToImage();
}

void RegisterIcons(engine::TextureLibrary& library) {
    if (library.Has(JOYSTICK_RING_ICON)) return;
    // Kept pictures are known by their name and by when this file (which holds
    // every icon's drawing) was built: a changed drawing is made anew.
    const std::string build = std::string(__DATE__) + " " + __TIME__;
    auto add = [&library, &build](const std::string& id, std::function<engine::TextureImage()> make) {
        library.RegisterGenerated(id, std::move(make), "icon " + id + " " + build);
    };
    for (const auto& entry : Constants::EnumTraits<WeaponTypesHero>::ENTRIES) {
        WeaponTypesHero w = entry.value;
        add(WeaponIcon(w), [w] { return MakeWeaponIcon(w, 128); });
        if (w == WeaponTypesHero::NONE) continue;
        for (int n = 1; n <= AMMO_PICTURES; ++n)
            add(AmmoIcon(w, n), [w, n] { return MakeAmmoIcon(w, n, 96); });
    }
    for (const auto& entry : Constants::EnumTraits<EnemyTypes>::ENTRIES) {
        EnemyTypes k = entry.value;
        add(SoldierIcon(k), [k] { return MakeSoldierIcon(k, 96); });
    }
    add(JOYSTICK_RING_ICON, [] {
        Canvas c(128, 128, Color(1.0f, 1.0f, 1.0f, 0.0f));
        c.Disc(64, 64, 62, Color(1.0f, 1.0f, 1.0f, 0.9f));
        c.Disc(64, 64, 56, Color(1.0f, 1.0f, 1.0f, 0.0f));
        engine::TextureImage ring = c.ToImage();
        // The inside stays faintly filled: the disc cut above left it empty.
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                float d = std::hypot(static_cast<float>(x) - 63.5f, static_cast<float>(y) - 63.5f);
                uint8_t& a = ring.rgba[static_cast<size_t>((y * 128 + x) * 4 + 3)];
                if (d < 55.0f) a = static_cast<uint8_t>(std::max<int>(a, 50));
                for (int dir = 0; dir < 4; ++dir) {
                    // Four little arrows at the compass points.
                    float ax = 64.0f + std::cos(static_cast<float>(dir) * engine::PI * 0.5f) * 44.0f;
                    float ay = 64.0f + std::sin(static_cast<float>(dir) * engine::PI * 0.5f) * 44.0f;
                    if (std::hypot(static_cast<float>(x) - ax, static_cast<float>(y) - ay) < 5.0f) a = 200;
                }
            }
        }
        return ring;
    });
    add(JOYSTICK_KNOB_ICON, [] {
        Canvas c(96, 96, Color(1.0f, 1.0f, 1.0f, 0.0f));
        c.Disc(48, 50, 44, Color(0.0f, 0.0f, 0.0f, 0.3f));
        c.Disc(48, 47, 42, Color(0.78f, 0.8f, 0.82f, 1.0f));
        c.Disc(48, 45, 36, Color(0.98f, 0.98f, 0.98f, 1.0f));
        c.Ellipse(42, 36, 16, 10, Color(1.0f, 1.0f, 1.0f, 0.8f));
        return c.ToImage();
    });
    add(VIGNETTE_ICON, [] {
        // Clear in the middle, strong at the edges and corners of the screen.
        const int size = 128;
        Canvas c(size, size, Color(1.0f, 1.0f, 1.0f, 0.0f));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / 64.0f - 1.0f;
                float dy = (static_cast<float>(y) + 0.5f) / 64.0f - 1.0f;
                float d = std::sqrt(dx * dx * 0.8f + dy * dy * 0.8f);
                float a = engine::Clamp01((d - 0.45f) / 0.6f);
                c.At(x, y) = Color(1.0f, 1.0f, 1.0f, a * a);
            }
        }
        return c.ToImage();
    });
    add(LIFE_ICON, [] {
        Canvas c(64, 64, Color(1.0f, 1.0f, 1.0f, 0.0f));
        c.Disc(22, 24, 13, Color(0.92f, 0.18f, 0.2f, 1));
        c.Disc(42, 24, 13, Color(0.92f, 0.18f, 0.2f, 1));
        c.Polygon({{10, 30}, {54, 30}, {32, 56}}, Color(0.92f, 0.18f, 0.2f, 1));
        c.Ellipse(20, 20, 5, 3.5f, Color(1, 1, 1, 0.6f));
        c.Outline(2.0f, Color(0.05f, 0.05f, 0.05f, 0.9f));
        return c.ToImage();
    });
    add(CLOCK_ICON, [] {
        Canvas c(64, 64, Color(1.0f, 1.0f, 1.0f, 0.0f));
        c.Disc(32, 32, 26, Color(0.95f, 0.95f, 0.95f, 1));
        c.Disc(32, 32, 21, Color(0.25f, 0.27f, 0.3f, 1));
        c.Line(32, 32, 32, 17, 3.5f, Color(0.95f, 0.95f, 0.95f, 1));
        c.Line(32, 32, 42, 37, 3.5f, Color(0.95f, 0.95f, 0.95f, 1));
        c.Outline(2.0f, Color(0.05f, 0.05f, 0.05f, 0.9f));
        return c.ToImage();
    });
    add(FINGER_ICON, [] {
        Canvas c(64, 64, Color(1.0f, 1.0f, 1.0f, 0.0f));
        const Color skin(1.0f, 0.86f, 0.72f, 1.0f);
        const Color shade(0.88f, 0.68f, 0.54f, 1.0f);
        // The index finger up beside the thumb, the other three curled into the palm.
        c.RoundRect(20, 2, 31, 38, 5.5f, skin);
        c.RoundRect(18, 28, 52, 60, 9, skin);
        for (float x : {36.0f, 43.0f, 49.0f})
            c.Ellipse(x, 31, 3.8f, 4.5f, shade);
        c.RoundRect(9, 33, 21, 52, 5, skin);
        c.Line(21, 42, 15, 48, 1.2f, shade);
        c.Outline(2.0f, Color(0.05f, 0.05f, 0.05f, 0.9f));
        return c.ToImage();
    });
    add(SKULL_ICON, [] {
        Canvas c(64, 64, Color(1.0f, 1.0f, 1.0f, 0.0f));
        c.Ellipse(32, 28, 20, 18, Color(0.95f, 0.93f, 0.88f, 1));
        c.RoundRect(22, 36, 42, 52, 4, Color(0.95f, 0.93f, 0.88f, 1));
        c.Disc(24, 28, 6, INK);
        c.Disc(40, 28, 6, INK);
        c.Polygon({{32, 34}, {28, 41}, {36, 41}}, INK);
        for (float x : {26.0f, 32.0f, 38.0f})
            c.Line(x, 45, x, 52, 1.5f, INK);
        c.Outline(2.0f, Color(0.05f, 0.05f, 0.05f, 0.9f));
        return c.ToImage();
    });
}

}  // namespace Scenes::Looks
