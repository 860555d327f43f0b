#include "app/OnlineStart.h"

#include <cstdlib>

#include "arena/EmbeddedArena.h"
#include "data/DefaultDataControl.h"
#include "data/SaveLoad.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "menu/PopupChangeHeroName.h"
#include "online/ArenaDB.h"
#include "online/OnlineControl.h"
#include "online/OnlineHooks.h"

namespace karvelon {

OnlineStart::OnlineStart() = default;
OnlineStart::~OnlineStart() = default;

bool OnlineStart::Start(engine::Engine& engine, const AppOptions& options, std::string& error) {
    Online::OnlineSetup setup;
    if (options.offline) {
        Online::OnlineControl::Setup(engine, setup);
        return true;
    }
    std::string url = options.arenaUrl;
    std::string from = "--arena";
    if (url.empty()) {
        if (const char* env = std::getenv(ENV_VARIABLE); env != nullptr && *env != '\0') {
            url = env;
            from = ENV_VARIABLE;
        }
    }
    Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    if (url.empty() && saveLoad != nullptr && saveLoad->HasKey(SETTING_KEY)) {
        url = saveLoad->GetGeneral(SETTING_KEY);
        from = std::string("the setting ") + SETTING_KEY;
    }
    if (!url.empty()) {
        if (std::string why = engine::HttpClient::CheckBaseUrl(url); !why.empty()) {
            error = from + ": " + why;
            return false;
        }
        mode_ = "shared";
        url_ = url;
        setup.baseUrl = url;
        setup.serverKey = url;
    } else if (saveLoad != nullptr) {
        engine::PathResult database = saveLoad->Folder().PathOf(DATABASE_FILE);
        std::string why = database.error;
        if (database.Ok()) {
            arena::EmbeddedOptions embedded;
            embedded.databaseFile = database.path;
            embedded.season = GameData::DefaultDataControl::Instance().GameSeason;
            embedded_ = arena::EmbeddedArena::Start(embedded, why);
        }
        if (embedded_) {
            mode_ = "embedded";
            url_ = embedded_->Url();
            setup.baseUrl = url_;
            setup.serverKey = EMBEDDED_KEY;
        } else {
            engine::Log::Warning("The game's own arena did not start (" + why + "); playing offline");
        }
    }
    Online::OnlineControl::Setup(engine, setup);
    Online::OnlineHooks::Bind();
    // The rename popup asks the arena, which renames every entry the player holds at once.
    Menu::PopupChangeHeroName::OnlineRename() = [](const std::string& name, auto done) {
        Online::ArenaDB::Instance().HeroNameChanged(name, std::move(done));
    };
    return true;
}

}  // namespace karvelon
