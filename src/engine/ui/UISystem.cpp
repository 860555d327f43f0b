#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShowHideAnimator.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The nearest widget from `w` up its parents that is enabled and passes `takes`.
template <class Takes>
Widget* FirstUp(Widget* w, Takes takes) {
    // A disabled widget is passed over but does not end the search, so its parent can still take
    // the event. A null `w`, meaning nothing was hit, gives null.
    for (; w != nullptr; w = w->Parent()) {
        if (w->enabled && takes(*w)) return w;
    }
    return nullptr;
}

// A hidden widget hides its whole tree: its layout is not worth working out.
bool Shows(const Widget& w) {
    return w.ActiveSelf() && !w.IsDestroying();
}

bool HasArea(const UIRect& r) {
    // Needed beside UIRect::Contains, which counts edges as inside: a rectangle of zero size would
    // otherwise still be hit at its own corner.
    return r.width > 0.0f && r.height > 0.0f;
}

bool TakesPress(const Widget& w) {
    return w.HandlesPointer();
}
bool TakesDrag(const Widget& w) {
    return w.HandlesDrag();
}
bool TakesDrop(const Widget& w) {
    return w.HandlesDrop();
}

// The widget itself (not its children) takes a pointer at `point` (canvas units).
bool HitsSelf(const Widget& w, const WidgetLayout& layout, Vec2 point) {
    return w.enabled && w.raycastTarget && HasArea(layout.rect) && layout.rect.Contains(layout.toCanvas.Inverse(point)) &&
           (!layout.clipped || layout.clip.Contains(point));
}

// Hits in draw order (back to front); `point` is in canvas units.
void CollectHits(Widget& w, const WidgetLayout& layout, Vec2 point, std::vector<Widget*>& out) {
    if (!Shows(w)) return;
    if (HitsSelf(w, layout, point)) out.push_back(&w);
    WidgetLayout frame = w.ChildFrame(layout);
    for (const auto& c : w.Children()) {
        if (Shows(*c)) CollectHits(*c, c->LayoutIn(frame), point, out);
    }
}

// Whether CollectHits would find anything, stopping at the first hit.
bool AnyHit(const Widget& w, const WidgetLayout& layout, Vec2 point) {
    if (!Shows(w)) return false;
    if (HitsSelf(w, layout, point)) return true;
    WidgetLayout frame = w.ChildFrame(layout);
    for (const auto& c : w.Children()) {
        if (Shows(*c) && AnyHit(*c, c->LayoutIn(frame), point)) return true;
    }
    return false;
}

void Emit(const Widget& w, const WidgetLayout& layout, const Canvas& canvas, float s,
          const std::function<void(const DrawItem&)>& visitor) {
    if (!Shows(w)) return;
    if (w.enabled) {
        DrawItem item;
        item.widget = &w;
        item.canvas = &canvas;
        item.rect = layout.toCanvas.Centred(layout.rect).Scaled(s);
        item.rotation = layout.toCanvas.degrees;
        item.clipped = layout.clipped;
        item.clip = layout.clip.Scaled(s);
        const UIRect box = layout.toCanvas.Bounds(layout.rect).Scaled(s);
        bool inside = HasArea(item.rect) && (!item.clipped || HasArea(box.Intersect(item.clip)));
        if (const auto* image = dynamic_cast<const Image*>(&w)) {
            item.kind = DrawKind::IMAGE;
            item.color = image->DrawColor();
            item.color.w *= layout.alpha;
            item.spriteId = image->spriteId;
            item.fillType = image->fillType;
            item.fillAmount = image->fillAmount;
            item.fillOrigin = image->fillOrigin;
            item.fillClockwise = image->fillClockwise;
            if (inside && item.color.w > 0.0f) visitor(item);
        } else if (const auto* text = dynamic_cast<const Text*>(&w)) {
            item.kind = DrawKind::TEXT;
            item.color = text->color;
            item.color.w *= layout.alpha;
            item.text = text->text;
            item.fontSize = text->fontSize * s * layout.scale.y;
            item.alignment = text->alignment;
            item.wrap = text->wrap;
            if (inside && item.color.w > 0.0f && !item.text.empty() && item.fontSize > 0.0f) visitor(item);
        }
    }
    WidgetLayout frame = w.ChildFrame(layout);
    for (const auto& c : w.Children()) {
        if (Shows(*c)) Emit(*c, c->LayoutIn(frame), canvas, s, visitor);
    }
}

