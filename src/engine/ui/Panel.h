#pragma once
// A background rectangle that groups other widgets; it blocks the pointer for what
// lies under it unless its raycastTarget is switched off.
#include <string>

#include "engine/ui/Image.h"

namespace engine {

class Panel : public Image {
public:
    explicit Panel(std::string name = "Panel", Color colour = Color(1.0f)) : Image(std::move(name), colour) {}
    WidgetKind Kind() const override { return WidgetKind::PANEL; }
};

}  // namespace engine
