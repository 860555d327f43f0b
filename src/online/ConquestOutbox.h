#pragma once
// Conquests the arena has not heard of yet (offline, no answer in time), kept
// in the data folder until the next successful season load sends them. One
// per season and country: a later, faster conquest replaces a slower one, a
// slower one is not kept. The server's rule (a holder is replaced only by a
// strictly better time) makes sending one twice harmless.
#include <filesystem>
#include <string>
#include <vector>

namespace Online {

struct PendingConquest {
    std::string season;
    int countryIndex = -1;
    int conqueredTime = -1;

    bool operator==(const PendingConquest&) const = default;
};

class ConquestOutbox {
public:
    static constexpr const char* FILE_NAME = "arena_outbox.json";
    // A season holds 100 countries; more than that is not a real backlog.
    static constexpr std::size_t MAX_ENTRIES = 200;

    // Reads what the file holds (a broken file is moved aside and logged).
    explicit ConquestOutbox(std::filesystem::path path);

    // Keeps the conquest (and writes the file); false when a faster one for the
    // same country is already waiting.
    bool Add(const PendingConquest& conquest);
    // Drops it once the server has answered for it.
    void Remove(const PendingConquest& conquest);

    const std::vector<PendingConquest>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

private:
    void Save() const;

    std::filesystem::path path_;
    std::vector<PendingConquest> entries_;
};

}  // namespace Online
