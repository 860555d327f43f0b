#include "scenes/TrainingGround.h"

#include <map>
#include <string>

#include "audio/RotateObject.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/BattleLayers.h"
#include "scenes/Looks.h"
#include "scenes/LooksTextures.h"
#include "tutorial/BoxRise.h"
#include "tutorial/TBox.h"
#include "tutorial/TBoxControl.h"
#include "tutorial/TTarget.h"
#include "tutorial/TargetFlip.h"
#include "tutorial/TutorialControl.h"
#include "tutorial/TutorialTriggers.h"

namespace Scenes {

using Constants::TBoxAnimateType;
using Constants::TriggerType;
using engine::Color;
using engine::Object;
using engine::PrimitiveMesh;
using engine::Vec2;
using engine::Vec3;
using Tutorial::TrainingLayout;

namespace {

using Step = TrainingLayout::BoxStep;

// A row of `count` boxes from `from` to `to`, each with the steps `steps(k)` gives.
template <class Steps>
void Row(TrainingLayout& l, Vec2 from, Vec2 to, int count, Vec3 size, Steps steps) {
    for (int k = 0; k < count; ++k) {
        const float t = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
        TrainingLayout::Box b;
        b.at = from + (to - from) * t;
        b.size = size;
        b.steps = steps(k, count);
        l.boxes.push_back(b);
    }
}

void Targets(TrainingLayout& l, int group, std::initializer_list<Vec2> at, Vec2 offset = Vec2(0.0f)) {
    for (Vec2 p : at) l.targets.push_back({p, offset, group});
}

engine::Quat Yaw(float degrees) { return engine::AngleAxis(degrees, engine::VEC3_UP); }

}  // namespace

TrainingLayout TrainingGround::Layout() {
    TrainingLayout l;
    l.heroStart = Vec2(0.0f, -0.32f);
    l.destinations = {Vec2(0.0f, -0.02f), Vec2(-0.28f, -0.3f), Vec2(0.3f, -0.3f)};
    const Vec3 crate(1.0f, 1.2f, 1.0f);

    // Group 0, at the start: the side walls rise from the near end to the far one.
    for (float side : {-1.0f, 1.0f}) {
        Row(l, Vec2(0.46f * side, -0.4f), Vec2(0.46f * side, 0.4f), 9, crate,
            [](int k, int) { return std::vector<Step>{{0, TBoxAnimateType::UP_FULL, k}}; });
    }
    // The backstop behind the shooting lines: up half at the first line (group 1),
    // down when it is cleared (group 2), up full for the machine gun (group 5).
    Row(l, Vec2(-0.33f, 0.42f), Vec2(0.33f, 0.42f), 7, crate, [](int k, int n) {
        const int fromCentre = std::abs(k - n / 2);
        return std::vector<Step>{{1, TBoxAnimateType::UP_HALF, fromCentre},
                                 {2, TBoxAnimateType::DOWN_HALF, k},
                                 {5, TBoxAnimateType::UP_FULL, n - 1 - fromCentre}};
    });
    // A low nest behind the second destination: up with group 2, down with group 4.
    Row(l, Vec2(-0.36f, -0.43f), Vec2(-0.14f, -0.43f), 3, crate, [](int k, int) {
        return std::vector<Step>{{2, TBoxAnimateType::UP_HALF, 4 + k}, {4, TBoxAnimateType::DOWN_HALF, k}};
    });
    // Cover beside the moving targets, up when the hero reaches the second destination.
    Row(l, Vec2(0.08f, 0.12f), Vec2(0.36f, 0.12f), 3, crate, [](int k, int) {
        return std::vector<Step>{{3, TBoxAnimateType::UP_HALF, k}, {4, TBoxAnimateType::DOWN_HALF, k}};
    });
    // The third destination's nest: up with group 4, and it stays.
    Row(l, Vec2(0.14f, -0.43f), Vec2(0.36f, -0.43f), 3, crate,
        [](int k, int) { return std::vector<Step>{{4, TBoxAnimateType::UP_HALF, 3 + k}}; });

    // The first line: three boards, shown as the hero reaches the first destination.
    Targets(l, 0, {Vec2(-0.22f, 0.2f), Vec2(0.0f, 0.24f), Vec2(0.22f, 0.2f)});
    // Two boards to hit on the move.
    Targets(l, 1, {Vec2(0.2f, 0.02f), Vec2(0.36f, -0.1f)});
    // Eleven for the machine gun: two rows across and two close by.
    Targets(l, 2, {Vec2(-0.36f, 0.07f), Vec2(-0.18f, 0.09f), Vec2(0.0f, 0.13f), Vec2(0.18f, 0.09f),
                   Vec2(0.36f, 0.07f), Vec2(-0.33f, 0.29f), Vec2(-0.11f, 0.31f), Vec2(0.11f, 0.31f),
                   Vec2(0.33f, 0.29f), Vec2(-0.38f, -0.12f), Vec2(-0.06f, -0.17f)});
    // Six in two tight knots of three, for two grenades.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 knot(0.22f * side, 0.19f);
        Targets(l, 3, {knot}, Vec2(-0.7f, 0.0f));
        Targets(l, 3, {knot}, Vec2(0.7f, 0.0f));
        Targets(l, 3, {knot}, Vec2(0.0f, 0.75f));
    }

