#include "engine/ui/Widget.h"

#include <algorithm>
#include <cassert>

#include "engine/ui/Canvas.h"
#include "engine/ui/ShowHideAnimator.h"

namespace engine {

Widget::Widget(std::string name) : name_(std::move(name)) {}

// Defined here because `animator_` is a unique_ptr to a class the header only declares; deleting
// it needs the full type.
Widget::~Widget() = default;

Widget& Widget::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

Widget& Widget::Stretch(float left, float bottom, float right, float top) {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    pivot = Vec2(0.5f);
    // With the pivot in the middle the offsets split evenly between the two sides.
    sizeDelta = Vec2(-(left + right), -(bottom + top));
    // Insets of left 10 and right 30 in a parent 200 wide give sizeDelta -40 and position -10:
    // width 160, centre 90, so edges at 10 and 170.
    anchoredPosition = Vec2((left - right) * 0.5f, (bottom - top) * 0.5f);
    return *this;
}

// ---------------------------------------------------------------- layout

WidgetLayout Widget::ParentFrame() const {
    // A root fills its canvas at scale 1 and alpha 1. Outside a canvas the frame is an empty
    // rectangle at the origin, so only sizeDelta gives a size there.
    if (parent_ != nullptr) return parent_->ChildFrame(parent_->Layout());
    WidgetLayout frame;
    if (canvas_ != nullptr) {
        Vec2 size = canvas_->Size();
        frame.rect = {0.0f, 0.0f, size.x, size.y};
    }
    return frame;
}

WidgetLayout Widget::LayoutIn(const WidgetLayout& p) const {
    Vec2 aMin = p.rect.Min() + anchorMin * p.rect.Size();
    Vec2 aMax = p.rect.Min() + anchorMax * p.rect.Size();
    Vec2 inherited = p.scale;
    Vec2 size = glm::max((aMax - aMin) + sizeDelta * inherited, Vec2(0.0f));
    Vec2 pivotPoint = aMin + (aMax - aMin) * pivot + (anchoredPosition + motionOffset_) * inherited;
    Vec2 own = scale * motionScale_;
    Vec2 scaledSize = size * own;
    Vec2 corner = pivotPoint - scaledSize * pivot;
    Vec2 far = corner + scaledSize;
    WidgetLayout out;
    out.rect = UIRect::FromMinMax(glm::min(corner, far), glm::max(corner, far));
    out.toCanvas = rotation != 0.0f ? p.toCanvas.Then(UITransform::About(pivotPoint, rotation)) : p.toCanvas;
    out.scale = inherited * own;
    out.alpha = p.alpha * alpha * motionAlpha_;
    out.clipped = p.clipped;
    out.clip = p.clip;
    return out;
}

WidgetLayout Widget::ChildFrame(const WidgetLayout& own) const {
    WidgetLayout frame = own;
    if (clipChildren) {
        const UIRect box = own.toCanvas.Bounds(own.rect);
        frame.clip = own.clipped ? own.clip.Intersect(box) : box;
        frame.clipped = true;
    }
    return frame;
}

WidgetLayout Widget::Layout() const {
    return LayoutIn(ParentFrame());
}

float Widget::CanvasScale() const {
    const Canvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
}

UIRect Widget::CanvasRect() const {
    const WidgetLayout l = Layout();
    return l.toCanvas.Bounds(l.rect);
}

UIRect Widget::ScreenRect() const {
    return CanvasRect().Scaled(CanvasScale());
}

Vec2 Widget::ScreenPosition() const {
    const WidgetLayout l = Layout();
    return l.toCanvas.Apply(l.rect.Min() + l.rect.Size() * pivot) * CanvasScale();
}

void Widget::SetScreenPosition(Vec2 screenPosition) {
    float s = CanvasScale();
    WidgetLayout p = ParentFrame();
    Vec2 target = p.toCanvas.Inverse(screenPosition / (s > 0.0f ? s : 1.0f));
    Vec2 aMin = p.rect.Min() + anchorMin * p.rect.Size();
    Vec2 aMax = p.rect.Min() + anchorMax * p.rect.Size();
    Vec2 reference = aMin + (aMax - aMin) * pivot;
    Vec2 offset = target - reference;
    // A parent scaled to nothing on an axis leaves that axis as it is.
    if (p.scale.x != 0.0f) anchoredPosition.x = offset.x / p.scale.x - motionOffset_.x;
    if (p.scale.y != 0.0f) anchoredPosition.y = offset.y / p.scale.y - motionOffset_.y;
}

bool Widget::ContainsScreenPoint(Vec2 screenPosition) const {
    WidgetLayout l = Layout();
    float s = CanvasScale();
    const Vec2 canvasPoint = screenPosition / (s > 0.0f ? s : 1.0f);
    if (l.rect.width <= 0.0f || l.rect.height <= 0.0f || !l.rect.Contains(l.toCanvas.Inverse(canvasPoint)))
        return false;
    return !l.clipped || l.clip.Contains(canvasPoint);
}

// ---------------------------------------------------------------- tree

namespace {
uint64_t& TreeChangeCounter() {
    static uint64_t count = 0;
    return count;
}
}  // namespace

uint64_t Widget::TreeChanges() { return TreeChangeCounter(); }

Widget& Widget::AdoptChild(std::unique_ptr<Widget> child) {
    assert(child != nullptr && child->parent_ == nullptr && child->canvas_ == nullptr &&
           "adopting a placed widget");
    child->parent_ = this;
    CountAnimators(child->animatorsBelow_);
    children_.push_back(std::move(child));
    ++TreeChangeCounter();  // it may bring destroyed widgets along
    return *children_.back();
}

std::unique_ptr<Widget> Widget::TakeChild(Widget& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    assert(it != children_.end() && "not a child");
    std::unique_ptr<Widget> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    CountAnimators(-out->animatorsBelow_);
    return out;
}

void Widget::CountAnimators(int change) {
    if (change == 0) return;
    for (Widget* w = this; w != nullptr; w = w->parent_) w->animatorsBelow_ += change;
}

void Widget::SetParent(Widget& newParent, bool keepScreenPosition) {
    assert(parent_ != nullptr && "a canvas root keeps its place");
    assert(&newParent != this && !newParent.IsChildOf(*this) && "a widget cannot go under itself");
    // Repeats the asserts for builds without them: moving a widget under its own descendant would
    // cut a loop off from the tree.
    if (parent_ == nullptr || &newParent == this || newParent.IsChildOf(*this)) return;
    // Read before the move, because it depends on the old parent. Only the pivot point is
    // restored; size and scale follow the new parent.
    Vec2 screen = ScreenPosition();
    newParent.AdoptChild(parent_->TakeChild(*this));
    if (keepScreenPosition) SetScreenPosition(screen);
}

Widget& Widget::GetChild(int index) const {
    assert(index >= 0 && index < ChildCount() && "child index out of range");
    return *children_[static_cast<size_t>(index)];
}

Widget* Widget::Find(std::string_view path) const {
    const Widget* at = this;
    while (!path.empty() && at != nullptr) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Widget* next = nullptr;
        // The first sibling with the name is taken, with no return to a later one if the rest of
        // the path fails beneath it.
        for (const auto& c : at->children_) {
            if (c->name_ == name) {
                next = c.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path gives null rather than this widget, while "Panel/" gives the same as "Panel".
    return const_cast<Widget*>(at == this ? nullptr : at);
}

Widget* Widget::FindDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        // A match deep under the first child comes before the second child itself.
        if (Widget* w = c->FindDeep(name)) return w;
    }
    return nullptr;
}

bool Widget::IsChildOf(const Widget& ancestor) const {
    for (const Widget* w = parent_; w != nullptr; w = w->parent_) {
        if (w == &ancestor) return true;
    }
    return false;
}

int Widget::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& list = parent_->children_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Widget::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& list = parent_->children_;
    int from = SiblingIndex();
    // Out-of-range indices go to the nearest end. The list holds at least this widget, so the
    // upper bound is never negative.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto first = list.begin();
    if (from < to) {
        // Shifts only the widgets in between: moving A from 0 to 2 turns A B C D into B C A D, and
        // moving D from 3 to 1 below turns it into A D B C.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (to < from) {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void Widget::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(parent_->ChildCount() - 1);
}

Widget& Widget::Root() {
    Widget* w = this;
    while (w->parent_ != nullptr)
        w = w->parent_;
    return *w;
}

Canvas* Widget::GetCanvas() const {
    const Widget* w = this;
    while (w->parent_ != nullptr)
        w = w->parent_;
    return w->canvas_;
}

void Widget::Destroy() {
    assert(parent_ != nullptr && "a canvas root goes with its canvas");
    if (parent_ != nullptr) {
        // The memory stays valid until CollectDestroyed, so code still running inside this
        // widget's handlers can finish.
        destroying_ = true;
        ++TreeChangeCounter();
    }
}

void Widget::CollectDestroyed() {
    std::erase_if(children_, [this](const auto& c) {
        if (c->destroying_) CountAnimators(-c->animatorsBelow_);
        return c->destroying_;
    });
    for (const auto& c : children_)
        c->CollectDestroyed();
}

bool Widget::ActiveInHierarchy() const {
    for (const Widget* w = this; w != nullptr; w = w->parent_) {
        if (!w->activeSelf_ || w->destroying_) return false;
    }
    return true;
}

// ---------------------------------------------------------------- animation

ShowHideAnimator& Widget::AddAnimator(const ShowHideSettings& settings) {
    if (animator_ == nullptr) CountAnimators(1);
    animator_ = std::make_unique<ShowHideAnimator>(*this, settings);
    return *animator_;
}

}  // namespace engine
