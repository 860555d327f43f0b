#pragma once
// One nation of the online list and the countries its heroes hold.
#include <string>
#include <vector>

namespace Menu {

struct OnlineListData {
    std::string CONQUEROR_COUNTRY;
    std::vector<std::string> CONQUERED_COUNTRIES;
    std::vector<std::string> HERO_NAME;
    std::vector<int> CONQUERED_TIME;
};

}  // namespace Menu
