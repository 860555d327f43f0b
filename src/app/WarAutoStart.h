#pragma once
#include "engine/core/Component.h"

namespace karvelon {

// For pictures of a battle: closes the help screens and presses the start button
// as soon as the battle shows them, then removes itself. Lives in the persistent
// scene so that it sees the battle the load builds.
class WarAutoStart : public engine::Component {
public:
    void Update() override;
};

}  // namespace karvelon
