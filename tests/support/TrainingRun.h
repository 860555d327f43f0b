#pragma once
// Plays the training battle the way a player does, through the engine's input
// only: taps on the tap button, drags that walk the hero into each destination
// with the saved control scheme, taps that shoot the targets (with a second
// finger while the first steers), the weapon-select taps, the grenade throws and
// CONTINUE; or SKIP from any point of the lesson. It reads the scene to know where
// things are and when the script is ready, and never calls the script itself.
// Header-only, on PlayerInput.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DefaultDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ShowHideAnimator.h"
#include "hero/BaseInputControl.h"
#include "hero/WeaponControl.h"
#include "support/PlayerInput.h"
#include "tutorial/PanelSkip.h"
#include "tutorial/PanelTutorial.h"
#include "tutorial/TBoxControl.h"
#include "tutorial/TTarget.h"
#include "tutorial/TutorialControl.h"

namespace test_support {

class TrainingRun {
public:
    // Where a run can stop (to skip, or to look): each is reached once the script
    // waits there for the player.
    enum class Point {
        WELCOME,          // the welcome box and the tap button are up
        MOVE_LESSON,      // the first lesson's box and finger are up, the tap button is back
        AT_DESTINATION_0, // the hero reached the first destination
        SHOT_LESSON,      // the shooting lesson is up
        FIRST_TARGETS,    // the first three targets are down
        AT_DESTINATION_1,
        TWO_FINGERS,      // the two-finger lesson is up
        SECOND_TARGETS,   // the two moving targets are down
        AT_DESTINATION_2,
        MACHINE_GUN,      // the machine gun is in hand, its targets standing
        MACHINE_GUN_TARGETS,
        GRENADE,          // the grenade is in hand, its targets standing
        COMPLETE,         // CONTINUE is up
    };

    explicit TrainingRun(engine::Engine& engine) : engine_(engine), hands_(engine) {}

    PlayerInput& Hands() { return hands_; }
    Tutorial::PanelTutorial& Panel() { return *Tutorial::PanelTutorial::Instance(); }
    Tutorial::TutorialControl& Control() { return *Tutorial::TutorialControl::Instance(); }
    engine::Object& Hero() { return *Control().hero.Get(); }
    Point Reached() const { return reached_; }

    // Frames until the training scene stands with its hero.
    bool WaitForScene(int maxFrames = 120) {
        return hands_.RunUntil(
            [] {
                auto* c = Tutorial::TutorialControl::Instance();
                return c != nullptr && c->isGameCreated && Tutorial::PanelTutorial::Instance() != nullptr;
            },
            maxFrames, "the training scene");
    }

    // Plays on until the script waits at `point` (a point already passed is fine).
    bool PlayTo(Point point) {
        while (static_cast<int>(reached_) < static_cast<int>(point)) {
            if (!Next()) return false;
        }
        return true;
    }
    // The whole lesson, CONTINUE included; true once a new scene is loading.
    bool PlayToEnd() {
        if (!PlayTo(Point::COMPLETE)) return false;
        return PressContinue();
    }

    // Opens the skip dialog and leaves the training.
    bool Skip() {
        if (!OpenSkipDialog()) return false;
        hands_.Tap(*Tutorial::PanelSkip::Instance()->exitButton);
        return true;
    }
    bool OpenSkipDialog() {
        engine::Button* skip = Panel().buttonSkip;
        if (!hands_.RunUntil([skip] { return skip->ActiveInHierarchy(); }, 600, "the SKIP button")) return false;
        hands_.Tap(*skip);
        auto* dialog = Tutorial::PanelSkip::Instance();
        engine::Widget* sheet = dialog->background->Find("Skip Screen");
        // The dialog unfolds before its buttons hold still under a finger.
        return dialog->IsShown() &&
               hands_.RunUntil([sheet] { return !sheet->Animator()->IsAnimating(); }, 60, "the skip dialog");
    }

    bool PressContinue() {
        engine::Button* next = Panel().buttonContinue;
        if (!hands_.RunUntil([next] { return next->ActiveInHierarchy() && !next->Animator()->IsAnimating(); }, 300,
                             "the CONTINUE button"))
            return false;
        hands_.Tap(*next);
        return true;
    }

