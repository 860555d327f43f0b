#include "menu/PanelOnlineList.h"

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "data/CountriesDataControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/PanelMenuHome.h"

namespace Menu {

using engine::Vec2;
namespace W = Game::PanelWidgets;

namespace {
constexpr float WIDTH = 820.0f;
constexpr float VIEW_HEIGHT = 600.0f;
}  // namespace

void PanelOnlineList::CreateWidgets(engine::Widget& parent) {
    background = &W::Background(parent, "Panel Online List");
    auto& sheet = W::Sheet(*background, "Online List Sheet", Vec2(0.0f), Vec2(WIDTH + 40.0f, VIEW_HEIGHT + 220.0f));
    W::Label(sheet, "Title", Vec2(0.0f, VIEW_HEIGHT * 0.5f + 60.0f), 44.0f, "WORLD ARENA").color = W::TITLE_COLOUR;
    auto& s = sheet.AddChild<engine::ScrollView>("Scroll");
    s.Place(Vec2(0.5f), Vec2(0.0f, 0.0f), Vec2(WIDTH, VIEW_HEIGHT));
    s.raycastTarget = true;
    scroll = &s;
    itemListParent = &s.Content();
    emptyText = &W::Label(sheet, "Empty", Vec2(0.0f), 30.0f, "No country is held this season.");
    buttonClose = &W::PushButton(sheet, "Button Close", Vec2(0.0f, -(VIEW_HEIGHT * 0.5f + 60.0f)), "CLOSE");
    buttonClose->Place(Vec2(0.5f), Vec2(0.0f, -(VIEW_HEIGHT * 0.5f + 60.0f)), Vec2(260.0f, 80.0f));
    buttonClose->onClick.AddListener([] {
        if (auto* home = PanelMenuHome::Instance()) home->ShowPanelOnlineList(false);
    });
}

std::vector<OnlineListData> PanelOnlineList::BuildListData() {
    const auto& cdc = GameData::CountriesDataControl::Instance();
    std::vector<OnlineListData> out;
    for (const auto& [nation, count] : cdc.ConqueredCountriesCountsOnlineSorted) {
        OnlineListData data;
        data.CONQUEROR_COUNTRY = nation;
        for (const GameData::ConqueredData& d : cdc.CONQUERED_DATA_ONLINE) {
            if (d.CONQUERED_TIME == -1 || d.COUNTRY_INDEX < 0 ||
                d.COUNTRY_INDEX >= Constants::GameConstants::TOTAL_TARGET_COUNTRY)
                continue;
            const std::string holder = cdc.GetCountryNameFromIndex(d.HERO_FLAG_INDEX, true);
            if (holder.empty() || holder != nation) continue;
            data.CONQUERED_COUNTRIES.push_back(cdc.GetCountryNameFromIndex(d.COUNTRY_INDEX, false));
            data.CONQUERED_TIME.push_back(d.CONQUERED_TIME);
            data.HERO_NAME.push_back(d.HERO_NAME);
        }
        if (!data.CONQUERED_COUNTRIES.empty()) out.push_back(std::move(data));
    }
    return out;
}

void PanelOnlineList::ShowList(bool isShow) {
    if (background != nullptr) background->SetActive(isShow);
    if (!isShow || itemListParent == nullptr) return;
    for (int i = itemListParent->ChildCount() - 1; i >= 0; --i) itemListParent->GetChild(i).Destroy();
    items.clear();
    onlineListDatas = BuildListData();
    const std::string& leader = GameData::CountriesDataControl::Instance().LeaderCountryOnline;
    float top = 0.0f;
    items.resize(onlineListDatas.size());
    for (size_t i = 0; i < onlineListDatas.size(); ++i)
        top += items[i].SetItem(*itemListParent, onlineListDatas[i], onlineListDatas[i].CONQUEROR_COUNTRY == leader, top, WIDTH);
    itemListParent->sizeDelta = Vec2(WIDTH, top);
    if (scroll != nullptr) scroll->SetContentOffset(Vec2(0.0f));
    if (emptyText != nullptr) emptyText->SetActive(onlineListDatas.empty());
}

}  // namespace Menu
