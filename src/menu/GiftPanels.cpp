#include "menu/GiftPanels.h"

#include <utility>

#include "engine/core/Object.h"
#include "menu/PanelDailyGifts.h"
#include "menu/PanelMenuHome.h"
#include "menu/PanelPlayInARow.h"
#include "menu/PanelRateUs.h"

namespace Menu {

using Constants::MenuHomeStartScreen;

void GiftPanels::Create(engine::Object& canvasObject, engine::Widget& root) {
    canvasObject.AddComponent<PanelDailyGifts>().CreateWidgets(root);
    canvasObject.AddComponent<PanelPlayInARow>().CreateWidgets(root);
    canvasObject.AddComponent<PanelRateUs>().CreateWidgets(root);
}

void GiftPanels::BindStartScreens() {
    PanelMenuHome::StartScreens() = [](MenuHomeStartScreen screen, std::function<void()> closed) {
        switch (screen) {
            case MenuHomeStartScreen::DAILY_GIFT:
                if (PanelDailyGifts* p = PanelDailyGifts::Instance()) {
                    p->onClosed = std::move(closed);
                    p->ShowPanelDailyGifts(true);
                    return true;
                }
                return false;
            case MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT:
                if (PanelPlayInARow* p = PanelPlayInARow::Instance()) {
                    p->onClosed = std::move(closed);
                    p->ShowPanelPlayInARow(true);
                    return true;
                }
                return false;
            case MenuHomeStartScreen::RATE_US:
                if (PanelRateUs* p = PanelRateUs::Instance()) {
                    p->onClosed = std::move(closed);
                    p->ShowPanelRateUs(true);
                    return true;
                }
                return false;
            default:
                return false;
        }
    };
}

}  // namespace Menu
