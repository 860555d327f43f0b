#pragma once
// A viewport onto a larger "Content" child. The content hangs from the viewport's
// top-left corner; give it its size (sizeDelta) and put the list under it. Dragging
// moves the content with the finger along the enabled axes, kept inside its
// bounds; children show and take pointers only inside the viewport. Dragging also
// cancels the click of a button under the finger.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollView : public Image {
public:
    explicit ScrollView(std::string name = "ScrollView");
    WidgetKind Kind() const override { return WidgetKind::SCROLL_VIEW; }

    bool vertical = true;
    bool horizontal = false;
    // Runs with the new offset whenever it changes.
    UIEvent<Vec2> onValueChanged;

    Widget& Content() const { return *content_.Get(); }
    // How far the content is scrolled, in canvas units: x to the left, y upwards
    // (0, 0 shows its top-left corner).
    Vec2 ContentOffset() const { return offset_; }
    void SetContentOffset(Vec2 offset);
    // The largest offset the content size allows.
    Vec2 MaxOffset() const;

    bool HandlesDrag() const override { return vertical || horizontal; }
    void Drag(const PointerEvent& e) override;

private:
    void PlaceContent();

    Ref<Widget> content_;
    Vec2 offset_{0.0f};
};

}  // namespace engine
