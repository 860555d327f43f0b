#include "menu/ConquerorItem.h"

#include <cstdio>

#include "battle/PanelWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/OnlineListData.h"

namespace Menu {

using engine::Vec2;
namespace W = Game::PanelWidgets;

std::string ConquerorItem::TimeText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "(%02d:%02d:%02d)", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

float ConquerorItem::SetItem(engine::Widget& parent, const OnlineListData& data, bool isLeader, float top, float width) {
    const size_t rows = data.CONQUERED_COUNTRIES.size();
    const float height = HEADER_HEIGHT + ROW_HEIGHT * static_cast<float>(rows) + 12.0f;
    auto& block = parent.AddChild<engine::Image>("Conqueror Item " + data.CONQUEROR_COUNTRY,
                                                 isLeader ? colorLeaderCountry : colorDefault);
    block.spriteId = W::SHEET_SPRITE;
    block.Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -top - height * 0.5f), Vec2(width - 16.0f, height - 8.0f));
    imageBackground = &block;
    TMPConquerorCountryName = &W::Label(block, "TMP Conqueror Country Name", Vec2(0.0f), 34.0f,
                                        data.CONQUEROR_COUNTRY + " (" + std::to_string(rows) + ")");
    TMPConquerorCountryName->Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -HEADER_HEIGHT * 0.5f), Vec2(width - 40.0f, 48.0f));
    TMPConquerorCountryName->color = W::TITLE_COLOUR;
    for (size_t i = 0; i < rows; ++i) {
        auto& row = block.AddChild<engine::Widget>("Country Info " + std::to_string(i));
        row.Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -HEADER_HEIGHT - ROW_HEIGHT * (static_cast<float>(i) + 0.5f)),
                  Vec2(width - 40.0f, ROW_HEIGHT));
        auto& country = W::Label(row, "TMP Country Name", Vec2(0.0f), 26.0f, data.CONQUERED_COUNTRIES[i]);
        country.Place(Vec2(0.0f, 0.5f), Vec2(10.0f, 0.0f), Vec2(width * 0.42f, 40.0f), Vec2(0.0f, 0.5f));
        country.alignment = engine::TextAlign::LEFT;
        auto& hero = W::Label(row, "TMP Hero Name", Vec2(0.0f), 26.0f, data.HERO_NAME[i]);
        hero.Place(Vec2(0.5f), Vec2(width * 0.08f, 0.0f), Vec2(width * 0.3f, 40.0f));
        auto& time = W::Label(row, "TMP Conquered Time", Vec2(0.0f), 26.0f, TimeText(data.CONQUERED_TIME[i]));
        time.Place(Vec2(1.0f, 0.5f), Vec2(-10.0f, 0.0f), Vec2(width * 0.22f, 40.0f), Vec2(1.0f, 0.5f));
        time.alignment = engine::TextAlign::RIGHT;
    }
    return height;
}

}  // namespace Menu
