#pragma once
// One row of the countries list: rank, flag, name and power of a target country,
// coloured when it is the current target or conquered.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class CountriesListItem {
public:
    static constexpr float ROW_HEIGHT = 96.0f;

    // Builds the row as the `countryIndex`-th child of `content`.
    void CreateWidgets(engine::Widget& content, int countryIndex, float width);
    // Fills the texts, the flag and the colour from the country's data.
    void SetItem();

    engine::Button* button = nullptr;
    engine::Image* imageFlag = nullptr;
    engine::Text* TMPRank = nullptr;
    engine::Text* TMPCountryName = nullptr;
    engine::Text* TMPTotalPower = nullptr;
    engine::Image* imageBackgorund = nullptr;
    engine::Color colorConqueredCountry{0.16f, 0.42f, 0.78f, 0.95f};
    engine::Color colorCurrentCountry{0.86f, 0.55f, 0.10f, 0.95f};
    engine::Color colorDefault{0.10f, 0.12f, 0.16f, 0.9f};
    int countryIndex = -1;
    std::string countryName;
};

}  // namespace Menu
