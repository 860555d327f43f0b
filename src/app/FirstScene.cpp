#include "app/FirstScene.h"

#include "app/BattleLaunch.h"
#include "app/LargestWaveStart.h"
#include "app/WarAutoStart.h"
#include "bot/BotSkill.h"
#include "engine/core/Engine.h"
#include "foundation/GameConstants.h"

namespace karvelon {

bool OpenFirstScene(engine::Engine& engine, const AppOptions& options, LargestWaveStart*& wave, std::string& error) {
    const bool screenshot = !options.screenshot.empty();
    const bool frameTimes = !options.frameTimes.empty();
    if (options.battle) {
        if (!PrepareBattle(*options.battle, error)) return false;
        if (frameTimes) {
            engine::Object& starter = engine.CreateObject("Largest Wave Start");
            wave = &starter.AddComponent<LargestWaveStart>();
            engine.DontDestroyOnLoad(starter);
        } else if (screenshot || !options.bot.empty()) {
            // A picture of a battle shows the war under way, not its start screen;
            // a bot starts every battle it is given.
            engine::Object& starter = engine.CreateObject("War Auto Start");
            auto& autoStart = starter.AddComponent<WarAutoStart>();
            if (!options.bot.empty()) {
                Bot::BotSkill skill;
                Bot::BotSkillByName(options.bot, skill);
                autoStart.botSkill = skill;
                autoStart.botSeed = options.seed;
            }
            engine.DontDestroyOnLoad(starter);
        }
        engine.LoadScene(Constants::SceneIndex::GAME);
    } else if (options.menu) {
        if (!PrepareMenu(error)) return false;
        engine.LoadScene(Constants::SceneIndex::MENU);
    } else if (options.scene) {
        engine.LoadScene(*options.scene);
    } else {
        engine.LoadScene(Constants::SceneIndex::SPLASH);
    }
    return true;
}

}  // namespace karvelon
