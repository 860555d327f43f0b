#pragma once
#include <cstdint>
#include <optional>

#include "bot/BotSkill.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Game {
class GameControl;
}

namespace karvelon {

// Closes the help screens and presses the start button as soon as a battle shows
// them. For a picture it does so once and removes itself; with a bot skill it
// stays for every battle (try again included) and hands each one to the bot.
// Lives in the persistent scene so that it sees the battles the loads build.
class WarAutoStart : public engine::Component {
public:
    std::optional<Bot::BotSkill> botSkill;
    uint64_t botSeed = 1;

    void Update() override;

private:
    // The game control of the battle last started: null once a load took it away.
    engine::Ref<Game::GameControl> startedFor_;
};

}  // namespace karvelon
