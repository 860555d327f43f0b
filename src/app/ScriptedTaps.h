#pragma once
// Taps named widgets one after the other through the engine's input, as a
// finger would: for pictures of panels that open from a button.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace karvelon {

class ScriptedTaps : public engine::Component {
public:
    // Frames before the first tap and between taps.
    static constexpr int WAIT_FRAMES = 30;
    // A widget not in view this many frames after its turn came is passed over.
    static constexpr int GIVE_UP_FRAMES = 240;

    std::vector<std::string> names;

    void Update() override;
    bool Done() const { return next_ >= names.size() && !down_; }

private:
    size_t next_ = 0;
    int wait_ = WAIT_FRAMES;
    int waited_ = 0;
    bool down_ = false;
    engine::Vec2 lastPoint_{0.0f};
};

}  // namespace karvelon
