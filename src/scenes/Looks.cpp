/*
 * Makes the game's look in code: it gives materials their colours, assembles soldiers, guns and
 * knives from primitive meshes, and sets up particle effects, ground marks and weather. Colours
 * start in one table indexed by Paint; MakePalette draws that table into an image, and Painted
 * caches one material per paint that samples its cell, so the image and the UVs must share one
 * cell layout. Child objects come from Pivot, which places them and copies the parent's layer;
 * Part adds a scaled mesh to that. One-shot effects start from Burst and then tune the particle
 * system it returns.
 */
#include "scenes/Looks.h"

#include <array>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LimbMotion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "data/CountriesDataControl.h"
#include "scenes/LooksFlags.h"
#include "scenes/LooksIcons.h"
#include "scenes/LooksTextures.h"

namespace Scenes::Looks {

using engine::Color;
using engine::Object;
using engine::PrimitiveMesh;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

// MakePalette and PaintUv both split a paint's index by this number, remainder for the column and
// quotient for the row. If they ever disagree, materials sample the wrong colour.
constexpr int PALETTE_COLUMNS = 16;
// Edge of a cell in texels. Four leaves a texel of margin around the ones a sample at the middle
// blends, so the neighbouring paint does not bleed in.
constexpr int CELL = 4;

// Built once on first use and constant afterwards, so it can be read from several threads without
// a lock.
const std::array<Color, static_cast<size_t>(Paint::COUNT)>& Table() {
    static const std::array<Color, static_cast<size_t>(Paint::COUNT)> table = [] {
        // A paint that gets no set() call below keeps this value-initialised entry, so a new Paint
        // needs its own line here. The order of the calls does not matter, as the enum value is
        // the index.
        std::array<Color, static_cast<size_t>(Paint::COUNT)> t{};
        // The alpha given here does more than tint: Painted treats a paint with alpha below 1 as
        // transparent, and Part then stops it casting shadows.
        auto set = [&t](Paint p, Color c) { t[static_cast<size_t>(p)] = c; };
        set(Paint::SKIN_BLUE, Color(0.20f, 0.36f, 0.78f, 1));
        set(Paint::SKIN_GREEN, Color(0.24f, 0.56f, 0.24f, 1));
        set(Paint::SKIN_BLACK, Color(0.13f, 0.13f, 0.14f, 1));
        set(Paint::SKIN_RED, Color(0.74f, 0.16f, 0.14f, 1));
        set(Paint::SKIN_GREY, Color(0.52f, 0.53f, 0.55f, 1));
        set(Paint::SKIN_WHITE, Color(0.90f, 0.91f, 0.92f, 1));
        set(Paint::SKIN_BROWN, Color(0.45f, 0.30f, 0.18f, 1));
        set(Paint::SKIN_OLIVE, Color(0.42f, 0.45f, 0.20f, 1));
        set(Paint::SKIN_YELLOW, Color(0.92f, 0.78f, 0.18f, 1));
        set(Paint::KIND_ROOKIE, Color(0.55f, 0.60f, 0.35f, 1));
        set(Paint::KIND_NORMAL, Color(0.20f, 0.45f, 0.20f, 1));
        set(Paint::KIND_LOCKER, Color(0.55f, 0.20f, 0.75f, 1));
        set(Paint::KIND_FLASHBANG, Color(1.00f, 0.90f, 0.20f, 1));
        set(Paint::KIND_FREEZER, Color(0.20f, 0.85f, 1.00f, 1));
        set(Paint::KIND_EXPERT, Color(1.00f, 0.50f, 0.10f, 1));
        set(Paint::KIND_SMOKER, Color(0.45f, 0.45f, 0.50f, 1));
        set(Paint::KIND_EXPERT_HEAL, Color(0.95f, 0.95f, 0.95f, 1));
        set(Paint::KIND_SNIPER, Color(0.45f, 0.30f, 0.15f, 1));
        set(Paint::KIND_GHOST, Color(0.75f, 0.80f, 0.95f, 0.55f));
        set(Paint::KIND_BOSS, Color(0.85f, 0.10f, 0.10f, 1));
        set(Paint::FLESH, Color(0.88f, 0.68f, 0.52f, 1));
        set(Paint::FLESH_SHADE, Color(0.70f, 0.50f, 0.38f, 1));
        set(Paint::TROUSERS, Color(0.26f, 0.28f, 0.24f, 1));
        set(Paint::TROUSERS_ENEMY, Color(0.33f, 0.31f, 0.24f, 1));
        set(Paint::SLEEVES, Color(0.34f, 0.36f, 0.30f, 1));
        set(Paint::SLEEVES_ENEMY, Color(0.38f, 0.36f, 0.28f, 1));
        set(Paint::BOOTS, Color(0.12f, 0.10f, 0.09f, 1));
        set(Paint::WEBBING, Color(0.20f, 0.19f, 0.15f, 1));
        set(Paint::BACKPACK, Color(0.30f, 0.30f, 0.22f, 1));
        set(Paint::GOGGLES, Color(0.15f, 0.35f, 0.45f, 1));
        set(Paint::GHOST_SHADE, Color(0.55f, 0.60f, 0.78f, 0.45f));
        set(Paint::GOLD, Color(1.00f, 0.80f, 0.15f, 1));
        set(Paint::MEDIC_RED, Color(0.90f, 0.08f, 0.08f, 1));
        set(Paint::FLASH_CHARGE, Color(0.95f, 0.95f, 0.90f, 1));
        set(Paint::GUN_METAL, Color(0.22f, 0.23f, 0.25f, 1));
        set(Paint::GUN_DARK, Color(0.10f, 0.10f, 0.11f, 1));
        set(Paint::GUN_WOOD, Color(0.45f, 0.28f, 0.14f, 1));
        set(Paint::GAUSS_COIL, Color(0.30f, 0.85f, 1.00f, 1));
        set(Paint::BLADE, Color(0.80f, 0.82f, 0.85f, 1));
        set(Paint::BRASS, Color(0.86f, 0.66f, 0.22f, 1));
        set(Paint::GRENADE, Color(0.28f, 0.36f, 0.20f, 1));
        set(Paint::MINE_BODY, Color(0.30f, 0.31f, 0.26f, 1));
        set(Paint::MINE_LIGHT, Color(0.55f, 0.08f, 0.06f, 1));
        set(Paint::ROCKET_BODY, Color(0.50f, 0.52f, 0.46f, 1));
        set(Paint::ROCKET_NOSE, Color(0.75f, 0.20f, 0.12f, 1));
        set(Paint::ROCKET_FIN, Color(0.25f, 0.26f, 0.24f, 1));
        set(Paint::ICE_ROCKET, Color(0.62f, 0.90f, 1.00f, 1));
        set(Paint::SHIELD, Color(0.35f, 0.80f, 1.00f, 0.30f));
        set(Paint::FREEZE, Color(0.65f, 0.92f, 1.00f, 0.45f));
        set(Paint::FAST_WALK, Color(1.00f, 0.85f, 0.25f, 0.55f));
        set(Paint::MINE_AREA, Color(1.00f, 0.35f, 0.25f, 0.16f));
        set(Paint::SMOKE_CLOUD, Color(0.82f, 0.82f, 0.84f, 0.55f));
        set(Paint::WHITE, Color(1.0f));
        set(Paint::BLACK, Color(0.0f, 0.0f, 0.0f, 1));
        set(Paint::RED, Color(0.85f, 0.1f, 0.1f, 1));
        return t;
    }();
    return table;
}

// Side of the square palette image in texels. It starts at 16 * 4 = 64 and doubles until the rows
// fit, so it stays a power of two. 55 paints need 4 rows, 16 texels high, and 64 is enough; it
// would double to 128 from the 257th paint on.
int PaletteSize() {
    // Rounds up, so that a last row that is partly filled still counts.
    int rows = (static_cast<int>(Paint::COUNT) + PALETTE_COLUMNS - 1) / PALETTE_COLUMNS;
    int side = PALETTE_COLUMNS * CELL;
    while (side < rows * CELL)
        side *= 2;
    return side;
}

// Paint 17, for example, is in column 1, row 1: (4 + 2) / 64 = 0.09375 on both axes when the side
// is 64.
Vec2 PaintUv(Paint paint) {
    int i = static_cast<int>(paint);
    float side = static_cast<float>(PaletteSize());
    // The middle of the cell: a blend of four texels that all hold the paint.
    return Vec2((static_cast<float>((i % PALETTE_COLUMNS) * CELL) + CELL * 0.5f) / side,
                (static_cast<float>((i / PALETTE_COLUMNS) * CELL) + CELL * 0.5f) / side);
}

}  // namespace

