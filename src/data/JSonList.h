#pragma once
// A list stored as JSON text: {"list":[...]} with each element an object of its
// fields in declaration order. Elements are records with RecordToJson and
// RecordFromJson overloads (the conqueror list holds ConqueredData).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/RecordJson.h"

namespace GameData {

template <class T>
struct JSonList {
    std::vector<T> list;

    std::string ToJsonText() const {
        nlohmann::ordered_json elements = nlohmann::ordered_json::array();
        for (const T& element : list)
            elements.push_back(RecordToJson(element));
        nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
        wrapper["list"] = std::move(elements);
        return wrapper.dump();
    }

    // Nothing when the text is not such a wrapper or an element is not a
    // usable T; `error` then says why.
    static std::optional<JSonList> FromJsonText(std::string_view text, std::string* error = nullptr) {
        auto fail = [&](std::string why) -> std::optional<JSonList> {
            if (error != nullptr) *error = std::move(why);
            return std::nullopt;
        };
        nlohmann::json parsed;
        try {
            parsed = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            return fail(std::string("not valid JSON: ") + e.what());
        }
        if (!parsed.is_object()) return fail("not a JSON object");
        auto it = parsed.find("list");
        if (it == parsed.end() || !it->is_array()) return fail("no \"list\" array");
        JSonList result;
        result.list.reserve(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            T element{};
            std::string why = RecordFromJson((*it)[i], element);
            if (!why.empty()) return fail("element " + std::to_string(i) + ": " + why);
            result.list.push_back(std::move(element));
        }
        return result;
    }
};

}  // namespace GameData
