#pragma once
// The home menu's gift start screens: the daily gift wheel, the play-in-a-row
// reward and the rate-us request, built onto the menu's canvas and opened by the
// home menu's start-screen chooser, one at a time like its other screens.
namespace engine {
class Object;
class Widget;
}  // namespace engine

namespace Menu {

class GiftPanels {
public:
    // Adds the three panels to `canvasObject`, their widgets under `root` (hidden).
    static void Create(engine::Object& canvasObject, engine::Widget& root);
    // Lets the home menu open them: its start-screen door finds the panels of the
    // menu shown now, and passes a screen over when there is none.
    static void BindStartScreens();
};

}  // namespace Menu