    using V = TrainingLayout::Volume;
    l.volumes = {
        V{l.destinations[0], 0.8f, 0, 0.0f, TriggerType::TUTORIAL},
        V{l.destinations[0], 0.8f, 1, 0.2f, TriggerType::T_BOX},
        V{l.destinations[0], 0.8f, 0, 0.6f, TriggerType::TARGET},
        V{l.destinations[1], 0.8f, 1, 0.0f, TriggerType::TUTORIAL},
        V{l.destinations[1], 0.8f, 3, 0.3f, TriggerType::T_BOX},
        V{l.destinations[2], 0.8f, 2, 0.0f, TriggerType::TUTORIAL},
        V{l.destinations[2], 0.8f, 5, 0.4f, TriggerType::T_BOX},
    };
    return l;
}

engine::TemplateRef TrainingGround::Crate(const Vec3& size) {
    static std::map<std::string, engine::TemplateRef> made;
    const std::string key = std::to_string(size.x) + "x" + std::to_string(size.y) + "x" + std::to_string(size.z);
    if (auto it = made.find(key); it != made.end()) return it->second;
    auto wood = Looks::Surface(Looks::WOOD_TEXTURE, Color(0.93f, 0.8f, 0.62f, 1.0f), Vec2(1.0f), "Training Crate");
    auto trim = Looks::Surface(Looks::WOOD_TEXTURE, Color(0.45f, 0.32f, 0.2f, 1.0f), Vec2(0.5f), "Training Crate Trim");
    engine::TemplateRef t = engine::MakeTemplate("Training Crate", [size, wood, trim](Object& root) {
        root.SetTag("Obstacle");
        root.SetLayer(BattleLayers::OBSTACLE);
        auto& box = root.AddComponent<engine::BoxCollider>(size);
        box.SetCenter(Vec3(0.0f, size.y * 0.5f, 0.0f));
        Object& model = Looks::Part(root, "Box", PrimitiveMesh::BOX, Vec3(0.0f, size.y * 0.5f, 0.0f), size, wood);
        (void)model;
        // Dark battens round the lid and down the corners: a crate, read from above.
        const float b = 0.07f;
        for (float s : {-1.0f, 1.0f}) {
            Looks::Part(root, "Lid Edge", PrimitiveMesh::BOX, Vec3(0.0f, size.y, s * (size.z - b) * 0.5f),
                        Vec3(size.x + 0.01f, b, b), trim);
            Looks::Part(root, "Lid Edge", PrimitiveMesh::BOX, Vec3(s * (size.x - b) * 0.5f, size.y, 0.0f),
                        Vec3(b, b, size.z + 0.01f), trim);
            for (float r : {-1.0f, 1.0f}) {
                Looks::Part(root, "Corner", PrimitiveMesh::BOX,
                            Vec3(s * (size.x - b) * 0.5f, size.y * 0.5f, r * (size.z - b) * 0.5f),
                            Vec3(b, size.y, b), trim);
            }
        }
        Looks::Part(root, "Batten", PrimitiveMesh::BOX, Vec3(0.0f, size.y + 0.01f, 0.0f),
                    Vec3(size.x * 1.3f, 0.03f, 0.1f), trim, Yaw(45.0f));
        auto& anim = root.AddComponent<engine::Animator>();
        // Under the ground until a wave calls it.
        anim.SetInteger("AnimationIndex", static_cast<int>(TBoxAnimateType::DOWN_FULL));
        root.AddComponent<Tutorial::TBox>().anim = &anim;
        auto& rise = root.AddComponent<Tutorial::BoxRise>();
        rise.anim = &anim;
        rise.collider = &box;
        rise.height = size.y;
    });
    made[key] = t;
    return t;
}