// Indexes the table without a range check, so Paint::COUNT must not be passed.
Color PaintColour(Paint paint) {
    return Table()[static_cast<size_t>(paint)];
}

// Works by offset: a skin with value 2 gives the second paint after SKIN_BLUE. The SKIN_ paints
// must therefore be consecutive and in the same order as Constants::SKINS, whose values must start
// at 0.
Paint SkinPaint(Constants::SKINS skin) {
    return static_cast<Paint>(static_cast<int>(Paint::SKIN_BLUE) + static_cast<int>(skin));
}

// The same offset rule as SkinPaint, counted from KIND_ROOKIE: a new enemy type needs a paint at
// the matching place in the enum.
Paint KindPaint(Constants::EnemyTypes kind) {
    return static_cast<Paint>(static_cast<int>(Paint::KIND_ROOKIE) + static_cast<int>(kind));
}

// Fills one square of CELL by CELL texels per paint. Paint 17 covers x 4 to 7 and y 4 to 7; cells
// past the last paint stay white.
engine::TextureImage MakePalette() {
    int side = PaletteSize();
    Canvas c(side, side, Color(1.0f));
    for (int i = 0; i < static_cast<int>(Paint::COUNT); ++i) {
        int x0 = (i % PALETTE_COLUMNS) * CELL;
        int y0 = (i / PALETTE_COLUMNS) * CELL;
        for (int y = 0; y < CELL; ++y) {
            for (int x = 0; x < CELL; ++x)
                c.At(x0 + x, y0 + y) = PaintColour(static_cast<Paint>(i));
        }
    }
    return c.ToImage();
}

// Returns the one material shared by everything in this paint. It is made on first request and
// kept in the cache, so a change made to the returned material shows on everything that uses it.
engine::MaterialRef Painted(Paint paint) {
    static std::array<engine::MaterialRef, static_cast<size_t>(Paint::COUNT)> cache;
    static std::mutex lock;
    // Held for lookup and creation together, so that two threads asking for a new paint get the
    // same material.
    std::lock_guard<std::mutex> guard(lock);
    engine::MaterialRef& m = cache[static_cast<size_t>(paint)];
    if (!m) {
        // White, so that the palette's colour comes through the texture unchanged.
        m = engine::Material::Create(Color(1.0f), "Paint " + std::to_string(static_cast<int>(paint)));
        m->texture = PALETTE_TEXTURE;
        // A zero scale cancels the mesh's own UVs: each vertex lands on the offset, so the whole
        // mesh shows the one cell, however it is unwrapped.
        m->textureScale = Vec2(0.0f);
        m->textureOffset = PaintUv(paint);
        // The translucency itself is in the palette's texels; this flag is what makes the material
        // blend.
        m->transparent = PaintColour(paint).w < 1.0f;
    }
    return m;
}

