#pragma once
// The base of every interface element: a rectangle laid out inside its parent,
// a name, an active flag, children, and pointer / drag / drop handlers.
//
// Layout, in canvas units (the canvas scales them to pixels). Inside the parent's
// rectangle P, anchorMin and anchorMax (each 0..1 of P) span the anchor box A:
//   size           = A.size + sizeDelta
//   pivot point    = lerp(A.min, A.max, pivot) + anchoredPosition
//   rectangle      = the size placed so that `pivot` (0..1 of it) is on the pivot point
// and `scale` then scales the rectangle, and everything inside it, about the pivot
// point; `rotation` then turns it, and everything inside it, about the pivot point
// (degrees, counterclockwise). A turned widget is drawn turned and hit only inside
// its turned rectangle; its children are laid out in its own unturned frame. Anchors together (min == max) give a fixed-size widget; anchors apart
// stretch it with the parent (sizeDelta is then the margin: negative insets).
// The screen rectangle is always computed from the current values, so a change
// shows at once in hit tests and in the draw list.
//
// Visibility: a widget is shown and takes pointer events only while it and all its
// parents are active. `enabled` switches off only the widget's own graphic and
// events; its children are unaffected. Only widgets with raycastTarget are hit by
// pointers; an event then goes to the nearest widget up the parent chain that
// handles it (a button's label hits, the button clicks).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/ShowHideSettings.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITransform.h"

namespace engine {

class Canvas;
class ShowHideAnimator;

enum class WidgetKind { CONTAINER, IMAGE, PANEL, TEXT, BUTTON, SLIDER, TOGGLE, SCROLL_VIEW };

// A widget's place with what it inherits from its parents. `rect` is in the
// widget's layout space, which `toCanvas` maps to canvas units (the identity
// unless the widget or a parent is turned).
struct WidgetLayout {
    UIRect rect;
    UITransform toCanvas;
    Vec2 scale{1.0f};    // product of the scales above and of this widget
    float alpha = 1.0f;  // product of the alphas above and of this widget
    bool clipped = false;
    // Where the widget may show (a scroll view's viewport), when clipped: canvas
    // units, axis-aligned (a turned clipping parent clips to the box round it).
    UIRect clip;
};

class Widget : public Handled {
public:
    explicit Widget(std::string name = "Widget");
    ~Widget() override;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual WidgetKind Kind() const { return WidgetKind::CONTAINER; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // ---------------------------------------------------------------- layout
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};
    Vec2 scale{1.0f};
    // Degrees counterclockwise about the pivot point.
    float rotation = 0.0f;
    // Multiplies the colours of this widget and everything under it.
    float alpha = 1.0f;
    bool raycastTarget = false;
    bool enabled = true;
    // Children show and take pointers only inside this widget's rectangle.
    bool clipChildren = false;

    // Fixed size at one anchor point of the parent.
    Widget& Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = Vec2(0.5f));
    // Stretched over the parent with insets (left, bottom, right, top) in canvas units.
    Widget& Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    // Where this widget is, in canvas units, with what it inherits.
    WidgetLayout Layout() const;
    // The same for a child of this widget, given this widget's own layout.
    WidgetLayout ChildFrame(const WidgetLayout& own) const;
    // This widget's layout inside a parent frame.
    WidgetLayout LayoutIn(const WidgetLayout& parentFrame) const;
    // Screen pixels, bottom-left origin (for a turned widget, the box round it).
    UIRect ScreenRect() const;
    UIRect CanvasRect() const;
    // The pivot point in screen pixels.
    Vec2 ScreenPosition() const;
    // Moves anchoredPosition so that the pivot point lands on a screen position.
    void SetScreenPosition(Vec2 screenPosition);
    // Inside the (turned) rectangle and inside every clipping parent.
    bool ContainsScreenPoint(Vec2 screenPosition) const;
    // Screen pixels per canvas unit (1 outside a canvas).
    float CanvasScale() const;

