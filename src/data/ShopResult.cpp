#include "data/ShopResult.h"

namespace GameData {

std::string_view ShopResultText(ShopResult result) {
    switch (result) {
        case ShopResult::DONE:
            return "DONE";
        case ShopResult::NOT_ENOUGH_GOLD:
            return "NOT ENOUGH GOLD";
        case ShopResult::ALREADY_OWNED:
            return "ALREADY YOURS";
        case ShopResult::AT_MAXIMUM:
            return "ALREADY AT MAXIMUM";
        case ShopResult::NOT_FOR_SALE:
            return "NOT FOR SALE";
        case ShopResult::NOT_OWNED:
            return "NOT YOURS YET";
        case ShopResult::SLOT_LOCKED:
            return "SLOT LOCKED";
        case ShopResult::BAD_NAME:
            return "3 TO 16 LETTERS";
    }
    return "";
}

}  // namespace GameData