// Makes a new material at each call, unlike Painted, so the caller may alter the result without
// touching other objects. The repeat goes in as the texture scale.
engine::MaterialRef Surface(const std::string& texture, const Color& tint, Vec2 repeat,
                            const std::string& name) {
    auto m = engine::Material::Create(tint, name);
    m->texture = texture;
    m->textureScale = repeat;
    return m;
}

engine::MaterialRef Glow(const Color& colour, bool additive, const std::string& name) {
    auto m = engine::Material::Create(colour, name);
    m->unlit = true;
    m->additive = additive;
    // Additive light has to blend with what is behind it even at full alpha. A colour with alpha 1
    // that is not additive stays opaque.
    m->transparent = additive || colour.w < 1.0f;
    return m;
}

void RegisterTextures(engine::Engine& engine) {
    engine::TextureLibrary* library = engine::TextureLibrary::Of(engine);
    // Without a texture library there is nowhere to register, and the call does nothing.
    if (library == nullptr) return;
    RegisterBattleTextures(*library);
    RegisterIcons(*library);
    // Every country of the balance document, the table's or not.
    RegisterFlags(*library, GameData::CountriesDataControl::Instance().ALPHABETICAL);
}

// ---------------------------------------------------------------- parts

Object& Pivot(Object& parent, const std::string& name, const Vec3& position, const Quat& rotation) {
    Object& o = parent.GetEngine().CreateObject(name, &parent.GetTransform());
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalRotation(rotation);
    // The layer is read from the parent at this moment, so a parent should have its own layer
    // before its parts are built.
    o.SetLayer(parent.Layer());
    return o;
}

// The scale goes on the part itself, which is why limbs are made as an unscaled Pivot with several
// Parts beside each other below it.
Object& Part(Object& parent, const std::string& name, PrimitiveMesh mesh, const Vec3& position,
             const Vec3& scale, engine::MaterialRef material, const Quat& rotation) {
    Object& o = Pivot(parent, name, position, rotation);
    o.GetTransform().SetLocalScale(scale);
    auto& r = o.AddComponent<engine::MeshRenderer>(mesh, std::move(material));
    // See-through and glowing parts cast no shadow: a paint of alpha 0.30 would otherwise throw a
    // solid one. The material is read back from the renderer because the parameter has been moved
    // from. A part without a material does cast.
    r.castShadows = !r.SharedMaterial() || !(r.SharedMaterial()->transparent || r.SharedMaterial()->additive);
    return o;
}

// Kept at 0.012, below the 0.02 of GroundDecal, so that the two do not lie in the same plane.
Object& ContactShadow(Object& parent, Vec2 size, float darkness, bool round) {
    // Lying flat just above the ground, facing up.
    Object& o = Pivot(parent, "Contact Shadow", Vec3(0.0f, 0.012f, 0.0f),
                      engine::AngleAxis(90.0f, engine::VEC3_RIGHT));
    auto& s = o.AddComponent<engine::SpriteRenderer>(round ? "soft_circle" : CONTACT_SHADOW_TEXTURE,
                                                     Color(0.0f, 0.0f, 0.0f, darkness), size);
    // Under every other mark on the ground.
    s.sortingOrder = -10;
    return o;
}

Object& GroundDecal(Object& parent, const std::string& name, const std::string& texture, float size,
                    const Color& colour) {
    Object& o = Pivot(parent, name, Vec3(0.0f, 0.02f, 0.0f), engine::AngleAxis(90.0f, engine::VEC3_RIGHT));
    // Between the contact shadow at -10 and sprites that sort at 0 or above.
    o.AddComponent<engine::SpriteRenderer>(texture, colour, Vec2(size)).sortingOrder = -5;
    // The offset above is relative to the parent, which may be in the air; GroundMark settles the
    // final height when it starts.
    o.AddComponent<GroundMark>();
    return o;
}

// Puts the mark on the ground at world height 0.02, or hides it when it starts too high, so that a
// blast well above the ground leaves no mark. It runs once: a parent that moves later takes the
// mark along.
void GroundMark::Start() {
    engine::Transform& t = GetTransform();
    // World position, so the parent's height counts: a decal whose parent stands at 1.5 starts at
    // 1.52 and is compared with maxHeight as such.
    Vec3 p = t.Position();
    if (p.y > maxHeight) {
        GetGameObject().SetActive(false);
        return;
    }
    // Just above the ground, below the soldiers' feet.
    t.SetPosition(Vec3(p.x, 0.02f, p.z));
}

