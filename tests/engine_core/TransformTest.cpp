#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using engine::Engine;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

namespace {

// The pose a transform must answer, worked out from the local values alone.
struct Pose {
    Vec3 position{0.0f};
    Quat rotation{engine::QUAT_IDENTITY};
    Vec3 scale{1.0f};
};

Pose FreshPose(const Transform& t) {
    if (t.Parent() == nullptr) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    const Pose p = FreshPose(*t.Parent());
    return {p.position + p.rotation * (p.scale * t.LocalPosition()), glm::normalize(p.rotation * t.LocalRotation()),
            p.scale * t.LocalScale()};
}

void ExpectPose(const Transform& t, const std::string& name, const std::string& step) {
    const Pose want = FreshPose(t);
    EXPECT_LT(glm::length(t.Position() - want.position), 1e-5f) << name << " after " << step;
    EXPECT_LT(glm::length(glm::vec4(t.Rotation().x - want.rotation.x, t.Rotation().y - want.rotation.y,
                                    t.Rotation().z - want.rotation.z, t.Rotation().w - want.rotation.w)),
              1e-5f)
        << name << " after " << step;
    EXPECT_LT(glm::length(t.LossyScale() - want.scale), 1e-5f) << name << " after " << step;
    const engine::Mat4 m = t.LocalToWorldMatrix();
    EXPECT_LT(glm::length(Vec3(m[3]) - want.position), 1e-5f) << name << " after " << step;
}

}  // namespace

// Every change is stamped on the transform set only; a transform below must still
// answer the stamp of the newest change above it (as if the change had been stamped
// on the whole subtree) and a world pose that follows every move above it.
TEST(Transforms, ChangesAboveReachEveryTransformBelowWhetherOrNotItWasAskedInBetween) {
    Engine engine;
    enum { A, B, C, D, E, COUNT };
    const std::array<const char*, COUNT> names{"a", "b", "c", "d", "e"};
    std::array<Transform*, COUNT> t{};
    t[A] = &engine.CreateObject("a").GetTransform();
    t[B] = &engine.CreateObject("b", t[A]).GetTransform();
    t[C] = &engine.CreateObject("c", t[B]).GetTransform();
    t[D] = &engine.CreateObject("d", t[B]).GetTransform();
    t[E] = &engine.CreateObject("e").GetTransform();
    t[A]->SetPosition({1, 2, 3});
    t[B]->SetLocalPosition({0, 0, 2});
    t[C]->SetLocalPosition({1, 0, 0});
    t[D]->SetLocalPosition({0, 1, 0});
    t[E]->SetPosition({-4, 0, 5});

    // What stamping the whole subtree at every change would give.
    std::array<uint64_t, COUNT> expected{};
    for (int i = 0; i < COUNT; ++i) expected[i] = t[i]->ChangeStamp();
    std::function<void(const Transform&, uint64_t)> stampBelow = [&](const Transform& at, uint64_t stamp) {
        for (int i = 0; i < COUNT; ++i) {
            if (t[i] == &at) expected[i] = stamp;
        }
        for (const Transform* c : at.Children()) stampBelow(*c, stamp);
    };

    struct Step {
        std::string name;
        int moved;  // the transform whose subtree the change reaches
        std::function<void()> change;
        std::vector<int> asked;  // world poses read right after the change
    };
    const Quat turn = engine::AngleAxis(90.0f, engine::VEC3_UP);
    const std::vector<Step> steps = {
        {"the root moves", A, [&] { t[A]->SetPosition({5, 0, 0}); }, {C}},
        {"a leaf moves", C, [&] { t[C]->SetLocalPosition({2, 0, 0}); }, {}},
        {"the middle turns", B, [&] { t[B]->SetRotation(turn); }, {D}},
        {"the root turns, nothing asked", A, [&] { t[A]->SetLocalRotation(turn); }, {}},
        {"the root moves again", A, [&] { t[A]->SetPosition({0, 1, 0}); }, {A, B, C, D}},
        {"a leaf goes to the other root", D, [&] { t[D]->SetParent(t[E]); }, {D}},
        {"the root grows", A, [&] { t[A]->SetLocalScale({2, 2, 2}); }, {C}},
        {"the other root moves its new child", E, [&] { t[E]->SetPosition({3, 3, 3}); }, {}},
        {"a leaf leaves keeping its local values", C, [&] { t[C]->SetParent(nullptr, false); }, {C}},
        {"the middle goes under the other root", B, [&] { t[B]->SetParent(t[E]); }, {}},
        {"the other root turns", E, [&] { t[E]->SetRotation(engine::AngleAxis(30.0f, engine::VEC3_RIGHT)); }, {B}},
        {"the old root moves with no child left", A, [&] { t[A]->SetPosition({9, 9, 9}); }, {A}},
        {"the middle moves under its new root", B, [&] { t[B]->SetPosition({1, 1, 1}); }, {E, B}},
        {"a leaf comes back under the middle", C, [&] { t[C]->SetParent(t[B], false); }, {}},
        {"the top root moves the whole chain", E, [&] { t[E]->SetLocalPosition({0, -2, 0}); }, {C}},
    };
    for (const Step& step : steps) {
        step.change();
        stampBelow(*t[step.moved], Transform::GlobalChangeStamp());
        for (int i : step.asked) ExpectPose(*t[i], names[i], step.name);
        for (int i = 0; i < COUNT; ++i)
            EXPECT_EQ(t[i]->ChangeStamp(), expected[i]) << names[i] << " after " << step.name;
    }
    for (int i = 0; i < COUNT; ++i) ExpectPose(*t[i], names[i], "the last step");
}
