#pragma once
// Reads and checks the balance document. Every problem names the member, the
// entry index, the country's name where there is one, and the field, so that a
// designer can go straight to it. The game refuses a document with problems.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/BalanceData.h"

namespace GameData {

struct DataProblem {
    std::string member;   // "Countries"; empty for the document as a whole
    int index = -1;       // entry index; -1 for the member as a whole
    std::string country;  // the entry's NAME, for countries that have one
    std::string field;    // empty for the entry as a whole
    std::string message;

    // e.g. Countries[12] (Germany).TOTAL_SOLDIER: the soldier counts add up to 57, not 58
    std::string Text() const;
};

struct BalanceReport {
    RootObject root;
    std::vector<DataProblem> problems;

    bool Ok() const { return problems.empty(); }
    // One line: the first problem and how many more there are.
    std::string Summary() const;
};

class BalanceValidator {
public:
    // The document of the game as shipped.
    static std::filesystem::path DefaultPath();

    static BalanceReport Validate(const nlohmann::json& document);
    static BalanceReport ValidateText(std::string_view text);
    // A file that cannot be read or parsed gives one problem saying why.
    static BalanceReport ValidateFile(const std::filesystem::path& path);

private:
    static BalanceReport ValidateUnremembered(std::string_view text);
};

}  // namespace GameData