// The body's origin is between the feet, with +z to the front. The returned pointers refer to
// children of the body and do not own them. Materials from the look are shared by the parts that
// use them, so recolouring the gear material changes belt, pouches and collar together.
SoldierParts BuildSoldier(Object& body, const SoldierLook& look) {
    SoldierParts parts;
    const auto box = PrimitiveMesh::BOX;
    // Legs hang from the hips; each swings as one piece with its boot.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.11f : 0.11f;
        // Hip height fits the leg's length: the boot's underside is at -0.74 - 0.065 = -0.805
        // below the pivot, so it meets the ground to within 0.005.
        Object& leg = Pivot(body, side == 0 ? "Leg Left" : "Leg Right", Vec3(x, 0.80f, 0.0f));
        // The motion sits on the pivot and not on a mesh, so the limb turns about the hip.
        leg.AddComponent<engine::LimbMotion>(
            side == 0 ? engine::LimbRole::LEG_LEFT : engine::LimbRole::LEG_RIGHT, 32.0f);
        // Neighbouring boxes overlap so that no gap shows: the thigh reaches down to -0.41 and the
        // shin starts at -0.36.
        Part(leg, "Thigh", box, Vec3(0.0f, -0.2f, 0.0f), Vec3(0.17f, 0.42f, 0.19f), look.trousers);
        Part(leg, "Shin", box, Vec3(0.0f, -0.52f, 0.0f), Vec3(0.15f, 0.32f, 0.17f), look.trousers);
        Part(leg, "Boot", box, Vec3(0.0f, -0.74f, 0.04f), Vec3(0.17f, 0.13f, 0.28f), look.boots);
        (side == 0 ? parts.legLeft : parts.legRight) = &leg;
    }
    Part(body, "Belt", box, Vec3(0.0f, 0.84f, 0.0f), Vec3(0.46f, 0.08f, 0.28f), look.gear);
    parts.torso =
        &Part(body, look.torsoName, box, Vec3(0.0f, 1.06f, 0.0f), Vec3(0.44f, 0.46f, 0.26f), look.uniform);
    // Chest pouches and straps break up the torso.
    if (look.pouches) {
        Part(body, "Pouch Left", box, Vec3(-0.1f, 0.98f, 0.14f), Vec3(0.11f, 0.12f, 0.05f), look.gear);
        Part(body, "Pouch Right", box, Vec3(0.1f, 0.98f, 0.14f), Vec3(0.11f, 0.12f, 0.05f), look.gear);
    }
    Part(body, "Collar", box, Vec3(0.0f, 1.29f, 0.0f), Vec3(0.3f, 0.05f, 0.2f), look.gear);
    if (look.backpack) {
        Part(body, "Backpack", box, Vec3(0.0f, 1.08f, -0.2f), Vec3(0.32f, 0.34f, 0.14f),
             Painted(Paint::BACKPACK));
        Part(body, "Bedroll", box, Vec3(0.0f, 1.28f, -0.2f), Vec3(0.34f, 0.09f, 0.1f), Painted(Paint::SLEEVES));
    }
    Part(body, "Face", box, Vec3(0.0f, 1.41f, 0.03f), Vec3(0.2f, 0.22f, 0.2f), look.flesh);
    // There is no default case: with a headgear value other than these three, the head gets no
    // mesh here and parts.helmet keeps its initial value.
    switch (look.headgear) {
        case Headgear::HELMET:
            parts.helmet = &Part(body, look.helmetName, PrimitiveMesh::SPHERE, Vec3(0.0f, 1.51f, 0.0f),
                                 Vec3(0.31f, 0.21f, 0.33f), look.helmet);
            // Brim and peak wear the same material as the helmet, but parts.helmet refers to the
            // sphere alone.
            Part(body, "Helmet Brim", PrimitiveMesh::CYLINDER, Vec3(0.0f, 1.48f, 0.0f),
                 Vec3(0.34f, 0.012f, 0.36f), look.helmet);
            break;
        case Headgear::CAP:
            parts.helmet = &Part(body, look.helmetName, PrimitiveMesh::SPHERE, Vec3(0.0f, 1.5f, -0.01f),
                                 Vec3(0.26f, 0.16f, 0.27f), look.helmet);
            Part(body, "Cap Peak", box, Vec3(0.0f, 1.49f, 0.15f), Vec3(0.2f, 0.025f, 0.12f), look.helmet);
            break;
        case Headgear::HOOD:
            // Down over the back of the neck and the sides of the face.
            parts.helmet = &Part(body, look.helmetName, PrimitiveMesh::SPHERE, Vec3(0.0f, 1.47f, -0.03f),
                                 Vec3(0.3f, 0.3f, 0.3f), look.helmet);
            break;
    }
    if (look.goggles) {
        Part(body, "Goggles", box, Vec3(0.0f, 1.44f, 0.13f), Vec3(0.18f, 0.05f, 0.04f),
             Painted(Paint::GOGGLES));
    }
    // Arms hang from the shoulders; the left one turns in a little, so that with a
    // gun held up both hands meet on it.
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        // Shoulder height. The hand hangs 0.56 lower, at 1.25 - 0.56 = 0.69, while the arm is
        // down.
        Object& arm = Pivot(body, left ? "Arm Left" : "Arm Right", Vec3(left ? -0.29f : 0.29f, 1.25f, 0.0f),
                            engine::AngleAxis(left ? 28.0f : -4.0f, engine::VEC3_UP));
        arm.AddComponent<engine::LimbMotion>(left ? engine::LimbRole::ARM_LEFT : engine::LimbRole::ARM_RIGHT,
                                             32.0f);
        Part(arm, "Shoulder", box, Vec3(0.0f, -0.02f, 0.0f), Vec3(0.15f, 0.13f, 0.16f), look.sleeves);
        Part(arm, "Upper Arm", box, Vec3(0.0f, -0.17f, 0.0f), Vec3(0.12f, 0.3f, 0.13f), look.sleeves);
        Part(arm, "Forearm", box, Vec3(0.0f, -0.41f, 0.0f), Vec3(0.11f, 0.24f, 0.12f), look.sleeves);
        Part(arm, "Hand", box, Vec3(0.0f, -0.56f, 0.0f), Vec3(0.09f, 0.1f, 0.1f), look.flesh);
        (left ? parts.armLeft : parts.armRight) = &arm;
    }
    return parts;
}

