#include "engine/render/TextMesh.h"

namespace engine {

Vec2 TextMesh::AnchorPivot(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    // Columns left, centre, right; rows upper, middle, lower (measured downwards).
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine
