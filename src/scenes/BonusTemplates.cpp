/*
 * Builds the pickup a slain enemy can leave behind, one template per bonus kind, and the particle
 * burst named EMP. The first request for a bonus creates the templates for the seven real kinds
 * together and keeps them in a static array; later requests read from it. For each kind two
 * colours become a set of materials, and a builder lambda puts physics, the game component, the
 * model, the glow on the ground and the hidden text under one root. Fill passes the results to a
 * bonus control, slot by slot.
 */
#include "scenes/BonusTemplates.h"

#include <array>
#include <mutex>
#include <string>

#include "battle/BonusControl.h"
#include "battle/BonusItem.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "foundation/EnumTraits.h"
#include "scenes/BattleLayers.h"
#include "scenes/TemplateParts.h"

namespace Scenes {

using Constants::BonusTypes;
using engine::Color;
using engine::MaterialRef;
using engine::Object;
using engine::PrimitiveMesh;
using engine::Vec3;

namespace {

// Height of the middle of every pickup above the ground.
constexpr float MIDDLE = 0.55f;

// The glow is the colour itself scaled down, with alpha fixed at one: (0.2, 0.55, 1.0) at the
// default 0.25 emits about (0.05, 0.14, 0.25). A glow of zero gives a surface that is lit by the
// scene alone.
MaterialRef Solid(const Color& colour, const std::string& name, float glow = 0.25f) {
    MaterialRef m = engine::Material::Create(colour, name);
    // A little light of their own, so that pickups read on every ground.
    m->emissionColor = Color(Vec3(colour) * glow, 1.0f);
    return m;
}

// The flag set here has a second effect: Part reads it and turns shadow casting off, so a bubble
// or ground glow throws no dark blob. How much shows through is the alpha of the colour passed in.
MaterialRef Glass(const Color& colour, const std::string& name) {
    MaterialRef m = engine::Material::Create(colour, name);
    m->transparent = true;
    m->unlit = true;
    return m;
}

// Adds one mesh as a child of parent. The material must not be null and must have its transparent
// flag set beforehand, since the flag is read once, here, to decide on shadows. Roll turns the
// part in the plane the battle camera sees; pitch tips it towards or away from that camera.
Object& Part(Object& parent, const std::string& name, PrimitiveMesh mesh, const Vec3& position,
             const Vec3& scale, const MaterialRef& material, float rollDegrees = 0.0f,
             float pitchDegrees = 0.0f) {
    Object& o = Child(parent, name, position);
    o.GetTransform().SetLocalRotation(engine::Euler(Vec3(pitchDegrees, 0.0f, rollDegrees)));
    o.GetTransform().SetLocalScale(scale);
    auto& renderer = o.AddComponent<engine::MeshRenderer>(mesh, material);
    renderer.castShadows = !material->transparent;
    return o;
}

// The colours of one kind: its body, a second colour for details and the glow on the ground.
struct Look {
    MaterialRef main;
    MaterialRef detail;
    MaterialRef ground;
};

Look LookOf(const Color& main, const Color& detail, const std::string& name) {
    return {Solid(main, name), Solid(detail, name + " Detail", 0.1f),
            Glass(Color(Vec3(main), 0.35f), name + " Glow")};
}

// The model of one kind, facing the battle camera (which looks along +z).
void BuildModel(Object& model, BonusTypes type, const Look& look) {
    // Parts are placed relative to this height, 0.55, which is also the centre of the trigger in
    // MakeBonus. Smaller z is nearer to the camera.
    const float m = MIDDLE;
    switch (type) {
        // The cylinder is thin along its own y axis, so a pitch of -90 degrees turns the flat face
        // to the camera.
        case BonusTypes::SHIELD: {
            // A round shield inside a bubble.
            Part(model, "Shield", PrimitiveMesh::CYLINDER, Vec3(0, m, 0), Vec3(0.5f, 0.04f, 0.5f), look.main,
                 0.0f, -90.0f);
            // Moved 0.06 towards the camera so that it stands out from the face of the shield.
            Part(model, "Boss", PrimitiveMesh::SPHERE, Vec3(0, m, -0.06f), Vec3(0.16f), look.detail);
            // The bubble has a fixed pale blue of its own, so it is made here and not taken from
            // the look.
            MaterialRef bubble = Glass(Color(0.45f, 0.8f, 1.0f, 0.3f), "Shield Bubble");
            Part(model, "Bubble", PrimitiveMesh::SPHERE, Vec3(0, m, 0), Vec3(0.8f), bubble);
            break;
        }
        case BonusTypes::FAST_WALK:
            // Two chevrons pointing ahead and up.
            for (int i = 0; i < 2; ++i) {
                // The two chevrons sit at 0.55 - 0.14 = 0.41 and 0.41 + 0.28 = 0.69. The left bar
                // rolls by -45 degrees and the right by 45, so their tops lean towards each other
                // and form the point.
                const float y = m - 0.14f + 0.28f * static_cast<float>(i);
                Part(model, "Chevron Left", PrimitiveMesh::BOX, Vec3(-0.13f, y, 0), Vec3(0.09f, 0.34f, 0.09f),
                     look.main, -45.0f);
                Part(model, "Chevron Right", PrimitiveMesh::BOX, Vec3(0.13f, y, 0), Vec3(0.09f, 0.34f, 0.09f),
                     look.main, 45.0f);
            }
            Part(model, "Sole", PrimitiveMesh::BOX, Vec3(0, m - 0.38f, 0), Vec3(0.5f, 0.06f, 0.2f),
                 look.detail);
            break;
        case BonusTypes::FREEZE_ALL:
            // A snowflake: three crossed bars with an icy heart.
            for (int i = 0; i < 3; ++i) {
                // Rolls of 0, 60 and 120 degrees suffice for six even arms, because a bar reaches
                // out on both sides of the centre and looks the same again after 180.
                Part(model, "Flake Arm", PrimitiveMesh::BOX, Vec3(0, m, 0), Vec3(0.07f, 0.8f, 0.07f),
                     look.main, 60.0f * static_cast<float>(i));
            }
            Part(model, "Heart", PrimitiveMesh::SPHERE, Vec3(0, m, 0), Vec3(0.2f), look.detail);
            break;
        case BonusTypes::STRONG_BULLET:
            // A big standing cartridge.
            Part(model, "Casing", PrimitiveMesh::CYLINDER, Vec3(0, m - 0.12f, 0), Vec3(0.26f, 0.2f, 0.26f),
                 look.detail);
            // The casing is centred at 0.43 and the tip at 0.71, so the rounded end rises out of
            // the casing's top.
            Part(model, "Tip", PrimitiveMesh::CAPSULE, Vec3(0, m + 0.16f, 0), Vec3(0.24f, 0.2f, 0.24f),
                 look.main);
            break;
        case BonusTypes::GHOST_EYE: {
            // An eye looking at the player.
            MaterialRef white = Solid(Color(0.95f, 0.95f, 1.0f, 1.0f), "Eye White", 0.3f);
            // Zero glow keeps the pupil dark where the white and the iris shine a little.
            MaterialRef pupil = Solid(Color(0.05f, 0.02f, 0.1f, 1.0f), "Pupil", 0.0f);
            Part(model, "Eye", PrimitiveMesh::SPHERE, Vec3(0, m, 0), Vec3(0.7f, 0.48f, 0.3f), white);
            // White, iris and pupil are centred at z 0, -0.1 and -0.15: each step comes nearer to
            // the camera, or the larger sphere behind would swallow the smaller one.
            Part(model, "Iris", PrimitiveMesh::SPHERE, Vec3(0, m, -0.1f), Vec3(0.3f, 0.3f, 0.14f), look.main);
            Part(model, "Pupil", PrimitiveMesh::SPHERE, Vec3(0, m, -0.15f), Vec3(0.13f, 0.13f, 0.07f), pupil);
            break;
        }
        case BonusTypes::GRENADE:
            // A hand grenade with its fuse cap and lever.
            Part(model, "Body", PrimitiveMesh::SPHERE, Vec3(0, m - 0.05f, 0), Vec3(0.42f, 0.5f, 0.42f),
                 look.main);
            Part(model, "Cap", PrimitiveMesh::CYLINDER, Vec3(0, m + 0.24f, 0), Vec3(0.14f, 0.05f, 0.14f),
                 look.detail);
            Part(model, "Lever", PrimitiveMesh::BOX, Vec3(0.09f, m + 0.12f, -0.05f),
                 Vec3(0.05f, 0.28f, 0.06f), look.detail, -15.0f);
            break;
        case BonusTypes::GOLD:
            // A coin standing on its edge, face to the camera, with a square stamp.
            Part(model, "Coin", PrimitiveMesh::CYLINDER, Vec3(0, m, 0), Vec3(0.55f, 0.04f, 0.55f), look.main,
                 0.0f, -90.0f);
            // Rolled by 45 degrees, the square stands on a corner. Its z of -0.05 puts it in front
            // of the coin's face, which is only a few hundredths deep.
            Part(model, "Stamp", PrimitiveMesh::BOX, Vec3(0, m, -0.05f), Vec3(0.2f, 0.2f, 0.03f), look.detail,
                 45.0f);
            break;
        case BonusTypes::NONE:
            break;
    }
}

// Makes the template of one real kind. The materials are created before the builder and captured
// by value, so whatever the builder makes refers to the same three, and nothing in it depends on
// locals of this function.
engine::TemplateRef MakeBonus(BonusTypes type, const Color& main, const Color& detail) {
    const std::string name = "Bonus " + std::string(Constants::EnumName(type));
    const Look look = LookOf(main, detail, name);
    return engine::MakeTemplate(name, [type, look](Object& root) {
        root.SetTag("Bonus");
        auto& body = root.AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the pickup stays where it is placed instead of falling or
        // being pushed.
        body.SetKinematic(true);
        body.useGravity = false;
        auto& trigger = root.AddComponent<engine::SphereCollider>(BonusTemplates::TRIGGER_RADIUS);
        // Centred at 0.55 with a radius of 0.6, the trigger spans heights from -0.05 to 1.15, so
        // it reaches the ground as well as the body of whoever walks over it.
        trigger.SetCenter(Vec3(0.0f, MIDDLE, 0.0f));
        trigger.SetTrigger(true);
        auto& item = root.AddComponent<Game::BonusItem>(type);

        Object& model = Child(root, "Model");
        BuildModel(model, type, look);
        // Lifted by 0.02 so that the disc does not flicker against the ground in the same plane.
        // It hangs from the root, so moving the model alone leaves it lying there.
        auto& glow = Part(root, "Glow", PrimitiveMesh::DISC, Vec3(0.0f, 0.02f, 0.0f), Vec3(1.1f, 1.0f, 1.1f),
                          look.ground);
        // Part has already switched casting off for this transparent material; receiving has to be
        // switched off separately.
        glow.GetComponent<engine::MeshRenderer>()->receiveShadows = false;

        // Each kind gets the text object, not just gold, so the item's pointer is set whatever the
        // type. The "+0" is a placeholder, and the object stays inactive until it is wanted.
        Object& text = Child(root, "Floating Text", Vec3(0.0f, BonusTemplates::TEXT_HEIGHT, 0.0f));
        auto& mesh = text.AddComponent<engine::TextMesh>("+0", Color(1.0f, 0.85f, 0.2f, 1.0f), 0.5f);
        mesh.bold = true;
        mesh.outline = true;
        mesh.faceCamera = true;
        text.SetActive(false);
        item.floatingText = &mesh;

        // Has to come last: the recursion reaches the children that exist at this moment, and a
        // part added afterwards would miss the layer.
        root.SetLayerRecursively(BattleLayers::BONUS);
    });
}

}  // namespace

// The once flag makes the first call build the whole table even if several threads ask together.
// NONE is never set, so its slot keeps an empty reference. The index is not range-checked: pass
// declared values of the enum.
engine::TemplateRef BonusTemplates::Bonus(BonusTypes type) {
    static std::array<engine::TemplateRef, Constants::EnumCount<BonusTypes>> templates;
    static std::once_flag once;
    std::call_once(once, [] {
        auto set = [](BonusTypes t, const Color& main, const Color& detail) {
            templates[Constants::EnumIndex(t)] = MakeBonus(t, main, detail);
        };
        set(BonusTypes::SHIELD, Color(0.2f, 0.55f, 1.0f, 1.0f), Color(0.85f, 0.9f, 1.0f, 1.0f));
        set(BonusTypes::FAST_WALK, Color(1.0f, 0.82f, 0.1f, 1.0f), Color(0.35f, 0.25f, 0.1f, 1.0f));
        set(BonusTypes::FREEZE_ALL, Color(0.55f, 0.92f, 1.0f, 1.0f), Color(0.95f, 1.0f, 1.0f, 1.0f));
        set(BonusTypes::STRONG_BULLET, Color(1.0f, 0.3f, 0.1f, 1.0f), Color(0.85f, 0.65f, 0.25f, 1.0f));
        set(BonusTypes::GHOST_EYE, Color(0.62f, 0.35f, 1.0f, 1.0f), Color(0.05f, 0.02f, 0.1f, 1.0f));
        set(BonusTypes::GRENADE, Color(0.3f, 0.42f, 0.2f, 1.0f), Color(0.55f, 0.55f, 0.5f, 1.0f));
        set(BonusTypes::GOLD, Color(1.0f, 0.78f, 0.15f, 1.0f), Color(0.8f, 0.55f, 0.05f, 1.0f));
    });
    return templates[Constants::EnumIndex(type)];
}

engine::TemplateRef BonusTemplates::Emp() {
    static const engine::TemplateRef emp = engine::MakeTemplate("EMP", [](Object& root) {
        // A flat ring of cold sparks racing outwards, over a brief blue flash.
        auto& ring = root.AddComponent<engine::ParticleSystem>();
        // Not looping and with a rate of zero, the system emits nothing but its burst.
        ring.looping = false;
        ring.duration = 0.5f;
        ring.rateOverTime = 0.0f;
        ring.bursts = {engine::ParticleBurst{0.0f, 64, 1, 0.1f}};
        ring.shape = engine::ParticleShape::CIRCLE;
        ring.radius = 0.2f;
        // Starting on the rim of a small circle, with speeds as close as 7 to 8, keeps the sparks
        // together as one widening ring. A wider range of speeds would smear it into a disc.
        ring.emitFromEdge = true;
        ring.startSpeed = engine::MinMaxFloat(7.0f, 8.0f);
        ring.startLifetime = engine::MinMaxFloat(0.6f, 0.8f);
        ring.startSize = engine::MinMaxFloat(0.35f, 0.5f);
        ring.startColor = Color(0.55f, 0.9f, 1.0f, 1.0f);
        ring.colorOverLifetime = engine::Gradient::Fade(Color(1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f));
        ring.sizeOverLifetimeEnd = 2.0f;
        ring.damping = 1.5f;
        ring.renderMode = engine::ParticleRenderMode::HORIZONTAL;
        // Particles already let out keep their own course even if the effect's object is moved.
        ring.simulationSpace = engine::ParticleSpace::WORLD;
        ring.stopAction = engine::ParticleStopAction::NONE;

        // A second system on a child of its own fills the middle: slower sparks with a wider
        // spread of speeds, 1.5 to 3, leaving a small sphere in no common plane.
        Object& sparks = Child(root, "Sparks");
        auto& burst = sparks.AddComponent<engine::ParticleSystem>();
        burst.looping = false;
        burst.duration = 0.3f;
        burst.rateOverTime = 0.0f;
        burst.bursts = {engine::ParticleBurst{0.0f, 24, 1, 0.1f}};
        burst.shape = engine::ParticleShape::SPHERE;
        burst.radius = 0.3f;
        burst.startSpeed = engine::MinMaxFloat(1.5f, 3.0f);
        burst.startLifetime = engine::MinMaxFloat(0.3f, 0.6f);
        burst.startSize = engine::MinMaxFloat(0.1f, 0.2f);
        burst.startColor = Color(0.85f, 0.97f, 1.0f, 1.0f);
        burst.colorOverLifetime = engine::Gradient::Fade(Color(1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f));

        root.AddComponent<engine::Light>(engine::LightType::POINT, Color(0.5f, 0.85f, 1.0f, 1.0f), 3.0f)
            .range = 6.0f;
    });
    return emp;
}

// The slot number is cast straight to the enum, so the control's array has to follow the numbering
// of BonusTypes and must not be longer than the enum. The slot of NONE receives an empty
// reference.
void BonusTemplates::Fill(Game::BonusControl& control) {
    for (size_t i = 0; i < control.bonusTemplates.size(); ++i)
        control.bonusTemplates[i] = Bonus(static_cast<BonusTypes>(i));
    control.empTemplate = Emp();
}

}  // namespace Scenes