// Gives both arms the same list of weapons to be held up with. It appends and clears nothing, so a
// second call adds to the first list, and a weapon passed twice is listed twice. Missing arms, or
// arms without a LimbMotion, are skipped.
void HoldUpWith(const SoldierParts& parts, const std::vector<Object*>& weapons) {
    for (Object* arm : {parts.armLeft, parts.armRight}) {
        if (arm == nullptr) continue;
        if (auto* limb = arm->GetComponent<engine::LimbMotion>()) {
            for (Object* w : weapons)
                limb->heldWith.emplace_back(w);
        }
    }
}

// The muzzle is the fixed point and the gun is laid out backwards from it along z, so a longer gun
// grows towards the shoulder while the muzzle stays put. Length stretches parts along z; widths
// and heights are mostly fixed.
void BuildGun(Object& parent, GunStyle style, const Vec3& muzzle, float length, const Color& accent) {
    const auto box = PrimitiveMesh::BOX;
    const auto cylinder = PrimitiveMesh::CYLINDER;
    // Cylinders stand along y; this lays them along the barrel, so that the y value of their scale
    // becomes their extent along the gun.
    const Quat alongZ = engine::AngleAxis(90.0f, engine::VEC3_RIGHT);
    auto metal = Painted(Paint::GUN_METAL);
    auto dark = Painted(Paint::GUN_DARK);
    auto wood = Painted(Paint::GUN_WOOD);
    const Vec3 back = muzzle - Vec3(0.0f, 0.0f, length);
    // Turns a fraction of the gun's length into a point: 0 is the butt, 1 the muzzle. With the
    // muzzle at z 0.9 and length 0.8 the back is at z 0.1, and at(0.5f) gives z 0.5.
    auto at = [&](float t, float up = 0.0f) { return back + Vec3(0.0f, up, length * t); };
    switch (style) {
        case GunStyle::PISTOL:
            Part(parent, "Slide", box, at(0.5f, 0.01f), Vec3(0.055f, 0.065f, length), metal);
            Part(parent, "Grip", box, at(0.2f, -0.07f), Vec3(0.05f, 0.12f, 0.07f), dark,
                 engine::AngleAxis(-12.0f, engine::VEC3_RIGHT));
            break;
        case GunStyle::RIFLE:
        case GunStyle::SNIPER:
        case GunStyle::SPECIAL: {
            // The three styles share one build. A sniper rifle differs in its wooden stock and
            // long sight: 0.36 at length 1.2, where the others have 0.08.
            const bool sniper = style == GunStyle::SNIPER;
            Part(parent, "Receiver", box, at(0.42f), Vec3(0.07f, 0.1f, length * 0.42f), metal);
            Part(parent, "Barrel", cylinder, at(0.82f, 0.01f), Vec3(0.032f, length * 0.2f, 0.032f), dark,
                 alongZ);
            Part(parent, "Stock", box, at(0.1f, -0.02f), Vec3(0.06f, 0.09f, length * 0.2f),
                 sniper ? wood : dark);
            Part(parent, "Magazine", box, at(0.45f, -0.1f), Vec3(0.045f, 0.13f, 0.07f), dark,
                 engine::AngleAxis(12.0f, engine::VEC3_RIGHT));
            Part(parent, "Sight", box, at(0.45f, 0.07f), Vec3(0.03f, 0.04f, sniper ? length * 0.3f : 0.08f),
                 dark);
            break;
        }
        case GunStyle::SHOTGUN:
            Part(parent, "Receiver", box, at(0.35f), Vec3(0.07f, 0.09f, length * 0.3f), metal);
            Part(parent, "Barrel", cylinder, at(0.72f, 0.02f), Vec3(0.04f, length * 0.28f, 0.04f), dark,
                 alongZ);
            Part(parent, "Pump", cylinder, at(0.68f, -0.03f), Vec3(0.055f, length * 0.1f, 0.055f), wood,
                 alongZ);
            Part(parent, "Stock", box, at(0.1f, -0.03f), Vec3(0.065f, 0.1f, length * 0.22f), wood);
            break;
        case GunStyle::GAUSS: {
            Part(parent, "Receiver", box, at(0.35f), Vec3(0.11f, 0.13f, length * 0.45f), metal);
            Part(parent, "Barrel", cylinder, at(0.75f, 0.01f), Vec3(0.05f, length * 0.25f, 0.05f), dark,
                 alongZ);
            auto coil = Painted(Paint::GAUSS_COIL);
            // Rings at 0.62, 0.74 and 0.86 of the length. The receiver ends at 0.35 + 0.225 =
            // 0.575, so they sit on the open barrel.
            for (int i = 0; i < 3; ++i) {
                Object& ring =
                    Part(parent, "Coil", cylinder, at(0.62f + 0.12f * static_cast<float>(i), 0.01f),
                         Vec3(0.1f, 0.02f, 0.1f), coil, alongZ);
                // The glow is set through the renderer's GetMaterial() and not on coil, because
                // coil is the cached material that Painted hands to other users of this paint.
                ring.GetComponent<engine::MeshRenderer>()->GetMaterial().emissionColor =
                    Color(0.1f, 0.45f, 0.6f, 1.0f);
            }
            Part(parent, "Stock", box, at(0.08f, -0.02f), Vec3(0.07f, 0.1f, length * 0.16f), dark);
            break;
        }
    }
    // An accent with zero alpha means a gun without a band.
    if (accent.w > 0.0f) {
        // One material per band colour, shared by every gun that wears it.
        static std::vector<std::pair<Color, engine::MaterialRef>> bands;
        static std::mutex bandsLock;
        engine::MaterialRef band;
        {
            // Covers both the search and the insertion, so that two threads cannot add the same
            // colour twice. The part itself is built after the lock is released.
            std::lock_guard<std::mutex> guard(bandsLock);
            for (const auto& [colour, material] : bands)
                if (colour == accent) band = material;
            if (!band) {
                band = engine::Material::Create(accent, "Gun Band");
                // Lit from within a little, so that the gun's kind shows in shade.
                band->emissionColor = accent * 0.35f;
                // The multiplication above dims alpha as well, so it is put back: an accent of (1,
                // 0.5, 0, 1) gives (0.35, 0.175, 0, 1).
                band->emissionColor.w = 1.0f;
                bands.emplace_back(accent, band);
            }
        }
        // Wider than the barrels and the pistol's slide, so that it wraps around them.
        Part(parent, "Band", box, at(0.75f, 0.0f), Vec3(0.085f, 0.085f, 0.06f), band);
    }
}

