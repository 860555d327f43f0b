#pragma once
// One block of the online list: a nation with the number of countries it holds and
// one row per held country (country, hero, war time).
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

struct OnlineListData;

class ConquerorItem {
public:
    static constexpr float HEADER_HEIGHT = 64.0f;
    static constexpr float ROW_HEIGHT = 48.0f;

    // Builds the block at `top` (canvas units down from the content's top); returns its height.
    float SetItem(engine::Widget& parent, const OnlineListData& data, bool isLeader, float top, float width);
    // "(hh:mm:ss)", hours not wrapped at a day.
    static std::string TimeText(int seconds);

    engine::Text* TMPConquerorCountryName = nullptr;
    engine::Image* imageBackground = nullptr;
    engine::Color colorLeaderCountry{0.55f, 0.14f, 0.12f, 0.92f};
    engine::Color colorDefault{0.10f, 0.12f, 0.16f, 0.9f};
};

}  // namespace Menu