engine::TemplateRef TrainingGround::Target() {
    static const engine::TemplateRef target = engine::MakeTemplate("Training Target", [](Object& root) {
        // Hit like a soldier: bullets meet it and blasts look for it on the enemies' layer.
        root.SetTag("Target");
        root.SetLayer(BattleLayers::ENEMY);
        auto& box = root.AddComponent<engine::BoxCollider>(Vec3(0.95f, 1.3f, 0.35f));
        box.SetCenter(Vec3(0.0f, 0.9f, 0.0f));
        auto post = Looks::Surface(Looks::WOOD_TEXTURE, Color(0.55f, 0.4f, 0.26f, 1.0f), Vec2(0.3f, 1.0f), "Target Post");
        // The feet stay; the board swings up about them.
        Looks::Part(root, "Foot", PrimitiveMesh::BOX, Vec3(0.0f, 0.04f, 0.0f), Vec3(0.7f, 0.08f, 0.16f), post);
        Object& board = Looks::Pivot(root, "Board", Vec3(0.0f, 0.06f, 0.0f));
        Looks::Part(board, "Post", PrimitiveMesh::BOX, Vec3(0.0f, 0.45f, 0.03f), Vec3(0.1f, 0.9f, 0.06f), post);
        const engine::Quat facing = engine::AngleAxis(-90.0f, engine::VEC3_RIGHT);
        const float h = TARGET_BOARD_HEIGHT - 0.06f;
        Looks::Part(board, "Face", PrimitiveMesh::CYLINDER, Vec3(0.0f, h, 0.0f), Vec3(0.9f, 0.06f, 0.9f),
                    Looks::Painted(Looks::Paint::WHITE), facing);
        Looks::Part(board, "Ring", PrimitiveMesh::CYLINDER, Vec3(0.0f, h, -0.012f), Vec3(0.68f, 0.04f, 0.68f),
                    Looks::Painted(Looks::Paint::RED), facing);
        Looks::Part(board, "Inner", PrimitiveMesh::CYLINDER, Vec3(0.0f, h, -0.024f), Vec3(0.44f, 0.04f, 0.44f),
                    Looks::Painted(Looks::Paint::WHITE), facing);
        Looks::Part(board, "Bull", PrimitiveMesh::CYLINDER, Vec3(0.0f, h, -0.036f), Vec3(0.2f, 0.04f, 0.2f),
                    Looks::Painted(Looks::Paint::RED), facing);
        // Plain wood behind: what shows of a fallen board.
        Looks::Part(board, "Back", PrimitiveMesh::CYLINDER, Vec3(0.0f, h, 0.035f), Vec3(0.94f, 0.03f, 0.94f), post,
                    facing);
        auto& anim = root.AddComponent<engine::Animator>();
        auto& flip = root.AddComponent<Tutorial::TargetFlip>();
        flip.anim = &anim;
        flip.board = &board.GetTransform();
        auto& t = root.AddComponent<Tutorial::TTarget>();
        t.anim = &anim;
        t.collider = &box;
    });
    return target;
}