void AdvanceTree(Widget& w, float gameSeconds, float realSeconds) {
    if (ShowHideAnimator* a = w.Animator()) a->Advance(gameSeconds, realSeconds);
    for (const auto& c : w.Children()) {
        if (c->HasAnimatorsBelow()) AdvanceTree(*c, gameSeconds, realSeconds);
    }
}

}  // namespace

UISystem::UISystem() : UISystem(Engine::Current()) {}

UISystem::UISystem(Engine& engine) : engine_(&engine) {
    // Canvases made before the module missed their chance to register.
    for (Canvas* c : engine.FindObjectsOfType<Canvas>())
        Register(*c);
}

// ---------------------------------------------------------------- canvases

void UISystem::Register(Canvas& canvas) {
    // Gone canvases are swept out on each registration, and the loop below makes registering twice
    // harmless, as when the constructor has already found the canvas.
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return r.Get() == nullptr; });
    for (const Ref<Canvas>& r : canvases_) {
        if (r.Get() == &canvas) return;
    }
    canvases_.emplace_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return r.Get() == nullptr || r.Get() == &canvas; });
}

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : canvases_) {
        Canvas* c = r.Get();
        if (c != nullptr && c->IsActiveAndEnabled()) out.push_back(c);
    }
    // std::sort does not keep the order of equal elements, so Serial breaks ties. Without it,
    // canvases with the same sortOrder could swap places between calls.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->Serial() < b->Serial();
    });
    return out;
}

// ---------------------------------------------------------------- queries

std::vector<Widget*> UISystem::RaycastAll(Vec2 screenPosition) const {
    std::vector<Widget*> out;
    std::vector<Canvas*> canvases = Canvases();
    // Both levels are reversed: the last canvas drawn comes first, and within it the last widget
    // drawn. With sort orders 0 and 5, all hits of canvas 5 precede those of canvas 0.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        std::vector<Widget*> hits;
        Widget& root = canvas.Root();
        CollectHits(root, root.Layout(), canvas.ScreenToCanvas(screenPosition), hits);
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

Widget* UISystem::Raycast(Vec2 screenPosition) const {
    std::vector<Widget*> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front();
}

bool UISystem::IsPointerOverUI(Vec2 screenPosition) const {
    for (Canvas* canvas : Canvases()) {
        Widget& root = canvas->Root();
        if (AnyHit(root, root.Layout(), canvas->ScreenToCanvas(screenPosition))) return true;
    }
    return false;
}

bool UISystem::IsFingerOverUI(int fingerId) const {
    const Pointer* p = FindPointer(fingerId);
    // `overUI` is fixed when the finger comes down, so sliding on or off the interface later does
    // not change the answer.
    return p != nullptr && p->overUI;
}

Widget* UISystem::PressedWidget(int fingerId) const {
    const Pointer* p = FindPointer(fingerId);
    return p != nullptr ? p->press.Get() : nullptr;
}

Widget* UISystem::DraggedWidget(int fingerId) const {
    const Pointer* p = FindPointer(fingerId);
    // A drag candidate that has not begun dragging is not reported.
    return p != nullptr && p->dragging ? p->drag.Get() : nullptr;
}

// ---------------------------------------------------------------- drawing

void UISystem::Visit(const std::function<void(const DrawItem&)>& visitor) const {
    for (Canvas* canvas : Canvases()) {
        Widget& root = canvas->Root();
        Emit(root, root.Layout(), *canvas, canvas->ScaleFactor(), visitor);
    }
}

std::vector<DrawItem> UISystem::BuildDrawList() const {
    std::vector<DrawItem> out;
    Visit([&](const DrawItem& item) { out.push_back(item); });
    return out;
}

// ---------------------------------------------------------------- frame

void UISystem::AdvanceAnimators() {
    const Time& time = engine_->GetTime();
    for (Canvas* canvas : Canvases())
        AdvanceTree(canvas->Root(), time.deltaTime, time.unscaledDeltaTime);
}

void UISystem::Focus(TextField* field) {
    TextField* old = focused_.Get();
    if (old == field) return;
    if (old != nullptr) old->SetFocused(false);
    focused_ = field;
    if (field != nullptr) field->SetFocused(true);
    engine_->GetApplication().SetTextInput(field != nullptr);
}

void UISystem::FeedFocusedField(const Input& input) {
    TextField* field = focused_.Get();
    if (field == nullptr) return;
    if (!field->ActiveInHierarchy() || !field->interactable || field->IsDestroying()) {
        Focus(nullptr);
        return;
    }
    const bool ctrl = input.GetKey(Key::LEFT_CTRL) || input.GetKey(Key::RIGHT_CTRL);
    if (ctrl && input.GetKeyDown(Key::V)) {
        field->Insert(engine_->GetApplication().GetClipboard());
    } else if (!input.TypedText().empty()) {
        field->Insert(input.TypedText());
    }
    if (input.GetKeyDown(Key::BACKSPACE)) field->Backspace();
    if (input.GetKeyDown(Key::LEFT)) field->MoveCaret(-1);
    if (input.GetKeyDown(Key::RIGHT)) field->MoveCaret(1);
    if (input.GetKeyDown(Key::RETURN) || input.GetKeyDown(Key::ESCAPE)) Focus(nullptr);
}

void UISystem::OnFrameStart() {
    AdvanceAnimators();
    std::vector<int> seen;
    if (const Input* input = Input::Of(*engine_)) {
        // A copy: handlers may push input, which must not disturb this frame's list.
        std::vector<Touch> touches = input->Touches();
        for (const Touch& t : touches) {
            seen.push_back(t.fingerId);
            // A press anywhere but on the focused field takes its focus away.
            if (t.phase == TouchPhase::BEGAN && focused_.Get() != nullptr) {
                Widget* hit = Raycast(t.position);
                if (hit == nullptr || (hit != focused_.Get() && !hit->IsChildOf(*focused_.Get()))) Focus(nullptr);
            }
            HandleTouch(t);
        }
        FeedFocusedField(*input);
    }
    // Fingers that vanished without an end (input reset) let go without a click.
    std::vector<int> lost;
    for (const Pointer& p : pointers_) {
        if (std::find(seen.begin(), seen.end(), p.fingerId) == seen.end()) lost.push_back(p.fingerId);
    }
    for (int id : lost) {
        if (Pointer* p = FindPointer(id)) {
            Touch t{id, p->lastPosition, Vec2(0.0f), TouchPhase::CANCELLED, 1};
            HandleTouch(t);
        }
    }
}

void UISystem::HandleTouch(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::BEGAN:
            Began(touch);
            break;
        case TouchPhase::MOVED:
            if (Pointer* p = FindPointer(touch.fingerId)) Moved(*p, touch);
            break;
        // The finger still counts as seen. A widget that moves under a resting finger gets its
        // pressed state updated at the next move, and a lift does its own hit test.
        case TouchPhase::STATIONARY:
            break;
        case TouchPhase::ENDED:
        case TouchPhase::CANCELLED:
            if (Pointer* p = FindPointer(touch.fingerId)) {
                Ended(*p, touch, touch.phase == TouchPhase::CANCELLED);
                // Erased only after Ended returns, so PressedWidget and DraggedWidget still answer
                // for this finger inside its last handlers.
                std::erase_if(pointers_, [&](const Pointer& q) { return q.fingerId == touch.fingerId; });
            }
            break;
    }
}

