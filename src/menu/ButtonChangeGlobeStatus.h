#pragma once
// The button that cycles the globe's views: all flags with the player's conquests,
// the player's conquests alone, and the online arena.
#include <array>
#include <string>

#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Menu {

class GlobeControl;

class ButtonChangeGlobeStatus : public SceneSingleton<ButtonChangeGlobeStatus> {
public:
    engine::Button* button = nullptr;
    engine::Text* imageButtonChangeShowFlags = nullptr;
    // What the button shows for each view (indexed by GlobeStatus).
    std::array<std::string, 3> spShowFlagsTypes{"ONLINE", "ALL FLAGS", "MY FLAGS"};
    GlobeControl* globeControl = nullptr;

    Constants::GlobeStatus globeStatusCurrent() const { return globeStatusCurrent_; }
    void ChangeGlobeStatus();
    void ChangeButton(Constants::GlobeStatus globeStatus);

private:
    Constants::GlobeStatus globeStatusCurrent_ = Constants::GlobeStatus::HERO_ALL;
};

}  // namespace Menu
