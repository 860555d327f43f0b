#pragma once
// A game prepared in a throw-away data folder, with the standard modules and
// the battle scene registered, for the commands that build battles.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace sim {

class BattleSession {
public:
    BattleSession(uint64_t seed, int screenWidth, int screenHeight);
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    // Empty when the game's data is ready.
    const std::string& Error() const { return error_; }
    engine::Engine& Engine() { return *engine_; }

    // Country 100 is the first battle (a profile whose first battle is not won);
    // any other country is fought with a profile whose first battle is won.
    void SelectCountry(int country);

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    std::string error_;
};

// "1080x1920" -> 1080, 1920; false when malformed.
bool ParseScreen(const std::string& text, int& width, int& height);

nlohmann::ordered_json ToJson(const engine::Vec3& v);
nlohmann::ordered_json ToJson(const engine::Vec2i& v);

}  // namespace sim
