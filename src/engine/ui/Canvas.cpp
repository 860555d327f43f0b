/*
 * Owns a widget tree's root and maps its canvas units to screen pixels. The canvas is registered
 * with the UI system while enabled, and Size and the coordinate conversions rest on ScaleFactor.
 * LateUpdate frees destroyed widgets, walking the tree when the widgets' change counter has moved.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
uint64_t NextCanvasSerial() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Canvas::Canvas() : root_(std::make_unique<Widget>("Canvas")), serial_(NextCanvasSerial()) {
    root_->canvas_ = this;
    root_->Stretch();
}

Canvas::~Canvas() = default;

void Canvas::Awake() {
    root_->SetName(GetGameObject().Name());
}

void Canvas::OnEnable() {
    if (UISystem* ui = UISystem::Of(GetEngine())) ui->Register(*this);
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Of(GetEngine())) ui->Unregister(*this);
}

void Canvas::LateUpdate() {
    // Most frames destroy nothing: skip the walk over the whole tree.
    if (collectedAt_ == Widget::TreeChanges()) return;
    // Stored before collecting, so a change counted during the walk brings another walk next
    // frame.
    collectedAt_ = Widget::TreeChanges();
    root_->CollectDestroyed();
}

Vec2 Canvas::ScreenSize() const {
    const Engine& engine = GetEngine();
    return {static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight())};
}

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::CONSTANT_PIXEL_SIZE)
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    Vec2 screen = ScreenSize();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    float match = Clamp01(matchWidthOrHeight);
    // Logs make the blend geometric: a 960x1080 screen against 1920x1080 gives -1 and 0, so match
    // 0.5 yields 2^-0.5, about 0.71.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

}  // namespace engine