// The grip is the middle of the handle and the knife points along +z. Handle, guard and blade
// overlap slightly, and the tip is at 0.17 + 0.1 = 0.27 in front of the grip.
void BuildKnife(Object& parent, const Vec3& grip) {
    Part(parent, "Handle", PrimitiveMesh::BOX, grip, Vec3(0.04f, 0.04f, 0.12f), Painted(Paint::GUN_DARK));
    Part(parent, "Guard", PrimitiveMesh::BOX, grip + Vec3(0.0f, 0.0f, 0.065f), Vec3(0.09f, 0.02f, 0.015f),
         Painted(Paint::GUN_METAL));
    Part(parent, "Blade", PrimitiveMesh::BOX, grip + Vec3(0.0f, 0.0f, 0.17f), Vec3(0.015f, 0.045f, 0.2f),
         Painted(Paint::BLADE));
}

// ---------------------------------------------------------------- effects

engine::ParticleSystem& Burst(Object& parent, const std::string& name, const std::string& texture, int count,
                              bool additive) {
    Object& o = Pivot(parent, name, Vec3(0.0f));
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.1f;
    ps.rateOverTime = 0.0f;
    ps.bursts = {engine::ParticleBurst{0.0f, count, 1, 0.1f}};
    // Particles already in the air stay where they are when the parent moves on.
    ps.simulationSpace = engine::ParticleSpace::WORLD;
    // A fresh material per burst, so that setting its texture and blending leaves other effects
    // alone.
    ps.material = engine::Material::Create(Color(1.0f), name);
    ps.material->texture = texture;
    ps.material->additive = additive;
    ps.material->transparent = true;
    return ps;
}