engine::TemplateRef TrainingGround::Destination() {
    static const engine::TemplateRef marker = engine::MakeTemplate("Tutorial Destination", [](Object& root) {
        Object& spin = Looks::Pivot(root, "Spin", Vec3(0.0f, 0.03f, 0.0f));
        auto ring = Looks::Glow(Color(1.0f, 0.84f, 0.2f, 0.95f), true, "Destination Ring");
        ring->texture = Looks::GLOW_RING_TEXTURE;
        Looks::Part(spin, "Ring", PrimitiveMesh::DISC, Vec3(0.0f), Vec3(1.8f, 1.0f, 1.8f), ring)
            .GetComponent<engine::MeshRenderer>()
            ->castShadows = false;
        auto& rotate = spin.AddComponent<Game::RotateObject>();
        rotate.speedX = 0.0f;
        rotate.speedY = 60.0f;
        rotate.speedZ = 0.0f;
        Looks::Part(root, "Fill", PrimitiveMesh::DISC, Vec3(0.0f, 0.02f, 0.0f), Vec3(1.5f, 1.0f, 1.5f),
                    Looks::Glow(Color(1.0f, 0.8f, 0.2f, 0.2f), false, "Destination Fill"))
            .GetComponent<engine::MeshRenderer>()
            ->castShadows = false;
        // A soft column of light: seen from across the field.
        Looks::Part(root, "Beam", PrimitiveMesh::CYLINDER, Vec3(0.0f, 1.2f, 0.0f), Vec3(1.2f, 1.2f, 1.2f),
                    Looks::Glow(Color(1.0f, 0.85f, 0.3f, 0.08f), true, "Destination Beam"))
            .GetComponent<engine::MeshRenderer>()
            ->castShadows = false;
        auto& light = Looks::Pivot(root, "Light", Vec3(0.0f, 0.8f, 0.0f))
                          .AddComponent<engine::Light>(engine::LightType::POINT, Color(1.0f, 0.8f, 0.35f, 1.0f), 0.7f);
        light.range = 3.0f;
    });
    return marker;
}

void TrainingGround::Place(engine::Engine& e, const TrainingLayout& layout, Vec2 area, Tutorial::TBoxControl& boxes,
                           Tutorial::TutorialControl& tutorial) {
    auto world = [area](Vec2 at, Vec2 offset = Vec2(0.0f)) {
        return Vec3(at.x * area.x + offset.x, 0.0f, at.y * area.y + offset.y);
    };
    Object& ground = e.CreateObject("Training Ground");
    engine::Transform* parent = &ground.GetTransform();

    boxes.groups.assign(static_cast<size_t>(layout.BoxGroupCount()), {});
    for (const TrainingLayout::Box& b : layout.boxes) {
        Object& o = e.Instantiate(*Crate(b.size), world(b.at), Yaw(b.yaw), parent);
        auto* box = o.GetComponent<Tutorial::TBox>();
        for (const TrainingLayout::BoxStep& s : b.steps)
            boxes.groups[static_cast<size_t>(s.group)].tBoxTargets.push_back({box, s.type, s.order});
    }
    boxes.targetGroups.assign(static_cast<size_t>(layout.TargetGroupCount()), {});
    for (const TrainingLayout::Target& t : layout.targets) {
        Object& o = e.Instantiate(*Target(), world(t.at, t.offset), engine::QUAT_IDENTITY, parent);
        auto& group = boxes.targetGroups[static_cast<size_t>(t.group)].targetParts;
        group.push_back({o.GetComponent<Tutorial::TTarget>(), static_cast<int>(group.size())});
    }
    int n = 0;
    for (const TrainingLayout::Volume& v : layout.volumes) {
        Object& o = e.CreateObject("Tutorial Trigger " + std::to_string(n++), parent);
        o.GetTransform().SetPosition(world(v.at) + Vec3(0.0f, 1.0f, 0.0f));
        // Only the hero meets what lies on this layer.
        o.SetLayer(BattleLayers::BONUS);
        auto& box = o.AddComponent<engine::BoxCollider>(Vec3(2.0f * v.radius, 2.0f, 2.0f * v.radius));
        box.SetTrigger(true);
        auto& trigger = o.AddComponent<Tutorial::TutorialTriggers>();
        trigger.index = v.index;
        trigger.delay = v.delay;
        trigger.triggerType = v.type;
        for (size_t d = 0; d < layout.destinations.size(); ++d) {
            if (glm::length(v.at - layout.destinations[d]) <= 0.02f) trigger.destinationIndex = static_cast<int>(d);
        }
    }
    for (size_t d = 0; d < layout.destinations.size(); ++d) tutorial.destinations[d] = world(layout.destinations[d]);
    tutorial.heroCreatePos = world(layout.heroStart);
    Object& marker = e.Instantiate(*Destination(), world(layout.destinations[0]), engine::QUAT_IDENTITY, parent);
    marker.SetActive(false);
    tutorial.tutorialDestination = &marker;
}

}  // namespace Scenes
