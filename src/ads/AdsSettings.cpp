#include "ads/AdsSettings.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <map>

#include "engine/core/Log.h"

namespace ADS {

using nlohmann::json;

namespace {

using Reader = std::function<bool(const json&)>;

bool ReadString(const json& v, std::string& out) {
    if (!v.is_string() || v.get<std::string>().empty()) return false;
    out = v.get<std::string>();
    return true;
}

bool ReadBool(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool ReadFloat(const json& v, float& out, float low, float high) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!(d >= low && d <= high)) return false;
    out = static_cast<float>(d);
    return true;
}

void ReadObject(const json& object, const std::string& where, const std::map<std::string, Reader>& readers) {
    for (const auto& [key, value] : object.items()) {
        auto reader = readers.find(key);
        if (reader == readers.end()) {
            engine::Log::Warning("Ads settings: unknown key " + where + key + " ignored");
        } else if (!reader->second(value)) {
            engine::Log::Warning("Ads settings: " + where + key + " = " + value.dump() +
                                 " is not usable; the default is kept");
        }
    }
}

}  // namespace

bool AdsSettings::ParseMode(const std::string& text, LocalAdMode& mode) {
    std::string upper;
    for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "SCREEN") {
        mode = LocalAdMode::SCREEN;
    } else if (upper == "INSTANT") {
        mode = LocalAdMode::INSTANT;
    } else if (upper == "FAIL") {
        mode = LocalAdMode::FAIL;
    } else {
        return false;
    }
    return true;
}

AdsSettings AdsSettings::FromJson(const json& json) {
    AdsSettings s;
    if (!json.is_object()) {
        engine::Log::Warning("Ads settings: not a JSON object; the defaults are used");
        return s;
    }
    LocalAdSettings& l = s.local;
    const std::map<std::string, Reader> local = {
        {"mode", [&](const nlohmann::json& v) { return v.is_string() && ParseMode(v.get<std::string>(), l.mode); }},
        {"loadDelaySeconds", [&](const nlohmann::json& v) { return ReadFloat(v, l.loadDelaySeconds, 0.0f, 60.0f); }},
        {"fillRate", [&](const nlohmann::json& v) { return ReadFloat(v, l.fillRate, 0.0f, 1.0f); }},
        {"interstitialCountdownSeconds",
         [&](const nlohmann::json& v) { return ReadFloat(v, l.interstitialCountdownSeconds, 0.0f, 120.0f); }},
        {"rewardedCountdownSeconds",
         [&](const nlohmann::json& v) { return ReadFloat(v, l.rewardedCountdownSeconds, 0.0f, 120.0f); }},
        {"seed",
         [&](const nlohmann::json& v) {
             if (!v.is_number_unsigned() || v.get<uint64_t>() > UINT32_MAX) return false;
             l.seed = static_cast<uint32_t>(v.get<uint64_t>());
             return true;
         }},
    };
    const std::map<std::string, Reader> top = {
        {"PUBLISHER_ID", [&](const nlohmann::json& v) { return ReadString(v, s.PUBLISHER_ID); }},
        {"INTERSTITIAL_UNIT_ID", [&](const nlohmann::json& v) { return ReadString(v, s.INTERSTITIAL_UNIT_ID); }},
        {"REWARDED_UNIT_ID", [&](const nlohmann::json& v) { return ReadString(v, s.REWARDED_UNIT_ID); }},
        {"TEST_INTERSTITIAL_UNIT_ID",
         [&](const nlohmann::json& v) { return ReadString(v, s.TEST_INTERSTITIAL_UNIT_ID); }},
        {"TEST_REWARDED_UNIT_ID", [&](const nlohmann::json& v) { return ReadString(v, s.TEST_REWARDED_UNIT_ID); }},
        {"isTest", [&](const nlohmann::json& v) { return ReadBool(v, s.isTest); }},
        {"local",
         [&](const nlohmann::json& v) {
             if (!v.is_object()) return false;
             ReadObject(v, "local.", local);
             return true;
         }},
    };
    ReadObject(json, "", top);
    return s;
}

AdsSettings AdsSettings::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return AdsSettings{};
    json parsed = json::parse(in, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Log::Warning("Ads settings: " + path.string() + " is not JSON; the defaults are used");
        return AdsSettings{};
    }
    return FromJson(parsed);
}

}  // namespace ADS
