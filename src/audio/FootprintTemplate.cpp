/*
 * Builds the template as a root with the Footprint component and a child with the sprite, so the
 * child's tilt stays local while the root takes the position and heading of the foot.
 */
#include "audio/FootprintTemplate.h"

#include "audio/Footprint.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

engine::TemplateRef MakeFootprintTemplate() {
    return engine::MakeTemplate("Footprint", [](engine::Object& root) {
        engine::Object& mark = root.GetEngine().CreateObject("Mark", &root.GetTransform());
        // A sprite faces -z; tipped forward it faces up, its top along +z.
        mark.GetTransform().SetLocalRotation(engine::Euler(engine::Vec3(90.0f, 0.0f, 0.0f)));
        // Raised slightly above the root, so the mark doesn't share a plane with the ground.
        mark.GetTransform().SetLocalPosition(engine::Vec3(0.0f, 0.01f, 0.0f));
        auto& sprite = mark.AddComponent<engine::SpriteRenderer>("soft_circle", engine::Color(1.0f),
                                                                 engine::Vec2(0.14f, 0.24f));
        sprite.sortingOrder = -10;
        root.AddComponent<Footprint>().spriteRenderer = &sprite;
    });
}

}  // namespace Game
