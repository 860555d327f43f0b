#pragma once
// The interface module: keeps the live canvases, animates show/hide animators,
// turns this frame's touches into widget events, answers "is this point over the
// interface" and gives the renderer its draw list.
//
// Add it after Input (engine.AddModule<Input>(); engine.AddModule<UISystem>();):
// at its OnFrameStart it reads the touches Input made in the same frame start,
// so handlers run before any component's Update of that frame. Per frame:
//   1. animators advance (game or real time, as each asks);
//   2. each touch in platform order:
//      BEGAN       the topmost hit widget (see Raycast) is looked up; the nearest
//                  widget up from it that takes presses gets PointerDown and is
//                  pressed; the nearest that takes drags becomes the drag candidate
//                  (a slider starts dragging at once);
//      MOVED       past dragThresholdPixels from the press point the drag begins
//                  (BeginDrag; a press on another widget is released without a
//                  click), then every move sends Drag;
//      ENDED       PointerUp to the pressed widget, then PointerClick if the finger
//                  lifted over it; for a drag, Drop to the nearest drop handler up
//                  from the topmost widget under the finger, then EndDrag;
//      CANCELLED   PointerUp and EndDrag, no click and no drop.
// Handlers may change, move, hide or destroy widgets: every later step looks the
// widgets up again and skips those that are gone.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

namespace engine {

class Input;

class UISystem : public EngineModule {
public:
    // Binds to Engine::Current(); pass the engine when several are alive.
    UISystem();
    explicit UISystem(Engine& engine);

    // The engine's UI module, or null when it has none.
    static UISystem* Of(const Engine& engine) { return engine.GetModule<UISystem>(); }

    // Pixels a finger must move before a drag begins.
    float dragThresholdPixels = 10.0f;

    // Canvases call these from OnEnable / OnDisable.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Live canvases in draw order (ascending sortOrder).
    std::vector<Canvas*> Canvases() const;

    // Any active raycast-target widget of any live canvas is under the point.
    bool IsPointerOverUI(Vec2 screenPosition) const;
    // The topmost raycast-target widget under the point, or null.
    Widget* Raycast(Vec2 screenPosition) const;
    // Every raycast-target widget under the point, topmost first.
    std::vector<Widget*> RaycastAll(Vec2 screenPosition) const;

    // The finger came down over the interface (until it lifts).
    bool IsFingerOverUI(int fingerId) const;
    // The widget a finger pressed / is dragging, or null.
    Widget* PressedWidget(int fingerId) const;
    Widget* DraggedWidget(int fingerId) const;

    // The draw list, back to front (see DrawItem.h).
    void Visit(const std::function<void(const DrawItem&)>& visitor) const;
    std::vector<DrawItem> BuildDrawList() const;

    // The text field that takes typed text (one at a time; null clears it).
    void Focus(TextField* field);
    TextField* FocusedField() const { return focused_.Get(); }

    void OnFrameStart() override;

private:
    struct Pointer {
        int fingerId = 0;
        Vec2 pressPosition{0.0f};
        Vec2 lastPosition{0.0f};
        bool overUI = false;
        Ref<Widget> press;
        Ref<Widget> drag;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void AdvanceAnimators();
    void HandleTouch(const Touch& touch);
    void Began(const Touch& touch);
    void Moved(Pointer& p, const Touch& touch);
    void Ended(Pointer& p, const Touch& touch, bool cancelled);
    Pointer* FindPointer(int fingerId);
    const Pointer* FindPointer(int fingerId) const;
    PointerEvent MakeEvent(const Pointer& p, Vec2 position, Vec2 delta, Widget* target) const;

    Engine* engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Pointer> pointers_;
    Ref<TextField> focused_;

    void FeedFocusedField(const Input& input);
};

}  // namespace engine