    bool TapTapButton() {
        engine::Button* tap = Panel().buttonTap;
        if (!hands_.RunUntil([tap] { return tap->ActiveInHierarchy(); }, 600, "the tap button")) return false;
        hands_.Tap(*tap);
        return true;
    }

    // The hero walks into destination `index` under a steering finger: a joystick
    // drag, or a swipe held over the place, as the saved scheme wants.
    bool WalkTo(int index) {
        auto& control = Control();
        if (!hands_.RunUntil([&control] { return control.inputControl != nullptr && !control.inputControl->IsPause; },
                             600, "free input before walking"))
            return false;
        const engine::Vec3 goal = control.destinations[static_cast<size_t>(index)];
        const bool isSwipe = control.inputControl->selectedControlType == Constants::ControlTypes::SWIPE;
        const engine::Vec2 base = SteerBase();
        engine::Input& in = hands_.In();
        in.FingerDown(STEER_FINGER, base);
        hands_.Frames(1);
        bool arrived = false;
        // A shown destination is reached when its volume takes the hero in (and hides it).
        const bool isShown = control.shownDestination == index;
        for (int f = 0; f < MAX_WALK_FRAMES; ++f) {
            const engine::Vec3 at = Hero().GetTransform().Position();
            const engine::Vec2 d(goal.x - at.x, goal.z - at.z);
            if (glm::length(d) < ARRIVED || (isShown && control.shownDestination != index)) {
                arrived = true;
                break;
            }
            in.FingerMove(STEER_FINGER, SteerPoint(base, d, goal, isSwipe));
            hands_.Frames(1);
        }
        in.FingerUp(STEER_FINGER, base);
        hands_.Frames(1);
        if (!arrived) {
            const engine::Vec3 at = Hero().GetTransform().Position();
            ADD_FAILURE() << "the hero did not reach destination " << index << " at (" << goal.x << ", " << goal.z
                          << "): it stands at (" << at.x << ", " << at.z << ")";
        }
        return arrived;
    }

    // Taps standing targets of `group` until every one is down; with `twoFingers`
    // another finger steers the hero meanwhile.
    bool ShootGroup(int group, bool twoFingers = false) {
        if (!WaitForTargets(group)) return false;
        auto& control = Control();
        const engine::Vec2 base = SteerBase();
        engine::Input& in = hands_.In();
        const bool isSwipe = control.inputControl->selectedControlType == Constants::ControlTypes::SWIPE;
        if (twoFingers) {
            in.FingerDown(STEER_FINGER, base);
            hands_.Frames(1);
        }
        auto* weapons = Hero().GetComponent<HeroControl::WeaponControl>();
        auto* input = control.inputControl;
        bool cleared = false;
        // Steer gently across the near side of the field while the other finger taps.
        auto steer = [&] {
            if (!twoFingers) return;
            const engine::Vec3 at = Hero().GetTransform().Position();
            const engine::Vec3 goal(control.destinations[0].x, 0.0f, control.destinations[1].z);
            in.FingerMove(STEER_FINGER, SteerPoint(base, engine::Vec2(goal.x - at.x, goal.z - at.z), goal, isSwipe));
        };
        for (int attempt = 0; attempt < MAX_SHOTS; ++attempt) {
            Tutorial::TTarget* target = FirstStanding(group);
            if (target == nullptr) {
                cleared = true;
                break;
            }
            steer();
            const engine::Vec2 aim = Aim(target->GetTransform().Position());
            in.FingerDown(SHOT_FINGER, aim);
            hands_.Frames(1);
            steer();
            in.FingerUp(SHOT_FINGER, aim);
            hands_.Frames(1);
            // A hand gun waits for its bullet; the machine gun fires on at once.
            for (int f = 0; f < 40 && !target->isDeath && (!weapons->IsFireAvailable || input->IsShooting); ++f) {
                steer();
                hands_.Frames(1);
            }
        }
        if (twoFingers) {
            in.FingerUp(STEER_FINGER, base);
            hands_.Frames(1);
        }
        if (!cleared) cleared = FirstStanding(group) == nullptr;
        if (!cleared) ADD_FAILURE() << "targets of group " << group << " still stand";
        return cleared;
    }

