#pragma once
// The battle's shared look: the colour palette, materials painted from it, and
// the parts figures and props are built from (a low-poly soldier with limbs that
// swing, guns, a knife, contact shadows, glows). Templates of the hero, the
// enemies and the obstacles build with these, so that every figure on the field
// is drawn in the same style.
//
// Painted materials keep their colour in the palette picture and a white
// material colour: game code that tints a figure (the freeze) multiplies over
// it and can set it back to white without losing the paint.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/TextureLibrary.h"
#include "foundation/Enums.h"

namespace engine {
class ParticleSystem;
}

namespace Scenes::Looks {

// Every colour of the palette, by use.
enum class Paint : int {
    // Uniform colours of the hero's skins, in SKINS order.
    SKIN_BLUE,
    SKIN_GREEN,
    SKIN_BLACK,
    SKIN_RED,
    SKIN_GREY,
    SKIN_WHITE,
    SKIN_BROWN,
    SKIN_OLIVE,
    SKIN_YELLOW,
    // Enemy kinds, in EnemyTypes order.
    KIND_ROOKIE,
    KIND_NORMAL,
    KIND_LOCKER,
    KIND_FLASHBANG,
    KIND_FREEZER,
    KIND_EXPERT,
    KIND_SMOKER,
    KIND_EXPERT_HEAL,
    KIND_SNIPER,
    KIND_GHOST,
    KIND_BOSS,
    // Figures.
    FLESH,
    FLESH_SHADE,
    TROUSERS,
    TROUSERS_ENEMY,
    SLEEVES,
    SLEEVES_ENEMY,
    BOOTS,
    WEBBING,
    BACKPACK,
    GOGGLES,
    // The ghost's see-through limbs, a shade deeper than its uniform.
    GHOST_SHADE,
    // Insignia: the boss's crest, the medic's cross, the flash soldier's charges.
    GOLD,
    MEDIC_RED,
    FLASH_CHARGE,
    // Weapons and gear.
    GUN_METAL,
    GUN_DARK,
    GUN_WOOD,
    GAUSS_COIL,
    BLADE,
    BRASS,
    GRENADE,
    MINE_BODY,
    MINE_LIGHT,
    ROCKET_BODY,
    ROCKET_NOSE,
    ROCKET_FIN,
    ICE_ROCKET,
    // See-through effects.
    SHIELD,
    FREEZE,
    FAST_WALK,
    MINE_AREA,
    SMOKE_CLOUD,
    // Plain colours.
    WHITE,
    BLACK,
    RED,
    COUNT
};

engine::Color PaintColour(Paint paint);
Paint SkinPaint(Constants::SKINS skin);
Paint KindPaint(Constants::EnemyTypes kind);
// The palette picture: one small square of every paint.
engine::TextureImage MakePalette();

// A material showing one paint (shared: ask the renderer for its own copy to change it).
// Paints with alpha below 1 come out see-through.
engine::MaterialRef Painted(Paint paint);
// A material of the given colour over a surface picture (planks, concrete, ...),
// repeated `repeat` times across each face.
engine::MaterialRef Surface(const std::string& texture, const engine::Color& tint,
                            engine::Vec2 repeat = engine::Vec2(1.0f), const std::string& name = "Surface");
// An unlit glowing material; additive ones add their colour (fire, sparks, tracers).
engine::MaterialRef Glow(const engine::Color& colour, bool additive, const std::string& name = "Glow");

// Registers the palette, grounds, surfaces, effects and the interface icons
// with the engine's texture library, once; a no-op without a library.
void RegisterTextures(engine::Engine& engine);

// ---------------------------------------------------------------- parts

// A child with a mesh, placed in the parent's space; its layer is the parent's.
engine::Object& Part(engine::Object& parent, const std::string& name, engine::PrimitiveMesh mesh,
                     const engine::Vec3& position, const engine::Vec3& scale, engine::MaterialRef material,
                     const engine::Quat& rotation = engine::QUAT_IDENTITY);
// An empty child (a pivot) in the parent's space.
engine::Object& Pivot(engine::Object& parent, const std::string& name, const engine::Vec3& position,
                      const engine::Quat& rotation = engine::QUAT_IDENTITY);
// A soft dark patch on the ground under something standing there, `size` wide and
// deep; round under figures, square-ish under boxes.
engine::Object& ContactShadow(engine::Object& parent, engine::Vec2 size, float darkness = 0.45f,
                              bool round = false);
// A mark lying flat on the ground (a crater, a scorch), `size` across.
engine::Object& GroundDecal(engine::Object& parent, const std::string& name, const std::string& texture,
                            float size, const engine::Color& colour);

// Keeps a ground mark on the ground: at start it drops onto the ground plane, or
// hides when what made it burst higher up (on an obstacle's top, in the air).
class GroundMark : public engine::Component {
public:
    // Higher than this above the ground and the mark does not show.
    float maxHeight = 0.3f;
    void Start() override;
};

// What a soldier wears on the head: a steel helmet with a brim, a soft cap with a
// peak, or a hood pulled over (no brim).
enum class Headgear { HELMET, CAP, HOOD };

struct SoldierLook {
    // Torso and helmet: the parts a skin repaints.
    engine::MaterialRef uniform;
    engine::MaterialRef helmet;
    std::string torsoName = "Body";
    std::string helmetName = "Head";
    Headgear headgear = Headgear::HELMET;
    engine::MaterialRef sleeves = Painted(Paint::SLEEVES);
    engine::MaterialRef trousers = Painted(Paint::TROUSERS);
    engine::MaterialRef flesh = Painted(Paint::FLESH);
    engine::MaterialRef boots = Painted(Paint::BOOTS);
    engine::MaterialRef gear = Painted(Paint::WEBBING);
    bool backpack = true;
    bool goggles = false;
    bool pouches = true;
};

struct SoldierParts {
    engine::Object* torso = nullptr;   // named "Body"
    engine::Object* helmet = nullptr;  // named "Head"
    engine::Object* legLeft = nullptr;
    engine::Object* legRight = nullptr;
    engine::Object* armLeft = nullptr;
    engine::Object* armRight = nullptr;
};

// Height of the figure from the soles to the top of the helmet.
inline constexpr float SOLDIER_HEIGHT = 1.62f;
// Where a held gun sits in the figure's space: the right hand with the arm up.
inline constexpr float GUN_HEIGHT = 1.1f;
// Ground a soldier covers between two footprints of one foot.
inline constexpr float FOOT_STEP_LENGTH = 0.45f;

// A low-poly soldier standing on the origin of `body`, facing +z: boots, legs
// and arms that swing from hips and shoulders (LimbMotion), belt, torso,
// backpack, face and helmet. Boxes everywhere but the helmet (the one round
// part, what a player sees from above): about five hundred triangles, all of
// them shared primitive meshes.
SoldierParts BuildSoldier(engine::Object& body, const SoldierLook& look);
// The arms come up only while one of these objects is shown: give the models of
// the hand weapons, so that a gun put away for a grenade lets the arms down.
void HoldUpWith(const SoldierParts& parts, const std::vector<engine::Object*>& weapons);

enum class GunStyle { PISTOL, RIFLE, SHOTGUN, GAUSS, SNIPER, SPECIAL };
// A gun lying along +z whose muzzle is at `muzzle` (in the parent's space),
// `length` long from stock to muzzle.
void BuildGun(engine::Object& parent, GunStyle style, const engine::Vec3& muzzle, float length,
              const engine::Color& accent = engine::Color(0.0f));
// A combat knife held forward from `grip`.
void BuildKnife(engine::Object& parent, const engine::Vec3& grip);

// ---------------------------------------------------------------- effects

// A one-shot particle burst that plays at once; its object lives as long as the
// effect's owner keeps it.
engine::ParticleSystem& Burst(engine::Object& parent, const std::string& name, const std::string& texture,
                              int count, bool additive);
// Fireball, smoke, flying dirt, a shock ring and a short flash for a blast of `radius`,
// and the crater ("Hole") it leaves on the ground.
void Explosion(engine::Object& root, float radius, bool crater);
// Dust and sparks where a bullet hits something hard.
void ImpactPuff(engine::Object& root, const engine::Color& dust);
// A trail of smoke left behind in the world by something flying.
engine::ParticleSystem& SmokeTrail(engine::Object& parent, float size, const engine::Color& colour,
                                   float rate = 40.0f);
// A billowing cloud `radius` wide that keeps puffing while its object lives.
engine::ParticleSystem& SmokeCloud(engine::Object& parent, float radius, const engine::Color& colour);

// Weather: sets up a scene's falling-rain or snow emitter (a particle system on an
// object above the area) to cover `areaSize` units, drops and flakes included.
void SetupRain(engine::ParticleSystem& rain, engine::Vec2 areaSize);
void SetupSnow(engine::ParticleSystem& snow, engine::Vec2 areaSize);

}  // namespace Scenes::Looks