UISystem::Pointer* UISystem::FindPointer(int fingerId) {
    for (Pointer& p : pointers_) {
        if (p.fingerId == fingerId) return &p;
    }
    return nullptr;
}

const UISystem::Pointer* UISystem::FindPointer(int fingerId) const {
    for (const Pointer& p : pointers_) {
        if (p.fingerId == fingerId) return &p;
    }
    return nullptr;
}

// Leaves `dragged` alone; Ended fills it in for Drop events.
PointerEvent UISystem::MakeEvent(const Pointer& p, Vec2 position, Vec2 delta, Widget* target) const {
    PointerEvent e;
    e.fingerId = p.fingerId;
    e.position = position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.target = target;
    return e;
}

void UISystem::Began(const Touch& touch) {
    // A finger id that comes back before its end was seen: let the old press go first.
    if (Pointer* old = FindPointer(touch.fingerId)) {
        Ended(*old, Touch{touch.fingerId, old->lastPosition, Vec2(0.0f), TouchPhase::CANCELLED, 1}, true);
        std::erase_if(pointers_, [&](const Pointer& q) { return q.fingerId == touch.fingerId; });
    }
    Pointer fresh;
    fresh.fingerId = touch.fingerId;
    fresh.pressPosition = touch.position;
    fresh.lastPosition = touch.position;
    // One hit serves two separate searches upwards. For a button in a scroll view, `press` can be
    // the button and `drag` the scroll view, and Moved later decides between them.
    Widget* hit = Raycast(touch.position);
    // Any raycast target counts, even if no widget up from it handles events.
    fresh.overUI = hit != nullptr;
    Widget* press = FirstUp(hit, TakesPress);
    Widget* drag = FirstUp(hit, TakesDrag);
    fresh.press = press;
    fresh.drag = drag;
    fresh.eligibleForClick = press != nullptr;
    pointers_.push_back(fresh);

    const Pointer& p = pointers_.back();
    if (press != nullptr) {
        press->SetPressed(true);
        press->PointerDown(MakeEvent(p, touch.position, Vec2(0.0f), press));
    }
    // PointerDown has run handlers, so the record and the drag widget are looked up afresh.
    Pointer* live = FindPointer(touch.fingerId);
    Widget* candidate = live != nullptr ? live->drag.Get() : nullptr;
    if (candidate != nullptr && !candidate->UsesDragThreshold()) {
        live->dragging = true;
        // A drag that starts at once rules out a click, even if the finger never moves.
        live->eligibleForClick = false;
        candidate->BeginDrag(MakeEvent(*live, touch.position, Vec2(0.0f), candidate));
    }
}

