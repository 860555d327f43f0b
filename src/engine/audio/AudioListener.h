#pragma once
// The ears of the scene, usually on the camera. 3D sources are heard relative to
// the first active listener; without one they sound from the world origin.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