// Layers several bursts under the root. Speeds and sizes of fire, core and smoke grow with the
// radius while lifetimes do not, so a larger blast is wider but no longer. The root is not removed
// here; it has to last 2.6 seconds for the slowest smoke to fade out.
void Explosion(Object& root, float radius, bool crater) {
    // Fire: a ball of flame, yellow going red and sooty as it grows; blended over
    // the ground so that it keeps its colour instead of burning out to white.
    auto& fire = Burst(root, "Fire", SMOKE_TEXTURE, 18, false);
    fire.GetTransform().SetLocalPosition(Vec3(0.0f, 0.4f, 0.0f));
    fire.startLifetime = engine::MinMaxFloat(0.35f, 0.7f);
    fire.startSpeed = engine::MinMaxFloat(1.2f * radius, 2.4f * radius);
    fire.startSize = engine::MinMaxFloat(0.4f * radius, 0.7f * radius);
    fire.damping = 4.0f;
    fire.radius = 0.2f * radius;
    fire.sizeOverLifetimeEnd = 1.8f;
    fire.colorOverLifetime = engine::Gradient{{0.0f, Color(1.0f, 0.8f, 0.4f, 0.95f)},
                                              {0.3f, Color(0.95f, 0.45f, 0.1f, 0.9f)},
                                              {0.7f, Color(0.55f, 0.16f, 0.05f, 0.6f)},
                                              {1.0f, Color(0.12f, 0.08f, 0.06f, 0.0f)}};
    // A few hot cores glowing through it.
    auto& core = Burst(root, "Core", "soft_circle", 5, true);
    core.GetTransform().SetLocalPosition(Vec3(0.0f, 0.5f, 0.0f));
    core.startLifetime = engine::MinMaxFloat(0.15f, 0.3f);
    core.startSpeed = engine::MinMaxFloat(0.5f * radius, 1.0f * radius);
    core.startSize = engine::MinMaxFloat(0.25f * radius, 0.4f * radius);
    core.damping = 5.0f;
    core.colorOverLifetime =
        engine::Gradient::Fade(Color(0.6f, 0.4f, 0.15f, 1.0f), Color(0.3f, 0.08f, 0.0f, 0.0f));
    // Smoke: slower, rising, lingering.
    auto& smoke = Burst(root, "Smoke", SMOKE_TEXTURE, 12, false);
    smoke.GetTransform().SetLocalPosition(Vec3(0.0f, 0.5f, 0.0f));
    smoke.startLifetime = engine::MinMaxFloat(1.4f, 2.6f);
    smoke.startSpeed = engine::MinMaxFloat(0.6f * radius, 1.2f * radius);
    smoke.startSize = engine::MinMaxFloat(0.5f * radius, 0.8f * radius);
    smoke.startVelocity = Vec3(0.0f, 0.9f, 0.0f);
    smoke.damping = 2.0f;
    smoke.radius = 0.3f * radius;
    smoke.sizeOverLifetimeEnd = 2.2f;
    // Starts invisible and is densest at 12 percent of its life, about 0.24 seconds into a life of
    // 2, so that the fire shows first.
    smoke.colorOverLifetime = engine::Gradient{{0.0f, Color(0.12f, 0.1f, 0.09f, 0.0f)},
                                               {0.12f, Color(0.16f, 0.14f, 0.13f, 0.8f)},
                                               {0.6f, Color(0.28f, 0.26f, 0.25f, 0.45f)},
                                               {1.0f, Color(0.4f, 0.39f, 0.38f, 0.0f)}};
    // Dirt thrown up and falling back.
    auto& dirt = Burst(root, "Debris", "circle", 14, false);
    dirt.GetTransform().SetLocalPosition(Vec3(0.0f, 0.2f, 0.0f));
    dirt.startLifetime = engine::MinMaxFloat(0.6f, 1.0f);
    // Not scaled by the radius: clods fly equally fast from a small blast and a large one.
    dirt.startSpeed = engine::MinMaxFloat(3.0f, 6.0f);
    dirt.startSize = engine::MinMaxFloat(0.06f, 0.14f);
    dirt.startVelocity = Vec3(0.0f, 3.0f, 0.0f);
    dirt.gravityModifier = 1.2f;
    dirt.startColor = Color(0.16f, 0.12f, 0.09f, 1.0f);
    // A ring of pressure running out over the ground.
    auto& ring = Burst(root, "Shock Ring", GLOW_RING_TEXTURE, 1, true);
    ring.GetTransform().SetLocalPosition(Vec3(0.0f, 0.08f, 0.0f));
    // A single particle without speed, born at the centre, so the ring stays put and spreads by
    // growing alone.
    ring.shape = engine::ParticleShape::POINT;
    ring.startSpeed = 0.0f;
    ring.startLifetime = 0.35f;
    // Chosen with the growth factor below so that the ring ends at the edge of the blast: for
    // radius 3 it starts 1.8 wide and grows to 1.8 * 3.4 = 6.12, which is 3.06 from the centre.
    ring.startSize = radius * 0.6f;
    ring.sizeOverLifetimeEnd = 3.4f;
    ring.renderMode = engine::ParticleRenderMode::HORIZONTAL;
    ring.colorOverLifetime =
        engine::Gradient::Fade(Color(1.0f, 0.8f, 0.5f, 0.8f), Color(1.0f, 0.4f, 0.1f, 0.0f));
    if (crater) GroundDecal(root, "Hole", CRATER_TEXTURE, radius * 0.75f, Color(1.0f, 1.0f, 1.0f, 0.92f));
}

// Two bursts: slow dust in the given colour and quick sparks. The dust's own alpha is ignored; it
// starts at 0.8 and fades to 0.
void ImpactPuff(Object& root, const Color& dust) {
    auto& puff = Burst(root, "Dust", SMOKE_TEXTURE, 6, false);
    puff.shape = engine::ParticleShape::SPHERE;
    puff.radius = 0.05f;
    puff.startLifetime = engine::MinMaxFloat(0.4f, 0.8f);
    puff.startSpeed = engine::MinMaxFloat(0.4f, 1.0f);
    puff.startSize = engine::MinMaxFloat(0.15f, 0.3f);
    puff.damping = 3.0f;
    puff.sizeOverLifetimeEnd = 2.5f;
    puff.colorOverLifetime =
        engine::Gradient::Fade(Color(dust.x, dust.y, dust.z, 0.8f), Color(dust.x, dust.y, dust.z, 0.0f));
    auto& sparks = Burst(root, "Sparks", SPARK_TEXTURE, 7, true);
    sparks.startLifetime = engine::MinMaxFloat(0.08f, 0.2f);
    sparks.startSpeed = engine::MinMaxFloat(2.0f, 5.0f);
    sparks.startSize = engine::MinMaxFloat(0.05f, 0.1f);
    // Drawn out along their flight, so that tiny fast particles read as streaks.
    sparks.renderMode = engine::ParticleRenderMode::STRETCHED;
    sparks.lengthScale = 0.6f;
    sparks.colorOverLifetime =
        engine::Gradient::Fade(Color(1.0f, 0.9f, 0.6f, 1.0f), Color(1.0f, 0.4f, 0.1f, 0.0f));
}