void UISystem::Moved(Pointer& p, const Touch& touch) {
    Vec2 delta = touch.position - p.lastPosition;
    p.lastPosition = touch.position;
    int id = p.fingerId;
    // Distance is measured from the press point, not from the last move, so slow movement adds up
    // to a drag as well.
    if (!p.dragging && p.drag.Get() != nullptr &&
        glm::length(touch.position - p.pressPosition) >= dragThresholdPixels) {
        p.dragging = true;
        p.eligibleForClick = false;
        Widget* press = p.press.Get();
        if (press != nullptr && press != p.drag.Get()) {
            // Dragging something else (a scroll view holding a button) lets the button go.
            p.press = nullptr;
            press->SetPressed(false);
            press->PointerUp(MakeEvent(p, touch.position, delta, press));
        }
        // The first drag events carry the whole way from the press point, so no movement is lost
        // to the threshold. Pressed at x 100, moved to 104 and then 112 with a threshold of 10:
        // the second move begins the drag, and BeginDrag and the Drag after it both get 12, not 8.
        delta = touch.position - p.pressPosition;
        if (Pointer* live = FindPointer(id)) {
            if (Widget* drag = live->drag.Get())
                drag->BeginDrag(MakeEvent(*live, touch.position, delta, drag));
        }
    }
    Pointer* live = FindPointer(id);
    if (live == nullptr) return;
    if (live->dragging) {
        if (Widget* drag = live->drag.Get()) drag->Drag(MakeEvent(*live, touch.position, delta, drag));
    }
    live = FindPointer(id);
    if (live == nullptr) return;
    // A press that was not given up to a drag follows the finger: off the widget it shows
    // released, back on it pressed again. The comparison is with the nearest press taker, so a
    // label inside a button counts as the button.
    if (Widget* press = live->press.Get())
        press->SetPressed(FirstUp(Raycast(touch.position), TakesPress) == press);
}

void UISystem::Ended(Pointer& p, const Touch& touch, bool cancelled) {
    // Copied: handlers below may not touch the pointer list, but keep this robust anyway.
    Pointer state = p;
    Vec2 delta = touch.position - state.lastPosition;
    if (Widget* press = state.press.Get()) {
        press->SetPressed(false);
        press->PointerUp(MakeEvent(state, touch.position, delta, press));
        // Read again because PointerUp may have removed the widget. Hiding or destroying it there
        // also prevents the click, since the hit test below no longer finds it.
        press = state.press.Get();
        if (!cancelled && state.eligibleForClick && press != nullptr &&
            FirstUp(Raycast(touch.position), TakesPress) == press) {
            press->PointerClick(MakeEvent(state, touch.position, delta, press));
        }
    }
    if (state.dragging) {
        if (!cancelled) {
            // Looked up after the press handlers: a dragged icon put back in place is no longer in the way.
            if (Widget* target = FirstUp(Raycast(touch.position), TakesDrop)) {
                PointerEvent e = MakeEvent(state, touch.position, delta, target);
                // Null if the dragged widget is gone by now, so drop handlers must check it.
                e.dragged = state.drag.Get();
                target->Drop(e);
            }
        }
        // Fetched only after Drop, whose handler may have removed the dragged widget. EndDrag is
        // sent on a cancel too, so a begun drag is closed either way.
        if (Widget* drag = state.drag.Get()) drag->EndDrag(MakeEvent(state, touch.position, delta, drag));
    }
}

}  // namespace engine
