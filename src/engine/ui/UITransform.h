#pragma once
// A turn followed by a shift, mapping the layout space of a widget (where its
// rectangle is axis-aligned) to canvas units: canvas = R(degrees) * p + offset.
// Degrees count counterclockwise (y up). A widget's `rotation` turns it, and
// everything under it, about its pivot point; the turns of its parents come on top.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

namespace engine {

struct UITransform {
    float degrees = 0.0f;
    float cosine = 1.0f;
    float sine = 0.0f;
    Vec2 offset{0.0f};

    // A turn by `turnDegrees` about `centre`.
    static UITransform About(Vec2 centre, float turnDegrees) {
        UITransform t;
        t.degrees = turnDegrees;
        const float radians = glm::radians(turnDegrees);
        t.cosine = std::cos(radians);
        t.sine = std::sin(radians);
        t.offset = centre - t.Turn(centre);
        return t;
    }

    bool IsIdentity() const { return degrees == 0.0f && offset.x == 0.0f && offset.y == 0.0f; }
    Vec2 Turn(Vec2 p) const { return Vec2(cosine * p.x - sine * p.y, sine * p.x + cosine * p.y); }
    Vec2 Apply(Vec2 p) const { return Turn(p) + offset; }
    // From canvas units back to the layout space.
    Vec2 Inverse(Vec2 p) const {
        const Vec2 q = p - offset;
        return Vec2(cosine * q.x + sine * q.y, -sine * q.x + cosine * q.y);
    }
    // This transform after `inner` (inner first).
    UITransform Then(const UITransform& inner) const {
        if (inner.IsIdentity()) return *this;
        if (IsIdentity()) return inner;
        UITransform t;
        t.degrees = degrees + inner.degrees;
        t.cosine = cosine * inner.cosine - sine * inner.sine;
        t.sine = sine * inner.cosine + cosine * inner.sine;
        t.offset = Turn(inner.offset) + offset;
        return t;
    }
    // The axis-aligned box round the turned rectangle.
    UIRect Bounds(const UIRect& r) const {
        if (IsIdentity()) return r;
        const Vec2 corners[4] = {Apply(r.Min()), Apply(Vec2(r.x + r.width, r.y)), Apply(r.Max()),
                                 Apply(Vec2(r.x, r.y + r.height))};
        Vec2 lo = corners[0];
        Vec2 hi = corners[0];
        for (const Vec2& c : corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        return UIRect::FromMinMax(lo, hi);
    }
    // The rectangle with its size kept and its centre where the turn puts it: drawn
    // turned by `degrees` about its own centre, it covers what this maps `r` to.
    UIRect Centred(const UIRect& r) const {
        if (IsIdentity()) return r;
        const Vec2 centre = Apply(r.Center());
        return {centre.x - r.width * 0.5f, centre.y - r.height * 0.5f, r.width, r.height};
    }
};

}  // namespace engine
