#include "bot/WarRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <unordered_map>

#include <unistd.h>

#include "battle/AttackControl.h"
#include "battle/GameControl.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "data/HeroDataControl.h"
#include "bot/HeroBot.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyCreator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "foundation/Constants.h"
#include "foundation/DebugC.h"
#include "hero/Hero.h"

namespace Bot {

namespace {

class StateHash {
public:
    void Add(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 1099511628211ull;
        }
    }
    template <class T>
    void Add(const T& value) {
        Add(&value, sizeof(value));
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    uint64_t hash_ = 1469598103934665603ull;
};

// The decision log is switched on through a filter file of its own.
std::string DecisionFilters() {
    const auto path = std::filesystem::temp_directory_path() /
                      ("karvelon-decide-filters-" + std::to_string(::getpid()) + ".json");
    if (FILE* f = std::fopen(path.string().c_str(), "w")) {
        std::fputs(R"({"filters":[{"TAG":"Decide","IS_ENABLE":true}],"filterTags":["Decide"]})", f);
        std::fclose(f);
    }
    return path.string();
}

}  // namespace

const char* WarOutcomeName(WarOutcome outcome) {
    switch (outcome) {
        case WarOutcome::VICTORY: return "VICTORY";
        case WarOutcome::DEFEAT: return "DEFEAT";
        case WarOutcome::TIMEOUT: return "TIMEOUT";
    }
    return "TIMEOUT";
}

void ApplyLoadout(const Loadout& loadout) {
    GameData::HeroData& hero = GameData::HeroDataControl::Instance().HERO_DATA;
    if (!loadout.slots.empty()) {
        const size_t n = std::min(loadout.slots.size(), hero.WEAPON_SLOT_GUNS.size());
        std::fill(hero.WEAPON_SLOT_GUNS.begin(), hero.WEAPON_SLOT_GUNS.end(), Constants::WeaponTypesHero::NONE);
        std::copy_n(loadout.slots.begin(), n, hero.WEAPON_SLOT_GUNS.begin());
        // Slot n is shown once the slot level reaches n; the first two are always open.
        hero.WEAPON_SLOT_LEVEL = std::max(1, static_cast<int>(n) - 1);
    }
    if (loadout.grenadeCapacity >= 0) hero.GRENADE_CAPACITY_CURRENT = loadout.grenadeCapacity;
    if (loadout.mineCapacity >= 0) hero.MINE_CAPACITY_CURRENT = loadout.mineCapacity;
}

WarResult PlayWar(engine::Engine& e, const WarOptions& options) {
    WarResult out;
    out.shop = SetUpProfile(options.profile, GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX);
    ApplyLoadout(options.loadout);
    engine::SharedRandom().InitState(options.seed);
    std::string filters;
    if (options.captureDecisions) {
        // Made before the battle, it outlives the load and the battle's own copy gives way.
        filters = DecisionFilters();
        e.CreateObject("Debug").AddComponent<Vossil::DebugC>(filters);
    }
    std::optional<engine::LogCapture> log;
    if (options.captureDecisions) log.emplace();

    engine::Input* input = engine::Input::Of(e);
    if (input != nullptr) {
        input->Script().Clear();
        if (options.replayInput) {
            input->Script() = *options.replayInput;
            // A script copied from a finished war still points past its last event.
            input->Script().Rewind();
        }
    }
    e.LoadScene(Constants::SceneIndex::GAME);
    e.Tick(options.frameTime);
    // An online load may hold the battle's building for a moment of real time.
    const auto buildLimit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (auto* game = Game::GameControl::Find(); game != nullptr && !game->isGameCreated &&
                                                 std::chrono::steady_clock::now() < buildLimit;) {
        usleep(1000);
        e.Tick(options.frameTime);
    }
    if (auto* help = Game::PanelHelp::Instance(); help != nullptr && help->background->ActiveSelf())
        help->CloseHelpScreen();
    if (auto* start = Game::PanelGameStart::Instance()) start->ButtonStart();
    HeroBot* bot = nullptr;
    if (!options.replayInput) {
        bot = &e.CreateObject("Bot").AddComponent<HeroBot>();
        bot->seed = options.seed * 7919u + 17u;
        bot->skill = options.skill;
    }

    auto* control = Game::GameControl::Find();
    auto* attack = Game::AttackControl::Instance();
    // Soldiers are counted by name; each object's name is looked up once.
    struct Tally {
        bool isDead = false;
        bool isMoved = false;
        bool hasCell = false;
        engine::Vec2i firstCell{0, 0};
    };
    std::vector<Tally> tallies;
    std::map<std::string, size_t> tallyOfName;
    std::unordered_map<uint64_t, size_t> tallyOfObject;
    std::vector<double> frameMs;
    const double startTime = e.GetTime().time;
    const int maxFrames = static_cast<int>(options.maxSeconds / options.frameTime);
    const auto wallStart = std::chrono::steady_clock::now();
    for (; out.frames < maxFrames && control != nullptr && attack != nullptr; ++out.frames) {
        const auto t0 = std::chrono::steady_clock::now();
        e.Tick(options.frameTime);
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (auto* creator = EnemyControl::EnemyCreator::Instance()) {
            for (EnemyControl::BaseEnemy* enemy : creator->GetActiveEnemies()) {
                const engine::Object& object = enemy->GetGameObject();
                auto [slot, isNewObject] = tallyOfObject.try_emplace(object.Serial(), 0);
                if (isNewObject) {
                    auto [named, isNewName] = tallyOfName.try_emplace(object.Name(), tallies.size());
                    if (isNewName) tallies.emplace_back();
                    slot->second = named->second;
                }
                Tally& tally = tallies[slot->second];
                if (enemy->IsDeath) tally.isDead = true;
                if (!enemy->F.IS_INSIDE_THE_GAME) continue;
                if (!tally.hasCell) {
                    tally.hasCell = true;
                    tally.firstCell = enemy->F.GRID_INDEX;
                } else if (tally.firstCell != enemy->F.GRID_INDEX) {
                    tally.isMoved = true;
                }
            }
        }
        if (options.onFrame) options.onFrame(e, out.frames);
        if (control->isWarOver || attack->IsHeroDefeat()) break;
    }
    out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    out.gameTime = static_cast<float>(e.GetTime().time - startTime);
    out.speedup = out.wallSeconds > 0.0 ? out.gameTime / out.wallSeconds : 0.0;
    if (control != nullptr && control->isWarOver) out.outcome = WarOutcome::VICTORY;
    else if (attack != nullptr && attack->IsHeroDefeat()) out.outcome = WarOutcome::DEFEAT;
    out.total = attack != nullptr ? attack->totalEnemyCount : 0;
    out.killed = static_cast<int>(std::count_if(tallies.begin(), tallies.end(), [](const Tally& t) { return t.isDead; }));
    out.movedEnemies =
        static_cast<int>(std::count_if(tallies.begin(), tallies.end(), [](const Tally& t) { return t.isMoved; }));
    if (bot != nullptr) {
        out.taps = bot->TapCount();
        out.presses = bot->PressCount();
        out.weaponSwitches = bot->WeaponSwitchCount();
        out.grenades = bot->GrenadeCount();
        out.mines = bot->MineCount();
        out.dodges = bot->DodgeCount();
    }
    if (!frameMs.empty()) {
        std::sort(frameMs.begin(), frameMs.end());
        out.frameMsMax = frameMs.back();
        out.frameMsP99 = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    }

    StateHash hash;
    hash.Add(out.frames);
    hash.Add(out.killed);
    hash.Add(static_cast<int>(out.outcome));
    if (engine::Object* h = e.FindWithTag("Hero")) {
        hash.Add(h->GetTransform().Position());
        if (auto* hero = h->GetComponent<HeroControl::Hero>()) {
            out.livesLeft = hero->lifeCount;
            hash.Add(hero->lifeCount);
        }
    }
    if (auto* creator = EnemyControl::EnemyCreator::Instance()) {
        for (EnemyControl::BaseEnemy* enemy : creator->GetActiveEnemies()) {
            hash.Add(enemy->GetTransform().Position());
            hash.Add(enemy->GetTransform().Rotation());
            hash.Add(enemy->IsDeath);
            hash.Add(enemy->F.BULLET_COUNT);
        }
    }
    hash.Add(engine::SharedRandom().NextU32());
    out.stateHash = hash.Hex();
    if (input != nullptr) out.input = input->Script();
    if (log) {
        for (const auto& line : log->Lines()) {
            if (line.text.rfind("Enemy AI Decide - ", 0) == 0) out.decisions.push_back(line.text);
            if (line.text.rfind("AIM Complete, Shooting", 0) == 0) ++out.enemyShots;
        }
    }
    if (!filters.empty()) std::filesystem::remove(filters);
    return out;
}

}  // namespace Bot
