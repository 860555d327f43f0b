#include "online/ConquestOutbox.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace Online {

ConquestOutbox::ConquestOutbox(std::filesystem::path path) : path_(std::move(path)) {
    engine::ReadResult read = engine::ReadFile(path_);
    if (!read.Ok()) return;
    try {
        const nlohmann::json parsed = nlohmann::json::parse(read.bytes);
        for (const nlohmann::json& item : parsed.at("conquests")) {
            PendingConquest c{item.at("season").get<std::string>(), item.at("country").get<int>(),
                              item.at("time").get<int>()};
            if (entries_.size() < MAX_ENTRIES) entries_.push_back(c);
        }
    } catch (const nlohmann::json::exception& e) {
        entries_.clear();
        engine::MoveAside(path_, std::string("not an outbox: ") + e.what());
    }
}

bool ConquestOutbox::Add(const PendingConquest& conquest) {
    auto same = std::find_if(entries_.begin(), entries_.end(), [&](const PendingConquest& c) {
        return c.season == conquest.season && c.countryIndex == conquest.countryIndex;
    });
    if (same != entries_.end()) {
        if (same->conqueredTime <= conquest.conqueredTime) return false;
        same->conqueredTime = conquest.conqueredTime;
    } else {
        if (entries_.size() >= MAX_ENTRIES) entries_.erase(entries_.begin());
        entries_.push_back(conquest);
    }
    Save();
    return true;
}

void ConquestOutbox::Remove(const PendingConquest& conquest) {
    auto it = std::find(entries_.begin(), entries_.end(), conquest);
    if (it == entries_.end()) return;
    entries_.erase(it);
    Save();
}

void ConquestOutbox::Save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const PendingConquest& c : entries_)
        list.push_back({{"season", c.season}, {"country", c.countryIndex}, {"time", c.conqueredTime}});
    engine::WriteResult written = engine::WriteFileAtomic(path_, nlohmann::json{{"conquests", list}}.dump(2));
    if (!written.Ok()) engine::Log::Error("Arena outbox " + path_.string() + " not written: " + written.error);
}

}  // namespace Online
