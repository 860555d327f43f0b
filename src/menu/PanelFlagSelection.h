#pragma once
// The flag selection: a scrolling grid of every nation of the balance document in
// alphabetical order, the select button once one is chosen, and the confirmation
// with the big flag and the name. OK keeps the flag as the hero's home nation and
// leads the player on as the splash would.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Singleton.h"
#include "menu/ButtonFlagSelect.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PanelFlagSelection : public SceneSingleton<PanelFlagSelection> {
public:
    // Builds the grid of `countryNames` (alphabetical) and the confirmation under `root`.
    void CreateWidgets(engine::Widget& root, const std::vector<std::string>& countryNames);
    void Start() override;
    // Lays the grid out again when the screen changed shape.
    void LateUpdate() override;

    engine::Button* buttonSelect = nullptr;
    engine::Widget* backgroundFlags = nullptr;
    engine::ScrollView* scrollFlags = nullptr;
    engine::Widget* backgroundSelectionConfirm = nullptr;
    engine::Image* imageSelectedFlag = nullptr;
    engine::Text* TMPSelectedCountryName = nullptr;
    engine::Button* buttonConfirmCancel = nullptr;
    engine::Button* buttonConfirmOk = nullptr;
    ButtonFlagSelect* selectedButtonFlagSelect = nullptr;
    int selectedFlagIndex = -1;
    std::string spSelectedFlag;
    // One per nation, in alphabetical order.
    std::vector<std::unique_ptr<ButtonFlagSelect>> buttonFlagSelects;

    void SetSelectedFlag(ButtonFlagSelect* button, int flagIndex, const std::string& flagSprite);
    void Select();
    void ConfirmCancel();
    void ConfirmOk();

    // Grid columns for a view this wide (canvas units).
    static int ColumnsFor(float width);

private:
    void Arrange();

    std::vector<std::string> names_;
    engine::Vec2 arrangedFor_{0.0f};
    bool isLoading_ = false;
};

}  // namespace Menu
