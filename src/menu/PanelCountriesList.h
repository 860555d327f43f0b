#pragma once
// All 100 target countries by rank with flag and power; a row flies the globe to
// its country. The list opens scrolled so that the current target sits in the middle.
#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "menu/CountriesListItem.h"

namespace engine {
class Button;
class ScrollView;
class Widget;
}  // namespace engine

namespace Menu {

class PanelCountriesList : public SceneSingleton<PanelCountriesList> {
public:
    void CreateWidgets(engine::Widget& parent);
    void Start() override;

    engine::Widget* panel = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    engine::Button* buttonClose = nullptr;
    float showedItemOnViewport = 5.7f;
    std::vector<CountriesListItem> countriesListItems;

    // Where the list opens: 1 is the top, 0 the bottom (clamped; the first battle
    // still to win opens it at the weakest country).
    static float ScrollPositionFor(int currentCountryIndex, float showedItemOnViewport);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void ShowPanelCountriesList(bool isShow);
    bool IsShown() const;
    void SelectCountry(int countryIndex);
    void ButtonClose();

private:
    void Close();
};

}  // namespace Menu