    // Taps the weapon-select button, then the slot's button in the opened list.
    // (A list already open is used as it is.)
    bool PickWeapon(size_t slot) {
        if (slot >= Panel().allWeapons.size()) return false;
        engine::Button* button = Panel().allWeapons[slot];
        engine::Button* open = Panel().buttonWeaponSelected;
        if (!button->ActiveInHierarchy()) {
            if (!hands_.RunUntil([open] { return open != nullptr && open->interactable; }, 600,
                                 "the weapon-select button"))
                return false;
            hands_.Tap(*open);
        }
        if (!hands_.RunUntil([button] { return button->ActiveInHierarchy(); }, 60, "the weapon list")) return false;
        hands_.Tap(*button);
        return true;
    }

    // Tap once to take a grenade out, once more to throw it at a knot of standing
    // targets; again until every target of `group` is down.
    bool ThrowGrenades(int group) {
        if (!WaitForTargets(group)) return false;
        auto* input = Control().inputControl;
        for (int throwCount = 0; throwCount < MAX_GRENADES; ++throwCount) {
            Tutorial::TTarget* target = FirstStanding(group);
            if (target == nullptr) return true;
            const engine::Vec3 knot = KnotCentre(group, target->GetTransform().Position());
            const engine::Vec2 at = Screen(knot);
            if (!hands_.RunUntil([input] { return !input->IsGrenadeThrow && !input->IsShooting; }, 300,
                                 "the hero ready to throw"))
                return false;
            hands_.TapAt(at, SHOT_FINGER);
            hands_.Frames(6);
            hands_.TapAt(at, SHOT_FINGER);
            // The fuse burns for seconds after the grenade is taken out; a miss is thrown again.
            for (int f = 0; f < 330 && !target->isDeath; ++f) hands_.Frames(1);
        }
        const bool cleared = FirstStanding(group) == nullptr;
        if (!cleared) ADD_FAILURE() << "grenade targets still stand";
        return cleared;
    }

    Tutorial::TTarget* FirstStanding(int group) {
        const auto& groups = Tutorial::TBoxControl::Instance()->targetGroups;
        if (group < 0 || static_cast<size_t>(group) >= groups.size()) return nullptr;
        for (const auto& part : groups[static_cast<size_t>(group)].targetParts) {
            if (part.tTarget != nullptr && !part.tTarget->isDeath) return part.tTarget;
        }
        return nullptr;
    }

    engine::Vec2 Screen(const engine::Vec3& world) {
        const engine::Vec3 s = engine::Camera::Main(engine_)->WorldToScreenPoint(world);
        return engine::Vec2(s.x, s.y);
    }

private:
    static constexpr int STEER_FINGER = 0;
    static constexpr int SHOT_FINGER = 1;
    static constexpr int MAX_WALK_FRAMES = 900;
    static constexpr int MAX_SHOTS = 80;
    static constexpr int MAX_GRENADES = 8;
    static constexpr float ARRIVED = 0.35f;
    // A joystick drag this far from where it began steers at full speed.
    static constexpr float STEER_REACH = 110.0f;

