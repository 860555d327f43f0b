#pragma once
// Who holds what this season: one block per nation, most held countries first,
// rebuilt every time the list opens.
#include <vector>

#include "foundation/Singleton.h"
#include "menu/ConquerorItem.h"
#include "menu/OnlineListData.h"

namespace engine {
class Button;
class ScrollView;
class Widget;
}  // namespace engine

namespace Menu {

class PanelOnlineList : public SceneSingleton<PanelOnlineList> {
public:
    void CreateWidgets(engine::Widget& parent);

    engine::Widget* background = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::Widget* itemListParent = nullptr;
    engine::Widget* emptyText = nullptr;
    engine::Button* buttonClose = nullptr;
    std::vector<OnlineListData> onlineListDatas;
    std::vector<ConquerorItem> items;

    void ShowList(bool isShow);
    // The nations and their held countries from the arena's data (entries that name
    // no country or no nation are left out).
    static std::vector<OnlineListData> BuildListData();
};

}  // namespace Menu