// A continuous emitter. The colour's alpha is the starting density and fades to 0 while the puffs
// swell.
engine::ParticleSystem& SmokeTrail(Object& parent, float size, const Color& colour, float rate) {
    Object& o = Pivot(parent, "Trail", Vec3(0.0f));
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.shape = engine::ParticleShape::POINT;
    ps.rateOverTime = rate;
    ps.startSpeed = engine::MinMaxFloat(0.0f, 0.2f);
    ps.startLifetime = engine::MinMaxFloat(0.35f, 0.6f);
    ps.startSize = engine::MinMaxFloat(size * 0.7f, size);
    ps.sizeOverLifetimeEnd = 2.5f;
    // Puffs stay where they were emitted; in the parent's space they would travel along and form
    // no trail.
    ps.simulationSpace = engine::ParticleSpace::WORLD;
    ps.colorOverLifetime = engine::Gradient::Fade(colour, Color(colour.x, colour.y, colour.z, 0.0f));
    ps.material = engine::Material::Create(Color(1.0f), "Trail");
    ps.material->texture = SMOKE_TEXTURE;
    ps.material->transparent = true;
    // With lives up to 0.6 seconds, a rate of 30 keeps at most about 18 puffs alive; the cap is
    // reached from a rate of about 333.
    ps.maxParticles = 200;
    return ps;
}

// Fills roughly the given radius: for radius 2, puffs are born within 1.2 of the centre and are
// 1.2 to 1.8 wide, so the youngest reach out to about 2.1. They swell and drift somewhat further
// with age.
engine::ParticleSystem& SmokeCloud(Object& parent, float radius, const Color& colour) {
    Object& o = Pivot(parent, "Cloud", Vec3(0.0f, 0.4f, 0.0f));
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.shape = engine::ParticleShape::CIRCLE;
    ps.radius = radius * 0.6f;
    ps.rateOverTime = 10.0f;
    ps.startSpeed = engine::MinMaxFloat(0.1f, 0.4f);
    ps.startVelocity = Vec3(0.0f, 0.25f, 0.0f);
    ps.startLifetime = engine::MinMaxFloat(2.5f, 3.5f);
    ps.startSize = engine::MinMaxFloat(radius * 0.6f, radius * 0.9f);
    ps.sizeOverLifetimeEnd = 1.6f;
    // Fades in over the first fifth of a life, about 0.6 seconds of 3, so that new puffs do not
    // pop into view.
    ps.colorOverLifetime = engine::Gradient{{0.0f, Color(colour.x, colour.y, colour.z, 0.0f)},
                                            {0.2f, colour},
                                            {1.0f, Color(colour.x, colour.y, colour.z, 0.0f)}};
    ps.material = engine::Material::Create(Color(1.0f), "Cloud");
    ps.material->texture = SMOKE_TEXTURE;
    ps.material->transparent = true;
    // A full cloud at once, then it keeps itself going.
    ps.bursts = {engine::ParticleBurst{0.0f, 14, 1, 0.1f}};
    return ps;
}

namespace {
// Shared part of rain and snow. It leaves rate, lifetime, speed and material to the caller.
void Weather(engine::ParticleSystem& ps, Vec2 areaSize) {
    // Emitting downwards from a flat box over the whole area.
    ps.GetTransform().SetRotation(engine::AngleAxis(90.0f, engine::VEC3_RIGHT));
    ps.shape = engine::ParticleShape::BOX;
    // After the turn the box's y axis lies along world z and its z axis points down, so areaSize.y
    // is the depth of the ground. The extra 4 and 8 put 2 and 4 units beyond the edges: an area of
    // 20 by 30 gives a box of 24 by 38.
    ps.boxSize = Vec3(areaSize.x + 4.0f, areaSize.y + 8.0f, 0.5f);
    ps.simulationSpace = engine::ParticleSpace::WORLD;
    ps.looping = true;
    ps.playOnAwake = true;
}
}  // namespace

void SetupRain(engine::ParticleSystem& rain, Vec2 areaSize) {
    Weather(rain, areaSize);
    // The rate follows the area, so density looks alike on small and large grounds. 20 by 20 gives
    // 360 drops a second, of which 360 * 0.75 = 270 are alive, well below the cap.
    rain.rateOverTime = 0.9f * areaSize.x * areaSize.y;
    rain.maxParticles = 1500;
    rain.startSpeed = engine::MinMaxFloat(16.0f, 20.0f);
    // Lifetime times speed is the fall: 12 to 15 units here. Change one and the drops end at
    // another height.
    rain.startLifetime = 0.75f;
    rain.startSize = engine::MinMaxFloat(0.035f, 0.05f);
    rain.renderMode = engine::ParticleRenderMode::STRETCHED;
    rain.lengthScale = 1.4f;
    rain.startColor = Color(0.62f, 0.68f, 0.8f, 0.55f);
    rain.material = engine::Material::Create(Color(1.0f), "Rain");
    rain.material->texture = RAIN_TEXTURE;
    rain.material->transparent = true;
}

void SetupSnow(engine::ParticleSystem& snow, Vec2 areaSize) {
    Weather(snow, areaSize);
    // Far fewer flakes a second than drops, but they live 8.5 seconds: 20 by 20 gives 140 a second
    // and about 1190 alive. Above some 504 square units the cap of 1500 sets the number, not the
    // rate.
    snow.rateOverTime = 0.35f * areaSize.x * areaSize.y;
    snow.maxParticles = 1500;
    snow.startSpeed = engine::MinMaxFloat(1.2f, 2.0f);
    // A light wind drifts the flakes.
    snow.startVelocity = Vec3(0.5f, 0.0f, 0.25f);
    // Long enough for a slow fall of 10.2 to 17 units. In that time the wind carries a flake 4.25
    // units along x and about 2.1 along z.
    snow.startLifetime = 8.5f;
    snow.startSize = engine::MinMaxFloat(0.07f, 0.14f);
    snow.startColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    snow.material = engine::Material::Create(Color(1.0f), "Snow");
    snow.material->texture = SNOWFLAKE_TEXTURE;
    snow.material->transparent = true;
}

}  // namespace Scenes::Looks
