#pragma once
// Tints every mesh part under an object and gives each its own paint back.
// Parts are looked up afresh on every use and held only by weak handles, so a
// part created later is tinted too and one destroyed meanwhile (a grenade that
// left the hand) is simply skipped, never written through.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class MeshRenderer;
class Object;

class PartTint {
public:
    // `skip` (with everything below it) keeps its looks.
    explicit PartTint(const Object* skip = nullptr) : skip_(skip) {}

    void SetSkip(const Object* skip) { skip_ = skip; }

    // The renderers under `root` now, `skip` left out.
    std::vector<MeshRenderer*> Parts(const Object& root) const;

    // Paints every part; the paint a part had before its first tint is kept.
    void Tint(const Object& root, const Color& colour);
    // Every tinted part that still exists gets its kept paint back.
    void Restore();
    bool IsTinted() const { return !kept_.empty(); }

    // Shows or hides every part.
    void SetVisible(const Object& root, bool isVisible) const;

private:
    struct Kept {
        Ref<MeshRenderer> renderer;
        Color color;
    };
    const Object* skip_ = nullptr;
    std::vector<Kept> kept_;
};

}  // namespace engine
