/*
 * Scrolls a content child inside a clipping viewport. Drag turns finger pixels into local units
 * and hands the new offset to SetContentOffset, which clamps it to MaxOffset, moves the content
 * and then notifies.
 */
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollView::ScrollView(std::string name) : Image(std::move(name), Color(1.0f, 1.0f, 1.0f, 0.0f)) {
    clipChildren = true;
    sizeDelta = Vec2(300.0f, 400.0f);
    Widget& content = AddChild<Widget>("Content");
    content.Place(Vec2(0.0f, 1.0f), Vec2(0.0f), Vec2(300.0f, 400.0f), Vec2(0.0f, 1.0f));
    content_ = &content;
}

Vec2 ScrollView::MaxOffset() const {
    WidgetLayout own = Layout();
    Vec2 viewport = own.rect.Size();
    if (own.scale.x != 0.0f) viewport.x /= own.scale.x;
    if (own.scale.y != 0.0f) viewport.y /= own.scale.y;
    Widget* content = content_.Get();
    if (content == nullptr) return Vec2(0.0f);
    // Content 1000 high in a viewport 400 high can scroll 600; content smaller than the viewport
    // gives 0, not a negative limit.
    return glm::max(content->sizeDelta * content->scale - viewport, Vec2(0.0f));
}

void ScrollView::SetContentOffset(Vec2 offset) {
    Vec2 old = offset_;
    offset_ = glm::clamp(offset, Vec2(0.0f), MaxOffset());
    PlaceContent();
    // Compared after clamping, so dragging on against an edge does not notify.
    if (offset_ != old) onValueChanged.Invoke(offset_);
}

void ScrollView::Drag(const PointerEvent& e) {
    WidgetLayout own = Layout();
    float s = CanvasScale();
    // Pixels per local unit: at canvas scale 2 and own scale 1, 30 pixels scroll 15 units.
    Vec2 perUnit = own.scale * s;
    Vec2 delta(perUnit.x != 0.0f ? e.delta.x / perUnit.x : 0.0f,
               perUnit.y != 0.0f ? e.delta.y / perUnit.y : 0.0f);
    // The content follows the finger: a finger moving up scrolls further down the list.
    Vec2 next = offset_ + Vec2(horizontal ? -delta.x : 0.0f, vertical ? delta.y : 0.0f);
    SetContentOffset(next);
    Widget::Drag(e);
}

void ScrollView::PlaceContent() {
    if (Widget* content = content_.Get()) content->anchoredPosition = Vec2(-offset_.x, offset_.y);
}

}  // namespace engine
