#pragma once
// A screen-space layer of interface: a component (it lives and dies with its
// object and scene) that owns the root widget of one widget tree.
//
// Widgets are laid out in canvas units; the canvas maps them to screen pixels
// with one scale factor. With SCALE_WITH_SCREEN_SIZE the factor makes the
// reference resolution fit the screen: it blends the width ratio and the height
// ratio geometrically by matchWidthOrHeight (0 follows the width, 1 the height,
// 0.5 splits the difference), so one layout serves landscape and portrait screens:
//   factor = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match)
// The root widget spans the whole canvas: screen size / factor.
// Canvases draw in order of sortOrder (then creation); higher ones are on top and
// take the pointer first. Only active, enabled canvases draw and take pointers.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class CanvasScaleMode { CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE };

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    CanvasScaleMode scaleMode = CanvasScaleMode::SCALE_WITH_SCREEN_SIZE;
    Vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.0f;
    // The factor for CONSTANT_PIXEL_SIZE.
    float constantScaleFactor = 1.0f;
    int sortOrder = 0;

    // The root of the tree; it is named after the object when the canvas wakes.
    Widget& Root() const { return *root_; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The engine's screen size in pixels.
    Vec2 ScreenSize() const;
    // The canvas size in canvas units.
    Vec2 Size() const;
    Vec2 ScreenToCanvas(Vec2 screenPosition) const { return screenPosition / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvasPosition) const { return canvasPosition * ScaleFactor(); }
    // Creation order, which breaks ties of sortOrder.
    uint64_t Serial() const { return serial_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Deletes the widgets destroyed during the frame.
    void LateUpdate() override;

private:
    std::unique_ptr<Widget> root_;
    uint64_t serial_;
    uint64_t collectedAt_ = ~uint64_t{0};  // TreeChanges() at the last collection
};

}  // namespace engine
