#include "arena/Rules.h"

#include <set>

namespace arena {
namespace {

using nlohmann::json;

// Decodes one UTF-8 code point; false on a malformed or overlong sequence.
bool NextCodePoint(std::string_view s, size_t& i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    if (b < 0x80) {
        cp = b;
    } else if ((b & 0xE0) == 0xC0) {
        cp = b & 0x1F;
        extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
        cp = b & 0x0F;
        extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
        cp = b & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (i + static_cast<size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(extra) + 1;
    return true;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// An integer field within [lo, hi]; an error line otherwise.
std::string IntField(const json& body, const char* name, long long lo, long long hi, int& out) {
    const auto it = body.find(name);
    if (it == body.end()) return std::string(name) + " is missing";
    if (!it->is_number_integer()) return std::string(name) + " must be a whole number";
    const bool isUnsigned = it->is_number_unsigned();
    const long long v = isUnsigned ? static_cast<long long>(std::min<unsigned long long>(
                                         it->get<unsigned long long>(), 1ULL << 62))
                                   : it->get<long long>();
    if (v < lo || v > hi) {
        return std::string(name) + " must be in " + std::to_string(lo) + ".." + std::to_string(hi);
    }
    out = static_cast<int>(v);
    return {};
}

}  // namespace

Rules::Conquest Rules::ParseConquest(const json& body, const SeasonLayout& layout, int countryIndex) {
    Conquest c;
    if (!body.is_object()) {
        c.error = "the body must be one entry object";
        return c;
    }
    static const std::set<std::string> kFields = {"COUNTRY_INDEX", "CONQUERED_TIME", "HERO_FLAG_INDEX", "HERO_NAME",
                                                  "DEVICE_ID"};
    for (const auto& [key, value] : body.items()) {
        if (!kFields.count(key)) {
            c.error = "unknown field " + Printable(key, 40);
            return c;
        }
    }
    GameData::ConqueredData& e = c.entry;
    c.error = IntField(body, "COUNTRY_INDEX", 0, SeasonLayout::kTargets - 1, e.COUNTRY_INDEX);
    if (c.error.empty() && e.COUNTRY_INDEX != countryIndex) {
        c.error = "COUNTRY_INDEX " + std::to_string(e.COUNTRY_INDEX) + " does not match " +
                  layout.targets[static_cast<size_t>(countryIndex)] + " (index " + std::to_string(countryIndex) + ")";
    }
    if (c.error.empty()) c.error = IntField(body, "CONQUERED_TIME", kMinTime, kMaxTime, e.CONQUERED_TIME);
    if (c.error.empty()) c.error = IntField(body, "HERO_FLAG_INDEX", 0, layout.flagCount - 1, e.HERO_FLAG_INDEX);
    if (!c.error.empty()) return c;
    const auto name = body.find("HERO_NAME");
    if (name == body.end() || !name->is_string()) {
        c.error = "HERO_NAME must be a string";
        return c;
    }
    std::string why;
    const auto clean = CleanName(name->get_ref<const std::string&>(), why);
    if (!clean) {
        c.error = "HERO_NAME " + why;
        return c;
    }
    e.HERO_NAME = *clean;
    const auto id = body.find("DEVICE_ID");
    if (id == body.end() || !id->is_string()) {
        c.error = "DEVICE_ID must be a string";
        return c;
    }
    e.DEVICE_ID = id->get<std::string>();
    return c;
}

std::optional<std::string> Rules::CleanName(std::string_view raw, std::string& error) {
    size_t begin = 0;
    size_t end = raw.size();
    while (begin < end && IsSpace(raw[begin])) ++begin;
    while (end > begin && IsSpace(raw[end - 1])) --end;
    const std::string_view name = raw.substr(begin, end - begin);
    if (name.size() > kMaxNameChars * 4) {
        error = "is longer than " + std::to_string(kMaxNameChars) + " characters";
        return std::nullopt;
    }
    size_t chars = 0;
    for (size_t i = 0; i < name.size();) {
        char32_t cp = 0;
        if (!NextCodePoint(name, i, cp)) {
            error = "is not valid UTF-8";
            return std::nullopt;
        }
        if (IsControl(cp)) {
            error = "contains a control character";
            return std::nullopt;
        }
        // The game's texts are drawn with markup tags; a name must not open one.
        if (cp == '<' || cp == '>') {
            error = "contains markup ('<' or '>')";
            return std::nullopt;
        }
        ++chars;
    }
    if (chars < kMinNameChars || chars > kMaxNameChars) {
        error = "must have " + std::to_string(kMinNameChars) + ".." + std::to_string(kMaxNameChars) +
                " characters after trimming, not " + std::to_string(chars);
        return std::nullopt;
    }
    return std::string(name);
}

bool Rules::IsEventName(std::string_view name) {
    if (name.size() < 3 || name.size() > 2 + kMaxEventNameChars || name.substr(0, 2) != "c_") return false;
    for (const char c : name.substr(2)) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

std::optional<std::vector<std::string>> Rules::ParseEvents(const json& body, std::string& error) {
    if (!body.is_object() || body.size() != 1 || !body.contains("events") || !body["events"].is_array()) {
        error = "the body must be {\"events\": [names]}";
        return std::nullopt;
    }
    const json& list = body["events"];
    if (list.empty() || list.size() > kMaxEventsPerBatch) {
        error = "a batch holds 1.." + std::to_string(kMaxEventsPerBatch) + " events, not " +
                std::to_string(list.size());
        return std::nullopt;
    }
    std::vector<std::string> names;
    names.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || !IsEventName(list[i].get_ref<const std::string&>())) {
            error = "events[" + std::to_string(i) + "] is not a name c_[a-z0-9_]{1," +
                    std::to_string(kMaxEventNameChars) + "}";
            return std::nullopt;
        }
        names.push_back(list[i].get<std::string>());
    }
    return names;
}

bool Rules::IsSeasonName(std::string_view name) {
    if (name.empty() || name.size() > kMaxSeasonNameBytes) return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '/' || c == '\\') return false;
    }
    return name.front() != ' ' && name.back() != ' ';
}

bool Rules::IsConfigKey(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (const char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

std::optional<std::string> Rules::CheckConfigValue(std::string_view key, std::string_view value) {
    auto wholeIn = [&](long long lo, long long hi) -> std::optional<std::string> {
        try {
            size_t used = 0;
            const long long v = std::stoll(std::string(value), &used);
            if (used == value.size() && v >= lo && v <= hi) return std::nullopt;
        } catch (const std::exception&) {
        }
        return std::string(key) + " takes a whole number in " + std::to_string(lo) + ".." + std::to_string(hi);
    };
    // 0 EASY, 1 NORMAL.
    if (key == "game_difficulty_android" || key == "game_difficulty_IOS") return wholeIn(0, 1);
    // Seconds between interstitials; below 10 s one would follow every battle.
    if (key == "interstitial_ads_duration_android" || key == "interstitial_ads_duration_IOS") return wholeIn(10, 3600);
    if (value.size() > 1024) return std::string("a value holds at most 1024 bytes");
    for (size_t i = 0; i < value.size();) {
        char32_t cp = 0;
        if (!NextCodePoint(value, i, cp) || IsControl(cp)) return std::string("the value must be printable UTF-8");
    }
    return std::nullopt;
}

std::string Rules::Printable(std::string_view text, size_t maxBytes) {
    std::string out;
    for (const char c : text.substr(0, std::min(text.size(), maxBytes))) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    if (text.size() > maxBytes) out += "...";
    return out;
}

}  // namespace arena