    // ---------------------------------------------------------------- tree
    template <class T = Widget, class... Args>
    T& AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        AdoptChild(std::move(child));
        return ref;
    }
    // Takes ownership of a widget without a parent and puts it last among the children.
    Widget& AdoptChild(std::unique_ptr<Widget> child);
    // Moves this widget under another parent (last among its children). With
    // keepScreenPosition the pivot stays where it is on screen; else the layout
    // values are kept. Not for a canvas root.
    void SetParent(Widget& newParent, bool keepScreenPosition = true);
    Widget* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Widget& GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Widget* Find(std::string_view path) const;
    // The first descendant with the name, depth first.
    Widget* FindDeep(std::string_view name) const;
    template <class T>
    T* FindAs(std::string_view path) const {
        return dynamic_cast<T*>(Find(path));
    }
    bool IsChildOf(const Widget& ancestor) const;
    // Later siblings draw on top and are hit first.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // The canvas this widget's tree belongs to, or null.
    Canvas* GetCanvas() const;
    Widget& Root();

    // Hides the widget at once; its canvas deletes it (and its children) in its
    // LateUpdate, so a handler may destroy the widget that called it.
    void Destroy();
    bool IsDestroying() const { return destroying_; }

    // ---------------------------------------------------------------- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { activeSelf_ = active; }

    // ---------------------------------------------------------------- events
    // Handlers with the pointer position. A widget with drag handlers is dragged by a
    // finger that came down on it (or on its children) and moved past the drag
    // threshold; at the lift, onDrop goes to the nearest widget with drop handlers
    // under the finger (the dragged widget itself when it lies there), then onEndDrag
    // to the dragged widget.
    UIEvent<const PointerEvent&> onPointerDown;
    UIEvent<const PointerEvent&> onPointerUp;
    UIEvent<const PointerEvent&> onBeginDrag;
    UIEvent<const PointerEvent&> onDrag;
    UIEvent<const PointerEvent&> onEndDrag;
    UIEvent<const PointerEvent&> onDrop;

    // ---------------------------------------------------------------- animation
    // A show/hide animator for this widget (replaces an earlier one).
    ShowHideAnimator& AddAnimator(const ShowHideSettings& settings = {});
    ShowHideAnimator* Animator() const { return animator_.get(); }
    // Whether this widget or any widget under it has an animator.
    bool HasAnimatorsBelow() const { return animatorsBelow_ > 0; }

    // ---------------------------------------------------------------- for the UI system
    // Takes presses (pointer down/up, click) for itself.
    virtual bool HandlesPointer() const { return !onPointerDown.Empty() || !onPointerUp.Empty(); }
    virtual bool HandlesDrag() const { return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty(); }
    virtual bool HandlesDrop() const { return !onDrop.Empty(); }
    // False: a drag starts as soon as the finger is down (sliders).
    virtual bool UsesDragThreshold() const { return true; }
    virtual void PointerDown(const PointerEvent& e) { onPointerDown.Invoke(e); }
    virtual void PointerUp(const PointerEvent& e) { onPointerUp.Invoke(e); }
    virtual void PointerClick(const PointerEvent& /*e*/) {}
    // The pressing finger is over the widget (true) or has left it or lifted (false).
    virtual void SetPressed(bool /*pressed*/) {}
    virtual void BeginDrag(const PointerEvent& e) { onBeginDrag.Invoke(e); }
    virtual void Drag(const PointerEvent& e) { onDrag.Invoke(e); }
    virtual void EndDrag(const PointerEvent& e) { onEndDrag.Invoke(e); }
    virtual void Drop(const PointerEvent& e) { onDrop.Invoke(e); }

    // Deletes destroyed widgets under this one (the canvas calls it).
    void CollectDestroyed();
    // Counts destroys and adoptions anywhere: while it stands still, no tree
    // holds a destroyed widget it has not already collected.
    static uint64_t TreeChanges();

private:
    friend class Canvas;
    friend class ShowHideAnimator;

    std::unique_ptr<Widget> TakeChild(Widget& child);
    // Adds to the count of animators of this widget and every widget above it.
    void CountAnimators(int change);
    // The frame this widget is laid out in: its parent's child frame, or the canvas.
    WidgetLayout ParentFrame() const;

    std::string name_;
    Widget* parent_ = nullptr;
    Canvas* canvas_ = nullptr;  // set on a canvas root only
    std::vector<std::unique_ptr<Widget>> children_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    std::unique_ptr<ShowHideAnimator> animator_;
    // Animators in this widget's tree (its own included): the frame skips trees without.
    int animatorsBelow_ = 0;
    // Set by the animator on top of the layout values.
    Vec2 motionOffset_{0.0f};
    Vec2 motionScale_{1.0f};
    float motionAlpha_ = 1.0f;
};

}  // namespace engine
