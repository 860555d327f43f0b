#include "app/AppOptions.h"

#include <charconv>

#include "bot/BotSkill.h"
#include "engine/net/HttpClient.h"
#include "foundation/GameConstants.h"

namespace karvelon {

namespace {

// Accepts the text only when the number uses up all of it: "12" passes, while "12x" stops at the x
// and fails, though 12 has already been written to the output. Empty text, a leading space or plus
// sign, and a value too large for T fail too. An unsigned T also refuses a minus sign.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x of either case, so "1280x720" gives 1280 and 720, and "1280x720x2" fails
// because "720x2" is not a whole number. The sides may already be overwritten when this returns
// false.
bool ParseScreen(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

}  // namespace

bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--screen") {
            if (!value(v)) return false;
            if (!ParseScreen(v, options.screenWidth, options.screenHeight)) {
                error = "--screen wants WIDTHxHEIGHT in pixels, as 1280x720, not '" + v + "'";
                return false;
            }
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            options.dataDir = v;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!ParseNumber(v, options.seed)) {
                error = "--seed wants a whole number from 0 up, not '" + v + "'";
                return false;
            }
        } else if (arg == "--battle") {
            if (!value(v)) return false;
            int n = 0;
            constexpr int FIRST_BATTLE = Constants::GameConstants::TOTAL_TARGET_COUNTRY;
            if (!ParseNumber(v, n) || n < 0 || n > FIRST_BATTLE) {
                error = "--battle wants a country from 0 to " + std::to_string(FIRST_BATTLE - 1) + " or " +
                        std::to_string(FIRST_BATTLE) + " for the first battle, not '" + v + "'";
                return false;
            }
            options.battle = n;
        } else if (arg == "--menu") {
            options.menu = true;
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            int n = 0;
            using Constants::SceneIndex;
            if (!ParseNumber(v, n) || (n != SceneIndex::SPLASH && n != SceneIndex::FLAG_SELECTION &&
                                       n != SceneIndex::HERO_UPGRADE && n != SceneIndex::WEAPONS_UPGRADE &&
                                       n != SceneIndex::BONUSSES && n != SceneIndex::TUTORIAL &&
                                       n != SceneIndex::WEAPONS_UPGRADE_HELP)) {
                error = "--scene wants 0 (splash), 1 (flag selection), 3 (hero), 4 (weapons), 5 (bonuses), "
                        "8 (training) or 9 (weapons help), not '" + v + "'";
                return false;
            }
            options.scene = n;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ParseNumber(v, options.frames) || options.frames <= 0) {
                error = "--frames wants a number of frames above 0, not '" + v + "'";
                return false;
            }
            options.framesGiven = true;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            options.screenshot = v;
        } else if (arg == "--frame-times") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--frame-times needs a file name";
                return false;
            }
            options.frameTimes = v;
        } else if (arg == "--pass-times") {
            options.passTimes = true;
        } else if (arg == "--bot") {
            if (!value(v)) return false;
            Bot::BotSkill skill;
            if (!Bot::BotSkillByName(v, skill)) {
                error = "--bot wants weak, normal or strong, not '" + v + "'";
                return false;
            }
            options.bot = v;
        } else if (arg == "--ads") {
            if (!value(v)) return false;
            if (v != "screen" && v != "instant" && v != "fail" && v != "off" && v != "on") {
                error = "--ads wants screen, instant, fail, off or on, not '" + v + "'";
                return false;
            }
            options.ads = v;
        } else if (arg == "--arena") {
            if (!value(v)) return false;
            if (std::string why = engine::HttpClient::CheckBaseUrl(v); !why.empty()) {
                error = "--arena: " + why;
                return false;
            }
            options.arenaUrl = v;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--dpi") {
            if (!value(v)) return false;
            int dpi = 0;
            if (!ParseNumber(v, dpi) || dpi < 20 || dpi > 2000) {
                error = "--dpi wants the display's pixels per inch, 20 to 2000, not '" + v + "'";
                return false;
            }
            options.dpi = static_cast<float>(dpi);
        } else if (arg == "--tap") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--tap needs a widget name";
                return false;
            }
            options.taps.push_back(v);
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (options.menu && options.battle) {
        error = "--menu and --battle open different scenes: give one of them";
        return false;
    }
    if (!options.frameTimes.empty() && ((!options.battle && !options.menu) || options.headless)) {
        error = "--frame-times times a drawn battle or menu: it needs --battle N or --menu, and no --headless";
        return false;
    }
    if (!options.bot.empty() && (!options.battle || !options.frameTimes.empty())) {
        error = "--bot plays a battle: it needs --battle N and no --frame-times";
        return false;
    }
    if (options.offline && !options.arenaUrl.empty()) {
        error = "--offline and --arena contradict each other";
        return false;
    }
    if (options.passTimes && options.frameTimes.empty()) {
        error = "--pass-times goes with --frame-times FILE";
        return false;
    }
    return true;
}

