/*
 * Keeps obstacle templates by folder name in one process-wide store, with a mutex held during each
 * access.
 */
#include "area/ObstacleResources.h"

#include <map>
#include <mutex>

namespace Game {

namespace {
struct Store {
    std::mutex lock;
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, std::vector<ObstacleTemplate>, std::less<>> folders;
};
Store& TheStore() {
    // Built on first use, so registration works even during static initialisation.
    static Store store;
    return store;
}
}  // namespace

void ObstacleResources::Register(const std::string& folder, ObstacleTemplate entry) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> guard(s.lock);
    s.folders[folder].push_back(std::move(entry));
}

std::vector<ObstacleTemplate> ObstacleResources::LoadAll(std::string_view folder) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> guard(s.lock);
    auto it = s.folders.find(folder);
    // The caller gets a copy made under the lock, so later Register or Clear calls do not affect
    // it.
    return it == s.folders.end() ? std::vector<ObstacleTemplate>{} : it->second;
}

bool ObstacleResources::HasFolder(std::string_view folder) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.folders.find(folder) != s.folders.end();
}

void ObstacleResources::Clear() {
    Store& s = TheStore();
    std::lock_guard<std::mutex> guard(s.lock);
    s.folders.clear();
}

}  // namespace Game
