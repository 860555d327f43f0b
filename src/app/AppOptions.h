#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvelon {

struct AppOptions {
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string dataDir;
    uint64_t seed = 1;
    std::optional<int> battle;
    // Straight into the menu (a fresh profile first counts the first battle as won).
    bool menu = false;
    // Straight into a shop screen (HERO_UPGRADE, WEAPONS_UPGRADE, BONUSSES, WEAPONS_UPGRADE_HELP).
    std::optional<int> scene;
    bool headless = false;
    // 0: until the player quits.
    int frames = 0;
    bool framesGiven = false;
    std::string screenshot;
    // Frame times of the battle's largest attack, one line per frame (drawn offscreen).
    std::string frameTimes;
    bool passTimes = false;
    // Empty: the player plays. Otherwise the bot's skill name: it plays the hero.
    std::string bot;
    // Empty: advertisements as the settings say (none drawn with --headless). Else
    // "screen", "instant" or "fail" for this run, or "off" / "on" for the player's switch.
    std::string ads;
    // The shared arena server; empty: KARVELON_ARENA_URL, the stored setting, else the embedded one.
    std::string arenaUrl;
    bool offline = false;
    // The display's pixels per inch; 0 asks the display (160 without one).
    float dpi = 0.0f;
    // Widgets tapped one after the other once the first scene is up, by name (for pictures of panels).
    std::vector<std::string> taps;
    bool help = false;
    bool version = false;
};

// Parses argv[1..]; false with a one-line reason in `error`.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& options, std::string& error);
std::string AppUsage();

}  // namespace karvelon
