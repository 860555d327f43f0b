#include "arena/AdminCommands.h"

#include <chrono>

#include "arena/Rules.h"
#include "arena/SeasonLayout.h"

namespace arena {
namespace {

bool ParseInt(const std::string& text, int lo, int hi, int& out) {
    try {
        size_t used = 0;
        const long v = std::stol(text, &used);
        if (used != text.size() || v < lo || v > hi) return false;
        out = static_cast<int>(v);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ParseListen(const std::string& text, ServerOptions& o) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    o.host = text.substr(0, colon);
    return ParseInt(text.substr(colon + 1), 0, 65535, o.port);
}

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::string Usage() {
    return "usage:\n"
           "  karvelon-arena serve [--db URL] [--listen HOST:PORT] [--threads N] [--sign-in-rate N] [--write-rate N]\n"
           "  karvelon-arena seed --db URL --season NAME [--document FILE]\n"
           "  karvelon-arena config --db URL set KEY VALUE | get KEY | list\n"
           "  karvelon-arena events --db URL export\n"
           "  karvelon-arena reset --db URL --season NAME [--country NAME]\n"
           "  karvelon-arena stats --db URL\n"
           "URL: sqlite:PATH (default sqlite:arena.sqlite) or postgresql://...\n"
           "Rates are per address per minute; 0 for no limit.\n";
}

bool ParseCommand(const std::vector<std::string>& args, Command& c, std::string& error) {
    if (args.empty()) {
        error = "name a command";
        return false;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        c.help = true;
        return true;
    }
    c.name = args[0];
    static const std::vector<std::string> kCommands = {"serve", "seed", "config", "events", "reset", "stats"};
    if (std::find(kCommands.begin(), kCommands.end(), c.name) == kCommands.end()) {
        error = "unknown command " + Rules::Printable(c.name, 40);
        return false;
    }
    std::vector<std::string> positional;
    bool hasDb = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            c.help = true;
            return true;
        } else if (a == "--db") {
            if (!value(c.database)) return false;
            hasDb = true;
        } else if (c.name == "serve" && a == "--listen") {
            if (!value(v)) return false;
            if (!ParseListen(v, c.serve.options)) {
                error = "--listen takes HOST:PORT, not " + Rules::Printable(v, 60);
                return false;
            }
        } else if (c.name == "serve" && (a == "--threads" || a == "--sign-in-rate" || a == "--write-rate")) {
            if (!value(v)) return false;
            int n = 0;
            const bool threads = a == "--threads";
            if (!ParseInt(v, threads ? 1 : 0, threads ? 4096 : 100000000, n)) {
                error = a + " takes a whole number" + (threads ? " in 1..4096" : " (0 for no limit)");
                return false;
            }
            if (threads) {
                c.serve.options.threads = n;
            } else if (a == "--sign-in-rate") {
                c.serve.options.limits.signInPerMinute = n;
            } else {
                c.serve.options.limits.writesPerMinute = n;
            }
        } else if ((c.name == "seed" || c.name == "reset") && a == "--season") {
            if (!value(c.season)) return false;
        } else if (c.name == "seed" && a == "--document") {
            if (!value(c.document)) return false;
        } else if (c.name == "reset" && a == "--country") {
            if (!value(v)) return false;
            c.country = v;
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option " + Rules::Printable(a, 40) + " for " + c.name;
            return false;
        } else {
            positional.push_back(a);
        }
    }
    c.serve.options.database = c.database;
    if (c.name != "serve" && !hasDb) {
        error = c.name + " needs --db URL";
        return false;
    }
    if ((c.name == "seed" || c.name == "reset") && c.season.empty()) {
        error = c.name + " needs --season NAME";
        return false;
    }
    if (!c.season.empty() && !Rules::IsSeasonName(c.season)) {
        error = "the season name must be 1..64 printable ASCII characters without slashes";
        return false;
    }
    if (c.name == "config") {
        if (positional.empty()) {
            error = "config takes set KEY VALUE, get KEY or list";
            return false;
        }
        c.action = positional[0];
        const size_t want = c.action == "set" ? 3 : c.action == "get" ? 2 : c.action == "list" ? 1 : 0;
        if (want == 0 || positional.size() != want) {
            error = "config takes set KEY VALUE, get KEY or list";
            return false;
        }
        if (want >= 2) c.key = positional[1];
        if (want == 3) c.value = positional[2];
        if (want >= 2 && !Rules::IsConfigKey(c.key)) {
            error = "a configuration key is 1..64 letters, digits or underscores";
            return false;
        }
        if (want == 3) {
            if (const auto why = Rules::CheckConfigValue(c.key, c.value)) {
                error = *why;
                return false;
            }
        }
        return true;
    }
    if (c.name == "events" && (positional.size() != 1 || positional[0] != "export")) {
        error = "events takes export";
        return false;
    }
    if (c.name != "events" && !positional.empty()) {
        error = "unexpected argument " + Rules::Printable(positional[0], 40);
        return false;
    }
    return true;
}

int RunAdmin(const Command& c, std::ostream& out, std::ostream& err) {
    try {
        std::unique_ptr<Storage> storage = OpenStorage(c.database);
        storage->Migrate();
        if (c.name == "seed") {
            std::string error;
            const auto layout =
                SeasonLayout::FromDocument(
                c.document.empty() ? SeasonLayout::DefaultDocument() : std::filesystem::path(c.document), error);
            if (!layout) {
                err << "karvelon-arena: " << error << "\n";
                return 2;
            }
            const bool created = storage->SeedSeason(c.season, *layout, UnixNow());
            out << (created ? "seeded " : "already seeded ") << c.season << " with " << layout->targets.size()
                << " countries\n";
            return 0;
        }
        if (c.name == "config") {
            if (c.action == "set") {
                storage->ConfigSet(c.key, c.value);
                out << c.key << " = " << c.value << "\n";
                return 0;
            }
            for (const auto& [key, value] : storage->ConfigList()) {
                if (c.action == "list") {
                    out << key << " = " << value << "\n";
                } else if (key == c.key) {
                    out << value << "\n";
                    return 0;
                }
            }
            if (c.action == "get") {
                err << "karvelon-arena: " << c.key << " is not set\n";
                return 2;
            }
            return 0;
        }
        if (c.name == "events") {
            storage->ExportEvents([&out](const nlohmann::json& line) { out << line.dump() << "\n"; });
            return 0;
        }
        if (c.name == "reset") {
            const std::optional<int> emptied = storage->Reset(c.season, c.country);
            if (!emptied) {
                err << "karvelon-arena: unknown " << (c.country ? "country " + *c.country + " in " : "season ")
                    << c.season << "\n";
                return 2;
            }
            out << "emptied " << *emptied << " entries of " << c.season << "\n";
            return 0;
        }
        if (c.name == "stats") {
            out << storage->Stats().dump(2) << "\n";
            return 0;
        }
    } catch (const StorageError& e) {
        err << "karvelon-arena: " << e.what() << "\n";
        return 1;
    }
    err << "karvelon-arena: unknown command " << c.name << "\n";
    return 2;
}

}  // namespace arena
