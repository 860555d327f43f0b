#pragma once
// The fields of every balance entry kind by document name, in document order,
// so that reading, checking and writing the document share one list.
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/BalanceData.h"

namespace GameData {

template <class T>
struct BalanceField {
    enum class Kind { INT, FLOAT, STRING };
    std::string_view name;
    Kind kind;
    int T::*intMember = nullptr;
    float T::*floatMember = nullptr;
    std::string T::*stringMember = nullptr;
};

// The fields of T; one specialisation per entry kind.
template <class T>
std::span<const BalanceField<T>> BalanceFields();

template <>
std::span<const BalanceField<Version>> BalanceFields<Version>();
template <>
std::span<const BalanceField<Country>> BalanceFields<Country>();
template <>
std::span<const BalanceField<Hero>> BalanceFields<Hero>();
template <>
std::span<const BalanceField<HandGun>> BalanceFields<HandGun>();
template <>
std::span<const BalanceField<MachineGun>> BalanceFields<MachineGun>();
template <>
std::span<const BalanceField<ShotGun>> BalanceFields<ShotGun>();
template <>
std::span<const BalanceField<GaussGun>> BalanceFields<GaussGun>();
template <>
std::span<const BalanceField<MissileRain>> BalanceFields<MissileRain>();
template <>
std::span<const BalanceField<Grenade>> BalanceFields<Grenade>();
template <>
std::span<const BalanceField<FreezeCircle>> BalanceFields<FreezeCircle>();
template <>
std::span<const BalanceField<Mine>> BalanceFields<Mine>();

// The entry as a JSON object, fields in document order.
template <class T>
nlohmann::ordered_json BalanceEntryToJson(const T& entry) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& field : BalanceFields<T>()) {
        switch (field.kind) {
            case BalanceField<T>::Kind::INT:
                out[std::string(field.name)] = entry.*field.intMember;
                break;
            case BalanceField<T>::Kind::FLOAT:
                out[std::string(field.name)] = entry.*field.floatMember;
                break;
            case BalanceField<T>::Kind::STRING:
                out[std::string(field.name)] = entry.*field.stringMember;
                break;
        }
    }
    return out;
}

// The whole document, members in document order.
nlohmann::ordered_json RootObjectToJson(const RootObject& root);

}  // namespace GameData