std::string AppUsage() {
    return "Usage: karvelon [options]\n"
           "KARVELON, a war shooter for touch screens; the mouse and keys play it on a desktop.\n"
           "\n"
           "Options:\n"
           "  --screen WxH       window size in pixels (default 1280x720)\n"
           "  --data-dir DIR     folder of the player's data (default: $KARVELON_DATA_DIR, else\n"
           "                     $XDG_DATA_HOME/karvelon, else ~/.local/share/karvelon)\n"
           "  --seed N           seed of the game's random numbers (default 1)\n"
           "  --menu             straight into the menu and its globe (the first battle counts as won)\n"
           "  --battle N         straight into the battle for country N: 100 is the first battle,\n"
           "                     0 to 99 the countries (the first battle counts as won for them)\n"
           "  --scene N          straight into a screen: 0 splash (as without options), 1 flag\n"
           "                     selection, 3 hero, 4 weapons, 5 bonuses, 8 training, 9 weapons help\n"
           "  --headless         no window and no sound device: fixed 1/60 s frames\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write a PNG of the last frame, then exit (60 frames unless --frames;\n"
           "                     draws offscreen, so it needs no display)\n"
           "  --frame-times FILE times the frames of the battle's largest attack: the game runs\n"
           "                     undrawn until all its soldiers are in, then draws 60 frames to\n"
           "                     warm up and times 600 (or --frames); one line per frame in FILE,\n"
           "                     median and p99 on the standard output (draws offscreen; with\n"
           "                     --screenshot, the picture is the last timed frame); with --menu,\n"
           "                     the time to the menu's first frame and 600 frames of the globe\n"
           "  --pass-times       with --frame-times: time every drawing pass too (slower)\n"
           "  --bot SKILL        with --battle: the bot (weak, normal or strong) plays the hero\n"
           "                     through the touch screen, and starts every battle by itself\n"
           "  --ads MODE         advertisements: screen (shown with a countdown; the default with a\n"
           "                     window), instant (watched at once, nothing drawn; the default\n"
           "                     with --headless), fail (every load fails); off turns them off for\n"
           "                     this and later runs, on back on\n"
           "  --arena URL        play in the world arena of the server at URL (also\n"
           "                     $KARVELON_ARENA_URL); without one the game runs its own arena on\n"
           "                     this machine, over a database in the data folder\n"
           "  --offline          no online features at all\n"
           "  --dpi N            the display's pixels per inch (default: asked of the display, else 160)\n"
           "  --tap NAME         tap the widget of that name once the first scene is up; repeat for\n"
           "                     several, tapped half a second apart (for screenshots of panels)\n"
           "  --help             show this text\n"
           "  --version          show the version\n"
           "\n"
           "Playing on a desktop: the left mouse button is a finger; W A S D or the arrow keys steer\n"
           "like a thumb on the screen; 1 to 9 pick a weapon slot; Escape pauses a battle.\n"
           "Without options the whole game starts at the splash: a new player picks a home nation,\n"
           "trains, fights the first battle and then meets the globe.\n"
           "Without a display (DISPLAY / WAYLAND_DISPLAY) the game needs --headless or --screenshot.\n"
           "One game at a time per data folder. Exit status: 0 done, 2 bad options or a data folder\n"
           "that cannot be used (or is in use), 3 some progress could not be saved during the run.\n";
}

}  // namespace karvelon