    bool Next() {
        switch (reached_) {
            case Point::WELCOME:
                if (!WaitForScene() || !TapTapButton()) return false;
                // The tap button comes back with the first lesson.
                return Reach(Point::MOVE_LESSON, [this] { return Panel().buttonTap->ActiveInHierarchy(); });
            case Point::MOVE_LESSON:
                if (!TapTapButton() || !WalkTo(0)) return false;
                return Reach(Point::AT_DESTINATION_0, [this] { return Panel().buttonTap->ActiveInHierarchy(); });
            case Point::AT_DESTINATION_0:
                if (!TapTapButton()) return false;
                return Reach(Point::SHOT_LESSON, [this] { return Panel().buttonTap->ActiveInHierarchy(); });
            case Point::SHOT_LESSON:
                if (!TapTapButton() || !ShootGroup(0)) return false;
                return Reach(Point::FIRST_TARGETS, [] { return true; });
            case Point::FIRST_TARGETS:
                if (!WalkTo(1)) return false;
                return Reach(Point::AT_DESTINATION_1, [this] { return Panel().buttonTap->ActiveInHierarchy(); });
            case Point::AT_DESTINATION_1:
                if (!TapTapButton()) return false;
                return Reach(Point::TWO_FINGERS, [this] { return Panel().buttonTap->ActiveInHierarchy(); });
            case Point::TWO_FINGERS:
                if (!TapTapButton() || !ShootGroup(1, true)) return false;
                return Reach(Point::SECOND_TARGETS, [] { return true; });
            case Point::SECOND_TARGETS:
                if (!WalkTo(2)) return false;
                return Reach(Point::AT_DESTINATION_2,
                             [this] { return Panel().buttonWeaponSelected->interactable; });
            case Point::AT_DESTINATION_2:
                if (!PickWeapon(1)) return false;
                return Reach(Point::MACHINE_GUN, [this] { return FirstStanding(2) != nullptr && !Paused(); });
            case Point::MACHINE_GUN:
                if (!ShootGroup(2)) return false;
                return Reach(Point::MACHINE_GUN_TARGETS,
                             [this] { return Panel().buttonWeaponSelected->interactable; });
            case Point::MACHINE_GUN_TARGETS:
                if (!PickWeapon(2)) return false;
                return Reach(Point::GRENADE, [this] { return FirstStanding(3) != nullptr && !Paused(); });
            case Point::GRENADE:
                if (!ThrowGrenades(3)) return false;
                return Reach(Point::COMPLETE, [this] { return Panel().buttonContinue->ActiveInHierarchy(); });
            case Point::COMPLETE:
                return true;
        }
        return false;
    }

    template <class Done>
    bool Reach(Point point, Done done) {
        if (!hands_.RunUntil(done, 600, "training step " + std::to_string(static_cast<int>(point)))) return false;
        reached_ = point;
        return true;
    }

    bool Paused() { return Control().inputControl == nullptr || Control().inputControl->IsPause; }

    bool WaitForTargets(int group) {
        return hands_.RunUntil(
            [this, group] {
                Tutorial::TTarget* t = FirstStanding(group);
                return t != nullptr && t->IsShown() && !Paused();
            },
            600, "standing targets of group " + std::to_string(group));
    }

    // A place for the steering finger: low on the left, clear of every button.
    engine::Vec2 SteerBase() const {
        return engine::Vec2(0.3f * static_cast<float>(engine_.ScreenWidth()),
                            0.3f * static_cast<float>(engine_.ScreenHeight()));
    }

    engine::Vec2 SteerPoint(engine::Vec2 base, engine::Vec2 towards, const engine::Vec3& goal, bool isSwipe) {
        if (isSwipe) return Screen(engine::Vec3(goal.x, PlaneHeight(), goal.z));
        const float len = glm::length(towards);
        // The screen's up is the ground's far side.
        return len > 1e-4f ? base + towards / len * STEER_REACH : base;
    }

    float PlaneHeight() {
        engine::Object* plane = engine_.FindWithTag("Touch Control Plane");
        return plane != nullptr ? plane->GetTransform().Position().y : 0.0f;
    }

    // Where a tap sends a shot at a target: its board, on the tap plane of the gun.
    engine::Vec2 Aim(const engine::Vec3& target) {
        return Screen(engine::Vec3(target.x, PlaneHeight(), target.z));
    }

    // The middle of the standing targets of `group` within a blast of `near`.
    engine::Vec3 KnotCentre(int group, const engine::Vec3& near) {
        engine::Vec3 sum(0.0f);
        int n = 0;
        for (const auto& part : Tutorial::TBoxControl::Instance()->targetGroups[static_cast<size_t>(group)].targetParts) {
            if (part.tTarget == nullptr || part.tTarget->isDeath) continue;
            const engine::Vec3 p = part.tTarget->GetTransform().Position();
            if (glm::distance(p, near) > 2.0f) continue;
            sum += p;
            ++n;
        }
        return n > 0 ? sum / static_cast<float>(n) : near;
    }

    engine::Engine& engine_;
    PlayerInput hands_;
    Point reached_ = Point::WELCOME;
};

}  // namespace test_support
